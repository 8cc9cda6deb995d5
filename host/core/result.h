#pragma once
// The outcome of a core operation: a value, or the failure text shown to the user unchanged.
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

namespace dovrika::core {

struct Failure {
  std::string text;
  // The system's error behind the text, when there was one: callers that know what the file was
  // (the backup folder, say) can say it in the office's words.
  std::error_code code{};
};

inline Failure fail(std::string text) { return Failure{std::move(text), {}}; }
inline Failure fail(std::error_code code, std::string text) { return Failure{std::move(text), code}; }

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(state_); }
  const T& value() const { return std::get<0>(state_); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  const std::string& error() const { return std::get<1>(state_).text; }
  Failure failure() const { return std::get<1>(state_); }

 private:
  std::variant<T, Failure> state_;
};

struct Done {};

class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Done) {}
  Status(Failure failure) : failure_(std::move(failure)) {}

  bool ok() const { return !failure_.has_value(); }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return failure_->text; }
  Failure failure() const { return *failure_; }

 private:
  std::optional<Failure> failure_;
};

}  // namespace dovrika::core
