#include "tools/calendar_form.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "kit/calculator_kit.h"
#include "kit/language.h"
#include "kit/form_host.h"
#include "base/texts.h"
#include "tools/calendar.h"
#include "tools/date_picker.h"
#include "tools/tools_names.h"

namespace kelvaro::tools {
namespace {

// The notes of Frame3, top to bottom. The runs of blanks break the lines of
// their labels and stay in the texts as they are.
struct Note {
  const char* label;
  const char* text;
};
const Note kNotes[] = {
    {"Label10", KV_TR("Kelvaro", "1、type1中是已知某一天日期，计算其之前或之后     X天时的日期。")},
    {"Label9",
     KV_TR(
         "Kelvaro",
         "2、type1中操作简单，先选择日期或输入日期，然     后输入天数，点击“向后”按钮及可算出之后的    日期，点击“向前”及可得出之前的日期。")},
    {"Label11", KV_TR("Kelvaro", "3、type2中是已知某两个日期，计算其之间相差的     天数。")},
    {"Label12",
     KV_TR("Kelvaro", "4、type2中操作简单，选择或输入两个日期，然后     单击“计算结果”按钮及可得两日期相差的天数。")},
};

// A date picker's row in its frame: the caption label and the picker.
struct PickerRow {
  const char* label;
  const char* caption;
  const char* picker;
};

// The pickers hold dates, in the pattern of the shifted date text, so that
// the day count is whole days and nothing the user cannot see takes part in
// a shift: a fractional one counts from the picked date's midnight and
// shows the time of day it lands on.
const QString kPickerFormat = QStringLiteral("yyyy-MM-dd");

// The date a picker shows; nullopt only outside the writable dates, which
// the pickers' range keeps out.
std::optional<Date> valueOf(const QDateEdit* picker) {
  const QDate d = picker->date();
  return dateOf(d.year(), unsigned(d.month()), unsigned(d.day()));
}

// The clock line needs the time of day only.
QString clockLineAt(const QTime& time) {
  return translated(kClockLine)
      .arg(qstring(clockTime(DateTime{std::chrono::milliseconds{time.msecsSinceStartOfDay()}})));
}

class CalendarForm : public Form {
 public:
  explicit CalendarForm(FormHost& host)
      : Form(host, {qstring(kCalendarForm), qstring(kCalendarForm), QSize(760, 600)}) {
    addTitle(KV_TR("Kelvaro", "万 年 历 计 算"), QRect(230, 10, 300, 40));

    auto* month = new QCalendarWidget;
    month->setGridVisible(true);
    month->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    addControl(month, QStringLiteral("MonthView1"), QRect(20, 60, 330, 240));

    // The clock line: transparent, large and bold; empty until the first tick.
    QLabel* clock = addLabel(QStringLiteral("Label13"), QString(), QRect(20, 304, 330, 44));
    clock->setFont(formFont(QStringLiteral("宋体"), 18, true));
    clock->setAlignment(Qt::AlignCenter);
    setTextColor(clock, QColor(128, 0, 0));

    // type1: the date shift.
    QGroupBox* shift = addFrame(QStringLiteral("Frame1"), KV_TR("Kelvaro", "type1"), QRect(370, 60, 370, 150));
    addLabel(QStringLiteral("Label3"), KV_TR("Kelvaro", "日期："), QRect(14, 26, 90, 28), shift);
    addPicker(QStringLiteral("DTPicker1"), QRect(108, 26, 200, 28), shift);
    declareRow({.caption = "Label3", .fields = {"DTPicker1"}});
    QPushButton* later = addButton(QStringLiteral("Command1"), KV_TR("Kelvaro", "向 后"), QRect(14, 66, 80, 30), shift);
    addText(QStringLiteral("Text1"), QStringLiteral("28"), QRect(108, 67, 110, 28), shift)
        ->setAlignment(Qt::AlignCenter);
    addLabel(QStringLiteral("Label2"), KV_TR("Kelvaro", "天"), QRect(224, 67, 30, 28), shift);
    declareRow({.fields = {"Text1"}, .unit = "Label2", .title = KV_TR("Kelvaro", "天数")});
    QPushButton* earlier =
        addButton(QStringLiteral("Command2"), KV_TR("Kelvaro", "向 前"), QRect(266, 66, 80, 30), shift);
    addLabel(QStringLiteral("Label4"), KV_TR("Kelvaro", "结果日期："), QRect(14, 108, 90, 28), shift);
    QLineEdit* shifted = addText(QStringLiteral("Text2"), QString(), QRect(108, 108, 200, 28), shift);
    shifted->setAlignment(Qt::AlignCenter);
    declareRow({.caption = "Label4", .fields = {"Text2"}, .role = Role::Result});
    connect(later, &QPushButton::clicked, this, [this] { shiftDate(Shift::Later); });
    connect(earlier, &QPushButton::clicked, this, [this] { shiftDate(Shift::Earlier); });

    // type2: the day count.
    QGroupBox* count = addFrame(QStringLiteral("Frame2"), KV_TR("Kelvaro", "type2"), QRect(370, 220, 370, 186));
    const PickerRow rows[] = {
        {"Label6", KV_TR("Kelvaro", "第一日期："), "DTPicker2"},
        {"Label8", KV_TR("Kelvaro", "第二日期："), "DTPicker3"},
    };
    int y = 26;
    for (const PickerRow& row : rows) {
      addLabel(QString::fromUtf8(row.label), QString::fromUtf8(row.caption), QRect(14, y, 90, 28), count);
      addPicker(QString::fromUtf8(row.picker), QRect(108, y, 200, 28), count);
      declareRow({.caption = row.label, .fields = {row.picker}});
      y += 38;
    }
    // The frame's own calculation, not the form's default: Enter counts
    // the days in type2 alone. type1 has two, later and earlier, and Enter
    // there presses neither, since it cannot tell which one is meant.
    addCalculateButton(
        *this, QStringLiteral("Command5"), QRect(14, y + 2, 100, 30), [this] { countDays(); }, count);
    y += 42;
    addLabel(QStringLiteral("Label5"), KV_TR("Kelvaro", "相差日期："), QRect(14, y, 90, 28), count);
    QLineEdit* difference = addText(QStringLiteral("Text3"), QString(), QRect(108, y, 200, 28), count);
    difference->setAlignment(Qt::AlignCenter);
    addLabel(QStringLiteral("Label7"), KV_TR("Kelvaro", "天"), QRect(314, y, 30, 28), count);
    declareRow({.caption = "Label5", .fields = {"Text3"}, .unit = "Label7", .role = Role::Result});

    // The notes under the clock, each as high as its lines.
    QGroupBox* notes = addFrame(QStringLiteral("Frame3"), KV_TR("Kelvaro", "说明"), QRect(20, 356, 340, 200));
    y = 24;
    for (const Note& note : kNotes) {
      NotesLabel* label =
          addNotes(QString::fromUtf8(note.label), QString::fromUtf8(note.text), QRect(12, y, 316, 20), notes);
      label->setFixedHeight(label->heightForWidth(label->width()));
      y += label->height() + 6;
    }
    notes->setFixedHeight(std::max(notes->height(), y + 4));

    addBackButton(*this, QStringLiteral("Command4"), kBackToMain, QRect(510, 470, 230, 40));
    addExitButton(*this, QStringLiteral("Command3"), QRect(510, 526, 230, 40));

    addTimer(QStringLiteral("Timer1"), 500,
             [this] { setText(QStringLiteral("Label13"), clockLineAt(this->host().now().time())); });
  }

