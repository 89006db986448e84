// A calendar date and time of day, as read from the device's clock or from a saved record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumo {

/// The default value is the minimum: midnight of 1 January of year 1, with no offset.
class DateTime {
 public:
  DateTime() = default;
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                            double second = 0);
  /// Reads ISO 8601: "2027-03-01T09:00:00", with an optional fraction and "Z" or offset.
  static std::optional<DateTime> Parse(std::string_view text);

  /// The local time, with its offset.
  static DateTime Now();
  /// Makes Now() read `localTime` and follow Time::Real() from there, until the run ends.
  static void SetNow(DateTime localTime);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  /// Days since the minimum: equal exactly for two times on the same calendar date.
  int DayNumber() const;
  /// Seconds since 1970 began in UTC. A time without an offset counts as UTC.
  double UnixSeconds() const;

  DateTime PlusSeconds(double seconds) const;
  /// The difference between the two clock readings, whatever their offsets.
  double SecondsSince(DateTime earlier) const;
  /// ISO 8601, with the fraction if there is one and the offset if it carries one.
  std::string ToString() const;

  bool operator==(const DateTime&) const = default;

 private:
  int64_t m_ticks = 0;  // of 100 ns
  std::optional<int> m_offsetMinutes;
};

}  // namespace lumo
