// Reading JSON with simdjson (nlohmann/json for what it refuses and for messages) and the values
// the commands take their arguments from.
#include "core/json.h"

#include "core/json_writer.h"

namespace dovrika::core {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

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

// simdjson 3.8 and later refuse integers beyond 64 bits as BIGINT_ERROR, earlier ones as
// NUMBER_ERROR; either takes the other reader.
template <typename Code>
bool isNumberRefusal(Code error) {
  if constexpr (requires { Code::BIGINT_ERROR; }) {
    if (error == Code::BIGINT_ERROR) return true;
  }
  return error == Code::NUMBER_ERROR;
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

Status checkStoredJson(const std::string& text) {
  constexpr size_t kFullCheckBelow = 64 * 1024;
  if (text.size() < kFullCheckBelow) return validateJson(text);
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  size_t first = 0;
  size_t last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  const bool outline = last - first >= 2 && ((text[first] == '{' && text[last - 1] == '}') ||
                                              (text[first] == '[' && text[last - 1] == ']') ||
                                              (text[first] == '"' && text[last - 1] == '"'));
  if (outline && simdjson::validate_utf8(text.data(), text.size())) return Done{};
  if (auto valid = validateJson(text); !valid) return valid;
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

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The UTF-16 unit of a \uXXXX escape starting at `at`, or -1.
long escapedUnit(std::string_view text, size_t at) {
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
  long unit = 0;
  for (size_t i = at + 2; i < at + 6; ++i) {
    const int digit = hexValue(text[i]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

}  // namespace

std::optional<std::string> withLoneSurrogatesReplaced(std::string_view text) {
  std::optional<std::string> out;
  // A backslash stands only inside a string of valid JSON, so escapes need no tracking of quotes.
  for (size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at)) {
    const long unit = escapedUnit(text, at);
    if (unit < 0) {
      at += 2;  // \\, \" and the other short escapes
      continue;
    }
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (high) {
      const long next = escapedUnit(text, at + 6);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        at += 12;
        continue;
      }
    }
    if (high || low) {
      if (!out) out.emplace(text);
      // The same length, so that positions in a later message still point at the same place.
      out->replace(at + 2, 4, "fffd");
    }
    at += 6;
  }
  return out;
}

Result<JsonDocument> JsonDocument::parse(const std::string& text) {
  auto document = parseAsGiven(text);
  if (document) return document;
  // What JSON.stringify writes for half a surrogate pair (a cut emoji) both readers refuse; the
  // page's own JSON.parse reads it, so it is read here too, as the replacement character.
  if (auto replaced = withLoneSurrogatesReplaced(text)) {
    replaced->reserve(replaced->size() + simdjson::SIMDJSON_PADDING);
    return parseAsGiven(*replaced);
  }
  return document;
}

Result<JsonDocument> JsonDocument::parseAsGiven(const std::string& text) {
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
  writeSorted(std::get<element>(value_), out, false);
}

void JsonValue::writeIndented(std::string& out) const {
  if (const auto* n = std::get_if<const nlohmann::json*>(&value_)) {
    out += (*n)->dump(2, ' ', false, nlohmann::json::error_handler_t::strict);
    return;
  }
  writeSorted(std::get<element>(value_), out, true);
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
