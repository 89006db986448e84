/*
 * Keeps a clock reading as ticks since the start of year 1, with an optional offset from UTC
 * beside it. The ticks hold local time, and UnixSeconds takes the offset off. FromParts and Parse
 * build a reading, PlusSeconds moves it within years 1 to 9999, and the calendar parts are worked
 * out from the ticks on request. Now reads the system clock, or counts on from the reading kept by
 * SetNow.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/run.h"
#include "engine/core/text.h"
#include "engine/core/time.h"

namespace lumo {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kSecond = 10'000'000;
constexpr int64_t kDay = 86400 * kSecond;
// Whole days from 1 January of year 1 to 1 January 1970, which join day numbers to chrono's count.
constexpr int kDaysBefore1970 = 719162;
constexpr int64_t kLastTick = 3652059 * kDay - 1;  // The end of the year 9999.

/// What the clock read at launch, when it has been set by hand.
std::optional<DateTime> launchTime;
const ResetAtEndOfRun resetLaunchTime([] { launchTime.reset(); });

chrono::year_month_day DateOf(int dayNumber) {
  return chrono::sys_days(chrono::days(dayNumber - kDaysBefore1970));
}

chrono::year_month_day MakeDate(int year, int month, int day) {
  return {chrono::year(year), chrono::month(month), chrono::day(day)};
}

// The offset in force at that moment, so summer time counts; east of Greenwich is positive.
int LocalOffsetMinutes(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Whether `text` is `pattern`, with any digit for each '0'.
bool Matches(std::string_view text, std::string_view pattern) {
  // Ranges of unequal length do not match, so Parse may pass a text that is too short.
  return std::ranges::equal(text, pattern,
                            [](char c, char want) { return want == '0' ? IsDigit(c) : c == want; });
}

int Digits(std::string_view text, size_t at, size_t count) {
  return text::Parse<int>(text.substr(at, count)).value_or(0);
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, double second) {
  const auto days = chrono::sys_days(MakeDate(year, month, day)).time_since_epoch().count();
  DateTime midnight;
  midnight.m_ticks = (days + kDaysBefore1970) * kDay;
  // The time of day is added, not checked: hour 25 lands at 1 o'clock on the next day.
  return midnight.PlusSeconds(hour * 3600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kForm = "0000-00-00T00:00:00";
  if (!Matches(text.substr(0, kForm.size()), kForm)) return std::nullopt;
  const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  if (year < 1 || !MakeDate(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  DateTime result = FromParts(year, month, day, hour, minute, second);
  text.remove_prefix(kForm.size());

  if (Matches(text.substr(0, 2), ".0")) {
    text.remove_prefix(1);
    // The first digit is worth 1,000,000 ticks, so ".25" adds 2,500,000. After seven digits the
    // unit is 0, and the rest are read but add nothing.
    for (int64_t unit = kSecond / 10; !text.empty() && IsDigit(text[0]); unit /= 10) {
      result.m_ticks += (text[0] - '0') * unit;
      text.remove_prefix(1);
    }
  }
  if (text == "Z") {
    result.m_offsetMinutes = 0;
  } else if (Matches(text, "+00:00") || Matches(text, "-00:00")) {
    const int minutes = Digits(text, 1, 2) * 60 + Digits(text, 4, 2);
    if (minutes >= 24 * 60) return std::nullopt;
    result.m_offsetMinutes = text[0] == '-' ? -minutes : minutes;
  } else if (!text.empty()) {
    return std::nullopt;
  }
  return result;
}

DateTime DateTime::Now() {
  if (launchTime) return launchTime->PlusSeconds(Time::Real());
  const auto now = chrono::system_clock::now();
  DateTime result;
  result.m_offsetMinutes = LocalOffsetMinutes(chrono::system_clock::to_time_t(now));
  result.m_ticks = kDaysBefore1970 * kDay +
                   chrono::nanoseconds(now.time_since_epoch()).count() / 100 +
                   *result.m_offsetMinutes * 60 * kSecond;
  return result;
}

void DateTime::SetNow(DateTime localTime) {
  if (!localTime.m_offsetMinutes) {
    localTime.m_offsetMinutes = LocalOffsetMinutes(std::llround(localTime.UnixSeconds()));
  }
  // Taking off the run's time so far lets Now() add it back: 09:00:00 set at 30 seconds is kept as
  // 08:59:30, and at 45 seconds reads 09:00:15.
  launchTime = localTime.PlusSeconds(-Time::Real());
}

int DateTime::Year() const { return static_cast<int>(DateOf(DayNumber()).year()); }
int DateTime::Month() const { return static_cast<unsigned>(DateOf(DayNumber()).month()); }
int DateTime::Day() const { return static_cast<unsigned>(DateOf(DayNumber()).day()); }
int DateTime::Hour() const { return m_ticks / (3600 * kSecond) % 24; }
int DateTime::Minute() const { return m_ticks / (60 * kSecond) % 60; }
int DateTime::Second() const { return m_ticks / kSecond % 60; }
int DateTime::Millisecond() const { return m_ticks / (kSecond / 1000) % 1000; }
int DateTime::DayNumber() const { return m_ticks / kDay; }

double DateTime::UnixSeconds() const {
  // 09:00 at an offset of 120 minutes is 07:00 in UTC.
  return SecondsSince(FromParts(1970, 1, 1)) - m_offsetMinutes.value_or(0) * 60;
}

DateTime DateTime::PlusSeconds(double seconds) const {
  constexpr double kWholeRange = kLastTick;
  // Clamped first, as llround has no defined result for a value beyond its range. Each term is
  // then at most about 3.2e18, so their sum fits 64 bits.
  const int64_t ticks = std::llround(std::clamp(seconds * kSecond, -kWholeRange, kWholeRange));
  DateTime result = *this;
  result.m_ticks = std::clamp<int64_t>(m_ticks + ticks, 0, kLastTick);
  return result;
}

double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(m_ticks - earlier.m_ticks) / kSecond;
}

std::string DateTime::ToString() const {
  std::string result = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(),
                                   Hour(), Minute(), Second());
  if (const int64_t fraction = m_ticks % kSecond) {
    // The dot keeps the zeros after it from the trim: 500000 ticks give ".0500000", then ".05".
    result += text::Trim(fmt::format(".{:07}", fraction), "0");
  }
  if (m_offsetMinutes) {
    // The sign is written apart, or -30 minutes would lose it, its hours being 0.
    const int minutes = std::abs(*m_offsetMinutes);
    result +=
        fmt::format("{}{:02}:{:02}", *m_offsetMinutes < 0 ? '-' : '+', minutes / 60, minutes % 60);
  }
  return result;
}

}  // namespace lumo
