/*
 * Feeds ready-made outcomes to flowA and flowB and compares the whole returned list of effects, so
 * the order of effects and the lack of one are checked as well. An outcome is either rejected or a
 * number, and the optional count of places picks fixed decimals or the full text. The last test
 * covers the step from typed texts to numbers.
 */
#include "base/flows.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kelvaro;

namespace {

const FlowFields kSingle{.result = "Text3", .message = "输入的数据有误  "};
const FlowFields kPieces{.result = "Text5", .total = "Text6", .message = "输入的数据有误  "};
const Effect kRejected = Effect::message("输入的数据有误  ");
const Effect kOutOfRange = Effect::message(kOutOfRangeMessage);

TEST(FlowA, RejectedInputShowsTheMessageOnceThenAnEmptyField) {
  // The outer parentheses keep the macro from splitting its arguments at the comma between the
  // braces.
  EXPECT_EQ(flowA(Outcome::rejected(), 2, true, kSingle), (Effects{kRejected, Effect::emptied("Text3")}));
  EXPECT_EQ(flowA(Outcome::rejected(), std::nullopt, false, kSingle), Effects{Effect::emptied("Text3")});
}

TEST(FlowA, ResultIsFormattedAsTheOptionSays) {
  EXPECT_EQ(flowA(Outcome::of(0.7853981635), std::nullopt, true, kSingle),
            Effects{Effect::write("Text3", "0.7853981635")});
  EXPECT_EQ(flowA(Outcome::of(0.7853981635), 3, true, kSingle), Effects{Effect::write("Text3", "0.785")});
  EXPECT_EQ(flowA(Outcome::of(0.7853981635), 1, false, kSingle), Effects{Effect::write("Text3", "0.8")});
}

TEST(FlowA, NoFiniteResultSaysSoAndShowsNothing) {
  EXPECT_EQ(flowA(Outcome::of(HUGE_VAL), 2, true, kSingle), (Effects{kOutOfRange, Effect::emptied("Text3")}));
  EXPECT_EQ(flowA(Outcome::of(std::nan("")), 2, false, kSingle), Effects{Effect::emptied("Text3")});
}

TEST(FlowB, TotalComesFromTheRoundedOnePiece) {
  // The piece is rounded first, 0.889 to 0.9, and 0.9 times 10 gives 9.0; the unrounded piece
  // would give 8.89, shown as 8.9.
  EXPECT_EQ(flowB(Outcome::of(0.889), 10, 1, true, kPieces),
            (Effects{Effect::write("Text5", "0.9"), Effect::write("Text6", "9.0")}));
  EXPECT_EQ(flowB(Outcome::of(0.889), 10, std::nullopt, false, kPieces),
            (Effects{Effect::write("Text5", "0.889"), Effect::write("Text6", "8.89")}));
}

TEST(FlowB, RejectedInputKeepsBothFields) {
  // Neither field gets an effect here, whereas flowA empties its field after the same outcome.
  EXPECT_EQ(flowB(Outcome::rejected(), 3, 2, true, kPieces), Effects{kRejected});
  EXPECT_EQ(flowB(Outcome::rejected(), 3, 2, false, kPieces), Effects{});
}

TEST(FlowB, TheTextItselfOptionEmptiesTheOnePieceAfterARejectedInput) {
  for (const Outcome& o : {Outcome::rejected(), Outcome::of(HUGE_VAL)})
    EXPECT_EQ(flowB(o, 3, std::nullopt, false, kPieces), Effects{Effect::emptied("Text5")});
}

TEST(FlowB, ATotalBeyondRangeIsReportedAndChangesNothing) {
  // The piece, 1e300, is finite, but its product with 1e300 overflows, so not even the piece is
  // written.
  EXPECT_EQ(flowB(Outcome::of(1e300), 1e300, 2, true, kPieces), Effects{kOutOfRange});
  EXPECT_EQ(flowB(Outcome::of(1e300), 1e300, 2, false, kPieces), Effects{});
}

TEST(Inputs, DiametersAreHalvedAndNonFiniteInputsAreSeen) {
  // The flag asks for halving: "1000" becomes 500, while " 1 000" loses its blanks and stays 1000.
  const InputRead inputs[] = {{"1000", true}, {" 1 000", false}, {"", true}};
  auto values = readInputs(inputs);
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[0], 500);
  EXPECT_EQ(values[1], 1000);
  EXPECT_EQ(values[2], 0);
  EXPECT_TRUE(allFinite(values));
  const InputRead huge[] = {{"1e999", false}};
  EXPECT_FALSE(allFinite(readInputs(huge)));
}

}  // namespace
