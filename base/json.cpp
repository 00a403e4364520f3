/*
 * Builds the literal in one pass over the bytes, appending to the caller's string, so whatever it
 * already holds stays in front.
 */
#include "base/json.h"

namespace kelvaro {

void appendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.reserve(out.size() + text.size() + 2);
  out += '"';
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const auto escaped = [&out](unsigned code) {
      out += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(code >> shift) & 0xf];
    };
    // Gives 0 past the end, so a separator cut short there matches nothing and its bytes are
    // copied unchanged.
    const auto next = [&](std::size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0; };
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (c < 0x20 || c == 0x7f) {
          escaped(c);
        } else if (c == 0xc2 && next(1) == 0x85) {
          escaped(0x85);
          ++i;
        } else if (c == 0xe2 && next(1) == 0x80 && (next(2) == 0xa8 || next(2) == 0xa9)) {
          escaped(next(2) == 0xa8 ? 0x2028 : 0x2029);
          // The loop's own ++i passes the third byte; without this skip the last two would follow
          // the escape as stray bytes.
          i += 2;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

}  // namespace kelvaro
