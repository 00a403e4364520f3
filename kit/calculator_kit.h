#pragma once
// What the calculator forms share: the decimal-places option group, the
// standard calculate, clear, back and exit buttons, and applying what a
// calculation found to the form.

#include <QRect>
#include <QString>

#include <functional>
#include <vector>

#include "base/effects.h"
#include "kit/form.h"
#include "base/numbers.h"
#include "base/texts.h"

class QPushButton;
class QRadioButton;

namespace kelvaro {

// One option of a decimal-places group: "保留2位小数" stands for two places,
// "保留N位小数" for the result text itself.
struct PlacesOption {
  QString name;  // Option1, ...
  Places places;
  QRect geometry;
};

QString placesCaption(Places places);

// A group of mutually exclusive decimal-places options on a form.
class PlacesGroup {
 public:
  // Makes the options (captions from their places) with `selected` checked.
  PlacesGroup(Form& form, const std::vector<PlacesOption>& options, Places selected, QWidget* parent = nullptr);

  Places selected() const;
  // Each option's Click: the handler receives that option's places.
  void onClick(const std::function<void(Places)>& handler);
  const std::vector<QRadioButton*>& buttons() const { return buttons_; }

 private:
  std::vector<QRadioButton*> buttons_;
  std::vector<Places> places_;
};

// The standard buttons. Calculate is the form's default button; made in a
// frame, it is that frame's own (Form::setFrameButton).
QPushButton* addCalculateButton(Form& form, const QString& name, QRect geometry, std::function<void()> handler,
                                QWidget* parent = nullptr);
QPushButton* addClearButton(Form& form, const QString& name, const QString& caption, QRect geometry,
                            std::function<void()> handler, QWidget* parent = nullptr);
// Back and exit carry their pictures and the custom pointer. Back returns to
// the menu the navigation names for the form; Esc presses it (but where the
// form's own keys take Esc: the pocket calculator's AC), and so does the
// desktop's Back key (Alt+Left). Exit ends the program when clicked, or by
// its own key (Ctrl+Q); on a calculator Tab does not stop at it, so that no
// miscounted Tab and Enter ends the program with the inputs typed.
enum class EscGoesBack { Yes, No };
QPushButton* addBackButton(Form& form, const QString& name, const QString& caption, QRect geometry,
                           QWidget* parent = nullptr, EscGoesBack esc = EscGoesBack::Yes);
// `tabStop`: the exit stays a stop of Tab (a menu, where nothing typed is lost).
QPushButton* addExitButton(Form& form, const QString& name, QRect geometry, QWidget* parent = nullptr,
                           bool tabStop = false);

// The keys of a form's back control (Esc where `esc`, and Alt+Left) and of
// its exit control (Ctrl+Q), named in the control's tooltip; `stop` keeps an
// exit control a stop of Tab (the menus, where nothing typed is lost).
void backOnKeys(Form& form, QWidget* back, EscGoesBack esc = EscGoesBack::Yes);
void exitOnKeys(Form& form, QWidget* exit, bool stop);

inline const QString kExitCaption = KV_TR("Kelvaro", " 结束并退出  E X I T");
inline const QString kBackToMain = KV_TR("Kelvaro", "返回主界面 BACK UP");
inline const QString kBackToVolumes = KV_TR("Kelvaro", "体积计算界面 BACK UP");
inline const QString kBackToWeights = KV_TR("Kelvaro", "重量计算界面 BACK UP");

// Carries out what a calculation found, in the list's order: message boxes
// through the shell, texts into the named controls; then marks what the
// lenient reading left unread in the fields the calculation read, and lets
// go of the selection the form opened with (Form::calculated), and records
// the calculation (Form::recordCalculation): `calculation` says which one
// ran on a form with several.
void applyEffects(Form& form, const Effects& effects, const Form::Calculation& calculation = {});

}  // namespace kelvaro
