#pragma once
// What a calculation does to its form, as one ordered list: message boxes
// shown, fields written (an emptied field is written the empty text), and a
// hidden control shown with its text. The core makes the list; the forms
// apply it as it stands, in its order, and decide nothing on the way.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

struct Effect {
  enum class Kind {
    Message,  // a message box with `text`; what follows waits until it is closed
    Write,    // the control `control` takes `text`
    Show,     // the hidden control `control` takes `text` and is shown
  };
  Kind kind = Kind::Message;
  std::string control;  // empty for a message
  std::string text;

  static Effect message(std::string_view text) { return {Kind::Message, {}, std::string(text)}; }
  static Effect write(std::string_view control, std::string_view text) {
    return {Kind::Write, std::string(control), std::string(text)};
  }
  static Effect emptied(std::string_view control) { return write(control, {}); }
  static Effect show(std::string_view control, std::string_view text) {
    return {Kind::Show, std::string(control), std::string(text)};
  }

  bool operator==(const Effect&) const = default;
};

using Effects = std::vector<Effect>;

// `message "输入的数据有误  "`, `Text3 = "0.79"`, `show Label23 = "..."`: the
// texts quoted, so trailing blanks can be seen in a failing test.
std::ostream& operator<<(std::ostream& out, const Effect& effect);

}  // namespace kelvaro
