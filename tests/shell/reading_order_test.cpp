#include "shell/reading_order.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kelvaro;

namespace {

// Boxes named by their index: a reading order written as those indices.
std::vector<std::size_t> read(const std::vector<Box>& boxes) { return readingOrder(boxes); }

// `rows` x `columns` boxes of w x h, `dx` and `dy` apart, row by row.
std::vector<Box> grid(int rows, int columns, int w, int h, int dx, int dy, int left = 0, int top = 0) {
  std::vector<Box> boxes;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) boxes.push_back({left + c * (w + dx), top + r * (h + dy), w, h});
  return boxes;
}

using Order = std::vector<std::size_t>;

TEST(ReadingOrder, AGridOfButtonsReadsByRowsWhenItsGapsAreAlike) {
  // Three columns 25 apart, rows 24 apart (the volume menu), and a table of
  // cells 8 apart both ways.
  EXPECT_EQ(read(grid(3, 3, 200, 48, 25, 24)), (Order{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(read(grid(2, 3, 76, 28, 8, 8)), (Order{0, 1, 2, 3, 4, 5}));
}

TEST(ReadingOrder, ColumnsFarApartReadOneAfterTheOther) {
  // Two columns of fields on the same rows, 170 apart: down the left one
  // first, as the sleeve's frame and the heating data read.
  std::vector<Box> boxes = grid(3, 2, 120, 28, 170, 18);
  EXPECT_EQ(read(boxes), (Order{0, 2, 4, 1, 3, 5}));
}

TEST(ReadingOrder, AColumnOfTouchingEntriesBeforeTheEntryBesideIt) {
  // The main menu: twelve entries touching in the left column, the
  // thirteenth level with the first at the right, the exit below it.
  std::vector<Box> boxes;
  for (int i = 0; i < 12; ++i) boxes.push_back({32, 104 + 32 * i, 320, 32});
  boxes.push_back({376, 104, 320, 32});
  boxes.push_back({440, 500, 260, 40});
  Order expected;
  for (std::size_t i = 0; i < 14; ++i) expected.push_back(i);
  EXPECT_EQ(read(boxes), expected);
}

TEST(ReadingOrder, RowsAcrossTheFormBeforeWhatStandsBelow) {
  // Two lists side by side over a frame as wide as both: the lists, then
  // the frame; given in another order.
  const std::vector<Box> boxes = {{30, 116, 580, 180}, {340, 70, 270, 30}, {30, 70, 270, 30}};
  EXPECT_EQ(read(boxes), (Order{2, 1, 0}));
}

TEST(ReadingOrder, OverlappingBoxesReadTopToBottomThenLeftToRight) {
  const std::vector<Box> boxes = {{100, 10, 50, 50}, {0, 40, 200, 20}, {0, 10, 120, 30}};
  EXPECT_EQ(read(boxes), (Order{2, 0, 1}));
  EXPECT_TRUE(read({}).empty());
  EXPECT_EQ(read({{5, 5, 0, 0}}), (Order{0}));
}

}  // namespace
