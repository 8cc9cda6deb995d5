#include "core/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <deque>

namespace dovrika::core {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

constexpr char kHex[] = "0123456789abcdef";

constexpr auto kNeedsEscape = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 0x20; ++c) table[c] = true;
  table['"'] = true;
  table['\\'] = true;
  return table;
}();

void appendDouble(std::string& out, double value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

template <typename Integer>
void appendInteger(std::string& out, Integer value) {
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

// Keeps the scratch lists of members per nesting level, so that sorting allocates only once.
class SortedWriter {
 public:
  SortedWriter(std::string& out, bool indented) : out_(out), indented_(indented) {}

  void write(element value, size_t depth) {
    switch (value.type()) {
      case element_type::OBJECT: writeObject(value.get_object().value_unsafe(), depth); break;
      case element_type::ARRAY: writeArray(value.get_array().value_unsafe(), depth); break;
      case element_type::STRING: appendJsonString(out_, value.get_string().value_unsafe()); break;
      case element_type::INT64: appendInteger(out_, value.get_int64().value_unsafe()); break;
      case element_type::UINT64: appendInteger(out_, value.get_uint64().value_unsafe()); break;
      case element_type::DOUBLE: appendDouble(out_, value.get_double().value_unsafe()); break;
      case element_type::BOOL: out_ += value.get_bool().value_unsafe() ? "true" : "false"; break;
      case element_type::NULL_VALUE: out_ += "null"; break;
    }
  }

 private:
  struct Member {
    std::string_view key;
    element value;
    uint32_t index;
  };

  void newline(size_t depth) {
    out_ += '\n';
    out_.append(depth * 2, ' ');
  }

  // Keys are short: a byte loop beats a call of memcmp per comparison.
  static bool keyLess(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
      const auto x = static_cast<unsigned char>(a[i]);
      const auto y = static_cast<unsigned char>(b[i]);
      if (x != y) return x < y;
    }
    return a.size() < b.size();
  }

  // Registers the page loaded from us come back mostly in order already; check before sorting.
  // Ties keep their order, so that of repeated keys the last one stays last.
  static void sortMembers(std::vector<Member>& members) {
    const auto byKey = [](const Member& a, const Member& b) {
      if (a.key.size() == b.key.size() && a.key == b.key) return a.index < b.index;
      return keyLess(a.key, b.key);
    };
    if (std::is_sorted(members.begin(), members.end(), byKey)) return;
    std::sort(members.begin(), members.end(), byKey);
  }

  void writeObject(simdjson::dom::object object, size_t depth) {
    while (members_.size() <= depth) members_.emplace_back();
    std::vector<Member>& members = members_[depth];
    members.clear();
    for (auto field : object) members.push_back({field.key, field.value, static_cast<uint32_t>(members.size())});
    if (members.empty()) {
      out_ += "{}";
      return;
    }
    sortMembers(members);
    out_ += '{';
    bool first = true;
    for (size_t i = 0; i < members.size(); ++i) {
      // A repeated key counts once, with its last value, as JSON.parse reads it.
      if (i + 1 < members.size() && members[i + 1].key == members[i].key) continue;
      if (!first) out_ += ',';
      first = false;
      if (indented_) newline(depth + 1);
      appendJsonString(out_, members[i].key);
      out_ += indented_ ? ": " : ":";
      write(members[i].value, depth + 1);
    }
    if (indented_) newline(depth);
    out_ += '}';
  }

  void writeArray(simdjson::dom::array array, size_t depth) {
    if (array.begin() == array.end()) {
      out_ += "[]";
      return;
    }
    out_ += '[';
    bool first = true;
    for (element item : array) {
      if (!first) out_ += ',';
      first = false;
      if (indented_) newline(depth + 1);
      write(item, depth + 1);
    }
    if (indented_) newline(depth);
    out_ += ']';
  }

  std::string& out_;
  bool indented_;
  // A deque, so that growing it keeps the lists of the enclosing levels in place.
  std::deque<std::vector<Member>> members_;
};

// Parses only to find the first error; builds nothing.
struct ErrorFinder : nlohmann::json_sax<nlohmann::json> {
  std::string message;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    message = e.what();
    return false;
  }
};

bool isNumberRefusal(simdjson::error_code error) {
  return error == simdjson::NUMBER_ERROR;
}

// The reader's message for a text simdjson refused: nlohmann/json's, with line and column.
std::string jsonReaderMessage(std::string_view text, simdjson::error_code error) {
  ErrorFinder finder;
  nlohmann::json::sax_parse(text.begin(), text.end(), &finder);
  if (!finder.message.empty()) return finder.message;
  // nlohmann/json accepts what simdjson refused only for nesting deeper than simdjson allows.
  return simdjson::error_message(error);
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  const char* run = text.data();
  const char* const end = text.data() + text.size();
  for (const char* p = run; p != end; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (!kNeedsEscape[c]) continue;
    out.append(run, p);
    run = p + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: {
        const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
        out.append(escape, sizeof escape);
      }
    }
  }
  out.append(run, end);
  out += '"';
}

std::string quoteJson(std::string_view text) {
  std::string out;
  appendJsonString(out, text);
  return out;
}

Status validateJson(const std::string& text) {
  auto document = JsonDocument::parse(text);
  if (!document) return document.failure();
  return Done{};
}

// The parser keeps its buffers between documents: allocating them anew for a 20 MB register
// costs more than the parse. A document borrows the thread's parser, or makes its own when
// another document still holds it.
// Two: a command holds its arguments while it reads stored documents.
struct ParserPool {
  static constexpr size_t kKept = 2;
  std::vector<std::unique_ptr<simdjson::dom::parser>> idle;

