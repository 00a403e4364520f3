#pragma once
// The base of every window of the program: a fixed-size top-level window
// whose controls are named as the design names them (objectName "Text1",
// arrays as "Label5(3)"), with the few events the forms use (a clicked
// label's signals, MouseMove over the background, a timer) and Enter
// pressing the form's default button.

#include <QColor>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/qt_private/unit_label.h"
#include "kit/artwork.h"
#include "kit/notes_label.h"
#include "base/calculation_record.h"
#include "base/rows.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kelvaro {

class ClickableLabel;
class Field;
class PictureLabel;
class FormHost;
struct ShownUnit;

// A text of the core (UTF-8) as Qt shows it.
inline QString qstring(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// "Label5" and 3 make "Label5(3)", the name of an element of a control array.
QString arrayName(const QString& array, int index);

// The property that marks a raised digit set into a unit's text
// (Form::addRaised).
inline constexpr const char* kRaisedProperty = "kelvaroRaised";

// The clipboard format of the copied calculation as a workbook
// (base/copied_workbook.h): LibreOffice's name for Excel 97's "Biff8".
inline constexpr const char* kWorkbookMimeType = "application/x-openoffice-biff-8;windows_formatname=\"Biff8\"";

// A font as the forms name it ("宋体", 14.25 pt, bold); the Windows family
// names are mapped to installed CJK fonts when the program starts.
QFont formFont(const QString& family, double points, bool bold = false);

class Form : public QWidget {
  Q_OBJECT

 public:
  struct Window {
    QString name;     // the form name, e.g. "管子膨胀量计算"
    QString caption;  // the window title
    QSize size;       // the client size in pixels
    QColor background = QColor(240, 240, 240);
    bool resizable = false;  // only the orifice form
  };

  Form(FormHost& host, const Window& window);
  ~Form() override;

  const QString& formName() const { return name_; }
  FormHost& host() const { return host_; }
  bool isResizable() const { return resizable_; }

  // The form's Load step, run by the shell after the form is built and
  // before it is shown.
  virtual void load() {}

  // Named controls in the order they were made. The form's own code names
  // its controls: a name the form lacks, or a control of another kind than
  // asked for, is a programming error (nullptr when the program goes on).
  // `findControl` is for names that come from outside (the scenario driver):
  // nullptr, and nothing reported.
  const std::vector<QWidget*>& controls() const { return controls_; }
  QWidget* control(const QString& name) const;
  QWidget* findControl(const QString& name) const;
  template <class T>
  T* get(const QString& name) const {
    QWidget* found = control(name);
    T* typed = qobject_cast<T*>(found);
    if (found && !typed) wrongKind(name, T::staticMetaObject.className());
    return typed;
  }

  // Making controls. `parent` is a frame of the form, or the form itself.
  // Their designed texts and captions (and the window's caption) are shown
  // in the interface language; a text box's text is shown as it is.
  QLabel* addLabel(const QString& name, const QString& text, QRect geometry, QWidget* parent = nullptr);
  // A label the user clicks (kit/clickable_label.h): a menu entry, a back
  // or exit label; laid out as addLabel lays out a label.
  ClickableLabel* addClickable(const QString& name, const QString& caption, QRect geometry, QWidget* parent = nullptr);
  QLineEdit* addText(const QString& name, const QString& text, QRect geometry, QWidget* parent = nullptr);
  QPushButton* addButton(const QString& name, const QString& caption, QRect geometry, QWidget* parent = nullptr);
  QRadioButton* addOption(const QString& name, const QString& caption, QRect geometry, QWidget* parent = nullptr);
  QComboBox* addCombo(const QString& name, const QString& text, QRect geometry, QWidget* parent = nullptr);
  QGroupBox* addFrame(const QString& name, const QString& caption, QRect geometry, QWidget* parent = nullptr);
  // A unit with small raised digits (kit/qt_private/unit_label.h): the base label,
  // then each digit, which follows the first `after` characters of the base.
  UnitLabel* addUnit(const QString& name, const QString& base, QRect geometry, QWidget* parent = nullptr);
  QLabel* addRaised(const QString& name, const QString& digit, UnitLabel* base, int after);
  // The title of a calculator form: Label1 unless named otherwise, centred,
  // "华文新魏" 21.75 pt bold.
  QLabel* addTitle(const QString& text, QRect geometry, const QColor& color = QColor(0, 0, 255),
                   const QString& name = QStringLiteral("Label1"));
  // A label of notes (kit/notes_label.h): wrapped at its width as Chinese
  // text wraps, its text exactly as designed.
  NotesLabel* addNotes(const QString& name, const QString& text, QRect geometry, QWidget* parent = nullptr);
  // A picture as large as its control, drawn at the ratio it is shown at.
  PictureLabel* addPicture(const QString& name, artwork::Picture picture, QRect geometry, QWidget* parent = nullptr);
  // Any other widget (calendar, date picker), named and placed.
  void addControl(QWidget* widget, const QString& name, QRect geometry, QWidget* parent = nullptr);

  // The form's rows (base/rows.h), each declared once, in the order a
  // reader takes them: every text box, list and date picker of the form
  // stands in exactly one. The caption label is the buddy of the row's
  // first field.
  void declareRow(Row row);
  const std::vector<Row>& rows() const { return rows_; }
  // A group of options (the decimal places), whose choice the calculation
  // record and the copy keep; and a label the calculation writes beside its
  // results (a fitted formula), which they keep while it is shown.
  void declareOptions(OptionRow options);
  void declareNote(const std::string& label);

  // Which of a form's calculations ran, on a form with several: the frame
  // its rows stand in (a frame without results, such as a table of data,
  // goes with every calculation of the form), and what it was asked
  // besides its fields, each as a caption and the choice as shown (the
  // direction of a shift). The default is the one calculation of the form.
  // `tables` names the rows of the built-in tables it took its data from.
  struct Calculation {
    QString frame{};
    std::vector<std::pair<QString, QString>> choices{};
    std::vector<TableUse> tables{};
  };
  // A calculation has written its results (applyEffects): the form keeps
  // its record, the rows as they stand now, until the next one. `messages`
  // are the messages it showed, `written` the controls it wrote; a message
  // that left every result of the calculation unwritten stopped it.
  // `computed` holds the numbers it wrote, by control, before formatting.
  void recordCalculation(const Calculation& calculation, std::vector<std::string> messages,
                         const std::vector<QString>& written,
                         const std::vector<std::pair<QString, double>>& computed = {});
  // The record of the last calculation since the form opened.
  const std::optional<CalculationRecord>& lastCalculation() const { return record_; }

  // The texts of text boxes, editable lists, labels and buttons (and a
  // frame's caption), by control name; other controls have none. Writing to
  // a control without a text is a programming error. A label's or
  // button's text is written in the interface language, a box's as it is.
  QString text(const QString& name) const;
  void setText(const QString& name, const QString& text);
  void emptyFields(std::initializer_list<const char*> names);

  // The lenient reading of a text box or of the text of an editable list.
  // The field is remembered as read: once the calculation's effects are
  // applied, what the reading left unread in it is marked (markUnread).
  // `numberText` hands the text to a core that reads it itself.
  double readNumber(const QString& name) const;
  std::string numberText(const QString& name) const;
  // Marks, in each field read since the last call, the part of its text
  // that the reading left unread, and clears the mark of fields read whole.
  void markUnread();

  // The entries of a list are shown in the interface language and keep
  // their designed text, which the calculations know them by.
  static void addEntry(QComboBox* list, const QString& entry);
  // A list showing its prompt, no entry chosen.
  static void showPrompt(QComboBox* list, const QString& prompt);
  // The designed text of the entry a list shows, or its text as typed.
  QString chosenEntry(const QString& name) const;

  // Events: a clicked label and a picture signal their own clicks and
  // hovers; the form tells a MouseMove over its background.
  void onBackgroundHover(std::function<void()> handler);
  // A timer of the form: a QTimer child named `name`, which runs `handler`
  // (started only where the shell runs timers).
  void addTimer(const QString& name, int milliseconds, std::function<void()> handler);

  // `keys` press `control` wherever on the form no control takes them (the
  // back and exit controls' keys); the control's tooltip, `names`, names them.
  void pressedBy(QWidget* control, const QList<QKeySequence>& keys, const QString& names);

  // The default button: Enter anywhere but on another push button presses
  // it, outside a frame with a calculate button of its own.
  void setDefaultButton(QPushButton* button) { defaultButton_ = button; }
  QPushButton* defaultButton() const { return defaultButton_; }
  // The calculate button of `frame`, a frame that holds a calculation of
  // its own (the orifice's two, the flow form's four converters): Enter in
  // the frame presses it, and never another frame's calculation.
  void setFrameButton(QWidget* frame, QPushButton* button);
  // What Enter does while `focus` has the keyboard focus.
  void pressEnter(QWidget* focus);

  // The last calculation onto the clipboard, as plain text with tabs, as an
  // HTML table (base/copied_calculation.h) and, but on Windows, as a
  // workbook (base/copied_workbook.h): its record, and a line saying so
  // when the inputs have been changed since; before any calculation, the
  // inputs alone, marked as not calculated. What Ctrl+Shift+C copies
  // wherever the focus is, Ctrl+C when no text is selected, and the menu
  // entry "复制计算内容". A form without fields (the menus) copies nothing
  // and leaves the clipboard as it was.
  void copyCalculation();
  static QKeySequence copyCalculationKey();

  // A calculation has run: the text the program selected in the first
  // field when the form opened, so that typing replaces it, is no longer
  // selected (the cursor stays), and Ctrl+C copies the calculation. A
  // selection the user made stays. Run where a calculation's effects are
  // applied.
  void calculated();

  // The keyboard. Run by the shell once the form is loaded, before it is
  // shown: every control gets its accessible name, and Tab takes the input
  // rows as declared, then the options, then the rest (buttons, entries,
  // results) in the order they were made; the first input takes the focus,
  // and takes it again when the control that had it is hidden.
  void arrangeKeyboard();
  // What a click on `control` (a button or a clicked label) does, for the
  // keys that press it.
  static void activate(QWidget* control);

  // The background under the controls: a colour, and optionally a picture
  // as large as the form.
  void setBackgroundPicture(artwork::Picture picture);
  const artwork::Picture& backgroundPicture() const { return background_; }

  // The custom pointer over menu entries, back and exit controls.
  void showPointer(QWidget* control);

  static void setTextColor(QWidget* control, const QColor& color);
  static QColor textColor(const QWidget* control);
  static void setFaceColor(QWidget* control, const QColor& color);
  static void setBold(QWidget* control, bool bold);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* host(QWidget* parent);  // the frame given, or the form
  void wrongKind(const QString& name, const char* kind) const;
  // The button Enter presses while `focus` has the keyboard focus (a
  // focused push button presses itself); nullptr when none.
  QPushButton* enterButton(QWidget* focus) const;
  void adopt(QWidget* widget, const QString& name, QRect geometry, QWidget* parent);
  void drawPointers();
  void orderTabChain();
  // The controls Tab stops at, shown or not, in the order it takes them.
  std::vector<QWidget*> keyboardOrder() const;
  void focusFirstStop();
  // The text part of a text box, an editable list or a date picker.
  static QLineEdit* editorOf(QObject* field);
  void nameControls();
  // A unit label's text with its raised digits, as the copy writes it.
  static ShownUnit shownUnit(const QLabel* unit);
  void tellBuddies();
  // A declared row's controls, found once.
  struct RowControls {
    QLabel* caption = nullptr;
    std::vector<QWidget*> fields;
    QLabel* unit = nullptr;
    Role role = Role::Input;
    QGroupBox* frame = nullptr;
    QString title;  // the caption, where no label draws it
  };
  struct OptionControls {
    QLabel* caption = nullptr;
    std::vector<QRadioButton*> options;
    QGroupBox* frame = nullptr;
  };
  struct NoteControl {
    QLabel* label = nullptr;
    QGroupBox* frame = nullptr;
  };
  // The frame `control` was made in; nullptr for one made on the form.
  QGroupBox* frameOf(const QWidget* control) const;
  // The form's rows as they stand now, those of `calculation`'s part, with
  // or without the results; the notes among them that `written` names.
  CalculationRecord snapshot(const Calculation& calculation, bool results, const std::vector<QString>& written = {},
                             const std::vector<std::pair<QString, double>>& computed = {}) const;

  FormHost& host_;
  QString name_;
  artwork::Picture background_;
  std::vector<QWidget*> controls_;
  std::vector<QWidget*> pointerControls_;  // the controls that show the custom pointer
  std::vector<Row> rows_;
  std::vector<std::pair<QWidget*, QList<QKeySequence>>> controlKeys_;
  std::vector<RowControls> rowControls_;  // rows_, control by control
  std::vector<OptionControls> optionControls_;
  std::vector<NoteControl> notes_;
  std::optional<CalculationRecord> record_;  // the last calculation
  Calculation recorded_;                     // which one it was
  mutable std::vector<QString> read_;        // fields read as numbers, for markUnread
  std::vector<QString> lastRead_;            // those the last calculation read, for its record
  std::function<void()> backgroundHover_;
  QPushButton* defaultButton_ = nullptr;
  std::vector<std::pair<QWidget*, QPushButton*>> frameButtons_;  // frame, its calculate button
  bool arranged_ = false;                                        // the keyboard has been arranged once
  QMetaObject::Connection focusWatch_;                           // the focus leaving a control that is hidden
  // The first field, its text selected by the program (Field::offerText).
  QPointer<Field> preselected_;
  bool resizable_ = false;
  QPoint offset_;  // how far a resizable form's controls stand from their designed places
};

}  // namespace kelvaro
