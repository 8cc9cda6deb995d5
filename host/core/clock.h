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

// UTC in RFC 3339 with "+00:00"; the fraction has 0, 3, 6 or 9 digits, as few as the value needs.
std::string formatRfc3339(Instant at);

}  // namespace dovrika::core
