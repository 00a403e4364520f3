/*
 * Builds a calculation form from a Description alone: the layout is fixed pixel steps, and the
 * description supplies the control names, captions, units and optional rows. The left side is
 * built first, because its notes can decide the form's height and the right side places its foot
 * buttons from that height. Option clicks and the calculate button meet in one function, which
 * hands the description, a reader for the boxes, the chosen section and the places to respond()
 * and applies what it returns. The form keeps a reference to its description, and the catalog's
 * builders point at the caller's data.
 */
#include "family/family_form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "family/family_drawings.h"
#include "kit/calculator_kit.h"
#include "kit/form_host.h"
#include "kit/language.h"
#include "base/texts.h"

namespace kelvaro::family {
namespace {

// The layout: the drawing with the option group and the notes on the left,
// the inputs, buttons and results on the right, back and exit at the foot.
constexpr int kWidth = 780;
constexpr int kMargin = 20;
constexpr int kFootWidth = 250;  // the back and exit buttons, bottom right
constexpr int kTitleHeight = 56;
constexpr int kLeftWidth = 330;
constexpr QSize kDrawing(310, 240);
constexpr int kRightX = kMargin + kLeftWidth + 30;
constexpr int kRow = 36;
constexpr int kCaptionWidth = 120, kBoxWidth = 170, kUnitWidth = 44;
constexpr int kNoteLine = 22;

const QColor kRed(255, 0, 0);
const QColor kHeadingColour(128, 0, 0);

// Two options share a row, so a third or fourth needs a second one. Two rows is the most counted
// here, so the layout holds for up to four options.
int optionRows(const Description& d) { return d.options.controls.size() > 2 ? 2 : 1; }

int rightRows(const Description& d) {
  int rows = static_cast<int>(d.inputs.size()) + (d.count ? 1 : 0);
  // One row for the format label and one for the list below it.
  if (d.section) rows += 2;
  return rows;
}

// Repeats the vertical steps of buildRight() before any control exists, so a change to one needs
// the same change in the other. Three inputs with no section, count or total give 64 + 108 + 52 +
// 66 + 108 = 398.
int rightBottom(const Description& d) {
  int y = kTitleHeight + 8 + rightRows(d) * kRow;
  y += 52;                             // calculate and clear
  y += 30 + (d.total ? 2 : 1) * kRow;  // heading and results
  y += 16 + 2 * 46;                    // back and exit
  return y;
}

class FamilyForm : public Form {
 public:
  FamilyForm(FormHost& host, const Description& d)
      : Form(host, {qstring(d.form), qstring(d.caption), QSize(kWidth, rightBottom(d) + kMargin)}), d_(d) {
    addTitle(qstring(d.title.text), QRect(kMargin, 8, kWidth - 2 * kMargin, 44));

    // As high as the taller side, the notes as high as their lines.
    const int left = buildLeft();
    // Must come before buildRight(), which reads height() to place the foot. With those three
    // inputs, two options and no notes, the left side ends at 402 and the right at 398, so the
    // form is 422 high.
    setFixedSize(kWidth, std::max(left, rightBottom(d)) + kMargin);
    buildRight();
  }

  void load() override {
    emptyAll();
    if (d_.section) {
      auto* combo = get<QComboBox>(qstring(d_.section->control));
      // Without this, loading the form again would list each entry twice.
      combo->clear();
      for (std::string_view entry : d_.section->entries) addEntry(combo, qstring(entry));
      // Filling the list chooses nothing: the prompt stays in the box.
      showPrompt(combo, qstring(d_.section->prompt));
    }
  }

