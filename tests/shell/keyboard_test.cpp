// The keyboard on every form, through the scenario driver's own lines: the
// focus after a form is opened from its menu, by the mouse and by the keys;
// the way Tab takes through its inputs to the first button; and the names a
// screen reader gives its controls.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/all_form_names.h"
#include "app/all_forms.h"
#include "app/scenario_driver.h"
#include "kit/form.h"
#include "base/navigation.h"
#include "shell/shell.h"

using namespace kelvaro;

namespace {

// One driver run, in this process.
class DriverRun {
 public:
  // As the program starts: the main menu and nothing else.
  DriverRun() : driver_(shell_, out_, QDir::tempPath()) { shell_.open(qstring(kMainMenu)); }

  // The output lines of `line`.
  std::vector<std::string> say(const std::string& line) {
    out_.str({});
    driver_.step(QString::fromStdString(line));
    std::vector<std::string> lines;
    std::istringstream in(out_.str());
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  // The control with the focus, by the driver's focus line.
  std::string focus() {
    const auto lines = say(R"(["focus"])");
    const std::string prefix = R"({"focus": ")";
    if (lines.size() != 1 || lines[0].rfind(prefix, 0) != 0) return "?";
    return lines[0].substr(prefix.size(), lines[0].size() - prefix.size() - 2);
  }
  Shell& shell() { return shell_; }

