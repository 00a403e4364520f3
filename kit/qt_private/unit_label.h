#pragma once
// A unit with small raised digits: "m" and "3" make m³, " w/(m .K)" and "2"
// make w/(m².K). The base text is this label and each digit a label of its
// own, as the design names them. The digits are placed from the metrics of
// the fonts shown: each right after the character it follows, its top level
// with the top of the base text's capitals, with room made for it in the
// base text (a blank the design left for the digit becomes that room). They
// follow the base label when it moves or its font changes. Each digit stays
// a label of its own rather than drawn by this one: the design names it, the
// driver reads it and the copy finds it by its place. Where QLabel draws
// both: kit/qt_private/qt_internals.h.

#include <QLabel>
#include <QPointer>

#include <optional>
#include <vector>

namespace kelvaro {

class UnitLabel : public QLabel {
  Q_OBJECT

 public:
  UnitLabel(const QString& base, QWidget* parent);

  // The size of a raised digit beside the base text.
  static constexpr double kRaisedScale = 0.7;

  // `digit` (a sibling label) follows the first `after` characters of the
  // base text.
  void raise(QLabel* digit, int after);

  // Where the base text starts and where each digit's room starts, in the
  // label's coordinates, and the base text's baseline.
  struct Placement {
    qreal start;
    qreal baseline;
    std::vector<qreal> digitsAt;
    qreal end;
  };
  Placement placement() const;
  std::vector<QLabel*> digits() const;
  // Where `digit` stands in the base text: the number of characters before
  // it, or -1 when it is none of this label's digits.
  qsizetype digitAt(const QWidget* digit) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Raised {
    QPointer<QLabel> digit;
    int after;
  };
  // What the placement reads from the fonts, measured again only when the
  // font, the base text or a digit's text has changed: text metrics are the
  // dear part, and a label is placed at every move, resize and polish.
  struct Measures {
    QFont font;
    QString text;
    std::vector<QString> digitTexts;
    std::vector<QString> pieces;  // the base text between the digits' rooms
    std::vector<qreal> advances;  // each piece's width
    std::vector<qreal> rooms;     // each digit's room
    std::vector<int> digitWidths, digitHeights;
    qreal width = 0, ascent = 0, descent = 0, height = 0;
    qreal digitBaselineRaise = 0, smallAscent = 0;
    QFont small;
  };
  const Measures& measures() const;
  // Where the base text is cut for each digit (`at`), and where it goes on
  // after the digit's room (`next`); the pieces between.
  struct Cut {
    qsizetype at, next;
  };
  std::vector<Cut> cuts() const;
  std::vector<QString> pieces() const;
  void placeDigits();

  std::vector<Raised> raised_;
  mutable std::optional<Measures> measures_;
};

}  // namespace kelvaro