 private:
  // The left side; returns its bottom.
  int buildLeft() {
    int y = kTitleHeight;
    QGroupBox* frame =
        addFrame(qstring(d_.frame), KV_TR("Kelvaro", "图形"), QRect(kMargin, y, kLeftWidth, kDrawing.height() + 30));
    addPicture(QStringLiteral("Image1"), drawing(d_.drawing),
               QRect((kLeftWidth - kDrawing.width()) / 2, 20, kDrawing.width(), kDrawing.height()), frame);
    y += frame->height() + 12;

    addLabel(qstring(d_.options.caption.control), qstring(d_.options.caption.text), QRect(kMargin, y, kLeftWidth, 24));
    y += 26;
    std::vector<PlacesOption> options;
    for (std::size_t i = 0; i < d_.options.controls.size(); ++i) {
      const int column = static_cast<int>(i % 2), row = static_cast<int>(i / 2);
      // The position in the list, not the control's name, gives the places, so reordering the
      // controls changes what each one selects. The fourth option, i = 3, lands in column 1 of row
      // 1: 150 to the right of the first and 30 below it.
      options.push_back({qstring(d_.options.controls[i]), Options::placesOf(static_cast<int>(i)),
                         QRect(kMargin + 10 + column * 150, y + row * 30, 140, 26)});
    }
    places_ = std::make_unique<PlacesGroup>(*this, options, Options::placesOf(d_.options.start));
    declareOptions({.caption = d_.options.caption.control, .options = d_.options.controls});
    places_->onClick([this](Places places) { run(places, false); });
    y += optionRows(d_) * 30 + 8;

    for (const Note& note : d_.notes) {
      QGroupBox* box = addFrame(qstring(note.frame), qstring(note.caption), QRect(kMargin, y, kLeftWidth, 30));
      int ly = 22;
      for (const Label& label : note.labels) {
        NotesLabel* shown =
            addNotes(qstring(label.control), qstring(label.text), QRect(10, ly, kLeftWidth - 20, kNoteLine), box);
        // The height given above is only a start: the text gets what it needs at this width, and
        // the next label and the box follow from that. A single label 40 high moves ly from 22 to
        // 68 and makes the box 72 high.
        shown->setFixedHeight(shown->heightForWidth(shown->width()));
        ly += shown->height() + 6;
      }
      box->setFixedHeight(ly + 4);
      y += box->height() + 8;
    }
    return y;
  }

  void buildRight() {
    int y = kTitleHeight + 8;
    if (d_.section) {
      addLabel(qstring(d_.section->format.control), qstring(d_.section->format.text),
               QRect(kRightX, y, kCaptionWidth + kBoxWidth + kUnitWidth, 28));
      y += kRow;
      addCombo(qstring(d_.section->control), qstring(d_.section->prompt),
               QRect(kRightX, y, kCaptionWidth + kBoxWidth, 28));
      declareRow({.caption = d_.section->format.control, .fields = {d_.section->control}});
      y += kRow;
    }
    for (const BoxRow& f : d_.inputs) {
      addBoxRow(f, y);
      y += kRow;
    }
    if (d_.count) {
      QLineEdit* count = addBoxRow(*d_.count, y);
      setTextColor(count, kRed);
      count->setAlignment(Qt::AlignCenter);
      y += kRow;
    }
    y += 8;
    addCalculateButton(*this, QStringLiteral("Command2"), QRect(kRightX, y, 140, 36),
                       [this] { run(places_->selected(), true); });
    addClearButton(*this, QStringLiteral("Command1"), KV_TR("Kelvaro", "清   除"), QRect(kRightX + 160, y, 140, 36),
                   [this] { emptyAll(); });
    y += 44;

    QLabel* heading = addLabel(qstring(d_.heading.control), qstring(d_.heading.text), QRect(kRightX, y, 200, 28));
    heading->setFont(formFont(QStringLiteral("宋体"), 12, true));
    setTextColor(heading, kHeadingColour);
    y += 30;
    // A result without a caption of its own is captioned by the heading.
    addBoxRow(d_.result, y, Role::Result, d_.heading.control);
    y += kRow;
    if (d_.total) addBoxRow(*d_.total, y, Role::Result, d_.heading.control);

    // Counted up from the form's bottom, so the exit button ends kMargin above it even when the
    // left side is the taller. At a height of 422 the back button starts at 316 and the exit
    // button ends at 402.
    const int footY = height() - kMargin - 2 * 46 + 6;
    const int footX = kWidth - kMargin - kFootWidth;
    addBackButton(*this, QStringLiteral("Command6"), qstring(d_.back.caption), QRect(footX, footY, kFootWidth, 40));
    addExitButton(*this, QStringLiteral("Command7"), QRect(footX, footY + 46, kFootWidth, 40));
  }

