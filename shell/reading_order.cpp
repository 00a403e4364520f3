/*
 * Orders box indices by recursive cutting: a group is measured for its widest gap on both axes,
 * split at the chosen one, and the left or upper part is finished before the other is begun.
 * Results are appended to one shared vector, so the order of the recursive calls is the reading
 * order. Only indices move; the boxes stay as given.
 */
#include "shell/reading_order.h"

#include <algorithm>
#include <optional>

namespace kelvaro {
namespace {

struct Cut {
  int at;   // the first coordinate after the gap
  int gap;  // its width
};

// The widest gap along one axis that no box of `part` crosses; the first of
// equally wide gaps.
template <class Start, class Length>
std::optional<Cut> widestCut(std::span<const Box> boxes, const std::vector<std::size_t>& part, Start start,
                             Length length) {
  std::vector<std::size_t> sorted = part;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](std::size_t a, std::size_t b) { return start(boxes[a]) < start(boxes[b]); });
  std::optional<Cut> widest;
  int reach = start(boxes[sorted.front()]) + std::max(0, length(boxes[sorted.front()]));
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    const Box& b = boxes[sorted[i]];
    if (start(b) >= reach && (!widest || start(b) - reach > widest->gap)) widest = Cut{start(b), start(b) - reach};
    // The maximum matters when a long box covers later ones: with spans 0-100, 10-20 and 50-60,
    // the last end alone would report a false gap at 50.
    reach = std::max(reach, start(b) + std::max(0, length(b)));
  }
  return widest;
}

void order(std::span<const Box> boxes, std::vector<std::size_t> part, std::vector<std::size_t>& out) {
  if (part.size() <= 1) {
    out.insert(out.end(), part.begin(), part.end());
    return;
  }
  const auto left = [](const Box& b) { return b.left; };
  const auto top = [](const Box& b) { return b.top; };
  const auto width = [](const Box& b) { return b.width; };
  const auto height = [](const Box& b) { return b.height; };
  const std::optional<Cut> columns = widestCut(boxes, part, left, width);
  const std::optional<Cut> rows = widestCut(boxes, part, top, height);
  // With a row gap of 10, a column gap of 15 still cuts by rows (30 > 30 fails) and 16 cuts by
  // columns.
  const bool byColumns = columns && (!rows || 2 * columns->gap > 3 * rows->gap);
  if (!byColumns && !rows) {
    std::stable_sort(part.begin(), part.end(), [&](std::size_t a, std::size_t b) {
      return std::pair(boxes[a].top, boxes[a].left) < std::pair(boxes[b].top, boxes[b].left);
    });
    out.insert(out.end(), part.begin(), part.end());
    return;
  }
  std::vector<std::size_t> before, after;
  for (std::size_t i : part) {
    // No box crosses the gap, so its start alone tells the side.
    const int at = byColumns ? boxes[i].left : boxes[i].top;
    (at < (byColumns ? columns->at : rows->at) ? before : after).push_back(i);
  }
  order(boxes, std::move(before), out);
  order(boxes, std::move(after), out);
}

}  // namespace

std::vector<std::size_t> readingOrder(std::span<const Box> boxes) {
  std::vector<std::size_t> all(boxes.size()), out;
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  out.reserve(boxes.size());
  order(boxes, std::move(all), out);
  return out;
}

}  // namespace kelvaro
