#pragma once
// The texts a user sees are written where they belong, in Chinese, each
// marked KV_TR("Kelvaro", "…") so that Qt's lupdate finds it: the build tells
// lupdate that KV_TR is its QT_TRANSLATE_NOOP, and every text lands in the
// one context "Kelvaro" of the translation files. The core only marks; the
// forms translate a text when it reaches a widget, a message box or a
// drawing (kit/language.h).

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#define KV_TR(context, text) text

namespace kelvaro {

// The context of every text in the translation files, as the marks name it.
inline constexpr const char* kTextContext = "Kelvaro";

// A designed text with values put in: %1 to %9 stand for the values in
// order, as in Qt's QString::arg, so that the forms can put the same values
// into the text's translation.
template <class Values>
std::string fillIn(std::string_view pattern, const Values& values) {
  std::string text;
  const std::size_t count = std::size(values);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const std::size_t n = i + 1 < pattern.size() ? std::size_t(pattern[i + 1] - '0') : 0;
    if (pattern[i] == '%' && n >= 1 && n <= 9 && n <= count) {
      text += std::string_view(*(std::begin(values) + std::ptrdiff_t(n - 1)));
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}
inline std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return fillIn<std::initializer_list<std::string_view>>(pattern, values);
}
}  // namespace kelvaro
