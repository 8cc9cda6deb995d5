/*
 * Reads the system clock at nanosecond resolution and prints an instant as UTC text by splitting
 * it into a calendar day and a time of day.
 */
#include "core/clock.h"

#include <cstdio>

namespace dovrika::core {

Instant SystemClock::now() {
  return std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now());
}

std::string formatRfc3339(Instant at) {
  using namespace std::chrono;
  // Rounds towards the earlier day, so the time of day is never negative: one second before 1970
  // gives 1969-12-31 and 23:59:59.
  const auto day = floor<days>(at);
  const year_month_day date{day};
  const hh_mm_ss<nanoseconds> time{at - day};
  char buffer[64];
  int length = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02lld:%02lld:%02lld", static_cast<int>(date.year()),
                             static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                             static_cast<long long>(time.hours().count()), static_cast<long long>(time.minutes().count()),
                             static_cast<long long>(time.seconds().count()));
  const long long nanos = time.subseconds().count();
  if (nanos != 0) {
    // Tried from the coarsest unit down: 250,000,000 ns prints ".250", 1,234,000 ns prints
    // ".001234" and 1,500 ns prints ".000001500".
    if (nanos % 1'000'000 == 0)
      length += std::snprintf(buffer + length, sizeof buffer - length, ".%03lld", nanos / 1'000'000);
    else if (nanos % 1'000 == 0)
      length += std::snprintf(buffer + length, sizeof buffer - length, ".%06lld", nanos / 1'000);
    else
      length += std::snprintf(buffer + length, sizeof buffer - length, ".%09lld", nanos);
  }
  return std::string(buffer, length) + "+00:00";
}

}  // namespace dovrika::core
