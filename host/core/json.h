#pragma once
// JSON of the host: simdjson reads, our own writer writes compact or two-space text with every
// object's members in ascending byte order of their keys. nlohmann/json reads only where speed
// does not matter and gives the messages with line and column.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "core/result.h"

namespace dovrika::core {

class JsonValue {
 public:
  enum class Kind { Null, Boolean, Number, String, Array, Object };

  explicit JsonValue(simdjson::dom::element element) : value_(element) {}
  explicit JsonValue(const nlohmann::json* value) : value_(value) {}

  Kind kind() const;
  std::optional<JsonValue> member(std::string_view key) const;
  std::optional<std::string_view> string() const;
  // The elements of an array of integers 0-255, or nothing when it is not one.
  std::optional<std::string> byteArray() const;

  void writeCompact(std::string& out) const;
  void writeIndented(std::string& out) const;
  std::string compact() const;
  std::string indented() const;

 private:
  std::variant<simdjson::dom::element, const nlohmann::json*> value_;
};

// One parsed text. simdjson does the work; nlohmann/json takes over only for numbers simdjson
// refuses (integers beyond 64 bits), so that every valid JSON text is accepted.
class JsonDocument {
 public:
  static Result<JsonDocument> parse(const std::string& text);
  JsonDocument(JsonDocument&&) = default;
  JsonDocument& operator=(JsonDocument&&) = delete;
  ~JsonDocument();
  JsonValue root() const;

 private:
  JsonDocument() = default;
  static Result<JsonDocument> parseAsGiven(const std::string& text);
  std::unique_ptr<simdjson::dom::parser> parser_;
  simdjson::dom::element element_;
  std::unique_ptr<nlohmann::json> fallback_;
};

// The text with every \uXXXX escape of an unpaired surrogate turned into \ufffd, or nothing when
// it has none.
std::optional<std::string> withLoneSurrogatesReplaced(std::string_view text);

// Checks that a text is valid JSON (without building anything from it).
Status validateJson(const std::string& text);

// For a large text the host stored after reading it whole: checks only that it is UTF-8 and
// begins and ends as one object, array or string does, which finds a cut-off or foreign text at
// memory speed; the reader's full check runs for small texts and to name what is wrong. Damage
// inside a large text that keeps its outline is left to the page's own reading of the answer.
Status checkStoredJson(const std::string& text);

void appendJsonString(std::string& out, std::string_view text);
std::string quoteJson(std::string_view text);

}  // namespace dovrika::core
