// The floor of the start-up measurement: a bare Qt Widgets window with four
// Chinese labels, nothing else.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("最小程序"));
  auto* layout = new QVBoxLayout(&window);
  for (const char* text : {"轮机计算", "管子膨胀量", "舱容计算", "退出"})
    layout->addWidget(new QLabel(QString::fromUtf8(text)));
  window.show();
  return app.exec();
}
