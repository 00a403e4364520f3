#pragma once
// What a form says it is: its rows, each a caption, the field or fields it
// captions and their unit, and whether the user types them or the
// calculation writes them. A form declares each row once, in the order a
// reader takes them; the keyboard's way through the form, the names a
// screen reader says, the copied calculation and the driver's answers all
// read the declaration, and nothing is guessed from where controls stand.

#include <string>
#include <vector>

namespace kelvaro {

enum class Role {
  Input,   // typed or picked by the user
  Result,  // written by the calculation (it may still be typed over)
};

struct Row {
  std::string caption{};              // the caption label's control name; empty when the row has none
  std::vector<std::string> fields{};  // its fields (several for a line of a table), as they read
  std::string unit{};                 // the unit label's control name; empty when none
  Role role = Role::Input;
  // The calculation's own name of the quantity ("t2", "length"), where the
  // calculation names it.
  std::string quantity{};
  // The frame the row stands in (its control name): the copy and the record
  // put the row under the frame's caption. Left empty, it is the frame the
  // row's first field was made in, none for a field made on the form itself.
  std::string frame{};
  // The caption of a row the form draws no caption label for (a designed
  // text, marked for translation): the copy and the screen reader say it.
  std::string title{};
};

// A group of options the form declares: its caption label and the option
// buttons, as they read; the copy and the record give the one chosen.
struct OptionRow {
  std::string caption{};
  std::vector<std::string> options{};
};

}  // namespace kelvaro
