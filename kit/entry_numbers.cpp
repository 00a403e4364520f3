#include "kit/entry_numbers.h"

#include <QApplication>
#include <QShortcut>
#include <QTimer>

#include <memory>

#include "kit/form.h"
#include "kit/form_host.h"

namespace kelvaro {
namespace {

// The digits typed so far and the entries they number.
struct TypedNumber {
  std::vector<QWidget*> entries;
  QString digits;
  QTimer* wait = nullptr;

  // Whether a longer number of an entry begins with the digits typed.
  bool couldGoOn() const {
    for (std::size_t n = 1; n <= entries.size(); ++n) {
      const QString number = QString::number(n);
      if (number.size() > digits.size() && number.startsWith(digits)) return true;
    }
    return false;
  }

  // The entry the digits number, and the digits begun anew.
  void press() {
    wait->stop();
    bool whole = false;
    const int n = digits.toInt(&whole);
    digits.clear();
    if (!whole || n < 1 || std::size_t(n) > entries.size()) return;
    Form::activate(entries[std::size_t(n) - 1]);
  }
};

}  // namespace

void numberEntries(Form& form, std::vector<QWidget*> entries, QWidget* owner) {
  if (!owner) owner = &form;
  auto typed = std::make_shared<TypedNumber>();
  typed->entries = std::move(entries);
  // One wait for the form (the driver fires it by its name).
  typed->wait = form.findChild<QTimer*>(kEntryNumberTimer, Qt::FindDirectChildrenOnly);
  if (!typed->wait) {
    typed->wait = new QTimer(&form);
    typed->wait->setObjectName(kEntryNumberTimer);
    typed->wait->setSingleShot(true);
  }
  QObject::connect(typed->wait, &QTimer::timeout, owner, [typed] {
    if (!typed->digits.isEmpty()) typed->press();
  });
  const bool timersRun = form.host().timersRun();
  for (int digit = 0; digit <= 9; ++digit) {
    // Shown only while `owner` is: a shortcut counts while its parent is shown.
    auto* key = new QShortcut(QKeySequence(Qt::Key_0 + digit), owner);
    // A held key types its digit once.
    key->setAutoRepeat(false);
    QObject::connect(key, &QShortcut::activated, owner, [typed, digit, timersRun] {
      typed->digits += QChar(u'0' + digit);
      if (!typed->couldGoOn()) {
        typed->press();
        return;
      }
      // Read at each wait: the desktop may change it while the program runs.
      typed->wait->setInterval(QApplication::keyboardInputInterval());
      if (timersRun) typed->wait->start();
    });
  }
}

}  // namespace kelvaro
