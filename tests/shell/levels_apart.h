#pragma once
// How far apart two pictures of a window are: the largest difference of any
// colour channel of any pixel, in levels of 255 (256 when the sizes differ).

#include <QImage>

#include <algorithm>
#include <cstdlib>

inline int levelsApart(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 256;
  const QImage p = a.convertToFormat(QImage::Format_RGB32), q = b.convertToFormat(QImage::Format_RGB32);
  int worst = 0;
  for (int y = 0; y < p.height(); ++y) {
    const auto* s = reinterpret_cast<const QRgb*>(p.constScanLine(y));
    const auto* t = reinterpret_cast<const QRgb*>(q.constScanLine(y));
    for (int x = 0; x < p.width(); ++x)
      worst = std::max({worst, std::abs(qRed(s[x]) - qRed(t[x])), std::abs(qGreen(s[x]) - qGreen(t[x])),
                        std::abs(qBlue(s[x]) - qBlue(t[x]))});
  }
  return worst;
}
