/*
 * Checks the text core::formatRfc3339 gives for an instant, always with the offset +00:00: first
 * against exact strings, then by comparing neighbouring texts.
 */
#include <gtest/gtest.h>

#include "core/clock.h"
#include "test_support.h"

namespace dovrika {
namespace {

using namespace std::chrono;
using test::at;

// Digits come in groups of three: 589001 microseconds take six, while 589000100 nanoseconds take
// all nine and keep their trailing zeros.
TEST(Rfc3339, WritesTheFractionWithAsFewDigitGroupsAsTheValueNeeds) {
  const struct {
    core::Instant instant;
    const char* text;
  } cases[] = {
      {at(2025, 3, 14, 9, 26, 53), "2025-03-14T09:26:53+00:00"},
      {at(2025, 3, 14, 9, 26, 53, milliseconds(589)), "2025-03-14T09:26:53.589+00:00"},
      {at(2025, 3, 14, 9, 26, 53, milliseconds(5)), "2025-03-14T09:26:53.005+00:00"},
      {at(2025, 3, 14, 9, 26, 53, microseconds(589001)), "2025-03-14T09:26:53.589001+00:00"},
      {at(2025, 3, 14, 9, 26, 53, nanoseconds(589000100)), "2025-03-14T09:26:53.589000100+00:00"},
      {at(1999, 12, 31, 23, 59, 59, nanoseconds(1)), "1999-12-31T23:59:59.000000001+00:00"},
      {at(2024, 2, 29, 0, 0, 0), "2024-02-29T00:00:00+00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(core::formatRfc3339(c.instant), c.text);
}

// Works because '+' sorts before '.' and before the digits: "53+00:00" comes before
// "53.000000001+00:00", and ".001+00:00" before ".001000001+00:00".
TEST(Rfc3339, TextsOfDifferentFractionLengthsSortInTimeOrder) {
  const core::Instant ordered[] = {
      at(2025, 3, 14, 9, 26, 53),
      at(2025, 3, 14, 9, 26, 53, nanoseconds(1)),
      at(2025, 3, 14, 9, 26, 53, microseconds(1)),
      at(2025, 3, 14, 9, 26, 53, milliseconds(1)),
      at(2025, 3, 14, 9, 26, 53, nanoseconds(1000001)),
      at(2025, 3, 14, 9, 26, 53, milliseconds(500)),
      at(2025, 3, 14, 9, 26, 54),
  };
  // Strictly rising neighbours are enough to prove the whole list sorted.
  for (size_t i = 1; i < std::size(ordered); ++i)
    EXPECT_LT(core::formatRfc3339(ordered[i - 1]), core::formatRfc3339(ordered[i])) << i;
}

}  // namespace
}  // namespace dovrika
