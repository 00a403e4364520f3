#pragma once
// The UTF-8 the sheets' texts are held in, read and written one code point
// at a time, for file names and for the texts a workbook stores.

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvaro {

struct CodePoint {
  char32_t value = 0;
  std::size_t length = 0;  // 0: the bytes there start no valid sequence
};

// The code point of `s` at byte `i` (i < s.size()). Overlong forms,
// surrogates and values beyond U+10FFFF are not valid.
CodePoint decodeUtf8(std::string_view s, std::size_t i);

void appendUtf8(std::string& out, char32_t cp);

}  // namespace kelvaro
