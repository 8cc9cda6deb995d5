#pragma once
// Text from the page arrives as UTF-16, which may hold half a surrogate pair (a cut emoji);
// UTF-8 cannot, so such a half becomes U+FFFD, as the page's own TextEncoder writes it.
#include <string>
#include <string_view>

namespace dovrika::core {

// Appends `text` as UTF-8. A high surrogate at its end is held in `carried` (0: none) and joined
// with a low one at the start of the next call's text; finishUtf16 writes one still held.
void appendUtf16(std::string& out, std::u16string_view text, char16_t& carried);
void finishUtf16(std::string& out, char16_t& carried);

// The whole text at once.
std::string utf8FromUtf16(std::u16string_view text);

}  // namespace dovrika::core
