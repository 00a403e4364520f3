// kelvaro-monkey [--seed N] [--events N] [--max-event-ms MS] [--out DIR]
//
// A seeded stream of random but valid scenario lines over every form of the
// catalogue, fed line by line to the scenario driver on the real shell: open
// any form, type any kind of text into any text box or editable list, choose
// any entry, click any clickable control, press Enter on any control, press
// keys and type on whatever has the focus, hover, close, tick the timers, fix
// the clock, put text on the clipboard. After every line it fails on
//   - a driver "error" line (every line it writes is valid for the open form),
//   - a line that takes longer than --max-event-ms (default 1000) to answer,
//     and a watchdog ends a line that hangs,
//   - a shown text that holds "inf" or "nan" as a word, or a number that
//     reads back beyond the range of a double ("1E+309"): in the texts the
//     program wrote, that is, every control's text except the text the
//     monkey itself typed or pasted into it, and except a display that the
//     last key pressed only extended by its caption (digits typed after a
//     result).
// A crash ends the run (the sanitizers say where). On any failure the lines
// since the program last started are written to DIR/monkey-SEED.scenario,
// which replays the failure through kelvaro-script. When the program ends
// (an exit control, the close box) the monkey starts it again.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/all_forms.h"
#include "app/scenario_driver.h"
#include "kit/form.h"
#include "base/navigation.h"
#include "base/numbers.h"
#include "shell/shell.h"

namespace {

using kelvaro::focusedControl;
using kelvaro::jsonString;
using Clock = std::chrono::steady_clock;

// Texts that have broken number handling somewhere, some time.
const char* const kAwkwardTexts[] = {"0",
                                     "-0",
                                     "+0",
                                     "0.0",
                                     "-0.0",
                                     "00000",
                                     "1e308",
                                     "-1e308",
                                     "1e309",
                                     "-1e309",
                                     "1d400",
                                     "-1D400",
                                     "1e-400",
                                     "1D-308",
                                     "4.9e-324",
                                     "2.2250738585072014e-308",
                                     "1.7976931348623157e308",
                                     "1.7976931348623158e308",
                                     "-1.79769313486232E+308",
                                     "9.99999999999999E+307",
                                     "1E+15",
                                     "1E-05",
                                     "123456789012345678901234567890",
                                     "0.000000000000000000001",
                                     ".5",
                                     "5.",
                                     ".",
                                     "-",
                                     "+",
                                     "e",
                                     "1e",
                                     "1e+",
                                     "e5",
                                     "--1",
                                     "+-1",
                                     "1..2",
                                     "1.2.3",
                                     "1,5",
                                     "1 000",
                                     " 1 2 3 ",
                                     "\t7\n",
                                     "",
                                     " ",
                                     "   ",
                                     "１２３",
                                     "三",
                                     "一千",
                                     "inf",
                                     "-inf",
                                     "nan",
                                     "NaN",
                                     "Infinity",
                                     "1.#INF",
                                     "&H10",
                                     "0x10",
                                     "1 e 308",
                                     "1d308",
                                     "99999999999999999999e290",
                                     "-99999999999999999999e290",
                                     "1e2147483648",
                                     "1e-2147483649",
                                     "360",
                                     "-273.15",
                                     "1E+308",
                                     "9",
                                     "0.5",
                                     "100",
                                     "-1",
                                     "2",
                                     "3.141592654"};

// Keys as the keyboard presses them on whatever has the focus. Enter and
// Space press a focused button; Tab and the arrows move the focus; F4 and
// Alt+Down open a list; the Ctrl keys edit through the clipboard.
const char* const kKeys[] = {"Tab", "Shift+Tab", "Tab, Tab", "Return", "Enter",       "Esc",    "Space",  "Backspace",
                             "Del", "Up",        "Down",     "Left",   "Right",       "PgUp",   "PgDown", "Home",
                             "End", "F4",        "Alt+Down", "Ctrl+A", "Ctrl+C",      "Ctrl+V", "Ctrl+X", "Ctrl+Z",
                             "5",   ".",         "-",        "+",      "Ctrl+Shift+C"};

// What a text box or an editable list shows, or nothing for other controls.
std::optional<QString> fieldText(QWidget* c) {
  if (auto* edit = qobject_cast<QLineEdit*>(c)) return edit->text();
  if (auto* combo = qobject_cast<QComboBox*>(c); combo && combo->isEditable()) return combo->currentText();
  return std::nullopt;
}

class Monkey {
 public:
  Monkey(std::uint64_t seed, long events, long maxEventMs, QString outDir)
      : seed_(seed), events_(events), maxEventMs_(maxEventMs), outDir_(std::move(outDir)), rng_(seed) {
    const kelvaro::FormCatalog catalog = kelvaro::allForms();
    for (const auto& entry : catalog.all()) formNames_.push_back(entry.first);
  }

