#pragma once
// The order in which a reader meets the controls of one frame, from their
// places alone: columns that stand clearly apart are read one after the
// other, top to bottom; otherwise rows, left to right. No tab index is
// designed for any form, so the keyboard follows this order.

#include <cstddef>
#include <span>
#include <vector>

namespace kelvaro {

// A control's place in its frame, in pixels.
struct Box {
  int left = 0, top = 0, width = 0, height = 0;
};

// The indices of `boxes` in reading order. The boxes are cut apart, again and
// again, along the widest straight gap that no box crosses: a gap between
// columns is taken when it is half as wide again as the widest gap between
// rows (so a grid of buttons reads by rows, two columns of fields one column
// after the other). Boxes no gap separates read top to bottom, then left to
// right.
std::vector<std::size_t> readingOrder(std::span<const Box> boxes);

}  // namespace kelvaro
