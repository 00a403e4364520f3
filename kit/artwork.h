#pragma once
// The program's own pictures, drawn with QPainter: menu backgrounds, the
// emblem of the main menu, the pictures of the exit, back and export
// buttons, the window icon and the pointer over clickable entries. Every
// picture is drawn at the device pixel ratio it is shown at, so that it is
// as sharp on a high-density screen as on an ordinary one.

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace kelvaro::artwork {

// A picture for a size in logical pixels at a device pixel ratio: a pixmap
// of size × ratio device pixels that carries the ratio.
using Picture = std::function<QPixmap(QSize size, qreal ratio)>;

// The ratio a picture is drawn at for a device of `ratio`.
qreal drawnAt(qreal ratio);

// The ratio a picture is drawn at where `painter` draws: the device pixels
// per logical pixel of the window's screen, or of the image a window is
// rendered into.
qreal deviceRatio(const QPainter& painter);

// A pixmap for `size` at `ratio`, all `paper`; a painter on it draws in
// logical pixels.
QPixmap canvas(QSize size, qreal ratio, const QColor& paper = Qt::transparent);

// The picture `name` for `size` at `ratio`, drawn by `draw` the first time it
// is asked for and kept in QPixmapCache under its name, size and ratio: forms
// open faster when they do not draw their pictures again.
QPixmap cached(const QString& name, QSize size, qreal ratio, const std::function<QPixmap()>& draw);

QIcon windowIcon();
QCursor pointer(qreal ratio);  // for a screen of that ratio
QIcon exitPicture();
QIcon backPicture();
QIcon exportPicture();
QPixmap emblem(QSize size, qreal ratio);  // the main menu's Image1: a ship's propeller and waves

enum class Backdrop { MainMenu, VolumeMenu, WeightMenu };
Picture backdrop(Backdrop which);

}  // namespace kelvaro::artwork