  int run();

 private:
  void start();
  void stop();
  QString nextLine();
  QString randomText();
  QString randomNumber();
  bool check(const std::string& output);
  bool checkShownTexts();
  bool rubbish(const QString& text);
  [[noreturn]] void fail(const std::string& why);
  void writeReplay() const;
  void watch();

  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  template <class T>
  const T& any(const std::vector<T>& v) {
    return v[pick(v.size())];
  }

  const std::uint64_t seed_;
  const long events_;
  const long maxEventMs_;
  const QString outDir_;
  std::mt19937_64 rng_;
  std::vector<QString> formNames_;
  QTemporaryDir exportDir_;

  std::unique_ptr<kelvaro::Shell> shell_;
  std::unique_ptr<kelvaro::ScenarioDriver> driver_;
  std::stringstream out_;
  bool ended_ = false;

  std::vector<std::string> replay_;      // the lines since the program started
  std::map<QString, QString> typed_;     // control -> the text the monkey set there
  std::map<QString, QString> shown_;     // control -> its text after the last line
  QString keyCaption_;                   // the caption of the key the last line pressed
  std::map<QString, QString> echoed_;    // control -> a text it shows as typed by keys
  std::set<QString> leaves_;             // "form/control" clicks that left the form
  std::map<std::string, long> endings_;  // the lines that ended the program, counted
  QString backgroundFor_;                // form whose free background was looked for
  bool hasBackground_ = false;

