#pragma once
// The clock of the tests: answers a set time; advance() moves it on.
#include <chrono>

#include "core/clock.h"

namespace dovrika::test {

class FixedClock final : public core::Clock {
 public:
  explicit FixedClock(core::Instant at) : at_(at) {}
  core::Instant now() override { return at_; }
  void set(core::Instant at) { at_ = at; }
  void advance(std::chrono::nanoseconds by) { at_ += by; }

 private:
  core::Instant at_;
};

}  // namespace dovrika::test
