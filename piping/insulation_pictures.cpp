/*
 * Paints the two explanatory pictures of the insulation forms: the pipe's heat balance with its
 * symbols, and a section through the tank wall with notes and formulas. The drawing helpers return
 * the width they used, and callers add it to x to place the next part. drawText translates its
 * text first, while drawRun draws symbols as given. The two public functions go through
 * artwork::cached, handing it a lambda that does the painting.
 */
#include "piping/insulation_pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "kit/artwork.h"
#include "kit/form.h"
#include "kit/language.h"
#include "base/texts.h"

namespace kelvaro::piping::pictures {
namespace {

const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kAccent(0, 0, 160);

// A piece of a formula: its text and an optional subscript ("D" and "is").
struct Piece {
  QString text;
  // Empty for operators and plain numbers; it then takes no width and is not drawn.
  QString sub;
};
using Run = std::vector<Piece>;

// Scales the size in points: 14 becomes 9.8. The font must be sized in points, as pointSizeF()
// returns -1 for one sized in pixels.
QFont subFont(const QFont& font) {
  QFont f = font;
  f.setPointSizeF(font.pointSizeF() * 0.7);
  return f;
}

// Has to add up the same advances as drawRun, because drawFraction centres its runs by this width.
double runWidth(const QFont& font, const Run& run) {
  const QFontMetricsF main(font), small(subFont(font));
  double w = 0;
  for (const Piece& piece : run) w += main.horizontalAdvance(piece.text) + small.horizontalAdvance(piece.sub);
  return w;
}

// Draws `run` with its left end at x on `baseline`; gives the width drawn.
double drawRun(QPainter& p, const QFont& font, const Run& run, double x, double baseline) {
  const QFontMetricsF main(font);
  const QFont small = subFont(font);
  const QFontMetricsF smallMetrics(small);
  const double start = x;
  for (const Piece& piece : run) {
    p.setFont(font);
    p.drawText(QPointF(x, baseline), piece.text);
    x += main.horizontalAdvance(piece.text);
    if (!piece.sub.isEmpty()) {
      p.setFont(small);
      // y grows downwards, so adding to the baseline lowers the subscript.
      p.drawText(QPointF(x, baseline + main.descent() * 0.9), piece.sub);
      x += smallMetrics.horizontalAdvance(piece.sub);
    }
  }
  // Puts the main font back, as the last piece may have left the subscript font set.
  p.setFont(font);
  return x - start;
}

// A built-up fraction centred on the line of `baseline`; gives its width.
double drawFraction(QPainter& p, const QFont& font, const Run& top, const Run& bottom, double x, double baseline) {
  const QFontMetricsF metrics(font);
  const double pad = metrics.horizontalAdvance(QStringLiteral(" ")) * 0.5;
  // The bar outreaches the wider run by half a blank on each side: runs of 30 and 20 with a blank
  // of 4 give 30 + 2 * 2 = 34.
  const double width = std::max(runWidth(font, top), runWidth(font, bottom)) + 2 * pad;
  // The bar lies half an x-height above the baseline, level with the middle of the small letters
  // beside it.
  const double axis = baseline - metrics.xHeight() * 0.5;
  p.drawLine(QPointF(x, axis), QPointF(x + width, axis));
  // The upper run is raised by the font's descent and the lower one dropped by its ascent, plus a
  // small gap, so that neither touches the bar.
  drawRun(p, font, top, x + (width - runWidth(font, top)) / 2, axis - metrics.descent() - 3);
  drawRun(p, font, bottom, x + (width - runWidth(font, bottom)) / 2, axis + metrics.ascent() + 1);
  return width;
}

// The text is a designed one, drawn in the interface language.
double drawText(QPainter& p, const QFont& font, const QString& text, double x, double baseline) {
  // Measured as well as drawn in translation, since the returned width positions whatever follows.
  const QString shown = translated(text);
  p.setFont(font);
  p.drawText(QPointF(x, baseline), shown);
  return QFontMetricsF(font).horizontalAdvance(shown);
}

// The rows of symbol meanings below the pipe formula.
struct Meaning {
  Run symbol;
  const char* text;
};

QPixmap drawPipeFormula(QSize size, qreal ratio) {
  QPixmap pixmap = artwork::canvas(size, ratio, kPaper);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(QPen(kInk, 1.2));

  const QFont math = formFont(QStringLiteral("Times New Roman"), 14);
  const QFont body = formFont(QStringLiteral("宋体"), 9.5);
  const Run Dis{{"D", "is"}}, D0{{"D", "0"}}, kis{{"k", "is"}}, his{{"h", "is"}};
  const Run tpta{{"t", "p"}, {QStringLiteral(" − "), {}}, {"t", "a"}};
  const Run tista{{"t", "is"}, {QStringLiteral(" − "), {}}, {"t", "a"}};

  // (Dis/2)·ln(Dis/D0) = (kis/his)·((tp − ta)/(tis − ta))
  const double baseline = 48;
  // x walks along the formula, each part starting where the one before ended. The width of the
  // last fraction is not needed.
  double x = 16;
  x += drawFraction(p, math, Dis, {{"2", {}}}, x, baseline);
  x += drawText(p, math, QStringLiteral(" · ln "), x, baseline);
  x += drawFraction(p, math, Dis, D0, x, baseline);
  x += drawText(p, math, QStringLiteral(" = "), x, baseline);
  x += drawFraction(p, math, kis, his, x, baseline);
  x += drawText(p, math, QStringLiteral(" · "), x, baseline);
  drawFraction(p, math, tpta, tista, x, baseline);

  const Meaning meanings[] = {
      {Dis, KV_TR("Kelvaro", "包扎层外径，m；")},
      {D0, KV_TR("Kelvaro", "管子外径，m；")},
      {kis, KV_TR("Kelvaro", "绝热材料导热系数，W/mK，通常取0.074～0.082；")},
      {his, KV_TR("Kelvaro", "外表面传热系数，W/m²K，通常取5～60；")},
      {{{"t", "p"}}, KV_TR("Kelvaro", "管内介质温度，℃；")},
      {{{"t", "is"}}, KV_TR("Kelvaro", "包扎后外表面温度，℃，通常不大于50℃；")},
      {{{"t", "a"}}, KV_TR("Kelvaro", "环境温度，℃。")},
  };
  const QFontMetricsF bodyMetrics(body);
  // Shares its baseline with the first meaning. Its translated width sets the symbol column, so a
  // longer word pushes all the columns to the right.
  const double lead = drawText(p, body, KV_TR("Kelvaro", "式中："), 12, 100);
  const double symbolColumn = 12 + lead;
  // Taken from Dis for all rows, not from each row's own symbol, so that the dashes line up.
  const double dashColumn = symbolColumn + runWidth(body, Dis) + bodyMetrics.horizontalAdvance(QStringLiteral(" "));
  double y = 100;
  for (const Meaning& m : meanings) {
    drawRun(p, body, m.symbol, symbolColumn, y);
    const double dash = drawText(p, body, QStringLiteral("——"), dashColumn, y);
    drawText(p, body, QString::fromUtf8(m.text), dashColumn + dash, y);
    y += bodyMetrics.height() + 5;
  }
  // Painting ends before the pixmap is returned, while the painter is still in scope.
  p.end();
  return pixmap;
}

QPixmap drawTankNotes(QSize size, qreal ratio) {
  QPixmap pixmap = artwork::canvas(size, ratio, kPaper);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  // A section through the wrapped wall: the tank plate, rock-wool felt held
  // off by steel spacers, the air gap and the galvanised sheet cover.
  const QRectF sketch(14, 14, 150, 150);
  // These are edges from left to right: the plate ends at 26, the felt at 88 and the air gap's
  // spacers at 102, and the sheet starts at 106.
  const double plate = sketch.left() + 12, felt = plate + 62, gap = felt + 14, sheet = gap + 4;
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(150, 150, 150));
  p.drawRect(QRectF(sketch.left(), sketch.top(), 12, sketch.height()));
  p.setBrush(QColor(235, 215, 140));
  p.drawRect(QRectF(plate, sketch.top(), felt - plate, sketch.height()));
  p.setBrush(QColor(90, 90, 90));
  // Drawn after the felt so that the spacers lie on top of it. They run from the plate through the
  // felt and across the gap, 102 - 26 = 76 wide.
  for (double y : {sketch.top() + 28, sketch.bottom() - 40})
    p.drawRect(QRectF(plate, y, gap - plate, 12));  // the 50 × 25 × 3 spacers
  p.setBrush(QColor(200, 215, 230));
  p.drawRect(QRectF(sheet, sketch.top(), 3, sketch.height()));
  const QFont small = formFont(QStringLiteral("宋体"), 8);
  p.setPen(kAccent);
  drawText(p, small, KV_TR("Kelvaro", "舱壁"), sketch.left() - 2, sketch.bottom() + 16);
  drawText(p, small, KV_TR("Kelvaro", "岩棉毡"), plate + 14, sketch.bottom() + 16);
  drawText(p, small, KV_TR("Kelvaro", "镀锌铁皮"), gap - 4, sketch.bottom() + 30);
  // Dashed for the leader line only. It runs from the middle of the gap at 95 to 174, just short
  // of its label at 176.
  p.setPen(QPen(kAccent, 1, Qt::DashLine));
  p.drawLine(QPointF(felt + 7, sketch.top() + 70), QPointF(sketch.right() + 10, sketch.top() + 70));
  p.setPen(kAccent);
  drawText(p, small, KV_TR("Kelvaro", "空气层"), sketch.right() + 12, sketch.top() + 74);

