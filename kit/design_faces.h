#pragma once
// The faces the forms were designed with (Windows' names) and the faces
// that draw them here, written once: the program installs them, and so
// does the benchmark's plain-Qt floor, which links nothing of the program.

#include <QFont>
#include <QString>
#include <QStringList>

namespace kelvaro {

// The alias the English titles ask for in place of 华文新魏 (whose Latin
// letters are a typewriter's, with an "l" that reads as "1").
inline QString englishTitleFace() { return QStringLiteral("Kelvaro English Title"); }

// The Windows faces the forms were designed with, and their nearest
// Debian counterparts: a kaishu face for the two calligraphic ones. A
// Windows without Office's faces (华文行楷, 华文新魏 come with Office) takes
// its own kaishu, and at last the faces every Windows has (SimSun,
// Microsoft YaHei), so that no text falls to a face without Chinese.
inline void substituteDesignFaces() {
  QFont::insertSubstitutions(
      QStringLiteral("华文行楷"),
      {QStringLiteral("LXGW WenKai"), QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC"),
       QStringLiteral("STXingkai"), QStringLiteral("STKaiti"), QStringLiteral("KaiTi"), QStringLiteral("SimSun")});
  QFont::insertSubstitutions(
      QStringLiteral("华文新魏"),
      {QStringLiteral("AR PL UKai CN"), QStringLiteral("LXGW WenKai"), QStringLiteral("Noto Serif CJK SC"),
       QStringLiteral("STXinwei"), QStringLiteral("STKaiti"), QStringLiteral("KaiTi"), QStringLiteral("SimSun")});
  QFont::insertSubstitutions(QStringLiteral("宋体"),
                             {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UKai CN"),
                              QStringLiteral("SimSun"), QStringLiteral("NSimSun")});
  QFont::insertSubstitutions(QStringLiteral("黑体"),
                             {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Droid Sans Fallback"),
                              QStringLiteral("SimHei"), QStringLiteral("Microsoft YaHei")});
}

// The English titles' face: a serif whose l and 1 differ, on Debian and on
// Windows.
inline void substituteEnglishTitleFace() {
  QFont::insertSubstitutions(englishTitleFace(), {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Cambria"),
                                                  QStringLiteral("Georgia"), QStringLiteral("Times New Roman")});
}

}  // namespace kelvaro
