// The second floor of the start-up measurement: a plain Qt Widgets window
// of the main menu's size that shows the main menu's own texts, each in the
// face, size and place the main menu gives it, and nothing else (no
// backdrop, no emblem, no style of the program's, none of its code). Against
// the bare window (minimal_qt.cpp) it shows what the design's faces cost;
// against the program, what the program costs beside them.
// `--lang en` shows the English texts in the faces the English menu takes.
// The texts and faces are written here rather than taken from the program,
// so that nothing of it is loaded: keep them as shell/menus.cpp and
// base/navigation.cpp have them.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstring>

#include "kit/design_faces.h"

namespace {

struct Text {
  const char* chinese;
  const char* english;
  const char* face;
  double points;
  bool bold;
  QRect where;
  Qt::Alignment alignment;
};

QFont face(const QString& family, double points, bool bold) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool english = argc > 2 && std::strcmp(argv[1], "--lang") == 0 && std::strcmp(argv[2], "en") == 0;
  // The program's own substitutions, with which Qt resolves the designed
  // Windows faces to the same files.
  kelvaro::substituteDesignFaces();
  if (english) kelvaro::substituteEnglishTitleFace();
  QApplication::setFont(face(QStringLiteral("宋体"), 9, false));

  // The titles' face; in English the one the program takes in its place.
  const char* title = "华文新魏";
  const Qt::Alignment centre = Qt::AlignCenter;
  const std::initializer_list<Text> texts = {
      {"1、体积计算", "1. Volumes", "华文行楷", 18, false, {32, 104, 320, 32}, centre},
      {"2、重量计算", "2. Weights", "华文行楷", 18, false, {32, 136, 320, 32}, centre},
      {"3、管子膨胀量计算", "3. Pipe thermal expansion", "华文行楷", 18, false, {32, 168, 320, 32}, centre},
      {"4、流量、速度转换计算", "4. Flow and velocity", "华文行楷", 18, false, {32, 200, 320, 32}, centre},
      {"5、万年历计算", "5. Perpetual calendar", "华文行楷", 18, false, {32, 232, 320, 32}, centre},
      {"6、拉线挠度计算", "6. Wire sag", "华文行楷", 18, false, {32, 264, 320, 32}, centre},
      {"7、货油加热系统计算", "7. Cargo oil heating", "华文行楷", 18, false, {32, 296, 320, 32}, centre},
      {"8、节流孔板计算", "8. Orifice plate", "华文行楷", 18, false, {32, 328, 320, 32}, centre},
      {"9、绝热计算", "9. Insulation lagging", "华文行楷", 18, false, {32, 360, 320, 32}, centre},
      {"10、支管合并管径计算", "10. Branch pipe header", "华文行楷", 18, false, {32, 392, 320, 32}, centre},
      {"11、科学计算器", "11. Scientific calculator", "华文行楷", 18, false, {32, 424, 320, 32}, centre},
      {"12、版本信息", "12. About Kelvaro", "华文行楷", 18, false, {32, 456, 320, 32}, centre},
      {"13、焊接直通套筒选择", "13. Welded sleeve coupling", "华文行楷", 18, false, {376, 104, 320, 32}, centre},
      {"欢迎使用Kelvaro", "Welcome to Kelvaro", title, 26.25, true, {200, 20, 320, 48}, centre},
      {"版本：V" KELVARO_VERSION,
       "Version V" KELVARO_VERSION,
       "宋体",
       14.25,
       false,
       {560, 28, 140, 28},
       Qt::AlignLeft | Qt::AlignVCenter},
      {"结束并退出EXIT", "E X I T", title, 21.75, true, {440, 500, 260, 40}, Qt::AlignRight | Qt::AlignVCenter},
  };

  QWidget window;
  window.setWindowTitle(QStringLiteral("主菜单字体"));
  window.setFixedSize(716, 560);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(255, 224, 192));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  for (const Text& t : texts) {
    auto* label = new QLabel(QString::fromUtf8(english ? t.english : t.chinese), &window);
    const bool englishTitle = english && t.face == title;
    label->setFont(face(englishTitle ? kelvaro::englishTitleFace() : QString::fromUtf8(t.face), t.points, t.bold));
    label->setAlignment(t.alignment);
    label->setGeometry(t.where);
  }
  window.show();
  return app.exec();
}
