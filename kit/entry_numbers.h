#pragma once
// Entries pressed by their numbers, as the menus and the flow form's
// chooser number them: typing an entry's number presses it (1 for the
// first), by the main row's digits or the keypad's. Where the digits typed
// so far could still begin a longer number (1 on a menu of 13 entries), the
// next digit is awaited for the application's keyboard input interval, as
// an item view awaits the next letter of a typed search, and the entry is
// pressed when it has passed; where no longer number can follow (2, or 10)
// it is pressed at once. A number no entry has (14 of 13) presses nothing.

#include <QString>

#include <vector>

class QWidget;

namespace kelvaro {

class Form;

// The form's timer that ends the wait for a further digit; the scenario
// driver, where timers wait for it, fires it by this name.
inline const QString kEntryNumberTimer = QStringLiteral("EntryNumberTimer");

// `entries` in the order of their numbers, pressed as a click presses them.
// The numbers count while `owner` (the form, or the frame of the entries)
// is shown.
void numberEntries(Form& form, std::vector<QWidget*> entries, QWidget* owner = nullptr);

}  // namespace kelvaro