  const QFont body = formFont(QStringLiteral("宋体"), 10);
  const QFont math = formFont(QStringLiteral("Times New Roman"), 13);
  const QFontMetricsF metrics(body);
  p.setPen(QPen(kInk, 1.2));
  double left = 230;
  double y = 28;
  // Draws one line and moves y down for the next. left and y are captured by reference, so
  // assigning them later starts a new column with the same lambda.
  auto line = [&](const QString& text, double indent = 0) {
    drawText(p, body, text, left + indent, y);
    y += metrics.height() + 6;
  };
  line(KV_TR("Kelvaro", "1、包扎材料：岩棉毡，钢隔条 50×25×3，"));
  // Indented by the width of the translated number, so the continuation lines up with the text
  // after it.
  line(KV_TR("Kelvaro", "外包镀锌铁皮。"), metrics.horizontalAdvance(translated(KV_TR("Kelvaro", "1、"))));
  line(KV_TR("Kelvaro", "2、计算目的：求包扎后的外表面温度。"));
  line(KV_TR("Kelvaro", "3、计算公式："));

  // q = (t1 − t2)/(δ1/λ1 + δ2/λ2 + δ3/λ3) and q = α(t2 − tw)
  y += 14;
  double x = left + 24;
  x += drawText(p, math, QStringLiteral("q = "), x, y);
  const Run difference{{"t", "1"}, {QStringLiteral(" − "), {}}, {"t", "2"}};
  Run resistances;
  // Builds the sum as one flat run. The slash and λ form a single piece, so the subscript k
  // follows δ and λ alike.
  for (int k = 1; k <= 3; ++k) {
    if (k > 1) resistances.push_back({QStringLiteral(" + "), {}});
    resistances.push_back({QStringLiteral("δ"), QString::number(k)});
    resistances.push_back({QStringLiteral("/λ"), QString::number(k)});
  }
  drawFraction(p, math, difference, resistances, x, y);
  // Makes room for the denominator below the bar before the second formula.
  y += 48;
  x = left + 24;
  x += drawText(p, math, QStringLiteral("q = α("), x, y);
  x += drawRun(p, math, {{"t", "2"}, {QStringLiteral(" − "), {}}, {"t", "w"}}, x, y);
  drawText(p, math, QStringLiteral(")"), x, y);

