// The rows every form declares: each text box, list and date picker of a
// form stands in exactly one row, every name a row gives is a control of
// the form of the kind it says, and a caption is its first field's buddy
// (while assistive technology listens; also for a form open when it starts).

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <map>
#include <string>

#include "app/all_form_names.h"
#include "app/all_forms.h"
#include "kit/form.h"
#include "shell/shell.h"

using namespace kelvaro;

namespace {

// A control the user types or picks a value into, or a calculation writes
// one to (a list's or a picker's own text part is the list's or picker's).
bool isField(const QWidget* w) {
  if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)) return true;
  return qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QComboBox*>(w->parentWidget()) &&
         !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
}

TEST(FormRows, EveryFieldOfEveryFormStandsInExactlyOneRow) {
  for (std::string_view name : allFormNames()) {
    Shell shell{allForms()};
    shell.open(qstring(name));
    Form* form = shell.current();
    ASSERT_TRUE(form) << name;
    // A screen reader starts listening: the captions become their fields' buddies.
    QAccessible::setActive(true);
    std::map<std::string, int> rowsOf;
    for (const Row& row : form->rows()) {
      EXPECT_FALSE(row.fields.empty()) << name;
      for (const std::string& field : row.fields) {
        ++rowsOf[field];
        const QWidget* w = form->findControl(qstring(field));
        EXPECT_TRUE(w && isField(w)) << name << ": " << field << " is no field of the form";
      }
      for (const std::string& label : {row.caption, row.unit}) {
        if (!label.empty()) {
          EXPECT_TRUE(qobject_cast<QLabel*>(form->findControl(qstring(label)))) << name << ": " << label;
        }
      }
      if (auto* caption = qobject_cast<QLabel*>(form->findControl(qstring(row.caption)))) {
        EXPECT_EQ(caption->buddy(), form->findControl(qstring(row.fields.front()))) << name << ": " << row.caption;
      }
    }
    for (const QWidget* w : form->controls()) {
      if (!isField(w)) continue;
      EXPECT_EQ(rowsOf[w->objectName().toStdString()], 1) << name << ": " << w->objectName().toStdString();
    }
    QAccessible::setActive(false);
  }
}

// A control's name is its form's alone: the driver, the rows and the form's
// own code find it by that name.
TEST(FormRows, NoTwoControlsOfAFormShareAName) {
  for (std::string_view name : allFormNames()) {
    Shell shell{allForms()};
    shell.open(qstring(name));
    ASSERT_TRUE(shell.current()) << name;
    std::map<QString, int> named;
    for (const QWidget* w : shell.current()->controls()) ++named[w->objectName()];
    for (const auto& [control, count] : named) EXPECT_EQ(count, 1) << name << ": " << control.toStdString();
  }
}

}  // namespace