  std::unique_ptr<simdjson::dom::parser> borrow() {
    if (idle.empty()) return std::make_unique<simdjson::dom::parser>();
    auto parser = std::move(idle.back());
    idle.pop_back();
    return parser;
  }
};
static thread_local ParserPool parserPool;

JsonDocument::~JsonDocument() {
  if (parser_ && parserPool.idle.size() < ParserPool::kKept) parserPool.idle.push_back(std::move(parser_));
}

Result<JsonDocument> JsonDocument::parse(const std::string& text) {
  JsonDocument document;
  document.parser_ = parserPool.borrow();
  const simdjson::error_code error = document.parser_->parse(text).get(document.element_);
  if (error == simdjson::SUCCESS) return document;
  if (isNumberRefusal(error)) {
    // nlohmann/json nests as deep as the stack lets it and writes recursively: hold it to
    // simdjson's limit, so that the depth a document may have does not hang on its numbers.
    struct TooDeep {};
    const auto limit = static_cast<int>(document.parser_->max_depth());
    const nlohmann::json::parser_callback_t depthCheck = [limit](int depth, nlohmann::json::parse_event_t event,
                                                                  nlohmann::json&) {
      const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                         event == nlohmann::json::parse_event_t::array_start;
      if (opens && depth >= limit) throw TooDeep{};
      return true;
    };
    nlohmann::json value;
    try {
      value = nlohmann::json::parse(text, depthCheck, false);
    } catch (const TooDeep&) {
      return fail(simdjson::error_message(simdjson::DEPTH_ERROR));
    }
    if (!value.is_discarded()) {
      document.parser_.reset();
      document.fallback_ = std::make_unique<nlohmann::json>(std::move(value));
      return document;
    }
  }
  return fail(jsonReaderMessage(text, error));
}

JsonValue JsonDocument::root() const {
  if (fallback_) return JsonValue(fallback_.get());
  return JsonValue(element_);
}

JsonValue::Kind JsonValue::kind() const {
  if (const auto* n = std::get_if<const nlohmann::json*>(&value_)) {
    switch ((*n)->type()) {
      case nlohmann::json::value_t::null: return Kind::Null;
      case nlohmann::json::value_t::boolean: return Kind::Boolean;
      case nlohmann::json::value_t::string: return Kind::String;
      case nlohmann::json::value_t::array: return Kind::Array;
      case nlohmann::json::value_t::object: return Kind::Object;
      default: return Kind::Number;
    }
  }
  switch (std::get<element>(value_).type()) {
    case element_type::NULL_VALUE: return Kind::Null;
    case element_type::BOOL: return Kind::Boolean;
    case element_type::STRING: return Kind::String;
    case element_type::ARRAY: return Kind::Array;
    case element_type::OBJECT: return Kind::Object;
    default: return Kind::Number;
  }
}

std::optional<JsonValue> JsonValue::member(std::string_view key) const {
  if (const auto* n = std::get_if<const nlohmann::json*>(&value_)) {
    if (!(*n)->is_object()) return std::nullopt;
    auto found = (*n)->find(std::string(key));
    if (found == (*n)->end()) return std::nullopt;
    return JsonValue(&*found);
  }
  simdjson::dom::object object;
  if (std::get<element>(value_).get_object().get(object)) return std::nullopt;
  // The last of repeated keys wins, as in JSON.parse.
  std::optional<JsonValue> found;
  for (auto field : object)
    if (field.key == key) found = JsonValue(field.value);
  return found;
}

std::optional<std::string_view> JsonValue::string() const {
  if (const auto* n = std::get_if<const nlohmann::json*>(&value_)) {
    if (!(*n)->is_string()) return std::nullopt;
    return std::string_view((*n)->get_ref<const std::string&>());
  }
  std::string_view text;
  if (std::get<element>(value_).get_string().get(text)) return std::nullopt;
  return text;
}

std::optional<std::string> JsonValue::byteArray() const {
  std::string bytes;
  if (const auto* n = std::get_if<const nlohmann::json*>(&value_)) {
    if (!(*n)->is_array()) return std::nullopt;
    bytes.reserve((*n)->size());
    for (const auto& item : **n) {
      if (!item.is_number_integer()) return std::nullopt;
      const auto v = item.get<std::int64_t>();
      if (v < 0 || v > 255) return std::nullopt;
      bytes += static_cast<char>(v);
    }
    return bytes;
  }
  simdjson::dom::array array;
  if (std::get<element>(value_).get_array().get(array)) return std::nullopt;
  bytes.reserve(array.size());
  for (element item : array) {
    std::int64_t v;
    if (!item.is_int64() && !item.is_uint64()) return std::nullopt;
    if (item.get_int64().get(v) || v < 0 || v > 255) return std::nullopt;
    bytes += static_cast<char>(v);
  }
  return bytes;
}

void JsonValue::writeCompact(std::string& out) const {
  if (const auto* n = std::get_if<const nlohmann::json*>(&value_)) {
    // nlohmann keeps members in a std::map, already in ascending byte order.
    out += (*n)->dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
    return;
  }
  SortedWriter(out, false).write(std::get<element>(value_), 0);
}

void JsonValue::writeIndented(std::string& out) const {
  if (const auto* n = std::get_if<const nlohmann::json*>(&value_)) {
    out += (*n)->dump(2, ' ', false, nlohmann::json::error_handler_t::strict);
    return;
  }
  SortedWriter(out, true).write(std::get<element>(value_), 0);
}

std::string JsonValue::compact() const {
  std::string out;
  writeCompact(out);
  return out;
}

std::string JsonValue::indented() const {
  std::string out;
  writeIndented(out);
  return out;
}

}  // namespace dovrika::core
