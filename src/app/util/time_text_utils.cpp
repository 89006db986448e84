/*
 * Formats durations, large numbers and month names as text, and makes a player name from the
 * clock. Durations are split into hours, minutes and seconds by integer division, then joined in
 * the layout the caller asks for. The number overloads share one grouping helper but not one
 * separator, so the type of the argument changes the output.
 */
#include "app/util/time_text_utils.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/date_time.h"

namespace lumo {

namespace {

std::string Grouped(uint64_t magnitude, bool negative, char separator) {
  std::string digits = std::to_string(magnitude);
  std::string out;
  // The first group takes the odd digits, or three when the length divides evenly, so no separator
  // leads: 1234567 starts with "1", then adds "234" and "567".
  const size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  out = digits.substr(0, first);
  for (size_t i = first; i < digits.size(); i += 3) out += separator + digits.substr(i, 3);
  return negative ? "-" + out : out;
}

std::string Plural(int64_t count, const char* one, const char* many) {
  return count > 1 ? many : one;
}

}  // namespace

std::string TimeTextUtils::getTwoDigits(int64_t v) {
  if (v == 0) return "00";
  if (v < 10) return "0" + std::to_string(v);
  return std::to_string(v);
}

// Parts that are zero are left out: 3661 gives "1 hour 1 min 1 sec", and 0 gives an empty text.
std::string TimeTextUtils::ConvertSecondToStringFull(int64_t t) {
  const int64_t h = t / 3600, m = t % 3600 / 60, s = t % 60;
  std::string text;
  if (t >= 3600) text += std::to_string(h) + Plural(h, " hour ", " hours ");
  if (m > 0) text += std::to_string(m) + Plural(m, " min ", " mins ");
  if (s > 0) text += std::to_string(s) + Plural(s, " sec", " secs ");
  return text;
}

std::string TimeTextUtils::ConvertSecondToStringShort(int64_t t) {
  const int64_t h = t / 3600, m = t % 3600 / 60, s = t % 60;
  std::string text;
  const bool hours = t >= 3600, minutes = m > 0;
  if (hours) text += std::to_string(h) + "H ";
  if (minutes) text += std::to_string(m) + "M ";
  // Seconds show only when hours or minutes are missing: 3605 gives "1H 5S", while 3661 stops
  // after "1H 1M ".
  if (!(hours && minutes) && s > 0) text += std::to_string(s) + "S";
  return text;
}

std::string TimeTextUtils::ConvertSecondToString(double t, TIME_FORMAT format) {
  // The fraction is dropped, so 59.9 counts as 59 seconds.
  const auto whole = static_cast<int64_t>(t);
  const int64_t h = whole / 3600, m = whole % 3600 / 60, s = whole % 60;
  // The short layouts have no hours field, so hours are carried into the minutes: 5400 seconds
  // read "90:00".
  const int64_t totalMinutes = m + 60 * h;
  // A started day counts as a full one, judged by whole hours: 25 hours give 2, and less than one
  // hour gives 0.
  const auto days = [&] { return static_cast<int64_t>(std::ceil(static_cast<double>(h) / 24)); };
  const std::string full = getTwoDigits(h) + ":" + getTwoDigits(m) + ":" + getTwoDigits(s);
  const std::string shortFull = getTwoDigits(totalMinutes) + " min " + getTwoDigits(s) + " sec";
  switch (format) {
    case TIME_FORMAT::SHORT:
      return getTwoDigits(totalMinutes) + ":" + getTwoDigits(s);
    case TIME_FORMAT::SHORT_WITH_STRING:
      return getTwoDigits(totalMinutes) + " min_short " + getTwoDigits(s) + " sec_short";
    case TIME_FORMAT::SHORT_WITH_FULL_STRING:
      return shortFull;
    case TIME_FORMAT::DAY:
      return std::to_string(days());
    case TIME_FORMAT::IF_SHORT_THEN_MORE_DETAILS:
      return h < 24 ? shortFull : std::to_string(days()) + " day";
    case TIME_FORMAT::DAY_HOUR_THEN_MORE_DETAILS: {
      if (h < 24) return full;
      // Here the days round down because the remaining hours are shown beside them: 25 hours read
      // "1 day 1 hour".
      const int64_t d = h / 24, rest = h % 24;
      return fmt::format("{} {} {} {}", d, Plural(d, "day", "days"), rest,
                         Plural(rest, "hour", "hours"));
    }
    default:
      return full;
  }
}

std::string TimeTextUtils::ConvertTimeToStringDay(int64_t t) {
  // `h` is what remains after the full days: 180000 seconds are 50 hours, so 2 days and 2 hours,
  // giving "2 days 02:00:00".
  const int64_t d = t / 86400, h = t / 3600 - 24 * d, m = t % 3600 / 60, s = t % 60;
  const std::string clock = getTwoDigits(h) + ":" + getTwoDigits(m) + ":" + getTwoDigits(s);
  return t >= 86400 ? std::to_string(d) + " days " + clock : clock;
}

std::string TimeTextUtils::convertNumberToStringWithCommas(int64_t number) {
  const bool negative = number < 0;
  // The sign is removed in unsigned arithmetic, because the lowest int64_t has no positive
  // counterpart and negating it would overflow.
  return Grouped(negative ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number),
                 negative, ',');
}

std::string TimeTextUtils::convertNumberToStringWithCommas(uint32_t number) {
  return Grouped(number, false, ',');
}

// Unlike the other two overloads, this one groups with full stops: 1234567 gives "1.234.567" as an
// int and "1,234,567" as an int64_t.
std::string TimeTextUtils::convertNumberToStringWithCommas(int number) {
  const bool negative = number < 0;
  return Grouped(negative ? 0 - static_cast<uint64_t>(static_cast<int64_t>(number))
                          : static_cast<uint64_t>(number),
                 negative, '.');
}

std::string TimeTextUtils::GetNameStringEng(int month) {
  static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
  // Months count from 1, the array from 0; a number outside 1 to 12 gives an empty text.
  return month >= 1 && month <= 12 ? kMonths[month - 1] : "";
}

std::string TimeTextUtils::GenerateRandomPLayerName() {
  const DateTime now = DateTime::Now();
  // The numbers are joined without padding, so 9:05:07 and 42 ms give "P95742".
  return fmt::format("P{}{}{}{}", now.Hour(), now.Minute(), now.Second(), now.Millisecond());
}

}  // namespace lumo
