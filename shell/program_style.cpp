#include "shell/program_style.h"

#include <QCache>
#include <QGroupBox>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace kelvaro {
namespace {

constexpr int kBandRows = 64;  // device rows; the engine splits from 96 on
bool keepPictures = true;
// Set while a picture to keep is being drawn: what the style draws inside
// it (a field's outline inside its panel) is drawn directly.
bool drawingPicture = false;

// The kept pictures, by everything that decides how they look; the least
// recently laid go first.
QCache<QByteArray, QImage>& pictureStore() {
  static QCache<QByteArray, QImage> cache(16 * 1024 * 1024);
  return cache;
}

// A text or a cell as drawn over the background it was drawn on, and that
// background.
struct KeptText {
  QImage under;  // what lay under it; none where that was one colour all over
  QImage drawn;
};

QCache<QByteArray, KeptText>& textStore() {
  static QCache<QByteArray, KeptText> cache(24 * 1024 * 1024);
  return cache;
}

size_t backgroundHash(const QImage& image, const QRect& area) {
  size_t hash = 0;
  const qsizetype bytes = area.width() * 4;
  for (int y = area.top(); y <= area.bottom(); ++y)
    hash = qHashBits(image.constScanLine(y) + area.left() * 4, bytes, hash);
  return hash;
}

// Whether every pixel of `area` is `colour`.
bool allOf(const QImage& image, const QRect& area, quint32 colour) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y)) + area.left();
    if (!std::all_of(line, line + area.width(), [colour](quint32 pixel) { return pixel == colour; })) return false;
  }
  return true;
}

bool sameBackground(const KeptText& kept, const QImage& image, const QRect& area) {
  const qsizetype bytes = area.width() * 4;
  for (int y = 0; y < area.height(); ++y)
    if (std::memcmp(kept.under.constScanLine(y), image.constScanLine(area.top() + y) + area.left() * 4, bytes) != 0)
      return false;
  return true;
}

// A picture is laid exactly where the style would have drawn when the
// painter only moves by whole device pixels, at full opacity, in plain
// source-over.
bool canLayPicture(const QPainter* painter) {
  if (!keepPictures || drawingPicture || !painter->device()) return false;
  const QTransform& world = painter->worldTransform();
  if (world.type() > QTransform::TxTranslate) return false;
  const qreal ratio = painter->device()->devicePixelRatio();
  if (ratio != std::round(ratio)) return false;
  if (world.dx() != std::round(world.dx()) || world.dy() != std::round(world.dy())) return false;
  return painter->opacity() == 1.0 && painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

void mix(quint64& hash, quint64 value) {
  hash ^= value;
  hash *= 0x100000001b3ULL;
}

// The colours of every role in every group: what a palette can change in a
// picture. Zero when a brush is not a plain colour (nothing is kept then).
quint64 paletteHash(const QPalette& palette) {
  quint64 hash = 0xcbf29ce484222325ULL;
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const QBrush& brush =
          palette.brush(static_cast<QPalette::ColorGroup>(group), static_cast<QPalette::ColorRole>(role));
      if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush) return 0;
      mix(hash, brush.style());
      mix(hash, brush.color().rgba64());
    }
  }
  return hash ? hash : 1;
}

// A key of raw values, one after the other: cheaper to make than text.
class Key {
 public:
  template <class T>
  Key& add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
  }
  Key& add(const QString& text) {
    add(text.size());
    bytes_.append(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
    return *this;
  }
  Key& add(const QColor& colour) { return add(quint64(colour.rgba64())); }
  Key& add(const QFont& font) { return add(fontKey(font)); }
  const QByteArray& bytes() const { return bytes_; }

 private:
  // A font's full description; the last few fonts seen keep theirs, for a
  // form paints most of its texts in one or two fonts.
  static const QString& fontKey(const QFont& font) {
    static std::vector<std::pair<QFont, QString>> recent;
    for (const auto& [seen, key] : recent)
      if (seen == font && seen.families() == font.families()) return key;
    if (recent.size() == 8) recent.erase(recent.begin());
    recent.emplace_back(font, font.key() + font.families().join(QLatin1Char(',')));
    return recent.back().second;
  }

  QByteArray bytes_;
};