  // A caption label, its box and its unit label on one row of the right side.
  QLineEdit* addBoxRow(const BoxRow& f, int y, Role role = Role::Input, const std::string& otherCaption = {}) {
    const int boxX = kRightX + kCaptionWidth;
    if (!f.label.empty())
      addLabel(qstring(f.label), qstring(f.caption), QRect(kRightX, y, kCaptionWidth - 6, 28))
          ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit* box = addText(qstring(f.control), qstring(f.designed), QRect(boxX, y, kBoxWidth, 28));
    const bool unit = addUnit(f.unit, boxX + kBoxWidth + 6, y);
    // A row without a label is declared under the caption its caller passes, and a box without a
    // unit with an empty unit name.
    declareRow({.caption = f.label.empty() ? otherCaption : f.label,
                .fields = {f.control},
                .unit = unit ? "Label5(" + std::to_string(f.unit) + ")" : std::string(),
                .role = role});
    return box;
  }

  // Label5(i) beside a box; m^3 is an "m" and a small raised "3". Whether
  // the box has a unit.
  bool addUnit(int index, int x, int y) {
    bool added = false;
    for (const Unit& u : d_.units) {
      if (u.index != index) continue;
      // The qualified name is needed because this class's own addUnit hides the one in Form.
      UnitLabel* base =
          Form::addUnit(arrayName(QStringLiteral("Label5"), u.index), qstring(u.text), QRect(x, y, kUnitWidth, 28));
      added = true;
      for (const Unit& raised : d_.units) {
        // A raised part belongs to the unit numbered just before it, so the numbering in the
        // description matters. For base 4 with the text "m", raised entry 5 is added at position
        // 1, after the letter.
        if (!raised.raised || raised.index != index + 1) continue;
        addRaised(arrayName(QStringLiteral("Label5"), raised.index), qstring(raised.text), base,
                  static_cast<int>(base->text().size()));
      }
    }
    return added;
  }

  void emptyAll() {
    for (const auto& c : d_.emptied) setText(qstring(c), QString());
  }

  // The calculate button (announced) and the option clicks (silent).
  void run(Places places, bool announced) {
    const std::string selection = d_.section ? chosenEntry(qstring(d_.section->control)).toStdString() : std::string();
    // Looks a box up by control name when called, so the text is the one on the form at that
    // moment.
    const TextOf textOf = [this](const std::string& c) { return numberText(qstring(c)); };
    // Its tables stay empty without a section, or when the selection is not one of the list's own
    // entries.
    Calculation calculation;
    // The section's row of its table, where the list names one.
    if (d_.section &&
        std::find(d_.section->entries.begin(), d_.section->entries.end(), selection) != d_.section->entries.end())
      calculation.tables.push_back({translated(qstring(selection)).toStdString(), d_.section->source});
    applyEffects(*this, respond(d_, textOf, selection, places, announced), calculation);
  }

  const Description& d_;
  std::unique_ptr<PlacesGroup> places_;
};

}  // namespace

std::unique_ptr<Form> makeFamilyForm(FormHost& host, const Description& form) {
  return std::make_unique<FamilyForm>(host, form);
}

void addFamilyForms(FormCatalog& catalog, std::span<const Description> forms) {
  for (const Description& d : forms) {
    // The builder keeps the element's address, not a copy, so the array behind the span must
    // outlive the catalog's use of it.
    const Description* form = &d;
    catalog.add(qstring(d.form), [form](FormHost& host) { return makeFamilyForm(host, *form); });
  }
}

}  // namespace kelvaro::family