  void load() override {
    emptyFields({"Text1", "Text2", "Text3"});
    // One reading of the clock for all: untouched pickers count 0 days apart.
    const QDate today = host().now().date();
    get<QCalendarWidget>(QStringLiteral("MonthView1"))->setSelectedDate(today);
    for (const char* name : {"DTPicker1", "DTPicker2", "DTPicker3"})
      get<QDateEdit>(QString::fromUtf8(name))->setDate(today);
  }

 private:
  void addPicker(const QString& name, QRect geometry, QWidget* parent) {
    auto* picker = new DatePicker;
    picker->setDisplayFormat(kPickerFormat);
    // Every date the shift can reach and its pattern write (four-digit
    // years), so that a picker holds the whole range its message names.
    const auto date = [](std::chrono::year_month_day d) {
      return QDate(int(d.year()), int(unsigned(d.month())), int(unsigned(d.day())));
    };
    picker->setDateRange(date(kFirstDate), date(kLastDate));
    addControl(picker, name, geometry, parent);
  }

  // A whole date still being typed counts as ended by the button: a button
  // pressed by its key or by a program leaves the picker the focus.
  std::optional<Date> picked(const char* name) const {
    auto* picker = get<DatePicker>(QString::fromUtf8(name));
    picker->finishTyping();
    return valueOf(picker);
  }

  void shiftDate(Shift direction) {
    const double n = readNumber(QStringLiteral("Text1"));
    // The record names the button pressed, which the fields do not show.
    const QString pressed = text(QString::fromUtf8(direction == Shift::Later ? "Command1" : "Command2"));
    applyEffects(*this, shiftEffects(picked("DTPicker1"), n, direction),
                 {QStringLiteral("Frame1"), {{translated(KV_TR("Kelvaro", "推算方向")), pressed}}});
  }

  void countDays() {
    applyEffects(*this, countEffects(picked("DTPicker2"), picked("DTPicker3")), {QStringLiteral("Frame2")});
  }
};

}  // namespace

std::unique_ptr<Form> makeCalendarForm(FormHost& host) { return std::make_unique<CalendarForm>(host); }

}  // namespace kelvaro::tools
