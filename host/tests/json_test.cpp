/*
 * Feeds short JSON texts and UTF-16 pieces to the JSON reader and writer and the UTF-8 conversion,
 * and compares the results with literal expected text. The writer is tested through the reader:
 * two helpers parse a text and write its root back, compactly or indented, so a change in either
 * half can fail the same case. Cases sit in tables and print their input, or its length, when they
 * fail. The later tests pass halves of surrogate pairs both through JSON escapes and directly as
 * UTF-16, where a half may be carried from one call to the next.
 */
#include <gtest/gtest.h>

#include "core/json.h"
#include "core/utf16.h"

namespace dovrika {
namespace {

// A text that does not parse is reported here and answered as an empty string, so the caller's
// comparison fails without touching a root that is not there.
std::string compact(const std::string& text) {
  auto document = core::JsonDocument::parse(text);
  EXPECT_TRUE(document.ok()) << document.error();
  return document.ok() ? document->root().compact() : std::string();
}

std::string indented(const std::string& text) {
  auto document = core::JsonDocument::parse(text);
  EXPECT_TRUE(document.ok()) << document.error();
  return document.ok() ? document->root().indented() : std::string();
}

// Bytes decide, not letters: Z (0x5A) comes before e (0x65) and z (0x7A), and é, which starts with
// 0xC3 in UTF-8, comes last.
TEST(JsonWriter, SortsMembersByKeyBytesAtEveryLevel) {
  EXPECT_EQ(compact(R"({"b":1,"a":{"z":[{"y":1,"x":2}],"Z":null,"é":true,"e":false},"A":"t"})"),
            R"({"A":"t","a":{"Z":null,"e":false,"z":[{"x":2,"y":1}],"é":true},"b":1})");
}

TEST(JsonWriter, SortsEveryObjectByItsOwnKeysWhateverShapesCameBefore) {
  const struct {
    std::string input;
    std::string output;
  } cases[] = {
      // Same lengths and first eight bytes in each place: the cached order must not be taken.
      {R"([{"abcdefgh2":1,"abcdefgh1":2},{"abcdefgh1":3,"abcdefgh2":4},{"abcdefgh2":5,"abcdefgh1":6}])",
       R"([{"abcdefgh1":2,"abcdefgh2":1},{"abcdefgh1":3,"abcdefgh2":4},{"abcdefgh1":6,"abcdefgh2":5}])"},
      {R"([{"b":1,"a":2},{"a":3,"b":4},{"b":{"d":1,"c":2},"a":[{"b":1,"a":2}]}])",
       R"([{"a":2,"b":1},{"a":3,"b":4},{"a":[{"a":2,"b":1}],"b":{"c":2,"d":1}}])"},
      {R"([{"x":1,"x":2,"a":0},{"x":3,"x":4,"a":0}])", R"([{"a":0,"x":2},{"a":0,"x":4}])"},
      // A key that begins another comes first, as register members like carryover do.
      {R"([{"ab":1,"a":2},{"a":3,"ab":4},{"carryoverException":true,"carryover":5}])",
       R"([{"a":2,"ab":1},{"a":3,"ab":4},{"carryover":5,"carryoverException":true}])"},
  };
  for (const auto& c : cases) EXPECT_EQ(compact(c.input), c.output) << c.input;
}

// No two of the 6000 objects share their key names, so an order remembered from an earlier one
// cannot serve a later one. Each is given with z before a and must come out the other way round.
TEST(JsonWriter, SortsDocumentsOfMoreShapesThanItKeeps) {
  std::string input = "[";
  std::string output = "[";
  for (int i = 0; i < 6000; ++i) {
    const std::string n = std::to_string(i);
    input += (i ? "," : "") + std::string("{\"z") + n + "\":1,\"a" + n + "\":2}";
    output += (i ? "," : "") + std::string("{\"a") + n + "\":2,\"z" + n + "\":1}";
  }
  EXPECT_EQ(compact(input + "]"), output + "]");
}

// The later value wins, but its place comes from sorting: a is written before b although its last
// value was read after b.
TEST(JsonWriter, KeepsTheLastOfRepeatedKeys) {
  EXPECT_EQ(compact(R"({"a":1,"b":2,"a":3})"), R"({"a":3,"b":2})");
}

TEST(JsonWriter, EscapesOnlyWhatJsonRequires) {
  const struct {
    const char* input;
    const char* output;
  } cases[] = {
      {R"("plain")", R"("plain")"},
      {R"("Đurđa Šimić ČĆŽ €")", R"("Đurđa Šimić ČĆŽ €")"},
      {R"("\u0160ime")", R"("Šime")"},
      {R"("a\/b")", R"("a/b")"},
      {R"("q\"b\\")", R"("q\"b\\")"},
      {R"("\n\r\t\b\f")", R"("\n\r\t\b\f")"},
      {R"("\u0001\u001f\u007f")", "\"\\u0001\\u001f\x7f\""},
      {R"("\ud83d\ude00")", "\"\xF0\x9F\x98\x80\""},
  };
  for (const auto& c : cases) EXPECT_EQ(compact(c.input), c.output) << c.input;
}

// Integers stay exact up to 18446744073709551615, the largest unsigned 64-bit value. Beyond that
// they become floating point, so 100000000000000000000 is written as 1e+20. The spelling of an
// exponent may change (e-7 to e-07), its value may not.
TEST(JsonWriter, KeepsNumbersAndTheirValues) {
  const struct {
    const char* input;
    const char* output;
  } cases[] = {
      {"0", "0"},
      {"-17", "-17"},
      {"9223372036854775807", "9223372036854775807"},
      {"18446744073709551615", "18446744073709551615"},
      {"7.5", "7.5"},
      {"0.1", "0.1"},
      {"-2.25e-7", "-2.25e-07"},
      {"1e21", "1e+21"},
      {"[100000000000000000000,1.5]", "[1e+20,1.5]"},
  };
  for (const auto& c : cases) EXPECT_EQ(compact(c.input), c.output) << c.input;
}

// Empty objects and arrays stay on one line, and no line break follows the last bracket.
TEST(JsonWriter, IndentsWithTwoSpacesAndSortedMembers) {
  EXPECT_EQ(indented(R"({"b":[1,{"d":null,"c":"x"}],"a":{},"e":[]})"),
            "{\n"
            "  \"a\": {},\n"
            "  \"b\": [\n"
            "    1,\n"
            "    {\n"
            "      \"c\": \"x\",\n"
            "      \"d\": null\n"
            "    }\n"
            "  ],\n"
            "  \"e\": []\n"
            "}");
  EXPECT_EQ(indented("null"), "null");
}

// Columns count from 1 and point at the offending character, or just past the end of a text cut
// short: the five characters of the first case give column 6, and the x after the closed object is
// at column 8.
TEST(JsonReader, RefusesBadTextWithTheReadersMessage) {
  const struct {
    std::string input;
    std::string expected;
  } cases[] = {
      {"{\"a\":", "line 1, column 6"},
      {"{\n  \"a\": tru\n}", "invalid literal"},
      {"not json", "line 1, column 2"},
      {"", "line 1, column 1"},
      {"{\"a\":1}x", "line 1, column 8"},
      {std::string(10000, '[') + std::string(10000, ']'), "too deep"},
  };
  for (const auto& c : cases) {
    auto document = core::JsonDocument::parse(c.input);
    ASSERT_FALSE(document.ok()) << c.input.substr(0, 40);
    EXPECT_NE(document.error().find(c.expected), std::string::npos) << document.error();
  }
}

// Integers beyond 64 bits take another reader; it must allow the same depth, no more.
TEST(JsonReader, AllowsTheSameDepthWithIntegersBeyond64Bits) {
  const auto nested = [](size_t depth, const std::string& inner) {
    return std::string(depth, '[') + inner + std::string(depth, ']');
  };
  const std::string big = "100000000000000000000";
  // The limit lies between 1023 and 1024 nested arrays for both readers. In the last case the big
  // number stands outside the deep part, which must still be refused for its depth.
  const struct {
    std::string input;
    bool accepted;
  } cases[] = {
      {nested(1023, "1"), true},
      {nested(1024, "1"), false},
      {nested(1023, big), true},
      {nested(1024, big), false},
      {"[" + big + "," + nested(200000, "") + "]", false},
  };
  for (const auto& c : cases) {
    auto document = core::JsonDocument::parse(c.input);
    EXPECT_EQ(document.ok(), c.accepted) << c.input.size();
    // The error is read only when parsing really failed; a text wrongly accepted is already
    // reported by the line above.
    if (!c.accepted && !document.ok()) EXPECT_NE(document.error().find("too deep"), std::string::npos) << document.error();
  }
}

TEST(JsonReader, ReadsMembersStringsAndByteArrays) {
  auto document = core::JsonDocument::parse(R"({"s":"tekst","n":null,"b":[0,1,255],"bad":[0,256],"neg":[-1],"f":[1.5]})");
  ASSERT_TRUE(document.ok());
  auto root = document->root();
  EXPECT_EQ(root.member("s")->string(), "tekst");
  // A member holding null is present with the kind Null, while a missing member gives no value at
  // all.
  EXPECT_EQ(root.member("n")->kind(), core::JsonValue::Kind::Null);
  EXPECT_FALSE(root.member("missing").has_value());
  // The length is given because the first byte is zero, which would end a plain literal at once.
  // One element outside 0 to 255, or one that is not an integer, voids the whole array.
  EXPECT_EQ(root.member("b")->byteArray(), std::string("\x00\x01\xff", 3));
  EXPECT_FALSE(root.member("bad")->byteArray().has_value());
  EXPECT_FALSE(root.member("neg")->byteArray().has_value());
  EXPECT_FALSE(root.member("f")->byteArray().has_value());
  EXPECT_FALSE(root.member("s")->byteArray().has_value());
}

}  // namespace
}  // namespace dovrika

