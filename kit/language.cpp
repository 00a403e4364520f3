#include "kit/language.h"

#include "kit/design_faces.h"

#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "base/texts.h"

namespace kelvaro {
namespace {

Language chosen = Language::Chinese;

// The English title face, an alias resolved as the design's Windows faces
// are (shell's prepareApplication): Debian's Noto Serif CJK SC (a dependency
// of the package, and among the faces the Windows tests run with), then the
// serif faces every Windows has. None of them is a face whose l and 1 look
// alike.

// Loads `file` from `folder` into a translator of the application's; false
// when there is no such file.
bool install(const QString& file, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(file, folder) && QCoreApplication::installTranslator(translator)) return true;
  delete translator;
  return false;
}

}  // namespace

std::optional<Language> languageNamed(const QString& code) {
  if (code == QLatin1String("zh")) return Language::Chinese;
  if (code == QLatin1String("en")) return Language::English;
  return std::nullopt;
}

QString languageNames() { return QStringLiteral("zh, en"); }

void useLanguage(Language language) {
  chosen = language;
  const QString qtTexts = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (language == Language::English) {
    // The point stays "." either way: the forms write numbers by their own rules.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    substituteEnglishTitleFace();
    install(QStringLiteral("qtbase_en"), qtTexts);
    install(QStringLiteral("kelvaro_en"), QStringLiteral(":/translations"));
  } else {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    install(QStringLiteral("qtbase_zh_CN"), qtTexts);
  }
}

Language currentLanguage() { return chosen; }

QString faceFor(const QString& designed) {
  if (chosen == Language::English && designed == QStringLiteral("华文新魏")) return englishTitleFace();
  return designed;
}

QString translated(const QString& source) {
  if (chosen == Language::Chinese || source.isEmpty()) return source;
  return QCoreApplication::translate(kTextContext, source.toUtf8().constData());
}

QString translated(std::string_view utf8) {
  const QString source = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  if (chosen == Language::Chinese || source.isEmpty()) return source;
  return QCoreApplication::translate(kTextContext, source.toUtf8().constData());
}

}  // namespace kelvaro
