#pragma once
// The program's widget style: Fusion, with the pieces every form paints over
// and over (captions, field and frame outlines, button faces, option
// circles) drawn once and kept as pictures. A form is built afresh at every
// open, so without this each open would lay out and rasterise the same few
// hundred texts and outlines again.

#include <QProxyStyle>

class QImage;

namespace kelvaro {

// Qt's raster engine splits any fill of more than about a hundred rows that
// is clipped to more than a rectangle (a window under its controls, a frame
// around them) over its thread pool and waits for the parts, which costs
// more than the filling itself. These fill and lay in bands short enough to
// be done at once.
void fillInBands(QPainter* painter, const QRect& rect, const QColor& colour);
void drawInBands(QPainter* painter, QPoint topLeft, const QImage& image);

class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle();

  // Off: everything is drawn directly by Fusion, as a check of what the kept
  // pictures must look like.
  static void setKeepPictures(bool keep);
  // How many texts and how many other pictures are kept now.
  static int keptTexts();
  static int keptPictures();

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole textRole) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;

 private:

  mutable QIcon left_, right_;
};

}  // namespace kelvaro
