#pragma once
// The pictures of the two insulation forms, drawn with QPainter: the pipe
// form's estimate formula with its symbols and usual values, and the tank
// form's notes on the wrapping, its two formulas and the assumptions.

#include <QPixmap>
#include <QSize>

namespace kelvaro::piping::pictures {

QPixmap pipeFormula(QSize size, qreal ratio);
QPixmap tankNotes(QSize size, qreal ratio);

}  // namespace kelvaro::piping::pictures