  std::atomic<long> eventStart_{-1};  // ms since the run began, or -1 between lines
  std::atomic<bool> done_{false};
  Clock::time_point began_ = Clock::now();
  long event_ = 0;
  double slowestMs_ = 0;
  std::string slowestLine_;
  long restarts_ = 0, opens_ = 0, messages_ = 0, exports_ = 0, topBand_ = 0;
};

long msSince(Clock::time_point t) {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

void settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Monkey::start() {
  stop();
  // A fresh export folder each time, so that a long run does not fill the disk.
  QDir(exportDir_.path()).removeRecursively();
  QDir().mkpath(exportDir_.path());
  shell_ = std::make_unique<kelvaro::Shell>(kelvaro::allForms());
  driver_ = std::make_unique<kelvaro::ScenarioDriver>(*shell_, out_, exportDir_.path());
  ended_ = false;
  replay_.clear();
  typed_.clear();
  shown_.clear();
  echoed_.clear();
  backgroundFor_.clear();
  shell_->open(kelvaro::qstring(kelvaro::kMainMenu));
  out_.str({});
  ++restarts_;
}

void Monkey::stop() {
  driver_.reset();
  settle();
  shell_.reset();
  settle();
}

QString Monkey::randomNumber() {
  switch (pick(4)) {
    case 0:
      return QString::number(std::uniform_int_distribution<int>(-1000, 1000)(rng_));
    case 1:
      return QString::number(std::uniform_real_distribution<double>(-1e4, 1e4)(rng_), 'f', static_cast<int>(pick(8)));
    case 2: {  // any magnitude, in either exponent letter
      const double mantissa = std::uniform_real_distribution<double>(-10, 10)(rng_);
      const int exponent = std::uniform_int_distribution<int>(-330, 330)(rng_);
      return QStringLiteral("%1%2%3").arg(mantissa).arg(chance(0.5) ? 'E' : 'd').arg(exponent);
    }
    default: {  // a long run of digits with a point somewhere
      QString s;
      const std::size_t n = 1 + pick(400);
      for (std::size_t i = 0; i < n; ++i) s += QChar('0' + static_cast<int>(pick(10)));
      if (chance(0.5)) s.insert(static_cast<int>(pick(s.size())), '.');
      return chance(0.3) ? QStringLiteral("-") + s : s;
    }
  }
}

QString Monkey::randomText() {
  const std::size_t kind = pick(100);
  if (kind < 30) return QString::fromUtf8(kAwkwardTexts[pick(std::size(kAwkwardTexts))]);
  if (kind < 65) return randomNumber();
  if (kind < 75) {  // printable ASCII
    QString s;
    for (std::size_t n = pick(24); n > 0; --n) s += QChar(32 + static_cast<int>(pick(95)));
    return s;
  }
  if (kind < 82) {  // anything of the basic plane but surrogates, control characters included
    QString s;
    for (std::size_t n = pick(12); n > 0; --n) {
      char16_t c = static_cast<char16_t>(pick(0xD800));
      s += QChar(c);
    }
    return s;
  }
  if (kind < 88) return QString(static_cast<int>(pick(40)), QChar(chance(0.5) ? ' ' : '\t'));  // blanks
  if (kind < 95) {  // a number with blanks dropped in
    QString s = randomNumber();
    for (std::size_t n = 1 + pick(4); n > 0; --n) s.insert(static_cast<int>(pick(s.size() + 1)), ' ');
    return s;
  }
  if (kind < 99) return QStringLiteral("%1 %2").arg(randomNumber(), randomNumber());
  // The 100 000-character text: a huge number, or a number drowned in blanks.
  if (chance(0.5)) return QString(100000, QChar('9'));
  QString s(100000, QChar(' '));
  s.replace(50000, 3, QStringLiteral("1.5"));
  return s;
}

QString Monkey::nextLine() {
  kelvaro::Form* form = shell_->current();
  auto array = [](std::initializer_list<QString> parts) {
    QStringList quoted;
    for (const QString& p : parts) quoted << jsonString(p);
    return QStringLiteral("[%1]").arg(quoted.join(QStringLiteral(", ")));
  };
  if (!form || chance(0.04)) return array({QStringLiteral("open"), any(formNames_)});

  std::vector<QWidget*> typeable, listed, clickable, all;
  for (QWidget* c : form->controls()) {
    if (!c->isVisibleTo(form)) continue;
    all.push_back(c);
    if (qobject_cast<QLineEdit*>(c) || qobject_cast<QDateTimeEdit*>(c)) typeable.push_back(c);
    if (auto* combo = qobject_cast<QComboBox*>(c)) {
      if (combo->isEditable()) typeable.push_back(c);
      if (combo->count() > 0) listed.push_back(c);
    }
    if (auto* list = qobject_cast<QListWidget*>(c); list && list->count() > 0) listed.push_back(c);
    if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLabel*>(c)) clickable.push_back(c);
  }
  std::vector<QString> timers;
  for (QTimer* t : form->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
    if (!t->objectName().isEmpty()) timers.push_back(t->objectName());
  if (backgroundFor_ != form->formName() + QString::number(reinterpret_cast<quintptr>(form))) {
    backgroundFor_ = form->formName() + QString::number(reinterpret_cast<quintptr>(form));
    hasBackground_ = false;
    for (int y = 2; y < form->height() && !hasBackground_; y += 4)
      for (int x = 2; x < form->width() && !hasBackground_; x += 4)
        if (!form->childAt(x, y)) hasBackground_ = true;
  }

  for (;;) {
    // Each kind of line has its share of a thousand; a kind that the form
    // cannot take now is drawn again.
    const std::size_t roll = pick(1000);
    auto in = [roll](std::size_t from, std::size_t to) { return roll >= from && roll < to; };
    if (in(340, 370)) return array({QStringLiteral("key"), QString::fromUtf8(kKeys[pick(std::size(kKeys))])});
    if (in(370, 380) && focusedControl(*form) && fieldText(focusedControl(*form))) {
      // One key event per character: a few characters (each lays out the
      // whole field again, which can hold 100 000), without the control
      // characters that would move the focus or press a button.
      QString text = randomText().left(static_cast<int>(1 + pick(4)));
      text.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f]")));
      return array({QStringLiteral("type"), text});
    }
    if (in(0, 340) && !typeable.empty()) {
      QWidget* c = any(typeable);
      QString text;
      if (auto* picker = qobject_cast<QDateTimeEdit*>(c)) {
        const QDate day = QDate(1900, 1, 1).addDays(static_cast<qint64>(pick(365 * 250)));
        text = day.toString(Qt::ISODate);
        // The time of day is drawn whether or not the picker shows one, so
        // that a seed draws the same run.
        if (chance(0.5)) {
          const QString time = QStringLiteral("T%1:%2:%3")
                                   .arg(pick(24), 2, 10, QChar('0'))
                                   .arg(pick(60), 2, 10, QChar('0'))
                                   .arg(pick(60), 2, 10, QChar('0'));
          if (picker->displayedSections() & QDateTimeEdit::TimeSections_Mask) text += time;
        }
      } else {
        text = randomText();
      }
      return array({QStringLiteral("set"), c->objectName(), text});
    }
    if (in(380, 480) && !listed.empty()) {
      QWidget* c = any(listed);
      QString item;
      if (auto* combo = qobject_cast<QComboBox*>(c))
        item = combo->itemText(static_cast<int>(pick(static_cast<std::size_t>(combo->count()))));
      else if (auto* list = qobject_cast<QListWidget*>(c))
        item = list->item(static_cast<int>(pick(static_cast<std::size_t>(list->count()))))->text();
      return array({QStringLiteral("choose"), c->objectName(), item});
    }
    if (in(480, 790) && !clickable.empty()) {
      // Controls that were seen to leave the form (exit, back, menu entries)
      // are taken less often, so that a form gets a good share of the run.
      QWidget* c = any(clickable);
      if (leaves_.count(form->formName() + '/' + c->objectName()) && !chance(0.15)) continue;
      return array({QStringLiteral("click"), c->objectName()});
    }
    if (in(790, 870) && !all.empty()) return array({QStringLiteral("enter"), any(all)->objectName()});
    if (in(870, 950)) {
      if (!all.empty() && (chance(0.8) || !hasBackground_))
        return array({QStringLiteral("hover"), any(all)->objectName()});
      if (hasBackground_) return array({QStringLiteral("hover"), QString()});
    }
    if (in(950, 970) && !timers.empty()) return array({QStringLiteral("tick"), any(timers)});
    if (in(970, 973)) return QStringLiteral("[\"close\"]");
    if (in(981, 985))
      return chance(0.5) ? QStringLiteral("[\"clipboard\"]") : array({QStringLiteral("clipboard"), randomText()});
    if (in(973, 981)) {
      const QDateTime moment =
          QDateTime(QDate(1900, 1, 1), QTime(0, 0)).addSecs(static_cast<qint64>(pick(250ull * 365 * 86400)));
      return array({QStringLiteral("now"), moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))});
    }
    if (in(985, 990)) return QStringLiteral("[\"dump\"]");
    if (in(990, 996) && !all.empty()) return array({QStringLiteral("get"), any(all)->objectName()});
    if (in(996, 1000)) return QStringLiteral("[\"focus\"]");
  }
}

