#pragma once
// What a calculation does to its form, as one ordered list: message boxes
// shown, fields written (an emptied field is written the empty text), and a
// hidden control shown with its text. The core makes the list; the forms
// apply it as it stands, in its order, and decide nothing on the way.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/texts.h"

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
  // A text made of a designed text with values put in keeps both, so that
  // the form can show the designed text's translation with the same values.
  std::string pattern{};
  std::vector<std::string> values{};
  // Where a calculation writes a number: the value it computed, before the
  // text rounds it, so that a record keeps the result at full precision.
  std::optional<double> value{};

  static Effect message(std::string_view text) { return {Kind::Message, {}, std::string(text)}; }
  static Effect write(std::string_view control, std::string_view text) {
    return {Kind::Write, std::string(control), std::string(text)};
  }
  static Effect write(std::string_view control, std::string_view text, double value) {
    Effect e = write(control, text);
    e.value = value;
    return e;
  }
  static Effect emptied(std::string_view control) { return write(control, {}); }
  static Effect show(std::string_view control, std::string_view text) {
    return {Kind::Show, std::string(control), std::string(text)};
  }
  static Effect show(std::string_view control, std::string_view pattern, std::vector<std::string> values) {
    std::string text = fillIn(pattern, values);
    return {Kind::Show, std::string(control), std::move(text), std::string(pattern), std::move(values)};
  }

  // Two effects are the same when they do the same to the form.
  bool operator==(const Effect& other) const {
    return kind == other.kind && control == other.control && text == other.text;
  }
};

using Effects = std::vector<Effect>;

// `message "输入的数据有误  "`, `Text3 = "0.79"`, `show Label23 = "..."`: the
// texts quoted, so trailing blanks can be seen in a failing test.
std::ostream& operator<<(std::ostream& out, const Effect& effect);

}  // namespace kelvaro
