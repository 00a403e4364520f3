#pragma once
// A unit with small raised digits: "m" and "3" make m³, " w/(m .K)" and "2"
// make w/(m².K). The base text is this label and each digit a label of its
// own, as the design names them. The digits are placed from the metrics of
// the fonts shown: each right after the character it follows, its top level
// with the top of the base text's capitals, with room made for it in the
// base text (a blank the design left for the digit becomes that room). They
// follow the base label when it moves or its font changes.

#include <QLabel>
#include <QPointer>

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

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Raised {
    QPointer<QLabel> digit;
    int after;
  };
  // The base text in pieces, between the digits' rooms.
  std::vector<QString> pieces() const;
  qreal room(const Raised& r) const;
  void placeDigits();

  std::vector<Raised> raised_;
};

}  // namespace kelvaro
