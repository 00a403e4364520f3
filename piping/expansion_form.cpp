/*
 * Builds the pipe expansion form, reads its three numbers, has expansionEffects() work out the
 * result and applies the effects that come back. The calculate button and the decimal place
 * options share calculate(), and the button alone is announced. The export buttons do not
 * calculate: they pass on the texts standing in the fields. Controls are found by their names, so
 * the names in the row tables, the reading code, the lists of fields to empty and the effects must
 * agree.
 */
#include "piping/expansion_form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "piping/expansion.h"
#include "piping/expansion_sheet.h"
#include "piping/piping_names.h"
#include "kit/artwork.h"
#include "kit/calculator_kit.h"
#include "kit/form_host.h"
#include "base/texts.h"

namespace kelvaro::piping {
namespace {

// The five notes share one label; runs of blanks wrap them onto their own
// lines in the designed label width.
const QString kNotes = KV_TR("Kelvaro",
                             "1、公式引用于国防工业出版社《船舶设计实用手册》轮机分册，第631页"
                             "                             "
                             "2、管子的最低温度可用技术规格书中规定的航区最低温度。"
                             "                                          "
                             "3、“船名+管子名称”可以不填，如果要导出EXCEL，"
                             "  "
                             "那就必须填写“船名+管子名”"
                             "                     "
                             "4、“船名+管子名称”的填写方法如“1100TUE-9排气管”，“40000CDWT-1/2排气管”等。"
                             "             "
                             "5、要用英文导出管子名必须用英文填写如“1100TUE -9 VENT-PIPE”，“40000CDWT-1/2 VENT-PIPE”");

// The constructor lays the rows out from top to bottom with a running `y`, so a change to one step
// moves everything below it, and the notes frame takes up the difference.
class ExpansionForm : public Form {
 public:
  explicit ExpansionForm(FormHost& host)
      : Form(host, {qstring(kExpansionForm), qstring(kExpansionForm), QSize(700, 560)}) {
    addTitle(KV_TR("Kelvaro", "管子膨胀量计算"), QRect(200, 12, 300, 40));

    struct Line {
      const char* label;
      const char* caption;
      const char* field;
      // Index of the row's unit label in the Label5 array, which must be different for each row.
      // The inputs use 0 to 2 and the results 4 and 3.
      int unit;
      const char* unitText;
      const char* quantity;  // as the calculation and the sheets name it
    };
    // The highest temperature comes first: Text1 is t2 and Text2 is t1. calculate() and
    // sheetFields() rely on the same assignment.
    const Line inputs[] = {
        {"Label2", KV_TR("Kelvaro", "t2--管子的最高温度"), "Text1", 0, KV_TR("Kelvaro", "℃"), "t2"},
        {"Label3", KV_TR("Kelvaro", "t1--管子的最低温度"), "Text2", 1, KV_TR("Kelvaro", "℃"), "t1"},
        {"Label4", KV_TR("Kelvaro", "L--管子的计算长度"), "Text3", 2, "m", "length"},
    };
    // Ties a caption, its field and its unit label together by name, so the names here must be
    // those the controls were added under.
    const auto declare = [this](const Line& line, Role role) {
      declareRow({.caption = line.label,
                  .fields = {line.field},
                  .unit = arrayName(QStringLiteral("Label5"), line.unit).toStdString(),
                  .role = role,
                  .quantity = line.quantity});
    };
    // The inputs stand at 64, 100 and 136, which leaves the name row at 172 and, after the wider
    // step, the results at 216 and 252.
    int y = 64;
    for (const Line& line : inputs) {
      addLabel(QString::fromUtf8(line.label), QString::fromUtf8(line.caption), QRect(40, y, 170, 26));
      addText(QString::fromUtf8(line.field), QStringLiteral("0"), QRect(220, y, 150, 26));
      addLabel(arrayName(QStringLiteral("Label5"), line.unit), QString::fromUtf8(line.unitText), QRect(376, y, 40, 26));
      declare(line, Role::Input);
      y += 36;
    }
    addLabel(QStringLiteral("Label8"), KV_TR("Kelvaro", " 船名+管子名称"), QRect(40, y, 170, 26));
    addText(QStringLiteral("Text5"), QStringLiteral("1100TUE-9排气管"), QRect(220, y, 240, 26))
        ->setAlignment(Qt::AlignCenter);
    // The name is text, so the row has no unit. calculate() does not read it; it goes to the
    // sheets alone.
    declareRow({.caption = "Label8", .fields = {"Text5"}, .quantity = "name"});

    // places_ is still null at this point. The lambda reads it only on a click, by which time the
    // constructor has set it.
    addCalculateButton(*this, QStringLiteral("Command2"), QRect(480, 64, 140, 40),
                       [this] { calculate(places_->selected(), true); });

    y += 44;
    const Line results[] = {
        {"Label9", KV_TR("Kelvaro", "△t--温差"), "Text6", 4, KV_TR("Kelvaro", "℃"), "difference"},
        {"Label6", KV_TR("Kelvaro", "               △L--膨胀量"), "Text4", 3, "mm", "expansion"},
    };
    for (const Line& line : results) {
      addLabel(QString::fromUtf8(line.label), QString::fromUtf8(line.caption), QRect(20, y, 190, 26))
          ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      addText(QString::fromUtf8(line.field), QStringLiteral("0"), QRect(220, y, 150, 26));
      addLabel(arrayName(QStringLiteral("Label5"), line.unit), QString::fromUtf8(line.unitText), QRect(376, y, 40, 26));
      declare(line, Role::Result);
      y += 36;
    }

    addLabel(QStringLiteral("Label10"), KV_TR("Kelvaro", "膨胀量值小数位数"), QRect(40, y, 170, 26));
    places_ =
        std::make_unique<PlacesGroup>(*this,
                                      std::vector<PlacesOption>{{QStringLiteral("Option1"), 1, QRect(220, y, 120, 26)},
                                                                {QStringLiteral("Option2"), 2, QRect(345, y, 120, 26)},
                                                                {QStringLiteral("Option3"), 3, QRect(470, y, 120, 26)}},
                                      Places{2});
    // An option hands over its own number of places, so the result is worked out again from the
    // fields as they stand, without an announcement.
    places_->onClick([this](Places places) { calculate(places, false); });
    declareOptions({.caption = "Label10", .options = {"Option1", "Option2", "Option3"}});
    y += 40;

    QPushButton* english =
        addButton(QStringLiteral("Command5"), KV_TR("Kelvaro", "EXPORT EXCEL IN ENGLISH"), QRect(40, y, 200, 36));
    QPushButton* chinese =
        addButton(QStringLiteral("Command4"), KV_TR("Kelvaro", "中文导出EXCEL"), QRect(250, y, 150, 36));
    for (QPushButton* b : {english, chinese}) b->setIcon(artwork::exportPicture());
    // The constructor's parameter `host` hides the member function of that name, hence
    // `this->host()`. The fields are read inside the lambda, so the sheet gets the texts at the
    // time of the click.
    connect(english, &QPushButton::clicked, this,
            [this] { this->host().exportSheet(expansionSheetEnglish(sheetFields())); });
    connect(chinese, &QPushButton::clicked, this,
            [this] { this->host().exportSheet(expansionSheetChinese(sheetFields())); });
    // The ship and pipe name in Text5 is left out of the list, so it survives clearing.
    addClearButton(*this, QStringLiteral("Command6"), KV_TR("Kelvaro", "清 除 计 算 数 据"), QRect(410, y, 210, 36),
                   [this] {
                     emptyFields({"Text1", "Text2", "Text3", "Text4", "Text6"});
                   });
    y += 48;

    // The frame fills what is left above a margin of 12: with a form height of 560 and `y` at 376
    // it is 172 high, and the notes label inside gets 144.
    QGroupBox* notes =
        addFrame(QStringLiteral("Frame1"), KV_TR("Kelvaro", "说明"), QRect(20, y, 420, height() - y - 12));
    addNotes(QStringLiteral("Label7"), kNotes, QRect(10, 20, 400, notes->height() - 28), notes);

    // These two are placed from the bottom edge, to the right of the notes frame, which ends at x
    // 440, so they do not depend on `y`.
    addBackButton(*this, QStringLiteral("Command1"), kBackToMain, QRect(450, height() - 104, 230, 40));
    addExitButton(*this, QStringLiteral("Command3"), QRect(450, height() - 56, 230, 40));
  }