bool nextToLargest(QString token);

bool Monkey::rubbish(const QString& text) {
  static const QRegularExpression word(QStringLiteral("(^|[^A-Za-z])(inf|nan)([^A-Za-z]|$)"),
                                       QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression number(QStringLiteral("[-+]?(\\d+\\.?\\d*|\\.\\d+)([eEdD][-+]?\\d+)?"));
  if (word.match(text).hasMatch()) return true;
  for (auto it = number.globalMatch(text); it.hasNext();) {
    const QString token = it.next().captured(0);
    const QByteArray latin = token.toLatin1();
    if (std::isfinite(kelvaro::readLenient(std::string_view(latin.constData(), latin.size())))) continue;
    if (!nextToLargest(token)) return true;
    ++topBand_;
  }
  return false;
}

// The 15 significant digits of the largest doubles, 1.79769313486232E+308,
// lie just beyond the largest double: a finite result of that size reads
// back as infinity. That band is the one place where a shown number beyond
// range is the faithful text of a finite result; it is counted, not failed.
bool nextToLargest(QString token) {
  int exponent = 0;
  if (const int letter = static_cast<int>(token.indexOf(QRegularExpression(QStringLiteral("[eEdD]")))); letter >= 0) {
    bool ok = false;
    exponent = token.mid(letter + 1).toInt(&ok);
    if (!ok) return false;
    token.truncate(letter);
  }
  if (token.startsWith('-') || token.startsWith('+')) token.remove(0, 1);
  const int point = static_cast<int>(token.indexOf('.'));
  const int whole = point < 0 ? static_cast<int>(token.size()) : point;
  QString digits = token;
  digits.remove('.');
  int lead = 0;
  while (lead < digits.size() && digits[lead] == '0') ++lead;
  digits.remove(0, lead);
  while (digits.endsWith('0')) digits.chop(1);
  return digits == QLatin1String("179769313486232") && whole - lead - 1 + exponent == 308;
}

bool Monkey::checkShownTexts() {
  kelvaro::Form* form = shell_->current();
  if (!form) return true;
  for (QWidget* c : form->controls()) {
    if (!c->isVisibleTo(form)) continue;
    QStringList texts;
    bool mayBeTyped = false;
    if (auto* edit = qobject_cast<QLineEdit*>(c)) {
      texts << edit->text();
      mayBeTyped = true;
    } else if (auto* button = qobject_cast<QAbstractButton*>(c)) {
      texts << button->text();
    } else if (auto* label = qobject_cast<QLabel*>(c)) {
      texts << label->text();
    } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
      texts << combo->currentText();
      mayBeTyped = combo->isEditable();
      for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) != combo->currentText()) texts << combo->itemText(i);
    } else if (auto* list = qobject_cast<QListWidget*>(c)) {
      for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    }
    const auto typed = typed_.find(c->objectName());
    const QString before = shown_.count(c->objectName()) ? shown_[c->objectName()] : QString();
    if (!texts.isEmpty()) shown_[c->objectName()] = texts.front();
    for (const QString& t : texts) {
      if (mayBeTyped && typed != typed_.end() && t == typed->second) continue;
      // A display that the user extends key by key (a digit after a result
      // in exponent form) shows what was typed, as a text box does.
      // It stays the user's until it changes.
      const auto echo = echoed_.find(c->objectName());
      if (echo != echoed_.end() && echo->second == t) continue;
      if (!keyCaption_.isEmpty() && t == before + keyCaption_) {
        echoed_[c->objectName()] = t;
        continue;
      }
      if (rubbish(t))
        fail("the form " + form->formName().toStdString() + " shows " + c->objectName().toStdString() + " = \"" +
             t.left(200).toStdString() + "\"");
    }
  }
  return true;
}

