#pragma once
// The program's own pictures, drawn with QPainter: menu backgrounds, the
// emblem of the main menu, the pictures of the exit, back and export
// buttons, the window icon and the pointer over clickable entries.

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

namespace kelvaro::artwork {

QIcon windowIcon();
QCursor pointer();
QIcon exitPicture();
QIcon backPicture();
QIcon exportPicture();
QPixmap emblem(QSize size);  // the main menu's Image1: a ship's propeller and waves

// A picture that never changes, drawn the first time it is asked for under
// `key` (which names the picture and its size) and kept: forms open faster
// when they do not draw their pictures again.
QPixmap cached(const QString& key, const std::function<QPixmap()>& draw);

enum class Backdrop { MainMenu, VolumeMenu, WeightMenu };
QPixmap backdrop(Backdrop which, QSize size);

}  // namespace kelvaro::artwork