// What the painter and its device add to a picture's look: the pixel ratio,
// the resolution fonts are laid out at, the render hints and the direction.
void addDevice(Key& key, const QPainter* painter) {
  const QPaintDevice* device = painter->device();
  key.add(device->devicePixelRatio())
      .add(device->logicalDpiX())
      .add(device->logicalDpiY())
      .add(int(painter->renderHints()))
      .add(int(painter->layoutDirection()));
}

// Lays the picture kept under `key` with its top left at `topLeft`, drawing
// and keeping it first if need be: `draw` paints it into a transparent image
// of `size` (device independent pixels) whose origin is `topLeft`.
template <class Draw>
void layPicture(QPainter* painter, const QByteArray& key, QPoint topLeft, QSize size, Draw draw) {
  QImage* picture = pictureStore().object(key);
  if (!picture) {
    const QPaintDevice* device = painter->device();
    const qreal ratio = device->devicePixelRatio();
    auto image = std::make_unique<QImage>(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image->setDevicePixelRatio(ratio);
    image->setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
    image->setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
    image->fill(Qt::transparent);
    {
      QPainter onImage(image.get());
      onImage.setRenderHints(painter->renderHints());
      onImage.setLayoutDirection(painter->layoutDirection());
      onImage.setFont(painter->font());
      onImage.setPen(painter->pen());
      onImage.setBrush(painter->brush());
      drawingPicture = true;
      draw(&onImage);
      drawingPicture = false;
    }
    picture = image.get();
    const qsizetype bytes = image->sizeInBytes();
    if (!pictureStore().insert(key, image.release(), bytes)) picture = nullptr;
    if (!picture) {  // larger than the whole store: drawn again, not kept
      drawingPicture = true;
      painter->save();
      painter->translate(topLeft);
      draw(painter);
      painter->restore();
      drawingPicture = false;
      return;
    }
  }
  drawInBands(painter, topLeft, *picture);
}

// The primitives every form paints many times; their look depends only on
// the option, the palette and, for a group box, whether it has a title.
bool keepsPrimitive(QStyle::PrimitiveElement element) {
  switch (element) {
    case QStyle::PE_FrameGroupBox:
    case QStyle::PE_PanelLineEdit:
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_PanelButtonCommand:
    case QStyle::PE_IndicatorRadioButton:
      return true;
    default:
      return false;
  }
}

QByteArray primitiveKey(QStyle::PrimitiveElement element, const QStyleOption& option, const QPainter* painter,
                       const QWidget* widget, quint64 colours) {
  Key key;
  key.add('p').add(int(element)).add(option.rect.size()).add(uint(option.state)).add(int(option.direction));
  key.add(colours);
  if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option))
    key.add('f').add(frame->lineWidth).add(frame->midLineWidth).add(int(frame->features)).add(int(frame->frameShape));
  else if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option))
    key.add('b').add(int(button->features));
  if (element == QStyle::PE_FrameGroupBox) {
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    key.add(option.fontMetrics.height()).add(box && box->isCheckable()).add(box && box->title().isEmpty());
  }
  // What the painter brings with it, should the style draw with it.
  key.add(painter->pen().color()).add(painter->pen().widthF());
  key.add(int(painter->brush().style())).add(painter->brush().color());
  addDevice(key, painter);
  const QWidget* parent = widget ? widget->parentWidget() : nullptr;
  key.add(static_cast<const void*>(widget ? widget->metaObject() : nullptr));
  key.add(static_cast<const void*>(parent ? parent->metaObject() : nullptr));
  return key.bytes();
}

