#pragma once
// JSON text with every character outside ASCII written as a \u escape. The web view keeps an
// ASCII text at one byte per character and decodes it about twice as fast, and JSON.parse
// reads the escapes back into the same characters.
#include <cstdint>
#include <string>
#include <string_view>

namespace dovrika::core {

// Reads the ASCII form of a UTF-8 JSON text piece by piece, so that a register-sized answer is
// never held twice. Characters outside ASCII occur only inside strings of JSON, where an escape
// means the same; bytes that do not form a UTF-8 character are passed on as they are.
class AsciiJsonReader {
 public:
  explicit AsciiJsonReader(std::string json);

  // Bytes of the whole ASCII form.
  std::uint64_t size() const { return size_; }
  // Bytes of the ASCII form read so far.
  std::uint64_t position() const { return produced_; }
  // Writes up to `capacity` bytes of the ASCII form; answers how many (0 at the end).
  size_t read(char* out, size_t capacity);
  // Back to the start.
  void rewind();

 private:
  std::string json_;
  std::uint64_t size_ = 0;
  size_t consumed_ = 0;  // of json_
  std::uint64_t produced_ = 0;
  char pending_[12] = {};  // the rest of an escape that did not fit
  size_t pendingFrom_ = 0;
  size_t pendingTo_ = 0;
};

// The whole ASCII form at once.
std::string asciiJson(std::string_view json);

}  // namespace dovrika::core
