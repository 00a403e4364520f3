#pragma once
// The scenario driver: replays a scenario (one JSON array per line) on the
// real shell and forms and writes what happened (one JSON object per line).

#include <QString>

class QWidget;

#include <iosfwd>

namespace kelvaro {

class Shell;

class ScenarioDriver {
 public:
  ScenarioDriver(Shell& shell, std::ostream& out, QString exportDir);

  // Carries out every line of `in`; the exit status: 0 when every line was
  // carried out, 1 when any answered an error.
  int run(std::istream& in);
  // One line of a scenario.
  void step(const QString& line);

 private:
  void error(const QString& text);
  void write(const QString& jsonObject);
  QWidget* actionable(const QString& name);  // a visible control of the open form
  void reportControl(QWidget* control);
  void settle();

  Shell& shell_;
  std::ostream& out_;
  QString exportDir_;
  bool failed_ = false;
  bool ended_ = false;
};

// The driver's platform, chosen before the application object is made:
// offscreen (no display, no window on screen) and no desktop theme, whose
// palette and texts would change what a run shows (a GTK theme without a
// display even ends the process).
void useDriverPlatform();

// JSON string literal of a text, UTF-8 kept as it is.
QString jsonString(const QString& text);

}  // namespace kelvaro