// Lays what `draw` (which paints with `painter`) made over the background now
// under `rect` (and `margin` around it), kept under `key`; or draws it and
// keeps what it made, with that background. False when the painter's device
// or clip does not allow it: nothing is drawn then.
template <class Draw>
bool layOnBackground(QPainter* painter, const QRect& rect, int margin, Key& key, Draw draw) {
  // Only on the image a window is painted into, at its own scale.
  if (rect.isEmpty() || rect.width() * rect.height() > 1 << 18 || !canLayPicture(painter)) return false;
  QPaintEngine* engine = painter->paintEngine();
  QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return false;
  auto* target = static_cast<QImage*>(device);
  if (target->devicePixelRatio() != 1.0 || target->depth() != 32) return false;
  const QTransform toDevice = painter->deviceTransform();
  if (toDevice.type() > QTransform::TxTranslate || toDevice.dx() != std::round(toDevice.dx()) ||
      toDevice.dy() != std::round(toDevice.dy()))
    return false;
  const QPoint shift(int(toDevice.dx()), int(toDevice.dy()));

  // Only what the painter may change counts: the rest of the window under
  // the margin may not even be painted yet. And all of that must be open to
  // the painter, so that what it draws there can be taken as it is.
  QRect under = rect.adjusted(-margin, -margin, margin, margin).translated(shift) & target->rect();
  const QRegion system = engine->systemClip();
  if (!system.isEmpty()) under &= system.boundingRect();
  QRegion open = system.isEmpty() ? QRegion(target->rect()) : system;
  if (painter->hasClipping()) {
    const QRegion clip = painter->clipRegion().translated(shift);
    under &= clip.boundingRect();
    open &= clip;
  }
  if (under.isEmpty() || !QRegion(under).subtracted(open).isEmpty()) return false;
  key.add(rect.topLeft() + shift - under.topLeft()).add(under.size()).add(int(target->format()));
  key.add(painter->font()).add(painter->pen().color()).add(painter->pen().widthF());
  key.add(int(painter->brush().style())).add(painter->brush().color());
  addDevice(key, painter);
  // A background of one colour is known by that colour; any other by a
  // hash of its pixels, and the pixels themselves, kept with the picture,
  // make sure.
  const quint32 first = reinterpret_cast<const quint32*>(target->constScanLine(under.top()))[under.left()];
  const bool plain = allOf(*target, under, first);
  key.add(plain).add(plain ? size_t(first) : backgroundHash(*target, under));
  const KeptText* kept = textStore().object(key.bytes());
  if (kept && (plain || sameBackground(*kept, *target, under))) {
    // Written over, not blended: these are the very pixels the drawing
    // made on this background.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    drawInBands(painter, under.topLeft() - shift, kept->drawn);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return true;
  }
  // Drawn as ever, and what that made is taken from the window and kept:
  // the same pixels whatever the engine does for this device (the gamma of
  // its glyph blending, sub-pixel text on a desktop that asks for it).
  auto made = std::make_unique<KeptText>();
  if (!plain) made->under = target->copy(under);
  drawingPicture = true;
  draw();
  drawingPicture = false;
  made->drawn = target->copy(under);
  const qsizetype bytes = made->under.sizeInBytes() + made->drawn.sizeInBytes();
  textStore().insert(key.bytes(), made.release(), bytes);
  return true;
}

}  // namespace

void fillInBands(QPainter* painter, const QRect& rect, const QColor& colour) {
  const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
  const int rows = std::max(1, int(kBandRows / ratio));
  for (int y = rect.top(); y <= rect.bottom(); y += rows)
    painter->fillRect(QRect(rect.left(), y, rect.width(), std::min(rows, rect.bottom() + 1 - y)), colour);
}

void drawInBands(QPainter* painter, QPoint topLeft, const QImage& image) {
  const qreal ratio = image.devicePixelRatio();
  for (int y = 0; y < image.height(); y += kBandRows) {
    const QRect source(0, y, image.width(), std::min(kBandRows, image.height() - y));
    painter->drawImage(QPointF(topLeft) + QPointF(0, y / ratio), image, source);
  }
}

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ProgramStyle::setKeepPictures(bool keep) {
  keepPictures = keep;
  pictureStore().clear();
  textStore().clear();
}

