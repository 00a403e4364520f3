#include "kit/calculator_kit.h"

#include <QPushButton>
#include <QRadioButton>

#include "kit/artwork.h"
#include "kit/language.h"
#include "kit/form_host.h"
#include "base/texts.h"

namespace kelvaro {

QString placesCaption(Places places) {
  // The captions are the designed ones, "保留1位小数" … (family/family.h).
  return translated(places ? QStringLiteral("保留%1位小数").arg(*places) : QStringLiteral("保留N位小数"));
}

PlacesGroup::PlacesGroup(Form& form, const std::vector<PlacesOption>& options, Places selected, QWidget* parent) {
  for (const auto& option : options) {
    QRadioButton* button = form.addOption(option.name, placesCaption(option.places), option.geometry, parent);
    button->setChecked(option.places == selected);
    buttons_.push_back(button);
    places_.push_back(option.places);
  }
}

Places PlacesGroup::selected() const {
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i]->isChecked()) return places_[i];
  return places_.empty() ? Places{} : places_.front();
}

void PlacesGroup::onClick(const std::function<void(Places)>& handler) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    Places places = places_[i];
    QObject::connect(buttons_[i], &QRadioButton::clicked, buttons_[i], [handler, places] { handler(places); });
  }
}

QPushButton* addCalculateButton(Form& form, const QString& name, QRect geometry, std::function<void()> handler,
                                QWidget* parent) {
  QPushButton* button = form.addButton(name, KV_TR("Kelvaro", "计算结果"), geometry, parent);
  QObject::connect(button, &QPushButton::clicked, button, std::move(handler));
  if (parent)
    form.setFrameButton(parent, button);
  else
    form.setDefaultButton(button);
  return button;
}

QPushButton* addClearButton(Form& form, const QString& name, const QString& caption, QRect geometry,
                            std::function<void()> handler, QWidget* parent) {
  QPushButton* button = form.addButton(name, caption, geometry, parent);
  QObject::connect(button, &QPushButton::clicked, button, std::move(handler));
  return button;
}

namespace {

// The back and exit buttons look alike on every form: "宋体" 14.25 pt bold,
// a face of their own and a small picture before the caption.
QPushButton* addPictureButton(Form& form, const QString& name, const QString& caption, QRect geometry, QWidget* parent,
                              const QIcon& picture, const QColor& face) {
  QPushButton* button = form.addButton(name, caption, geometry, parent);
  button->setFont(formFont(QStringLiteral("宋体"), 14.25, true));
  button->setIcon(picture);
  Form::setFaceColor(button, face);
  form.showPointer(button);
  return button;
}

}  // namespace

namespace {

// Keys and their names in the interface language, as a tooltip shows them:
// named once, for every form.
struct NamedKeys {
  QList<QKeySequence> keys;
  QString names;
  explicit NamedKeys(QList<QKeySequence> k) : keys(std::move(k)) {
    QStringList list;
    for (const QKeySequence& key : keys) list << key.toString(QKeySequence::NativeText);
    names = list.join(QStringLiteral(", "));
  }
};

}  // namespace

void backOnKeys(Form& form, QWidget* back, EscGoesBack esc) {
  static const NamedKeys withEsc({QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Back)});
  static const NamedKeys withoutEsc({QKeySequence(QKeySequence::Back)});
  const NamedKeys& keys = esc == EscGoesBack::Yes ? withEsc : withoutEsc;
  form.pressedBy(back, keys.keys, keys.names);
}

void exitOnKeys(Form& form, QWidget* exit, bool stop) {
  if (!stop) exit->setFocusPolicy(Qt::ClickFocus);
  // Ctrl+Q, as the desktops quit a program (Qt names no quit key on Windows).
  static const NamedKeys quit({QKeySequence(Qt::CTRL | Qt::Key_Q)});
  form.pressedBy(exit, quit.keys, quit.names);
}

QPushButton* addBackButton(Form& form, const QString& name, const QString& caption, QRect geometry, QWidget* parent,
                           EscGoesBack esc) {
  QPushButton* button =
      addPictureButton(form, name, caption, geometry, parent, artwork::backPicture(), QColor(128, 255, 255));
  Form* f = &form;
  QObject::connect(button, &QPushButton::clicked, button, [f] { f->host().back(*f); });
  backOnKeys(form, button, esc);
  return button;
}

QPushButton* addExitButton(Form& form, const QString& name, QRect geometry, QWidget* parent, bool tabStop) {
  QPushButton* button =
      addPictureButton(form, name, kExitCaption, geometry, parent, artwork::exitPicture(), QColor(255, 192, 128));
  Form* f = &form;
  QObject::connect(button, &QPushButton::clicked, button, [f] { f->host().end(); });
  exitOnKeys(form, button, tabStop);
  return button;
}

// The text of an effect as the form shows it: a designed text with values
// put in is translated before the values go in.
QString shownText(const Effect& e) {
  if (e.pattern.empty()) return qstring(e.text);
  QString text = translated(e.pattern);
  // A value is a number, or a designed text standing in for one.
  for (const std::string& value : e.values) text = text.arg(translated(value));
  return text;
}

void applyEffects(Form& form, const Effects& effects, const Form::Calculation& calculation) {
  std::vector<std::string> messages;
  std::vector<QString> written;
  std::vector<std::pair<QString, double>> computed;
  for (const Effect& e : effects) {
    switch (e.kind) {
      case Effect::Kind::Message:
        messages.push_back(translated(shownText(e)).toStdString());  // as the box shows it
        form.host().message(shownText(e));
        break;
      case Effect::Kind::Write:
        written.push_back(qstring(e.control));
        if (e.value) computed.emplace_back(qstring(e.control), *e.value);
        form.setText(qstring(e.control), shownText(e));
        break;
      case Effect::Kind::Show:
        written.push_back(qstring(e.control));
        form.setText(qstring(e.control), shownText(e));
        // A name the form lacks has been reported by setText already.
        if (QWidget* control = form.control(qstring(e.control))) control->show();
        break;
    }
  }
  form.markUnread();
  form.calculated();
  // The record of what the calculation left on the form, once it is all there.
  form.recordCalculation(calculation, std::move(messages), written, computed);
}

}  // namespace kelvaro
