#pragma once
// Time of the host: injectable so that stored times and backup names can be tested.
#include <chrono>
#include <string>

namespace dovrika::core {

using Instant = std::chrono::sys_time<std::chrono::nanoseconds>;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Instant now() = 0;
};

class SystemClock final : public Clock {
 public:
  Instant now() override;
};

// Answers a set time; advance() moves it on, so successive calls can differ when a test wants.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(Instant at) : at_(at) {}
  Instant now() override { return at_; }
  void set(Instant at) { at_ = at; }
  void advance(std::chrono::nanoseconds by) { at_ += by; }

 private:
  Instant at_;
};

// UTC in RFC 3339 with "+00:00"; the fraction has 0, 3, 6 or 9 digits, as few as the value needs.
std::string formatRfc3339(Instant at);

}  // namespace dovrika::core
