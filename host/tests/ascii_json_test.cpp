// The ASCII form of answers the page fetches: the same JSON value, one byte per character.
#include <gtest/gtest.h>

#include "core/ascii_json.h"
#include "core/json.h"

namespace dovrika {
namespace {

TEST(AsciiJson, WritesEveryCharacterOutsideAsciiAsAnEscape) {
  const struct {
    std::string input;
    std::string output;
  } cases[] = {
      {R"({"a":"plain text, 12345678901234567890"})", R"({"a":"plain text, 12345678901234567890"})"},
      {"\"Čakovec\"", R"("\u010cakovec")"},
      {"\"đ ž ć\"", R"("\u0111 \u017e \u0107")"},
      {"\"€ ‰\"", R"("\u20ac \u2030")"},
      // Line and paragraph separators are valid in JSON text but end a line in a script.
      {"\"a\u2028b\u2029c\"", R"("a\u2028b\u2029c")"},
      // Beyond the basic plane: a surrogate pair, as JavaScript keeps it.
      {"\"😀 𝄞\"", R"("\ud83d\ude00 \ud834\udd1e")"},
      // Escapes already there stay as they are.
      {R"("\u010c \"q\" \\")", R"("\u010c \"q\" \\")"},
      // Bytes that are no UTF-8 character are left for the reader to refuse or replace.
      {"\"a\xff" "b\xc3\"", "\"a\xff" "b\xc3\""},
      {"\"\xed\xa0\x80\"", "\"\xed\xa0\x80\""},
      {"\"\xe0\x80\xaf\"", "\"\xe0\x80\xaf\""},
  };
  for (const auto& c : cases) EXPECT_EQ(core::asciiJson(c.input), c.output) << c.input;
}

TEST(AsciiJson, ReadsBackIntoTheSameDocument) {
  std::string text = "{\"zapisi\":[";
  for (int i = 0; i < 3000; ++i)
    text += (i ? "," : "") + std::string("{\"napomena\":\"Đurđevac – rad na terenu 😀 ") + std::to_string(i) + "\"}";
  text += "]}";
  const std::string ascii = core::asciiJson(text);
  for (unsigned char c : ascii) ASSERT_LT(c, 0x80);
  auto original = core::JsonDocument::parse(text);
  auto escaped = core::JsonDocument::parse(ascii);
  ASSERT_TRUE(original.ok() && escaped.ok());
  EXPECT_EQ(escaped->root().compact(), original->root().compact());
}

TEST(AsciiJson, ReadsInPiecesOfAnySizeWithEscapesCutAcross) {
  const std::string json = "{\"a\":\"Čakovec 😀 đ\\\"\",\"b\":\"x\xffy\",\"c\":\"€\"}";
  const std::string whole = core::asciiJson(json);
  for (size_t piece : {1, 2, 5, 7, 11, 4096}) {
    core::AsciiJsonReader reader{json};
    EXPECT_EQ(reader.size(), whole.size());
    std::string read;
    char buffer[4096];
    while (size_t n = reader.read(buffer, piece)) read.append(buffer, n);
    EXPECT_EQ(read, whole) << "pieces of " << piece;
    EXPECT_EQ(reader.position(), whole.size());
    reader.rewind();
    EXPECT_EQ(reader.read(buffer, sizeof buffer), whole.size());
  }
}

}  // namespace
}  // namespace dovrika
