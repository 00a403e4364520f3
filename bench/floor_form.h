#pragma once
// The yardstick of a form's opening: the same window built of plain Qt
// widgets, with nothing of the program's form machinery. A form is read once
// into a plan (every widget of it, by its Qt class, with its geometry, texts,
// fonts, colours and pictures); the plan then builds a plain QWidget window
// with the same number of each kind of widget, as often as wanted.

#include <QRect>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kelvaro {

class Form;

class FloorPlan {
 public:
  // Reads `form` as it stands (built, loaded and shown).
  explicit FloorPlan(const Form& form);

  // A new plain window, not shown yet.
  std::unique_ptr<QWidget> build() const;

  // How many widgets of each Qt class the plan makes ("QLabel" 101, ...),
  // the window itself not counted.
  std::map<std::string, int> census() const;

  // Where the floor is not drawn as the form (in the form's coordinates):
  // a widget of a class of its own that paints itself, other than the
  // program's pictures, stands as a plain QWidget (the dashed key boxes of
  // the calculator), a notes label as a plain label with its lines, which
  // wraps them by other rules, and a unit with raised digits as a plain
  // label of its text, without the room it makes for them.
  const std::vector<QRect>& unlike() const { return unlike_; }

 private:
  struct Part {
    int parent;  // index of the part it stands in, -1 for the window
    const char* kind;
    std::function<QWidget*(QWidget* parent)> make;
  };
  std::function<std::unique_ptr<QWidget>()> window_;
  std::vector<Part> parts_;
  std::vector<QRect> unlike_;
};

}  // namespace kelvaro
