#pragma once
// A text as a JSON string literal, written once for every JSON the program
// writes (the calculation record, the scenario driver's answers).

#include <string>
#include <string_view>

namespace kelvaro {

// Appends `utf8` to `out` as a JSON string literal: quotes, backslashes and
// control characters escaped (DEL too), the rest of the UTF-8 kept as it is
// but for the line and paragraph separators (U+0085, U+2028, U+2029),
// escaped, since readers that split lines as Unicode does would break a line
// of JSON in two there.
void appendJsonString(std::string& out, std::string_view utf8);

inline std::string jsonString(std::string_view utf8) {
  std::string s;
  appendJsonString(s, utf8);
  return s;
}

}  // namespace kelvaro