  // Replaces the zeros the number fields were created with by empty fields, but keeps the sample
  // name in Text5.
  void load() override { emptyFields({"Text1", "Text2", "Text3", "Text4", "Text6"}); }

 private:
  // The calculate button and every option: read, cal, write. No message but
  // for a result beyond the range of numbers.
  void calculate(Places places, bool announced) {
    // With t2 at 120, t1 at 20 and a length of 10, the difference is 100 and the expansion 1e-5 x
    // (5260 + 111800) x 10 = 11.706 mm. The expansion goes to Text4 and the difference to Text6.
    const double t2 = readNumber(QStringLiteral("Text1"));
    const double t1 = readNumber(QStringLiteral("Text2"));
    const double length = readNumber(QStringLiteral("Text3"));
    applyEffects(*this, expansionEffects(t2, t1, length, places, announced));
  }

  // The sheets copy the fields as they are shown.
  ExpansionSheetFields sheetFields() const {
    // An empty field gives an empty string, and the sheet then shows its unit alone.
    auto field = [this](const char* name) { return text(QString::fromUtf8(name)).toStdString(); };
    // Designated initializers must follow the order in which ExpansionSheetFields declares its
    // members, so the name comes before the difference.
    return {.t2 = field("Text1"),
            .t1 = field("Text2"),
            .length = field("Text3"),
            .expansion = field("Text4"),
            .name = field("Text5"),
            .difference = field("Text6")};
  }

  // Kept as a member because the calculate button asks it for the selected places long after the
  // constructor has ended.
  std::unique_ptr<PlacesGroup> places_;
};

}  // namespace

// The class is in an unnamed namespace, so other source files can create the form only through
// this function. The caller owns the result.
std::unique_ptr<Form> makeExpansionForm(FormHost& host) { return std::make_unique<ExpansionForm>(host); }

}  // namespace kelvaro::piping
