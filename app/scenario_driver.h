#pragma once
// The scenario driver: replays a scenario (one JSON array per line) on the
// real shell and forms and writes what happened (one JSON object per line).

#include <QKeyCombination>
#include <QString>
#include <QStringList>

class QDateTimeEdit;
class QObject;
class QWidget;

#include <cstddef>
#include <iosfwd>
#include <memory>

namespace kelvaro {

class Form;
class Shell;

// The longest scenario line the driver reads, in bytes; a longer one is
// skipped to its end and answers an error.
inline constexpr std::size_t kLongestLine = std::size_t{16} << 20;

class ScenarioDriver {
 public:
  // `exportDir`: the folder the workbooks go into. Empty: a new private
  // folder in the temporary directory, made at the first export and removed
  // with the driver when it holds nothing.
  ScenarioDriver(Shell& shell, std::ostream& out, QString exportDir = {});
  ~ScenarioDriver();
  ScenarioDriver(const ScenarioDriver&) = delete;
  ScenarioDriver& operator=(const ScenarioDriver&) = delete;

  // The status of a run whose answers could not all be written: it ends at
  // the first one lost, as nothing it does after could be seen.
  static constexpr int kAnswersLost = 2;
  // Carries out every line of `in`; the exit status: 0 when every line was
  // read and carried out, 1 when any answered an error (a line too long, or
  // input that could not be read to its end, included), kAnswersLost.
  int run(std::istream& in);
  // One line of a scenario.
  void step(const QString& line);

 private:
  using Args = QStringList;  // the text arguments after the verb
  // What the first argument names: a control the driver looks up before the
  // verb runs (shown; pressed, as a mouse press lands on it; shown or not).
  enum class Names { nothing, shown, pressed, any };
  struct Verb {
    const char* name;
    int least, most;  // how many text arguments it takes
    Names names;
    void (ScenarioDriver::*carryOut)(QWidget* target, const Args&);  // target: the control named
  };
  static const Verb kVerbs[];

  void open(QWidget*, const Args& a);
  void set(QWidget* target, const Args& a);
  void choose(QWidget* target, const Args& a);
  void click(QWidget* target, const Args& a);
  void enter(QWidget* target, const Args& a);
  void hover(QWidget*, const Args& a);
  void close(QWidget*, const Args& a);
  void now(QWidget*, const Args& a);
  void tick(QWidget*, const Args& a);
  void key(QWidget*, const Args& a);
  void type(QWidget*, const Args& a);
  void focus(QWidget*, const Args& a);
  void clipboard(QWidget*, const Args& a);
  void record(QWidget*, const Args& a);
  void get(QWidget* target, const Args& a);
  void dump(QWidget*, const Args& a);

  void error(const QString& text);
  // The export folder, made now when it is still to be made; empty when it
  // cannot be.
  QString exportFolder();
  void write(const QString& jsonObject);
  // The one lookup of a control by name: the open form's control, or an
  // error line and null. `visible`: a hidden control answers an error too.
  enum class Need { any, visible };
  QWidget* control(const QString& name, Need need = Need::visible);
  void reportControl(QWidget* control);
  // The error for a moment outside the range of the date picker `name`.
  void outsidePicker(const QString& name, const QDateTimeEdit* picker, const QString& text);
  // Sends one key press and its release to the widget with the keyboard
  // focus, the program's events running after each as between real keys.
  // False when the run cannot go on with further keys.
  bool press(const QKeyCombination& key, const QString& text);
  void settle();

  Shell& shell_;
  std::ostream& out_;
  QString exportDir_;
  bool madeExportDir_ = false;
  bool failed_ = false;
  bool lost_ = false;  // an answer could not be written
  bool ended_ = false;
  std::unique_ptr<QObject> noPainting_;  // the filter that keeps the windows unpainted
};

// The driver's platform, chosen before the application object is made:
// offscreen (no display, no window on screen) and no desktop theme, whose
// palette and texts would change what a run shows (a GTK theme without a
// display even ends the process). On Windows the faces are the system's
// (its Fonts folder), unless QT_QPA_FONTDIR names another.
void useDriverPlatform();

// The named control of `form` that has the keyboard focus, or null. The
// focus may lie on an inner part of a named control (the days of a month
// view): that control is the one named.
QWidget* focusedControl(const Form& form);

// JSON string literal of a text, UTF-8 kept as it is but for the line and
// paragraph separators (U+2028, U+2029, U+0085), escaped, since readers that
// split lines as Unicode does would break an answer in two there.
QString jsonString(const QString& text);

}  // namespace kelvaro