int ProgramStyle::keptTexts() { return int(textStore().size()); }
int ProgramStyle::keptPictures() { return int(pictureStore().size()); }

// The month view's arrow icons are decoded once: the style builds each from
// its image files at every request, and every calendar widget asks for them
// when it is built.
QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (option || (icon != SP_ArrowLeft && icon != SP_ArrowRight))
    return QProxyStyle::standardIcon(icon, option, widget);
  QIcon& kept = icon == SP_ArrowLeft ? left_ : right_;
  if (kept.isNull()) kept = QProxyStyle::standardIcon(icon, option, widget);
  return kept;
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  // Only options whose whole content the key covers.
  const bool known = option && (option->type == QStyleOption::SO_Default || option->type == QStyleOption::SO_Frame ||
                                option->type == QStyleOption::SO_Button);
  if (!known || !keepsPrimitive(element) || option->rect.isEmpty() || !canLayPicture(painter)) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const quint64 colours = paletteHash(option->palette);
  if (!colours) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const QRect rect = option->rect;
  layPicture(painter, primitiveKey(element, *option, painter, widget, colours), rect.topLeft(), rect.size(),
             [&](QPainter* onImage) {
               // The same option, moved to the picture's origin.
               auto drawMoved = [&](auto moved) {
                 moved.rect = QRect(QPoint(0, 0), rect.size());
                 QProxyStyle::drawPrimitive(element, &moved, onImage, widget);
               };
               if (option->type == QStyleOption::SO_Frame)
                 drawMoved(*qstyleoption_cast<const QStyleOptionFrame*>(option));
               else if (option->type == QStyleOption::SO_Button)
                 drawMoved(*qstyleoption_cast<const QStyleOptionButton*>(option));
               else
                 drawMoved(*option);
             });
}

void ProgramStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                bool enabled, const QString& text, QPalette::ColorRole textRole) const {
  // Texts as long as a page and colours that are not plain are drawn
  // directly.
  const QBrush brush = textRole == QPalette::NoRole ? painter->pen().brush() : palette.brush(textRole);
  if (text.isEmpty() || text.size() > 4096 || brush.style() != Qt::SolidPattern) {
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    return;
  }
  const auto draw = [&] { QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole); };
  // Glyphs may reach a little beyond the box they are laid out in.
  const int margin = 16;
  Key key;
  key.add('t').add(flags).add(rect.size()).add(brush.color()).add(enabled).add(text);
  if (!layOnBackground(painter, rect, margin, key, draw)) draw();
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  const auto draw = [&] { QProxyStyle::drawControl(element, option, painter, widget); };
  // A cell of a list or table (the days of the month view): its background,
  // text and focus frame as one kept picture.
  const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
  if (element == CE_ItemViewItem && cell && cell->icon.isNull() && cell->text.size() <= 4096 &&
      (cell->backgroundBrush.style() == Qt::NoBrush || cell->backgroundBrush.style() == Qt::SolidPattern)) {
    if (const quint64 colours = paletteHash(cell->palette)) {
      Key key;
      key.add('c').add(cell->rect.size()).add(uint(cell->state)).add(int(cell->direction)).add(colours);
      key.add(int(cell->features)).add(int(cell->displayAlignment)).add(int(cell->textElideMode));
      key.add(int(cell->checkState)).add(int(cell->viewItemPosition)).add(int(cell->showDecorationSelected));
      key.add(int(cell->backgroundBrush.style())).add(cell->backgroundBrush.color());
      key.add(static_cast<const void*>(widget ? widget->metaObject() : nullptr));
      key.add(cell->font).add(cell->text);
      if (layOnBackground(painter, cell->rect, 0, key, draw)) return;
    }
  }
  draw();
}

}  // namespace kelvaro