 private:
  Shell shell_{allForms()};
  std::ostringstream out_;
  ScenarioDriver driver_;
};

std::string quoted(std::string_view s) { return jsonString(qstring(s)).toStdString(); }

// The entries that lead from the main menu to `form`, menu by menu.
struct Step {
  std::string_view menu;
  const MenuEntry* entry;
  int number;  // 1 for the menu's first entry
};
std::vector<Step> pathTo(std::string_view form) {
  if (form == kMainMenu) return {};
  for (std::string_view menu : kShellForms) {
    int number = 0;
    for (const MenuEntry& e : menuEntries(menu)) {
      if (e.caption.empty()) continue;  // the picture
      ++number;
      if (e.target != form) continue;
      std::vector<Step> path = pathTo(menu);
      path.push_back({menu, &e, number});
      return path;
    }
  }
  return {};
}

// Opens `form` from the main menu, clicking its entries.
void openByClicks(DriverRun& run, std::string_view form) {
  for (const Step& s : pathTo(form)) run.say("[\"click\", " + quoted(s.entry->control) + "]");
}

// Opens `form` from the main menu by the keys alone: each entry's number,
// digit by digit; where a longer number could still follow (1 of 13), the
// menu waits for the next digit until its timer has run.
void openByKeys(DriverRun& run, std::string_view form) {
  for (const Step& s : pathTo(form)) {
    const std::string number = std::to_string(s.number);
    std::string keys;
    for (char digit : number) keys += (keys.empty() ? "" : ", ") + std::string(1, digit);
    run.say("[\"key\", \"" + keys + "\"]");
    int entries = 0;
    for (const MenuEntry& e : menuEntries(s.menu)) entries += e.caption.empty() ? 0 : 1;
    for (int longer = s.number + 1; longer <= entries; ++longer)
      if (std::to_string(longer).rfind(number, 0) == 0) {
        run.say(R"(["tick", "EntryNumberTimer"])");
        break;
      }
  }
}

// Where Tab goes on each form, from the control that has the focus when the
// form opens: every input in reading order, then the first button (for the
// menus, every entry). A stop of several parts (a date picker's year, month
// and day) counts once.
const std::map<std::string, std::vector<std::string>> kTabOrder = {
    {"Kelvaro",
     {"Label14", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label11", "Label12", "Label13",
      "Label15", "Label16", "Label10", "Label14"}},
    {"体积计算",
     {"Command1", "Command2", "Command3", "Command7", "Command5", "Command4", "Command6", "Command8", "Label7",
      "Label6", "Command1"}},
    {"重量计算",
     {"Command1", "Command2", "Command3", "Command4", "Command5", "Command8", "Command9", "Command10", "Command6",
      "Command7", "Command11", "Command12", "Label7", "Label6", "Command1"}},
    {"绝热计算", {"Label2", "Label3", "Command3", "Command4", "Label2"}},
    {"货油加热系统计算", {"Label2", "Label3", "Command3", "Command4", "Label2"}},
    {"版体信息", {"Label11"}},
    {"圆柱体体积计算", {"Text1", "Text2", "Option4", "Command2"}},
    {"圆锥体体积计算", {"Text1", "Text2", "Option4", "Command2"}},
    {"圆环体积计算", {"Text1", "Text2", "Option4", "Command2"}},
    {"圆台体积计算", {"Text1", "Text2", "Text3", "Option4", "Command2"}},
    {"圆筒体积计算", {"Text1", "Text2", "Text3", "Option4", "Command2"}},
    {"方形体计算", {"Text1", "Text2", "Text3", "Option2", "Command2"}},
    {"球体体积计算", {"Text1", "Option4", "Command2"}},
    {"球冠体积计算", {"Text1", "Text2", "Option4", "Command2"}},
    {"槽钢重量计算", {"Combo1", "Text2", "Text1", "Option2", "Command2"}},
    {"等边角钢重量计算", {"Combo1", "Text3", "Text1", "Option5", "Command2"}},
    {"不等边角钢重量计算", {"Combo1", "Text4", "Text1", "Option2", "Command2"}},
    {"工字钢重量计算", {"Combo1", "Text2", "Text1", "Option2", "Command2"}},
    {"普通钢板重量计算", {"Text1", "Text2", "Text3", "Text6", "Option2", "Command2"}},
    {"腹板重量计算", {"Text1", "Text2", "Text4", "Text3", "Text9", "Text10", "Text5", "Text7", "Option2", "Command2"}},
    {"直角三角板重量计算", {"Text1", "Text2", "Text3", "Text5", "Option2", "Command2"}},
    {"圆柱体重量计算", {"Text1", "Text2", "Text4", "Option4", "Command2"}},
    {"圆筒重量计算", {"Text1", "Text2", "Text3", "Option4", "Command2"}},
    {"圆台重量计算", {"Text1", "Text2", "Text3", "Option4", "Command2"}},
    {"球体重量计算", {"Text1", "Option4", "Command2"}},
    {"球冠重量计算", {"Text1", "Text2", "Option4", "Command2"}},
    {"管子膨胀量计算", {"Text1", "Text2", "Text3", "Text5", "Option2", "Command2"}},
    // The chooser first; its views are in tests/piping/keyboard_rows.scenario.
    {"流量速度转换", {"Label9", "Label10", "Command4"}},
    {"万年历计算", {"DTPicker1", "Text1", "DTPicker2", "DTPicker3", "MonthView1"}},
    {"挠度计算", {"Text1", "Text2", "Text3", "Text4", "Option3", "Command1"}},
    // The known data along its lines, then the coil's, the names, the results.
    {"货油加热系统计算蒸汽", {"Text1",  "Text9",  "Text22", "Text10", "Text2",  "Text11", "Text3",  "Text12", "Text4",
                              "Text13", "Text5",  "Text38", "Text6",  "Text39", "Text7",  "Text40", "Text8",  "Text14",
                              "Text35", "Text15", "Text36", "Text16", "Text37", "Text17", "Text18", "Combo2", "Text33",
                              "Text19", "Text20", "Text21", "Text27", "Text34", "Text28", "Text23"}},
    {"货油加热系统计算热油", {"Text1",  "Text9",  "Text22", "Text10", "Text2",  "Text11", "Text3",  "Text12", "Text4",
                              "Text13", "Text5",  "Text40", "Text6",  "Text41", "Text7",  "Text42", "Text8",  "Text14",
                              "Text37", "Text15", "Text38", "Text16", "Text39", "Text17", "Text28", "Text18", "Text33",
                              "Text21", "Text34", "Text27", "Text19", "Text20", "Text36", "Text35", "Text23"}},
    {"节流孔板计算", {"Text3",    "Text5",    "Text4",    "Text10",   "Text7",    "Text8",    "Text1(0)",
                      "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)", "Text2(0)", "Text2(1)",
                      "Text2(2)", "Text2(3)", "Text2(4)", "Text2(5)", "Text6",    "Command2"}},
    {"管子绝热包扎计算", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Command2"}},
    {"舱柜绝热包扎计算", {"Text1", "Text2", "Text4", "Text3", "Text7", "Command2"}},
    // The branch rows appear later (tests/piping/keyboard_rows.scenario).
    {"支管合并管径计算", {"Combo1", "Command2"}},
    {"科学计算器", {"Option2(0)", "Command5(0)"}},
    // The sleeve's boxes appear later (tests/piping/keyboard_rows.scenario).
    {"焊接直通套筒选择", {"Combo1", "Combo2", "Command1"}},
};

// The stops Tab reaches from the focus, `count` of them, each part of a
// stop of several parts counted once.
std::vector<std::string> tabWalk(DriverRun& run, std::size_t count) {
  std::vector<std::string> walk{run.focus()};
  for (int presses = 0; walk.size() < count && presses < 200; ++presses) {
    run.say(R"(["key", "Tab"])");
    const std::string now = run.focus();
    if (now != walk.back()) walk.push_back(now);
  }
  return walk;
}

TEST(Keyboard, TheTableNamesEveryForm) {
  for (std::string_view form : allFormNames()) EXPECT_EQ(kTabOrder.count(std::string(form)), 1u) << form;
  EXPECT_EQ(kTabOrder.size(), allFormNames().size());
}

TEST(Keyboard, EveryFormOpenedFromItsMenuFocusesItsFirstInputAndTabWalksTheInputsFirst) {
  for (const auto& [form, order] : kTabOrder) {
    for (const bool byKeys : {false, true}) {
      DriverRun run;
      byKeys ? openByKeys(run, form) : openByClicks(run, form);
      ASSERT_TRUE(run.shell().current());
      ASSERT_EQ(run.shell().current()->formName().toStdString(), form) << (byKeys ? "by keys" : "by clicks");
      EXPECT_EQ(run.focus(), order.front()) << form << (byKeys ? " by keys" : " by clicks");
      if (!byKeys) {
        EXPECT_EQ(tabWalk(run, order.size()), order) << form;
      }
    }
  }
}

// The input fields of a form, frame by frame (a field's frame is the
// innermost frame it stands in, or the form), each frame's in reading
// order: its lines top to bottom by their designed places, left to right
// along a line. Only what is shown counts.
struct Frame {
  QWidget* frame;
  std::vector<QWidget*> fields;
};
QRect placeOn(const Form* form, const QWidget* w) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); }
// Places in reading order: a place whose middle lies within the height of
// the line's first place stands on that line.
template <class T>
void sortAsRead(std::vector<T>& items, const std::function<QRect(const T&)>& place) {
  std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) { return place(a).top() < place(b).top(); });
  std::vector<T> sorted;
  for (std::size_t first = 0; first < items.size();) {
    const QRect head = place(items[first]);
    std::size_t end = first + 1;
    while (end < items.size() && place(items[end]).center().y() <= head.bottom()) ++end;
    std::vector<T> line(items.begin() + long(first), items.begin() + long(end));
    std::stable_sort(line.begin(), line.end(),
                     [&](const T& a, const T& b) { return place(a).left() < place(b).left(); });
    sorted.insert(sorted.end(), line.begin(), line.end());
    first = end;
  }
  items = sorted;
}
QWidget* frameOf(const Form* form, QWidget* w) {
  for (QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
    if (qobject_cast<QGroupBox*>(p)) return p;
  return const_cast<Form*>(form);
}
std::vector<Frame> inputsAsRead(Form* form) {
  std::vector<Frame> frames;
  for (const Row& row : form->rows()) {
    if (row.role != Role::Input) continue;
    for (const std::string& name : row.fields) {
      QWidget* w = form->findControl(qstring(name));
      if (!w || !w->isVisibleTo(form)) continue;
      QWidget* frame = frameOf(form, w);
      auto it = std::find_if(frames.begin(), frames.end(), [&](const Frame& f) { return f.frame == frame; });
      if (it == frames.end()) it = frames.insert(frames.end(), Frame{frame, {}});
      it->fields.push_back(w);
    }
  }
  for (Frame& f : frames) sortAsRead<QWidget*>(f.fields, [form](QWidget* const& w) { return placeOn(form, w); });
  return frames;
}

// A form's inputs as a person reads them: Tab takes the fields of each
// frame along its lines, and the form opens on the first input of its main
// frame, the one its calculate button stands in (on a form without one, the
// frame that reads first). Every form, and each view that shows other rows.
TEST(Keyboard, TabReadsEachFrameAlongItsLinesFromTheMainFramesFirstInput) {
  struct Case {
    std::string form;
    std::string line;  // shows other rows; empty for the form as it opens
  };
  std::vector<Case> cases;
  for (std::string_view form : allFormNames()) cases.push_back({std::string(form), ""});
  cases.push_back({"流量速度转换", R"(["click", "Label10"])"});
  cases.push_back({"流量速度转换", R"(["click", "Label9"])"});
  cases.push_back({"支管合并管径计算", R"(["choose", "Combo1", "10根支管汇总一根总管"])"});
  cases.push_back({"焊接直通套筒选择", R"(["choose", "Combo2", "无缝钢管外径DW89"])"});
  int checked = 0;
  for (const Case& c : cases) {
    const std::string what = c.line.empty() ? c.form : c.form + " " + c.line;
    DriverRun run;
    run.say("[\"open\", " + quoted(std::string_view(c.form)) + "]");
    if (!c.line.empty()) ASSERT_EQ(run.say(c.line), std::vector<std::string>{}) << what;
    Form* form = run.shell().current();
    ASSERT_TRUE(form) << what;
    const std::vector<Frame> frames = inputsAsRead(form);
    if (frames.empty()) continue;  // a menu, or the flow form's chooser
    ++checked;

    // The main frame: the calculate button's, else the frame read first.
    std::vector<Frame> byPlace = frames;
    sortAsRead<Frame>(byPlace, [form](const Frame& f) { return placeOn(form, f.fields.front()); });
    const Frame* main = &byPlace.front();
    if (QWidget* calculate = form->defaultButton())
      for (const Frame& f : frames)
        if (f.frame == frameOf(form, calculate)) main = &f;
    const std::string first = main->fields.front()->objectName().toStdString();
    // (A line that shows other rows may have moved the focus itself.)
    if (c.line.empty()) EXPECT_EQ(run.focus(), first) << what;

    // Round once; a stop of several parts counts once. The walk is read
    // from the form's first stop on.
    std::vector<std::string> walk{run.focus()};
    for (int presses = 0; presses < 300; ++presses) {
      run.say(R"(["key", "Tab"])");
      const std::string now = run.focus();
      if (now == walk.back()) continue;
      if (now == walk.front()) break;
      walk.push_back(now);
    }
    const auto start = std::find(walk.begin(), walk.end(), first);
    ASSERT_NE(start, walk.end()) << what << ": Tab never reaches " << first;
    std::rotate(walk.begin(), start, walk.end());
    for (const Frame& f : frames) {
      std::vector<std::string> asRead, asTabbed;
      for (QWidget* w : f.fields) asRead.push_back(w->objectName().toStdString());
      for (const std::string& stop : walk)
        if (std::find(asRead.begin(), asRead.end(), stop) != asRead.end()) asTabbed.push_back(stop);
      EXPECT_EQ(asTabbed, asRead) << what << " in " << f.frame->objectName().toStdString();
    }
  }
  EXPECT_GT(checked, 30);
}

// Once a form has shown other rows (another view, more branches), Tab still
// comes round to the first input after the last stop.
TEST(Keyboard, TabComesRoundAgainAfterTheRowsChange) {
  struct Case {
    const char* form;
    const char* line;
    const char* first;
  };
  const Case cases[] = {
      {"流量速度转换", R"(["click", "Label9"])", "Text12"},
      {"流量速度转换", R"(["click", "Label10"])", "Text1"},
      {"支管合并管径计算", R"(["choose", "Combo1", "4根支管汇总一根总管"])", "Combo1"},
  };
  for (const Case& c : cases) {
    DriverRun run;
    run.say("[\"open\", " + quoted(std::string_view(c.form)) + "]");
    run.say(c.line);
    run.say(R"(["key", "Shift+Tab"])");
    ASSERT_NE(run.focus(), c.first) << c.form << " " << c.line;
    std::vector<std::string> walk;
    for (int presses = 0; presses < 40 && (walk.empty() || walk.back() != c.first); ++presses) {
      run.say(R"(["key", "Tab"])");
      walk.push_back(run.focus());
    }
    EXPECT_EQ(walk.back(), c.first) << c.form << " " << c.line;
  }
}

TEST(Keyboard, ShiftTabWalksBackTheSameWay) {
  for (const char* form : {"腹板重量计算", "舱柜绝热包扎计算", "节流孔板计算"}) {
    DriverRun run;
    openByClicks(run, form);
    const std::vector<std::string>& order = kTabOrder.at(form);
    std::vector<std::string> back{run.focus()};
    // Back from the first input: the form's last stop, then on backwards
    // to the first input again.
    for (int presses = 0; presses < 60 && (back.size() < 2 || back.back() != order.front()); ++presses) {
      run.say(R"(["key", "Shift+Tab"])");
      if (run.focus() != back.back()) back.push_back(run.focus());
    }
    std::vector<std::string> inputs(order.begin(), order.end() - 1);
    ASSERT_GE(back.size(), inputs.size());
    EXPECT_EQ(std::vector<std::string>(back.end() - static_cast<long>(inputs.size()), back.end()),
              std::vector<std::string>(inputs.rbegin(), inputs.rend()))
        << form;
  }
}

TEST(Keyboard, ABackButtonOpensItsMenuOnItsFirstEntry) {
  struct Case {
    const char* form;
    const char* back;
    const char* firstEntry;
  };
  const Case cases[] = {
      {"圆柱体体积计算", "Command6", "Command1"},
      {"普通钢板重量计算", "Command6", "Command1"},
      {"管子膨胀量计算", "Command1", "Label14"},
  };
  for (const Case& c : cases) {
    DriverRun run;
    openByClicks(run, c.form);
    run.say(std::string(R"(["enter", ")") + c.back + "\"]");
    EXPECT_EQ(run.focus(), c.firstEntry) << c.form;
  }
}

// Accessible names: a caption with its unit, a table's cells by their
// place, a list by its prompt, buttons and entries by their captions.
TEST(Keyboard, ControlsAreNamedByTheirCaptionsAndUnits) {
  struct Case {
    const char* form;
    const char* control;
    const char* name;
  };
  const Case cases[] = {
      {"Kelvaro", "Label14", "1、体积计算"},
      {"Kelvaro", "Image1", "版体信息"},
      {"重量计算", "Command1", "槽钢 重量计算"},
      {"圆柱体体积计算", "Text1", "D--直径 (mm)"},
      {"圆柱体体积计算", "Text3", "体 积 (m³)"},
      {"圆柱体体积计算", "Command7", "结束并退出 E X I T"},
      {"圆柱体体积计算", "Option4", "保留N位小数"},
      {"节流孔板计算", "Text5", "流体流量Q (m³/h)"},
      {"流量速度转换", "Text5", "流量Q (m³/h)"},
      {"流量速度转换", "Text6", "管子外径d (mm)"},
      {"管子绝热包扎计算", "Text2", "his-传热系数 (W/m²K)"},
      {"货油加热系统计算蒸汽", "Text32", "加热面积比R (m²/m³)"},
      {"货油加热系统计算蒸汽", "Text14", "油与水线下舷板面传热系数k1 (w/(m².K))"},
      {"节流孔板计算", "Text1(0)", "节流孔径与管子内径比d/D 1"},
      {"节流孔板计算", "Text2(5)", "局部损失系数ξ 6"},
      {"支管合并管径计算", "Combo1", "请选择支管的数量"},
      {"支管合并管径计算", "Text1(9)", "支管10通径DN10 (mm)"},
      {"焊接直通套筒选择", "Text5", "标准号"},
      {"万年历计算", "DTPicker2", "第一日期"},
      {"万年历计算", "Text1", "天数 (天)"},
  };
  for (const Case& c : cases) {
    DriverRun run;
    run.say("[\"open\", " + quoted(std::string_view(c.form)) + "]");
    QWidget* control = run.shell().current()->findControl(QString::fromUtf8(c.control));
    ASSERT_TRUE(control) << c.form << " " << c.control;
    EXPECT_EQ(control->accessibleName().toStdString(), c.name) << c.form << " " << c.control;
  }
}

// To a screen reader a menu entry (a label) is a button with its caption,
// and its press action opens the entry's form, as a click does.
TEST(Keyboard, MenuEntriesAreButtonsAScreenReaderPresses) {
  struct Case {
    const char* menu;
    const char* entry;
    const char* name;
    const char* opens;
  };
  const Case cases[] = {
      {"Kelvaro", "Label14", "1、体积计算", "体积计算"},
      {"Kelvaro", "Label12", "10、支管合并管径计算", "支管合并管径计算"},
      {"体积计算", "Label6", "返回主界面BACK UP", "Kelvaro"},
      {"绝热计算", "Label3", "2、舱柜绝热包扎计算", "舱柜绝热包扎计算"},
      {"版体信息", "Label11", "BACK UP", "Kelvaro"},
  };
  for (const Case& c : cases) {
    DriverRun run;
    run.say("[\"open\", " + quoted(c.menu) + "]");
    QWidget* entry = run.shell().current()->findControl(QString::fromUtf8(c.entry));
    ASSERT_TRUE(entry) << c.menu << " " << c.entry;
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(entry);
    ASSERT_TRUE(button && button->actionInterface()) << c.menu << " " << c.entry;
    EXPECT_EQ(button->role(), QAccessible::Button) << c.entry;
    EXPECT_EQ(button->text(QAccessible::Name).toStdString(), c.name);
    EXPECT_TRUE(button->state().focusable) << c.entry;
    ASSERT_TRUE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(run.shell().current()->formName().toStdString(), c.opens) << c.menu << " " << c.entry;
  }
}

TEST(Keyboard, EveryStopOfEveryFormHasAName) {
  for (std::string_view form : allFormNames()) {
    DriverRun run;
    run.say("[\"open\", " + quoted(form) + "]");
    for (QWidget* w : run.shell().current()->controls()) {
      // The month view only browses and has no caption; the calculator's
      // entry text is never shown.
      const bool stop = (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisibleTo(run.shell().current());
      if (!stop || w->objectName() == QLatin1String("MonthView1")) continue;
      const QString name = w->accessibleName();
      EXPECT_FALSE(name.isEmpty()) << form << " " << w->objectName().toStdString();
      EXPECT_EQ(name, name.simplified()) << form << " " << w->objectName().toStdString();
    }
  }
}

}  // namespace