bool Monkey::check(const std::string& output) {
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("{\"error\"", 0) == 0) fail("the driver answered " + line.substr(0, 300));
    if (line.rfind("{\"end\"", 0) == 0) ended_ = true;
    if (line.rfind("{\"open\"", 0) == 0) {
      typed_.clear();
      shown_.clear();
      echoed_.clear();
      ++opens_;
    }
    if (line.rfind("{\"export\"", 0) == 0) {
      // A workbook goes into the run's own export folder, and is there.
      ++exports_;
      const QString path = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object().value("export").toString();
      if (!path.startsWith(exportDir_.path() + '/') || !QFileInfo(path).isFile())
        fail("an export outside the export folder or without a file: " + line.substr(0, 300));
    }
    if (line.rfind("{\"message\"", 0) == 0) {
      ++messages_;
      if (rubbish(QString::fromStdString(line).section(QStringLiteral("\"title\""), 0, 0)))
        fail("a message shows a number beyond range: " + line.substr(0, 300));
    }
  }
  return true;
}

void Monkey::writeReplay() const {
  QDir().mkpath(outDir_);
  const std::string path = QDir(outDir_).filePath(QStringLiteral("monkey-%1.scenario").arg(seed_)).toStdString();
  std::ofstream file(path);
  file << "# kelvaro-monkey --seed " << seed_ << ": the lines since the program started, up to event " << event_
       << "\n";
  for (const std::string& l : replay_) file << l << '\n';
  std::cerr << "monkey: the lines that lead there: " << path << " (QT_QPA_PLATFORM=offscreen kelvaro-script " << path
            << ")\n";
}

