/*
 * Rewrites UTF-8 JSON with escapes for the characters outside ASCII, in two passes over the same
 * text. The constructor walks it once to count the length of the result; read() walks it again and
 * writes, keeping its place between calls. Both passes decode with characterAt and step alike, so
 * size() equals what read() produces in all.
 */
#include "core/ascii_json.h"

#include <algorithm>
#include <cstring>

namespace dovrika::core {
namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// The position of the first byte in [from, end) that is not ASCII, or `end`.
size_t nextNonAscii(const char* data, size_t from, size_t end) {
  size_t i = from;
  for (; i + 8 <= end; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    // Eight bytes are tested at once; the break leaves `i` at the word holding the byte, and the
    // loop below finds it there and also covers a tail shorter than eight.
    if (word & kHighBits) break;
  }
  while (i < end && static_cast<unsigned char>(data[i]) < 0x80) ++i;
  return i;
}

struct Character {
  std::uint32_t codePoint;
  size_t length;  // 0: no UTF-8 character starts here, the byte is passed on
};

// Decodes strictly: a cut-off sequence, a wrong continuation byte, an overlong form or a surrogate
// gives length 0. Bytes C4 8D give 0x04 and then (0x04 << 6) | 0x0D = 0x10D, length 2.
Character characterAt(const char* data, size_t size, size_t at) {
  const auto lead = static_cast<unsigned char>(data[at]);
  size_t length = 0;
  std::uint32_t codePoint = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
  } else {
    return {0, 0};
  }
  if (at + length > size) return {0, 0};
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(data[at + k]);
    if ((next & 0xC0) != 0x80) return {0, 0};
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (overlong || surrogate || codePoint > 0x10FFFF) return {0, 0};
  return {codePoint, length};
}

void writeEscape(char* out, std::uint32_t unit) {
  static constexpr char kHex[] = "0123456789abcdef";
  out[0] = '\\';
  out[1] = 'u';
  out[2] = kHex[(unit >> 12) & 0xF];
  out[3] = kHex[(unit >> 8) & 0xF];
  out[4] = kHex[(unit >> 4) & 0xF];
  out[5] = kHex[unit & 0xF];
}

// The ASCII form of the character (or the byte) at `at` into `out` (12 bytes): its length.
size_t asciiForm(const Character& character, const char* data, size_t at, char* out) {
  if (character.length == 0) {
    out[0] = data[at];
    return 1;
  }
  if (character.codePoint < 0x10000) {
    writeEscape(out, character.codePoint);
    return 6;
  }
  // Beyond the basic plane: a surrogate pair, as JavaScript keeps the character.
  const std::uint32_t offset = character.codePoint - 0x10000;
  // U+1F600 has offset 0xF600: the high unit is 0xD800 + 0x3D = 0xD83D, the low one 0xDC00 + 0x200
  // = 0xDE00.
  writeEscape(out, 0xD800 + (offset >> 10));
  writeEscape(out + 6, 0xDC00 + (offset & 0x3FF));
  return 12;
}

// Must agree with asciiForm in each case, or size() would be wrong.
size_t asciiLength(const Character& character) {
  if (character.length == 0) return 1;
  return character.codePoint < 0x10000 ? 6 : 12;
}

}  // namespace

AsciiJsonReader::AsciiJsonReader(std::string json) : json_(std::move(json)) {
  const char* data = json_.data();
  const size_t end = json_.size();
  for (size_t i = 0; i < end;) {
    const size_t ascii = nextNonAscii(data, i, end);
    size_ += ascii - i;
    if (ascii == end) break;
    const Character character = characterAt(data, end, ascii);
    size_ += asciiLength(character);
    i = ascii + std::max<size_t>(character.length, 1);
  }
}

void AsciiJsonReader::rewind() {
  consumed_ = 0;
  produced_ = 0;
  pendingFrom_ = pendingTo_ = 0;
}

size_t AsciiJsonReader::read(char* out, size_t capacity) {
  const char* data = json_.data();
  const size_t end = json_.size();
  size_t written = 0;
  while (written < capacity) {
    if (pendingFrom_ < pendingTo_) {
      const size_t n = std::min(capacity - written, pendingTo_ - pendingFrom_);
      std::memcpy(out + written, pending_ + pendingFrom_, n);
      pendingFrom_ += n;
      written += n;
      continue;
    }
    if (consumed_ == end) break;
    // Plain text is scanned only as far as the room left in `out`, so the copy below fits.
    const size_t ascii = nextNonAscii(data, consumed_, std::min(end, consumed_ + (capacity - written)));
    if (ascii > consumed_) {
      std::memcpy(out + written, data + consumed_, ascii - consumed_);
      written += ascii - consumed_;
      consumed_ = ascii;
      continue;
    }
    // Here the byte at consumed_ is not ASCII. Its form goes through pending_, as it may be longer
    // than the room left.
    const Character character = characterAt(data, end, consumed_);
    pendingFrom_ = 0;
    pendingTo_ = asciiForm(character, data, consumed_, pending_);
    consumed_ += std::max<size_t>(character.length, 1);
  }
  produced_ += written;
  return written;
}

std::string asciiJson(std::string_view json) {
  AsciiJsonReader reader{std::string(json)};
  std::string out(reader.size(), '\0');
  const size_t read = reader.read(out.data(), out.size());
  out.resize(read);
  return out;
}

}  // namespace dovrika::core
