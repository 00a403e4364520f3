#pragma once
// What the calculator forms share: the decimal-places option group, the
// standard calculate, clear, back and exit buttons, and showing the outcome
// of the two calculation flows in the form's fields.

#include <QRect>
#include <QString>

#include <functional>
#include <vector>

#include "shell/flows.h"
#include "shell/form.h"

class QLineEdit;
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
  PlacesGroup(Form& form, const std::vector<PlacesOption>& options, Places selected,
              QWidget* parent = nullptr);

  Places selected() const;
  // Each option's Click: the handler receives that option's places.
  void onClick(const std::function<void(Places)>& handler);
  const std::vector<QRadioButton*>& buttons() const { return buttons_; }

 private:
  std::vector<QRadioButton*> buttons_;
  std::vector<Places> places_;
};

// The standard buttons. Calculate is the form's default button.
QPushButton* addCalculateButton(Form& form, const QString& name, QRect geometry,
                                std::function<void()> handler, QWidget* parent = nullptr);
QPushButton* addClearButton(Form& form, const QString& name, const QString& caption, QRect geometry,
                            std::function<void()> handler, QWidget* parent = nullptr);
// Back and exit carry their pictures and the custom pointer. Back returns to
// the menu the navigation names for the form.
QPushButton* addBackButton(Form& form, const QString& name, const QString& caption, QRect geometry,
                           QWidget* parent = nullptr);
QPushButton* addExitButton(Form& form, const QString& name, QRect geometry, QWidget* parent = nullptr);

inline const QString kExitCaption = QStringLiteral(" 结束并退出  E X I T");
inline const QString kBackToMain = QStringLiteral("返回主界面 BACK UP");
inline const QString kBackToVolumes = QStringLiteral("体积计算界面 BACK UP");
inline const QString kBackToWeights = QStringLiteral("重量计算界面 BACK UP");

// Shows the message a notice calls for: the form's own for a rejected input,
// the program's out-of-range message when there is no finite result.
void announce(Form& form, Notice notice, const QString& formMessage);

// Flow A and flow B, shown: message first (if any), then the fields.
void showFlowA(Form& form, const FlowAResult& result, QLineEdit* resultField, const QString& formMessage);
void showFlowB(Form& form, const FlowBResult& result, QLineEdit* onePiece, QLineEdit* total,
               const QString& formMessage);

// The texts of the named input fields, for the core's readings.
std::vector<std::string> fieldTexts(const Form& form, const std::vector<QString>& names);

}  // namespace kelvaro