  // The assumptions in a column of their own.
  left = 540;
  // Back to the height of the first note, so both columns start level.
  y = 28;
  line(KV_TR("Kelvaro", "4、假定条件："));
  const double indent = metrics.horizontalAdvance(translated(KV_TR("Kelvaro", "4、")));
  line(KV_TR("Kelvaro", "α取3～15 W/(m²·℃)，"), indent);
  line(KV_TR("Kelvaro", "通风条件越好取值越大；"), indent);
  line(KV_TR("Kelvaro", "空气层按 Nu = 1.3～1.5 计算；"), indent);
  line(KV_TR("Kelvaro", "钢隔条的导热忽略不计。"), indent);
  p.end();
  return pixmap;
}

}  // namespace

QPixmap pipeFormula(QSize size, qreal ratio) {
  // The lambda copies size and ratio, so it does not depend on this call's parameters.
  return artwork::cached(QStringLiteral("insulation-pipe"), size, ratio, [=] { return drawPipeFormula(size, ratio); });
}

// Needs a key different from pipeFormula's, to keep the two pictures apart in the cache.
QPixmap tankNotes(QSize size, qreal ratio) {
  return artwork::cached(QStringLiteral("insulation-tank"), size, ratio, [=] { return drawTankNotes(size, ratio); });
}

}  // namespace kelvaro::piping::pictures
