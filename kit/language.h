#pragma once
// The language of the interface: the designed Chinese texts, or their
// English translation from Qt's translation files, chosen at start (never
// from the machine's locale, never stored). Texts reach the screen through
// `translated`, which the form base, the message box and the drawings call.

#include <QString>

#include <optional>
#include <string_view>

namespace kelvaro {

enum class Language { Chinese, English };

// "zh" and "en", as the command lines name them; nothing for any other.
std::optional<Language> languageNamed(const QString& code);
// The names the command lines accept, for their messages.
QString languageNames();

// Installs the translations of `language`: the program's own (built into
// the program) and Qt's for its own texts, and the locale of the calendar's
// month and day names. Called once, by prepareApplication.
void useLanguage(Language language);
Language currentLanguage();

// A designed text in the interface language: its translation, or the text
// itself when there is none (a number, a unit, a name).
QString translated(const QString& source);
QString translated(std::string_view utf8);
inline QString translated(const char* utf8) { return translated(std::string_view(utf8)); }

}  // namespace kelvaro