void Monkey::fail(const std::string& why) {
  done_ = true;
  std::cerr << "monkey: FAILED at event " << event_ << " (seed " << seed_ << "): " << why << "\n";
  if (!replay_.empty()) std::cerr << "monkey: the line: " << replay_.back().substr(0, 300) << "\n";
  writeReplay();
  std::_Exit(1);
}

void Monkey::watch() {
  // A line that never answers cannot be timed after the fact: after ten times
  // the allowed time (at least 10 s) the run ends here.
  const long limit = std::max(10 * maxEventMs_, 10000L);
  while (!done_) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const long started = eventStart_;
    if (started >= 0 && msSince(began_) - started > limit) {
      std::cerr << "monkey: FAILED: event " << event_ << " (seed " << seed_ << ") gave no answer within " << limit
                << " ms\n";
      if (!replay_.empty()) std::cerr << "monkey: the line: " << replay_.back().substr(0, 300) << "\n";
      writeReplay();
      std::_Exit(1);
    }
  }
}

int Monkey::run() {
  std::cerr << "monkey: seed " << seed_ << ", " << events_ << " events over " << formNames_.size() << " forms\n";
  std::thread watchdog(&Monkey::watch, this);
  start();
  for (event_ = 1; event_ <= events_; ++event_) {
    if (ended_) start();
    const QString line = nextLine();
    replay_.push_back(line.toStdString());
    if (line.startsWith(QLatin1String("[\"set\""))) {
      // Remember what was typed where: only the program's own texts are judged.
      const QJsonArray args = QJsonDocument::fromJson(line.toUtf8()).array();
      typed_[args.at(1).toString()] = args.at(2).toString();
    }
    const auto t0 = Clock::now();
    eventStart_ = msSince(began_);
    const QString formBefore = shell_->current() ? shell_->current()->formName() : QString();
    keyCaption_.clear();
    if (line.startsWith(QLatin1String("[\"click\"")) || line.startsWith(QLatin1String("[\"enter\""))) {
      const QString name = QJsonDocument::fromJson(line.toUtf8()).array().at(1).toString();
      if (auto* key =
              shell_->current() ? qobject_cast<QAbstractButton*>(shell_->current()->findControl(name)) : nullptr)
        keyCaption_ = key->text().trimmed();
    }
    // Keys go to the focused control: Space or Enter on a button presses it,
    // and what keys put into a field is the monkey's own text.
    const bool keys = line.startsWith(QLatin1String("[\"key\"")) || line.startsWith(QLatin1String("[\"type\""));
    QPointer<QWidget> keyTarget = keys && shell_->current() ? focusedControl(*shell_->current()) : nullptr;
    if (auto* key = qobject_cast<QAbstractButton*>(keyTarget.data())) keyCaption_ = key->text().trimmed();
    const long opensBefore = opens_;
    driver_->step(line);
    eventStart_ = -1;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (ms > slowestMs_) {
      slowestMs_ = ms;
      slowestLine_ = replay_.back().substr(0, 160);
    }
    const bool presses = line.startsWith(QLatin1String("[\"key\"")) &&
                         (line.contains(QLatin1String("Return")) || line.contains(QLatin1String("Enter")));
    if (keyTarget && !presses && shell_->current() && focusedControl(*shell_->current()) == keyTarget)
      if (const std::optional<QString> text = fieldText(keyTarget)) typed_[keyTarget->objectName()] = *text;
    const std::string output = out_.str();
    out_.str({});
    check(output);
    if (ended_) ++endings_[formBefore.toStdString() + " " + replay_.back().substr(0, 60)];
    if (line.startsWith(QLatin1String("[\"click\"")) && (ended_ || opens_ != opensBefore))
      leaves_.insert(formBefore + '/' + QJsonDocument::fromJson(line.toUtf8()).array().at(1).toString());
    if (ms > static_cast<double>(maxEventMs_))
      fail("the line took " + std::to_string(static_cast<long>(ms)) + " ms to answer");
    if (!ended_) checkShownTexts();
    if (event_ % 10000 == 0)
      std::cerr << "monkey: " << event_ << " events, " << restarts_ << " starts, " << opens_ << " forms opened, "
                << msSince(began_) / 1000 << " s\n";
  }
  done_ = true;
  watchdog.join();
  stop();
  std::cerr << "monkey: passed " << events_ << " events (seed " << seed_ << ") in " << msSince(began_) / 1000
            << " s: " << restarts_ << " starts, " << opens_ << " forms opened, " << messages_ << " messages, "
            << exports_ << " workbooks, " << topBand_ << " texts next to the largest double; slowest line "
            << slowestMs_ << " ms: " << slowestLine_ << "\n";
  std::vector<std::pair<long, std::string>> endings;
  for (const auto& [what, count] : endings_) endings.emplace_back(count, what);
  std::sort(endings.rbegin(), endings.rend());
  endings.resize(std::min<std::size_t>(endings.size(), 5));
  std::cerr << "monkey: the program ended most often by:\n";
  for (const auto& [count, what] : endings) std::cerr << "  " << count << " x " << what << "\n";
  return 0;
}

// Qt's own warnings (fonts without a script's shaping tables, say) are not
// the program's; only a fatal message ends the run.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::cerr << "monkey: Qt fatal: " << message.toStdString() << "\n";
    std::abort();
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = std::random_device{}();
  long events = 100000, maxEventMs = 1000;
  QString outDir = QStringLiteral(".");
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "kelvaro-monkey: " << a << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--seed") {
      seed = std::stoull(value());
    } else if (a == "--events") {
      events = std::stol(value());
    } else if (a == "--max-event-ms") {
      maxEventMs = std::stol(value());
    } else if (a == "--out") {
      outDir = QString::fromLocal8Bit(value().c_str());
    } else {
      std::cerr << "usage: kelvaro-monkey [--seed N] [--events N] [--max-event-ms MS] [--out DIR]\n";
      return 2;
    }
  }
  kelvaro::useDriverPlatform();
  qInstallMessageHandler(quietMessages);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  kelvaro::prepareApplication();
  Monkey monkey(seed, events, maxEventMs, outDir);
  return monkey.run();
}
