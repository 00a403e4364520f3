#pragma once
// A label of notes. Its designed text uses runs of blanks to push text onto
// the next line of a label of one fixed width and face; shown in other faces
// those runs break lines in the wrong places ("，" at the start of a line, a
// word cut in two). A notes label shows each run as the one blank or line
// break it stands for and wraps at its own width by Qt's line breaking,
// which keeps the rules of Chinese punctuation; a note too long for one line
// ends its lines where a run ended a designed line within the room (or by
// the mark beside it), since Qt breaks Chinese inside words too. Its text()
// stays exactly as designed.

#include <QLabel>
#include <QPointer>
#include <QTextLayout>

#include <memory>
#include <optional>

namespace kelvaro {

// The text of a notes label as it is laid out:
// - a run of two or more blanks before a numbered note ("2、") breaks the
//   line, and the designed line breaks stay;
// - a run between two Chinese characters or marks was the end of a designed
//   line inside a sentence and stands for nothing (Chinese sets no blank
//   there: "然     后" reads "然后");
// - any other run stands for one blank, and runs at either end go;
// - a Latin word ("VENT-PIPE", "40000CDWT-1/2") and a short quotation
//   (a name such as “1100TUE-9排气管”) are never broken: word joiners
//   (U+2060) are put where Qt would otherwise allow a break inside.
QString notesAsShown(const QString& designed);

class NotesLabel : public QLabel {
  Q_OBJECT

 public:
  NotesLabel(const QString& designed, QWidget* parent);

  // The shown text laid out at `width` in the label's font: line after line
  // from the top, leading included, the first line starting `leadIn` pixels
  // to the right, the later lines of a numbered note under the text after
  // its number. Returns the height of the lines.
  qreal layOut(QTextLayout& layout, qreal width) const;

  // The label's text continues the last line of another notes label (the
  // about form's one sentence over two labels): its first line starts where
  // that text ends, the label is placed on that line.
  void continueAfter(const NotesLabel& previous);
  // The label whose text this one continues, if any.
  const NotesLabel* continued() const { return continued_; }
  qreal leadIn() const { return leadIn_; }
  // How far the later lines of the label's first note stand in.
  qreal hang() const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  qreal hangOf(const QString& shown, qsizetype paragraph) const;
  // The label laid out at `width`, kept until the text, the font, the width
  // or where the lines start change: the label is laid out for its height
  // when the form places it and again at every paint, and the laying out
  // (the line breaking and shaping of every character) is the dear part.
  struct Laid {
    QString text;
    QFont font;
    qreal width, leadIn, hang;
    Qt::Alignment alignment;
    qreal height;
    std::unique_ptr<QTextLayout> layout;
  };
  const Laid& laidOut(qreal width) const;
  mutable std::optional<Laid> laid_;

  qreal leadIn_ = 0;
  qreal hang_ = -1;
  QPointer<const NotesLabel> continued_;  // none of its own: the hang of the label's own number
};

}  // namespace kelvaro
