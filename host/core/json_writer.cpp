// The sorted JSON writer: compact or two-space text, every object's members in ascending byte
// order of their keys, written straight into the output buffer.
#include "core/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <vector>

#include "core/json.h"

namespace dovrika::core {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

constexpr char kHex[] = "0123456789abcdef";

// The output as a raw cursor over a string that grows ahead of it; `finish` trims the rest.
class Output {
 public:
  explicit Output(std::string& text) : text_(text), used_(text.size()) {}

  void finish() { text_.resize(used_); }

  // Room for `bytes` more; the cursor stays valid until the next call. The string's memory
  // grows by doubling, but is filled (resize writes zeros) only a step ahead of the cursor, so
  // that a short text appended to a long one costs neither a second long fill nor fresh pages.
  char* reserve(size_t bytes) {
    if (text_.size() - used_ < bytes) {
      constexpr size_t kStep = 64 * 1024;
      const size_t needed = used_ + bytes;
      if (needed > text_.capacity()) text_.reserve(std::max(needed, text_.capacity() * 2));
      text_.resize(std::max(needed, std::min(text_.capacity(), needed + kStep)));
    }
    return text_.data() + used_;
  }
  void advance(char* to) { used_ = static_cast<size_t>(to - text_.data()); }

  void put(char c) {
    *reserve(1) = c;
    ++used_;
  }
  void put(std::string_view bytes) {
    std::memcpy(reserve(bytes.size()), bytes.data(), bytes.size());
    used_ += bytes.size();
  }

 private:
  std::string& text_;
  size_t used_;
};

// Eight bytes at a time: is any of them below 0x20, a quote or a backslash?
inline bool mayNeedEscape(std::uint64_t word) {
  constexpr std::uint64_t ones = 0x0101010101010101ULL;
  constexpr std::uint64_t highs = 0x8080808080808080ULL;
  const auto hasZero = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
  const std::uint64_t below = (word - ones * 0x20) & ~word & highs;
  return (below | hasZero(word ^ (ones * '"')) | hasZero(word ^ (ones * '\\'))) != 0;
}

char* writeEscaped(char* to, std::string_view text) {
  *to++ = '"';
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end) {
    // Runs without escapes, a word at a time, are the common case.
    while (end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      if (mayNeedEscape(word)) break;
      std::memcpy(to, p, 8);
      to += 8;
      p += 8;
    }
    if (p == end) break;
    const auto c = static_cast<unsigned char>(*p++);
    if (c >= 0x20 && c != '"' && c != '\\') {
      *to++ = static_cast<char>(c);
      continue;
    }
    *to++ = '\\';
    switch (c) {
      case '"': *to++ = '"'; break;
      case '\\': *to++ = '\\'; break;
      case '\b': *to++ = 'b'; break;
      case '\f': *to++ = 'f'; break;
      case '\n': *to++ = 'n'; break;
      case '\r': *to++ = 'r'; break;
      case '\t': *to++ = 't'; break;
      default:
        *to++ = 'u';
        *to++ = '0';
        *to++ = '0';
        *to++ = kHex[c >> 4];
        *to++ = kHex[c & 15];
    }
  }
  *to++ = '"';
  return to;
}

void putString(Output& out, std::string_view text) {
  // Every byte may become six ("\u001f"), plus the quotes.
  char* to = out.reserve(text.size() * 6 + 2);
  out.advance(writeEscaped(to, text));
}

template <typename Number>
void putNumber(Output& out, Number value) {
  char* to = out.reserve(32);
  out.advance(std::to_chars(to, to + 32, value).ptr);
}