namespace dovrika {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

// JSON.stringify writes half a surrogate pair (a cut emoji) as an escape; JSON.parse reads it.
TEST(JsonReader, ReadsHalfASurrogatePairAsTheReplacementCharacter) {
  // Only the unpaired half is replaced: in d83d d83d de00 the second and third still join into one
  // emoji, and the A after a lone half survives. In the key case the value holds an escaped
  // backslash followed by plain letters, so it must stay untouched.
  const struct {
    std::string input;
    std::string output;
  } cases[] = {
      {R"("\ud83d")", "\"" + kReplacement + "\""},
      {R"("\ude00")", "\"" + kReplacement + "\""},
      {R"("Ana \uD83D")", "\"Ana " + kReplacement + "\""},
      {R"("\ud83d\ud83d\ude00x")", "\"" + kReplacement + "\xF0\x9F\x98\x80x\""},
      {R"("\ud83d\u0041")", "\"" + kReplacement + "A\""},
      {R"({"\udc00":"\\ud83d"})", "{\"" + kReplacement + "\":\"\\\\ud83d\"}"},
      // Integers beyond 64 bits take the other reader, which reads the escape the same way.
      {R"([100000000000000000000,"\ud83d"])", "[1e+20,\"" + kReplacement + "\"]"},
  };
  for (const auto& c : cases) EXPECT_EQ(compact(c.input), c.output) << c.input;
}

TEST(JsonReader, StillRefusesBadTextWithHalfASurrogatePairInIt) {
  auto document = core::JsonDocument::parse(R"({"a":"\ud83d",})");
  ASSERT_FALSE(document.ok());
  // Column 15 is the closing brace in the text as given, with the escape counted as six
  // characters. Counted after a swap for the three-byte replacement it would be 12.
  EXPECT_NE(document.error().find("line 1, column 15"), std::string::npos) << document.error();
}

std::string utf8Of(std::u16string_view text) { return core::utf8FromUtf16(text); }

TEST(Utf16Text, WritesHalfASurrogatePairAsTheReplacementCharacter) {
  EXPECT_EQ(utf8Of(u"Šime"), "Šime");
  EXPECT_EQ(utf8Of(u"\U0001F600"), "\xF0\x9F\x98\x80");
  // Covers a high half before a letter, a low half without a high one, and a high half at the very
  // end. The array has no terminating zero, so its length is passed along.
  const char16_t lone[] = {u'a', 0xD83D, u'b', 0xDE00, 0xD83D};
  EXPECT_EQ(utf8Of({lone, 5}), "a" + kReplacement + "b" + kReplacement + kReplacement);
}

TEST(Utf16Text, JoinsAPairSplitBetweenTwoPieces) {
  const char16_t first[] = {u'x', 0xD83D};
  const char16_t second[] = {0xDE00, u'y'};
  std::string out;
  // Holds a high half that ended one piece until the next piece completes it or finishUtf16 writes
  // it out as the replacement character. It is used again below without a reset, so the first run
  // must leave nothing in it.
  char16_t carried = 0;
  core::appendUtf16(out, {first, 2}, carried);
  core::appendUtf16(out, {second, 2}, carried);
  core::finishUtf16(out, carried);
  EXPECT_EQ(out, "x\xF0\x9F\x98\x80y");
  out.clear();
  core::appendUtf16(out, {first, 2}, carried);
  core::appendUtf16(out, u"z", carried);
  core::finishUtf16(out, carried);
  EXPECT_EQ(out, "x" + kReplacement + "z");
}

}  // namespace
}  // namespace dovrika
