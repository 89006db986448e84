// Text of times and numbers: the MyUtils family for clocks, counts and names on screen.
#pragma once

#include <cstdint>
#include <string>

namespace lumo {

enum class TIME_FORMAT {
  FULL,
  FULL_WITH_STRING,
  SHORT,
  SHORT_WITH_STRING,
  SHORT_WITH_FULL_STRING,
  DAY,
  IF_SHORT_THEN_MORE_DETAILS,
  DAY_HOUR_THEN_MORE_DETAILS,
  NONE
};

struct TimeTextUtils {
  /// "00" for 0, a leading 0 below 10.
  static std::string getTwoDigits(int64_t v);
  /// "1 hour 2 mins 5 secs"; empty for 0.
  static std::string ConvertSecondToStringFull(int64_t t);
  /// "1H 2M ", or with seconds when hours and minutes are not both there.
  static std::string ConvertSecondToStringShort(int64_t t);
  static std::string ConvertSecondToString(double t, TIME_FORMAT format);
  /// "2 days 03:04:05", or "03:04:05" below a day.
  static std::string ConvertTimeToStringDay(int64_t t);
  /// Digits in groups of three, split by commas.
  static std::string convertNumberToStringWithCommas(int64_t number);
  static std::string convertNumberToStringWithCommas(uint32_t number);
  /// Split by full stops.
  static std::string convertNumberToStringWithCommas(int number);
  /// "January" to "December"; empty for any other number.
  static std::string GetNameStringEng(int month);
  /// "P" and the time of day, each part unpadded.
  static std::string GenerateRandomPLayerName();
};

}  // namespace lumo
