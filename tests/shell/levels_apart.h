#pragma once
// How far apart two pictures of a window are: the largest difference of any
// colour channel of any pixel, in levels of 255 (256 when the sizes differ),
// and the mean difference over every channel of every pixel.

#include <QImage>

#include <algorithm>
#include <cstdlib>

struct PicturesApart {
  int worst = 0;
  double mean = 0;
};

inline PicturesApart picturesApart(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return {256, 256};
  const QImage p = a.convertToFormat(QImage::Format_RGB32), q = b.convertToFormat(QImage::Format_RGB32);
  PicturesApart apart;
  double sum = 0;
  for (int y = 0; y < p.height(); ++y) {
    const auto* s = reinterpret_cast<const QRgb*>(p.constScanLine(y));
    const auto* t = reinterpret_cast<const QRgb*>(q.constScanLine(y));
    for (int x = 0; x < p.width(); ++x) {
      const int r = std::abs(qRed(s[x]) - qRed(t[x])), g = std::abs(qGreen(s[x]) - qGreen(t[x])),
                b = std::abs(qBlue(s[x]) - qBlue(t[x]));
      apart.worst = std::max({apart.worst, r, g, b});
      sum += r + g + b;
    }
  }
  if (!p.isNull()) apart.mean = sum / (3.0 * p.width() * p.height());
  return apart;
}

inline int levelsApart(const QImage& a, const QImage& b) { return picturesApart(a, b).worst; }