// Keys are short: a byte loop beats a call of memcmp per comparison.
bool keyLess(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

// One sequence of keys as objects bring it, and how to write it: the order of its members and
// each key already escaped with its colon. A register has a few dozen such shapes over tens of
// thousands of objects.
struct Shape {
  std::vector<std::string> keys;
  std::vector<std::uint32_t> order;  // arrival positions in output order, repeated keys once
  std::vector<std::string> written;  // per arrival position: "key": (or "key": for indented text)
};

class SortedWriter {
 public:
  SortedWriter(Output& out, bool indented) : out_(out), indented_(indented) {}

  void write(element value, size_t depth) {
    switch (value.type()) {
      case element_type::OBJECT: writeObject(value.get_object().value_unsafe(), depth); break;
      case element_type::ARRAY: writeArray(value.get_array().value_unsafe(), depth); break;
      case element_type::STRING: putString(out_, value.get_string().value_unsafe()); break;
      case element_type::INT64: putNumber(out_, value.get_int64().value_unsafe()); break;
      case element_type::UINT64: putNumber(out_, value.get_uint64().value_unsafe()); break;
      case element_type::DOUBLE: putNumber(out_, value.get_double().value_unsafe()); break;
      case element_type::BOOL: out_.put(value.get_bool().value_unsafe() ? "true" : "false"); break;
      case element_type::NULL_VALUE: out_.put("null"); break;
    }
  }

 private:
  struct Level {
    std::vector<std::string_view> keys;
    std::vector<element> values;
  };

  // Far more shapes than a register has; a document of ever new shapes stops caching there.
  static constexpr size_t kShapesKept = 4096;

  void newline(size_t depth) {
    char* to = out_.reserve(depth * 2 + 1);
    *to++ = '\n';
    std::memset(to, ' ', depth * 2);
    out_.advance(to + depth * 2);
  }

  // Only a first sorting of candidates: every hit is checked key by key, so the hash takes
  // each key's length and first eight bytes, one multiplication per key.
  static std::uint64_t hashKeys(const std::vector<std::string_view>& keys) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (std::string_view key : keys) {
      std::uint64_t head = 0;
      std::memcpy(&head, key.data(), std::min<size_t>(key.size(), 8));
      hash = (hash ^ head ^ (key.size() << 56)) * 0x9E3779B97F4A7C15ULL;
      hash ^= hash >> 29;
    }
    return hash;
  }

  static bool sameKeys(const Shape& shape, const std::vector<std::string_view>& keys) {
    if (shape.keys.size() != keys.size()) return false;
    for (size_t i = 0; i < keys.size(); ++i)
      if (shape.keys[i] != keys[i]) return false;
    return true;
  }

  Shape makeShape(const std::vector<std::string_view>& keys) const {
    Shape shape;
    shape.keys.assign(keys.begin(), keys.end());
    std::vector<std::uint32_t> order(keys.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    // Stable, so that of repeated keys the last one comes last and is the one kept.
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return keyLess(keys[a], keys[b]); });
    for (size_t i = 0; i < order.size(); ++i)
      if (i + 1 == order.size() || keys[order[i + 1]] != keys[order[i]]) shape.order.push_back(order[i]);
    for (std::string_view key : keys) {
      std::string text(key.size() * 6 + 4, '\0');
      char* end = writeEscaped(text.data(), key);
      *end++ = ':';
      if (indented_) *end++ = ' ';
      text.resize(static_cast<size_t>(end - text.data()));
      shape.written.push_back(std::move(text));
    }
    return shape;
  }

  // The cached shape of these keys, checked key by key; a new one when none matches.
  const Shape& shapeOf(const std::vector<std::string_view>& keys) {
    const std::uint64_t hash = hashKeys(keys);
    auto found = shapes_.find(hash);
    if (found != shapes_.end() && sameKeys(found->second, keys)) return found->second;
    if (found == shapes_.end() && shapes_.size() < kShapesKept)
      return shapes_.emplace(hash, makeShape(keys)).first->second;
    // A second key sequence with the same hash, or too many shapes: not cached.
    uncached_ = makeShape(keys);
    return uncached_;
  }

  void writeObject(simdjson::dom::object object, size_t depth) {
    while (levels_.size() <= depth) levels_.emplace_back();
    Level& level = levels_[depth];
    level.keys.clear();
    level.values.clear();
    for (auto field : object) {
      level.keys.push_back(field.key);
      level.values.push_back(field.value);
    }
    if (level.keys.empty()) {
      out_.put("{}");
      return;
    }
    const Shape& shape = shapeOf(level.keys);
    // Writing a member may replace uncached_, so copy what is needed of an uncached shape.
    const bool cached = &shape != &uncached_;
    const Shape local = cached ? Shape{} : shape;
    const Shape& use = cached ? shape : local;
    out_.put('{');
    bool first = true;
    for (std::uint32_t index : use.order) {
      if (!first) out_.put(',');
      first = false;
      if (indented_) newline(depth + 1);
      out_.put(use.written[index]);
      write(level.values[index], depth + 1);
    }
    if (indented_) newline(depth);
    out_.put('}');
  }

  void writeArray(simdjson::dom::array array, size_t depth) {
    if (array.begin() == array.end()) {
      out_.put("[]");
      return;
    }
    out_.put('[');
    bool first = true;
    for (element item : array) {
      if (!first) out_.put(',');
      first = false;
      if (indented_) newline(depth + 1);
      write(item, depth + 1);
    }
    if (indented_) newline(depth);
    out_.put(']');
  }

  Output& out_;
  bool indented_;
  // A deque, so that growing it keeps the lists of the enclosing levels in place.
  std::deque<Level> levels_;
  // std::unordered_map keeps its elements in place as it grows.
  std::unordered_map<std::uint64_t, Shape> shapes_;
  Shape uncached_;
};

}  // namespace

void writeSorted(simdjson::dom::element value, std::string& out, bool indented) {
  Output output(out);
  SortedWriter(output, indented).write(value, 0);
  output.finish();
}

void appendJsonString(std::string& out, std::string_view text) {
  Output output(out);
  putString(output, text);
  output.finish();
}

}  // namespace dovrika::core
