/*
 * Builds the menu windows and the about window, and registers a factory for each in the form
 * catalogue. A menu's constructor walks the entry table for its own name, makes a control for each
 * entry and connects it, so that a click asks the form's host to open the target by name. The same
 * names key the catalogue, the entry tables and the way back, so they must agree. Controls must
 * exist before numberKeys looks them up, and must have their final font and colour before
 * wireHover records their look.
 */
#include "shell/menus.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

#include "kit/artwork.h"
#include "kit/calculator_kit.h"
#include "kit/clickable_label.h"
#include "kit/entry_numbers.h"
#include "kit/form.h"
#include "base/navigation.h"
#include "kit/picture_label.h"
#include "kit/programming_error.h"
#include "shell/shell.h"
#include "base/texts.h"
#include "base/version.h"

namespace kelvaro {
namespace {

// The colours of the menus' texts.
const QColor kNavy(0, 0, 128);
const QColor kHover(255, 0, 0);
const QColor kExitTeal(0, 128, 128);
const QColor kDarkTeal(0, 64, 64);

// A hover-highlighted label: its own move shows it in `hover` (and bold);
// only a move over the background returns it to its resting look.
struct HoverLabel {
  ClickableLabel* label;
  // The colour a background move sets. The starting colour is read from the label itself, so the
  // two must agree, or the label changes colour at the first move over the background.
  QColor rest;
  std::optional<QColor> hover;  // none: only bold changes
};

// The keyboard shows the hover look on the entry it reached, for as long as
// that entry has the focus; then the label shows again what the mouse left.
void wireHover(Form& form, std::vector<HoverLabel> labels) {
  struct Look {
    bool bold;
    QColor colour;
  };
  struct State {
    HoverLabel h;
    Look mouse;  // as designed until the mouse moves
    bool keyboard = false;
    // Without a hover colour this takes the mouse look's colour, so the label changes in weight
    // alone, whichever state it was in.
    Look hover() const { return {true, h.hover.value_or(mouse.colour)}; }
    void show() const {
      // The keyboard look covers the mouse look without overwriting it. If the pointer crosses the
      // background while an entry has the focus, its mouse look becomes the resting one but the
      // entry stays highlighted; the resting look appears when the focus leaves.
      const Look look = keyboard ? hover() : mouse;
      Form::setBold(h.label, look.bold);
      Form::setTextColor(h.label, look.colour);
    }
  };
  // Shared by the handlers connected below, which outlive this call. The vector is filled before
  // any handler is connected and never grows afterwards, so an index captured by a handler keeps
  // naming the same label.
  auto states = std::make_shared<std::vector<State>>();
  // Takes the present font weight and colour as the mouse look, so callers must style their labels
  // before calling wireHover.
  for (const HoverLabel& h : labels) states->push_back({h, {h.label->font().bold(), Form::textColor(h.label)}});
  for (std::size_t i = 0; i < states->size(); ++i) {
    ClickableLabel* label = (*states)[i].h.label;
    // Changes this label alone. A label the pointer left without crossing the background keeps its
    // highlight, so several can be lit at once until the next background move.
    QObject::connect(label, &ClickableLabel::hovered, label, [states, i] {
      State& s = (*states)[i];
      s.mouse = s.hover();
      s.show();
    });
    QObject::connect(label, &ClickableLabel::keyboardFocusChanged, label, [states, i](bool reached) {
      State& s = (*states)[i];
      s.keyboard = reached;
      s.show();
    });
  }
  form.onBackgroundHover([states] {
    // Resets every label, since nothing records which were lit. Bold is cleared whatever the
    // designed weight was, so a label designed bold is bold only until the first background move,
    // and afterwards only when highlighted.
    for (State& s : *states) {
      s.mouse = {false, s.h.rest};
      s.show();
    }
  });
}

// The entries' numbers as keys, two-digit ones too (kit/entry_numbers.h);
// the picture, which has no caption, has no number.
void numberKeys(Form& form, std::string_view menu) {
  // Controls are looked up by name, so the menu must have added them already. They are collected
  // in the order of the entry table, which is the order numberEntries receives them in.
  std::vector<QWidget*> numbered;
  for (const MenuEntry& e : menuEntries(menu))
    if (!e.caption.empty()) numbered.push_back(form.control(qstring(e.control)));
  numberEntries(form, std::move(numbered));
}

// A button, a clicked label or a picture that opens `target`.
template <class Control>
void opensOnClick(Form& form, Control* control, std::string_view target) {
  Form* f = &form;
  form.showPointer(control);
  // The name is looked up in the catalogue at the click, not here; Shell::open reports an unknown
  // one and leaves this form open. When it succeeds, this form is hidden at once but freed later,
  // so the handler can return first. The control is the connection's context, so the connection
  // ends with it.
  QObject::connect(control, &Control::clicked, control, [f, name = qstring(target)] { f->host().open(name); });
}

void endsOnClick(Form& form, ClickableLabel* label) {
  Form* f = &form;
  form.showPointer(label);
  // Shell::end acts on its first call only, and it queues the form's deletion rather than deleting
  // it, because this handler belongs to a label on that form.
  QObject::connect(label, &ClickableLabel::clicked, label, [f] { f->host().end(); });
  // On a menu nothing typed is lost: the exit stays a stop of Tab.
  exitOnKeys(form, label, true);
}

void backOnClick(Form& form, ClickableLabel* label) {
  Form* f = &form;
  form.showPointer(label);
  // Passes the form rather than a target: Shell::back hands the form's name to backTarget, which
  // decides where the way back leads.
  QObject::connect(label, &ClickableLabel::clicked, label, [f] { f->host().back(*f); });
  backOnKeys(form, label);
}

// Finds an entry by its control's name. A missing one is reported as a programming error, and the
// static empty entry gives the caller a valid reference should that report return.
const MenuEntry& entry(std::string_view menu, std::string_view control) {
  for (const MenuEntry& e : menuEntries(menu))
    if (e.control == control) return e;
  programmingError(QStringLiteral("the menu %1 has no entry %2").arg(qstring(menu), qstring(control)));
  static const MenuEntry none{};
  return none;
}

// ---------------------------------------------------------------- Kelvaro

class MainMenu : public Form {
 public:
  explicit MainMenu(FormHost& host)
      : Form(host, {qstring(kMainMenu), QStringLiteral("Kelvaro"), QSize(716, 560), QColor(255, 224, 192)}) {
    setBackgroundPicture(artwork::backdrop(artwork::Backdrop::MainMenu));
    std::vector<HoverLabel> hovered;
    // Counts the first column only: the increment sits in the arm that places first-column
    // entries, so neither Image1 nor Label16 uses up a row. Tops run 104, 136, 168 and so on, each
    // entry 32 high.
    int row = 0;
    for (const MenuEntry& e : menuEntries(kMainMenu)) {
      if (e.control == "Image1") continue;
      const bool secondColumn = (e.control == "Label16");
      // Entries touch, so a pointer moving from one to the next never
      // crosses the background on the way.
      QRect where = secondColumn ? QRect(376, 104, 320, 32) : QRect(32, 104 + 32 * row++, 320, 32);
      ClickableLabel* label = addClickable(qstring(e.control), qstring(e.caption), where);
      label->setFont(formFont(QStringLiteral("华文行楷"), 18));
      label->setAlignment(Qt::AlignCenter);
      setTextColor(label, kNavy);
      opensOnClick(*this, label, e.target);
      hovered.push_back({label, kNavy, kHover});
    }
    PictureLabel* picture = addPicture(QStringLiteral("Image1"), artwork::emblem, QRect(80, 16, 72, 61));
    opensOnClick(*this, picture, entry(kMainMenu, "Image1").target);
    // The picture has no caption to be read out, so the translated name of the form it opens
    // stands in for one.
    picture->setAccessibleName(translated(entry(kMainMenu, "Image1").target));
    numberKeys(*this, kMainMenu);

    QLabel* welcome = addLabel(QStringLiteral("Label1"), KV_TR("Kelvaro", "欢迎使用Kelvaro"), QRect(200, 20, 320, 48));
    welcome->setFont(formFont(QStringLiteral("华文新魏"), 26.25, true));
    welcome->setAlignment(Qt::AlignCenter);
    setTextColor(welcome, QColor(192, 0, 0));

    // The number is put in after translation, so a translated text must keep the %1.
    QLabel* version =
        addLabel(QStringLiteral("Label2"), translated(KV_TR("Kelvaro", "版本：V%1")).arg(qstring(kVersion)),
                 QRect(560, 28, 140, 28));
    version->setFont(formFont(QStringLiteral("宋体"), 14.25));
    setTextColor(version, kDarkTeal);

    ClickableLabel* exit =
        addClickable(QStringLiteral("Label10"), KV_TR("Kelvaro", "结束并退出EXIT"), QRect(440, 500, 260, 40));
    exit->setFont(formFont(QStringLiteral("华文新魏"), 21.75, true));
    exit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColor(exit, kExitTeal);
    endsOnClick(*this, exit);
    hovered.push_back({exit, kExitTeal, kHover});

    // Comes last because the list must be complete, with the exit label in it, and each label
    // already styled.
    wireHover(*this, std::move(hovered));
  }
};

// ------------------------------------------------ 体积计算 and 重量计算

struct ButtonMenuLook {
  std::string_view name;
  QSize size;
  QColor background;
  artwork::Backdrop backdrop;
  QColor face;
  // Must not be zero, as it divides both the entries and the spare width. A value of 4 also
  // selects the narrower buttons, the higher first row and the frame with the note.
  int columns;
};

class ButtonMenu : public Form {
 public:
  ButtonMenu(FormHost& host, const ButtonMenuLook& look)
      : Form(host, {qstring(look.name), qstring(look.name), look.size, look.background}) {
    setBackgroundPicture(artwork::backdrop(look.backdrop));
    const int top = look.columns == 4 ? 40 : 56;
    const int width = look.columns == 4 ? 196 : 200;
    // Shares the spare width among the spaces beside and between the columns. At 700 wide with 3
    // columns, (700 - 600) / 4 gives 25, so columns start at 25, 250 and 475. At 880 with 4, 96 /
    // 5 is cut to 19, and the odd pixel stays at the right.
    const int gap = (look.size.width() - look.columns * width) / (look.columns + 1);
    int index = 0;
    for (const MenuEntry& e : menuEntries(look.name)) {
      // Fills row by row: with 3 columns, index 5 is row 1, column 2, placed at x 475 and y 56 +
      // 72 = 128.
      const int row = index / look.columns, column = index % look.columns;
      ++index;
      QRect where(gap + column * (width + gap), top + row * 72, width, 48);
      QPushButton* button = addButton(qstring(e.control), qstring(e.caption), where);
      button->setFont(formFont(QStringLiteral("宋体"), 14.25));
      setFaceColor(button, look.face);
      opensOnClick(*this, button, e.target);
    }
    numberKeys(*this, look.name);
    if (look.columns == 4) {
      // Stands where a fourth row would begin, at 40 + 216 = 256, so a four-column menu has room
      // for 12 entries; a thirteenth would lie under the frame.
      QGroupBox* frame = addFrame(QStringLiteral("Frame1"), KV_TR("Kelvaro", "重量计算"),
                                  QRect(gap, top + 3 * 72, look.size.width() - 2 * gap, 64));
      addNotes(QStringLiteral("Label3"), KV_TR("Kelvaro", "说明：请选择要计算的项目，鼠标点击及可进入。"),
               QRect(16, 24, frame->width() - 32, 28), frame)
          ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    const int bottom = look.size.height() - 52;
    ClickableLabel* exit = addClickable(QStringLiteral("Label7"), KV_TR("Kelvaro", "结束并退出EXIT"),
                                        QRect(look.size.width() - 470, bottom, 210, 36));
    ClickableLabel* back = addClickable(QStringLiteral("Label6"), KV_TR("Kelvaro", "返回主界面BACK UP"),
                                        QRect(look.size.width() - 250, bottom, 236, 36));
    for (ClickableLabel* label : {exit, back}) {
      label->setFont(formFont(QStringLiteral("华文新魏"), 18, true));
      label->setAlignment(Qt::AlignCenter);
      setTextColor(label, kDarkTeal);
    }
    endsOnClick(*this, exit);
    backOnClick(*this, back);
    // With no hover colour, these two keep their teal throughout and only their weight changes.
    wireHover(*this, {{exit, kDarkTeal, std::nullopt}, {back, kDarkTeal, std::nullopt}});
  }
};

// ------------------------------------------ 绝热计算 and 货油加热系统计算

struct LabelMenuLook {
  std::string_view name;
  QString title;
  QString chooser;
  QString note;
  bool centred;
  // Matched to those names by position, and a fifth note would be ignored. An empty list leaves
  // out the notes frame and makes the form 420 high instead of 520.
  std::vector<QString> notes;  // the heating menu's bottom-left notes, Label112, Label6, Label4, Label7
};

class LabelMenu : public Form {
 public:
  LabelMenu(FormHost& host, const LabelMenuLook& look)
      : Form(host, {qstring(look.name), qstring(look.name), QSize(640, look.notes.empty() ? 420 : 520),
                    QColor(255, 224, 192)}) {
    QLabel* title = addLabel(QStringLiteral("Label1"), look.title, QRect(120, 16, 400, 44));
    title->setFont(formFont(QStringLiteral("华文新魏"), 21.75, true));
    title->setAlignment(Qt::AlignCenter);

    QGroupBox* chooser = addFrame(QStringLiteral("Frame12"), look.chooser, QRect(60, 72, 520, 220));
    chooser->setFont(formFont(QStringLiteral("华文新魏"), 14.25, true));
    setTextColor(chooser, QColor(0, 0, 192));
    // Measured inside the chooser frame, whose note frame starts at 150. Two entries fit above it,
    // at 40 to 76 and 92 to 128; a third would start at 144 and run into it.
    int y = 40;
    for (const MenuEntry& e : menuEntries(look.name)) {
      ClickableLabel* label = addClickable(qstring(e.control), qstring(e.caption), QRect(110, y, 300, 36), chooser);
      label->setFont(formFont(QStringLiteral("宋体"), 15));
      setTextColor(label, Qt::black);
      setFaceColor(label, QColor(192, 192, 255));
      label->setAlignment((look.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
      opensOnClick(*this, label, e.target);
      y += 52;
    }
    numberKeys(*this, look.name);
    QGroupBox* noteFrame =
        addFrame(QStringLiteral("Frame1"), KV_TR("Kelvaro", "说明："), QRect(20, 150, 480, 60), chooser);
    noteFrame->setFont(formFont(QStringLiteral("宋体"), 9));
    setTextColor(noteFrame, Qt::black);
    QLabel* note = addNotes(QStringLiteral("Label5"), look.note, QRect(10, 22, 460, 30), noteFrame);
    note->setAlignment(Qt::AlignCenter);

    // Measured from the form's lower edge so that the buttons follow either height: at 520 this is
    // 464, with exit at 416 and back at 466.
    const int bottom = height() - 56;
    if (!look.notes.empty()) {
      QGroupBox* notes = addFrame(QStringLiteral("Frame13"), KV_TR("Kelvaro", "说明："), QRect(16, 300, 390, 206));
      const char* names[] = {"Label112", "Label6", "Label4", "Label7"};
      int ny = 22;
      for (std::size_t i = 0; i < look.notes.size() && i < 4; ++i) {
        NotesLabel* note = addNotes(QString::fromUtf8(names[i]), look.notes[i], QRect(8, ny, 374, 20), notes);
        // Wraps the text at the width just given and fixes the height to suit, before the next
        // note's place is worked out. A note 40 high at 22 puts the next at 70. The frame's own
        // height does not grow with them.
        note->setFixedHeight(note->heightForWidth(note->width()));
        ny += note->height() + 8;
      }
    }
    // On a menu nothing typed is lost: the exit stays a stop of Tab.
    addExitButton(*this, QStringLiteral("Command3"), QRect(410, bottom - 48, 220, 40), nullptr, true);
    addBackButton(*this, QStringLiteral("Command4"), kBackToMain, QRect(410, bottom + 2, 220, 40));
  }
};

// ---------------------------------------------------------------- 版体信息

class AboutForm : public Form {
 public:
  explicit AboutForm(FormHost& host)
      : Form(host, {qstring(kAboutForm), qstring(kAboutForm), QSize(706, 440), QColor(192, 255, 192)}) {
    QGroupBox* info = addFrame(QStringLiteral("Frame1"), KV_TR("Kelvaro", "版体信息"), QRect(12, 8, 682, 112));
    addNotes(QStringLiteral("Label1"),
             translated(KV_TR("Kelvaro",
                              "1、本程序版本号V%1，2005-04-18首次编写，2006-02-07第17次修订；"
                              "由Kelvaro轮机专业设计组编写。"))
                 .arg(qstring(kVersion)),
             QRect(12, 20, 660, 28), info);
    addNotes(QStringLiteral("Label2"), KV_TR("Kelvaro", "2、如有不便，请勿用。"), QRect(12, 48, 660, 24), info);
    addNotes(QStringLiteral("Label3"),
             KV_TR("Kelvaro", "3、希望大家能给我宝贵的建议，让程序更加丰富、界面更友好、操作更简便。\n"),
             QRect(12, 72, 660, 36), info);

    QGroupBox* aims = addFrame(QStringLiteral("Frame2"), KV_TR("Kelvaro", "程序设计的目的"), QRect(12, 126, 682, 262));
    struct Line {
      const char* name;
      const char* text;
      bool continues;  // the second half of the sentence before
    };
    // Laid out in this order, whatever the numbers in the control names. A continuing line must
    // directly follow its first half, since it is joined to the line placed just before it.
    const Line lines[] = {
        {"Label6",
         KV_TR("Kelvaro",
               "1、本程序是为了更方便轮机专业的部份计算而编写，操作简单、方便、实用，同时也能够提高你的工作效率。"),
         false},
        {"Label5",
         KV_TR(
             "Kelvaro",
             "2、本程序把轮机专业常用的钢板、槽钢、角钢等的重量计算归纳到一起，打破了以往查五金手册才能计算钢材重量的不便。以便"),
         false},
        {"Label7", KV_TR("Kelvaro", "轮机专业在设绘基座图时能够快速通过本程序计算出耗材的重量。"), true},
        {"Label4", KV_TR("Kelvaro", "3、本程序提供万年历计算、方便计算日期、天数。"), false},
        {"Label9", KV_TR("Kelvaro", "4、本程序提供舱柜加热计算，并可英文导出EXCEL作为理论依据，供船东参考。"), false},
        {"Label10",
         KV_TR(
             "Kelvaro",
             "5、本程序提供管子的膨胀量计算，并可英文导出EXCEL作为理论依据，供船东参考，也可中文导出EXCEL作为理论依据。"),
         false},
        {"Label12", KV_TR("Kelvaro", "6、本程序提供流速与流量的相互转换。"), false},
        {"Label13", KV_TR("Kelvaro", "7、本程序提供节流孔板的局部压力计算，同亦能进行节流孔孔径计算。"), false},
        {"Label14", KV_TR("Kelvaro", "8、本程序提供管路及油舱柜的绝热包扎计算。"), false},
        {"Label15",
         KV_TR("Kelvaro", "9、本程序提供2-10根支管汇总成一根总管后不改变流通面积(流速)的情况下总管通径的估算。"),
         false},
    };
    // Each line as high as its text wraps; the continued sentence goes on
    // where its first half ends.
    int y = 20;
    NotesLabel* previous = nullptr;
    for (const Line& line : lines) {
      NotesLabel* label =
          addNotes(QString::fromUtf8(line.name), QString::fromUtf8(line.text), QRect(12, y, 656, 20), aims);
      if (line.continues && previous)
        label->continueAfter(*previous);
      else
        label->setFixedHeight(label->heightForWidth(label->width()));
      // Read back after either branch, so the label's real height counts. QRect's bottom is the
      // last row inside, hence the 1; the 2 is the space between lines. A label 20 high at 20 has
      // its bottom at 39, and the next starts at 42.
      y = label->geometry().bottom() + 1 + 2;
      previous = label;
    }

    ClickableLabel* back =
        addClickable(QStringLiteral("Label11"), KV_TR("Kelvaro", "BACK UP"), QRect(16, 396, 140, 36));
    back->setFont(formFont(QStringLiteral("华文新魏"), 18, true));
    setTextColor(back, QColor(0, 128, 0));
    backOnClick(*this, back);
    wireHover(*this, {{back, QColor(0, 128, 0), kHover}});

    QLabel* credit = addLabel(QStringLiteral("Label8"), KV_TR("Kelvaro", "Kelvaro轮机专业设计组  2005-04-18"),
                              QRect(400, 400, 290, 28));
    credit->setFont(formFont(QStringLiteral("宋体"), 12));
    credit->setAlignment(Qt::AlignCenter);
    setTextColor(credit, QColor(128, 0, 128));
  }
};

}  // namespace

void addShellForms(FormCatalog& catalog) {
  // The factory runs at each opening and makes a new form, so nothing typed or highlighted carries
  // over from an earlier one. Shell::open takes over ownership from the returned pointer.
  catalog.add(qstring(kMainMenu), [](FormHost& s) { return std::make_unique<MainMenu>(s); });
  catalog.add(qstring(kVolumeMenu), [](FormHost& s) {
    return std::make_unique<ButtonMenu>(s, ButtonMenuLook{kVolumeMenu, QSize(700, 360), QColor(255, 192, 255),
                                                          artwork::Backdrop::VolumeMenu, QColor(255, 192, 192), 3});
  });
  catalog.add(qstring(kWeightMenu), [](FormHost& s) {
    return std::make_unique<ButtonMenu>(s, ButtonMenuLook{kWeightMenu, QSize(880, 400), QColor(192, 192, 255),
                                                          artwork::Backdrop::WeightMenu, QColor(255, 255, 192), 4});
  });
  catalog.add(qstring(kInsulationMenu), [](FormHost& s) {
    return std::make_unique<LabelMenu>(s,
                                       LabelMenuLook{kInsulationMenu,
                                                     KV_TR("Kelvaro", "绝   热   计   算"),
                                                     KV_TR("Kelvaro", "请选择计算类型："),
                                                     KV_TR("Kelvaro", "用鼠标选择计算类型，点击及可进入相应的计算界面"),
                                                     false,
                                                     {}});
  });
  catalog.add(qstring(kHeatingMenu), [](FormHost& s) {
    return std::make_unique<LabelMenu>(
        s,
        LabelMenuLook{
            kHeatingMenu,
            KV_TR("Kelvaro", "货油加热系统计算"),
            KV_TR("Kelvaro", "请选择加热工质："),
            KV_TR("Kelvaro", "用鼠标选择加热工质，点击及可进入相应的计算界面"),
            true,
            {KV_TR(
                 "Kelvaro",
                 "1、公式及相关参数参考人民交通出版社《轮机工程手册》下   ，第1253页、第1254页，及中国船舶工业总公司出版的《    船舶设计手机》-轮机分册第265-266页，第328-331页。"),
             KV_TR("Kelvaro", "2、计算程序表框中红色的输入值为常用推荐值，根据计算的    实际情况，可以修改。"),
             KV_TR("Kelvaro", "3、如果要导出至EXCEL，必须用英文填写好船名和油舱名。"),
             KV_TR(
                 "Kelvaro",
                 "4、程序中允许不填写与计算无关的参数，如：程序中设有4    个邻舱，如果与计算无关的邻舱，其参数可以不填写。")}});
  });
  catalog.add(qstring(kAboutForm), [](FormHost& s) { return std::make_unique<AboutForm>(s); });
}

}  // namespace kelvaro
