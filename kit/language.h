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

// The face a text asks for where the design names `designed`. In English
// the calligraphic 华文新魏 of the titles gives way to a serif title face
// whose l and 1 differ: its Latin letters are a typewriter's, in which
// "Hot-rolled channel" reads "Hot-ro11ed channe1" (on Debian, and on a
// Windows with Office's 华文新魏 as well). Every other face, and every face in
// Chinese, stays as designed.
QString faceFor(const QString& designed);

// A designed text in the interface language: its translation, or the text
// itself when there is none (a number, a unit, a name).
QString translated(const QString& source);
QString translated(std::string_view utf8);
inline QString translated(const char* utf8) { return translated(std::string_view(utf8)); }

}  // namespace kelvaro
