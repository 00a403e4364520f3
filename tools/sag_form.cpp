#include "tools/sag_form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "kit/calculator_kit.h"
#include "kit/form_host.h"
#include "tools/sag.h"
#include "tools/sag_drawing.h"

namespace kelvaro::tools {
namespace {

// The wire sag form: the drawing on the left, the four inputs, the result and
// the decimal places on the right; flow A over sag::cal.
class SagForm : public Form {
 public:
  explicit SagForm(FormHost& host) : Form(host, {qstring(sag::kFormName), qstring(sag::kCaption), QSize(680, 470)}) {
    addTitle(qstring(sag::kTitle), QRect(190, 12, 300, 40));

    QGroupBox* drawing = addFrame(QStringLiteral("Frame1"), qstring(sag::kDrawingFrame), QRect(20, 64, 340, 236));
    addPicture(QStringLiteral("Image1"), sagDrawing, QRect(10, 24, 320, 200), drawing);

    int y = 70;
    for (const sag::Input& in : sag::kInputs) {
      addLabel(qstring(in.label), qstring(in.caption), QRect(376, y, 150, 26));
      addText(qstring(in.field), qstring(in.designed), QRect(530, y, 90, 26));
      addLabel(arrayName(QStringLiteral("Label5"), in.unitIndex), qstring(in.unit), QRect(626, y, 40, 26));
      declareRow({.caption = std::string(in.label),
                  .fields = {std::string(in.field)},
                  .unit = arrayName(QStringLiteral("Label5"), in.unitIndex).toStdString()});
      y += 36;
    }

    addClearButton(*this, QStringLiteral("Command1"), qstring(sag::kClearCaption), QRect(386, y + 4, 120, 36),
                   [this] { emptyAll(); });
    addCalculateButton(*this, QStringLiteral("Command2"), QRect(520, y + 4, 120, 36),
                       [this] { calculate(places_->selected(), true); });
    y += 52;

    addLabel(QStringLiteral("Label4"), qstring(sag::kResultHeading), QRect(386, y, 120, 26));
    QLineEdit* result = addText(qstring(sag::kResultField), qstring(sag::kResultDesigned), QRect(470, y, 150, 26));
    result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addLabel(arrayName(QStringLiteral("Label5"), sag::kResultUnitIndex), qstring(sag::kResultUnit),
             QRect(626, y, 40, 26));
    declareRow({.caption = "Label4",
                .fields = {std::string(sag::kResultField)},
                .unit = arrayName(QStringLiteral("Label5"), sag::kResultUnitIndex).toStdString(),
                .role = Role::Result});

    y = 312;
    // The caption and each option stop short of the next option: a
    // translated text that grows keeps a gap before what follows.
    addLabel(QStringLiteral("Label10"), qstring(sag::kPlacesCaption), QRect(20, y, 160, 26));
    std::vector<PlacesOption> options;
    int x = 190;
    for (int places : sag::kPlaces) {
      options.push_back({QStringLiteral("Option%1").arg(options.size() + 1), places, QRect(x, y, 105, 26)});
      x += 120;
    }
    places_ = std::make_unique<PlacesGroup>(*this, options, Places{sag::kStartPlaces});
    declareOptions({.caption = "Label10", .options = {"Option1", "Option2", "Option3"}});
    places_->onClick([this](Places places) { calculate(places, false); });

    QGroupBox* note = addFrame(QStringLiteral("Frame2"), qstring(sag::kNoteFrame), QRect(20, 352, 400, 96));
    addNotes(QStringLiteral("Label7"), qstring(sag::kNote), QRect(12, 26, 376, 56), note);

    // Back needs no emptying of its own: the closed form is discarded whole.
    addBackButton(*this, QStringLiteral("Command6"), kBackToMain, QRect(440, 352, 220, 40));
    addExitButton(*this, QStringLiteral("Command7"), QRect(440, 404, 220, 40));
  }

  void load() override { emptyAll(); }

 private:
  void emptyAll() {
    for (std::string_view name : sag::kEmptied) setText(qstring(name), QString());
  }

  // Flow A: the calculate button (announced) and each option click (silent).
  void calculate(Places places, bool announced) {
    double v[sag::kInputs.size()];
    for (std::size_t i = 0; i < sag::kInputs.size(); ++i) v[i] = readNumber(qstring(sag::kInputs[i].field));
    applyEffects(*this, sag::respond(v[0], v[1], v[2], v[3], places, announced));
  }

  std::unique_ptr<PlacesGroup> places_;
};

}  // namespace

std::unique_ptr<Form> makeSagForm(FormHost& host) { return std::make_unique<SagForm>(host); }

}  // namespace kelvaro::tools
