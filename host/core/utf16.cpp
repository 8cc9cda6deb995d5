/*
 * Turns UTF-16 into UTF-8, piece by piece or whole. appendUtf16 makes one pass to bound the output
 * size and a second to write through a raw pointer, so the two must agree on the bytes a unit may
 * take. The caller keeps `carried` from call to call, starting at 0, and calls finishUtf16 after
 * the last piece, or a trailing half is lost.
 */
#include "core/utf16.h"

namespace dovrika::core {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Writes the character at `to`; answers the end.
char* put(char* to, char32_t c) {
  if (c < 0x80) {
    *to++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *to++ = static_cast<char>(0xC0 | (c >> 6));
    *to++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *to++ = static_cast<char>(0xE0 | (c >> 12));
    *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *to++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *to++ = static_cast<char>(0xF0 | (c >> 18));
    *to++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *to++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return to;
}

// Takes ten bits from each half: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
char32_t joined(char16_t high, char16_t low) {
  return 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
}

}  // namespace

void appendUtf16(std::string& out, std::u16string_view text, char16_t& carried) {
  // Measured first: resizing by the most a unit can take would fill three times the memory.
  size_t bytes = 3;  // a carried half, joined or replaced
  for (size_t k = 0; k < text.size(); ++k) {
    const char16_t unit = text[k];
    // An upper bound: a surrogate pair counts 3 + 3 bytes but is written as 4, and the last resize
    // trims the rest.
    bytes += unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
  }
  const size_t used = out.size();
  out.resize(used + bytes);
  char* to = out.data() + used;
  size_t i = 0;
  // An empty piece leaves the half waiting for the next one.
  if (carried && !text.empty()) {
    if (isLow(text[0])) {
      to = put(to, joined(carried, text[0]));
      i = 1;
    } else {
      to = put(to, kReplacement);
    }
    carried = 0;
  }
  const size_t size = text.size();
  while (i < size) {
    // Runs of ASCII are the common case.
    while (i < size && text[i] < 0x80) *to++ = static_cast<char>(text[i++]);
    if (i == size) break;
    const char16_t unit = text[i++];
    if (isHigh(unit)) {
      if (i == size) {
        carried = unit;
      } else if (isLow(text[i])) {
        to = put(to, joined(unit, text[i++]));
      } else {
        // The unit after a lone high half is not consumed, so the next round still reads it on its
        // own.
        to = put(to, kReplacement);
      }
    } else {
      to = put(to, isLow(unit) ? kReplacement : unit);
    }
  }
  out.resize(static_cast<size_t>(to - out.data()));
}

void finishUtf16(std::string& out, char16_t& carried) {
  if (carried) out += "\xEF\xBF\xBD";
  carried = 0;
}

std::string utf8FromUtf16(std::u16string_view text) {
  std::string out;
  char16_t carried = 0;
  appendUtf16(out, text, carried);
  finishUtf16(out, carried);
  return out;
}

}  // namespace dovrika::core
