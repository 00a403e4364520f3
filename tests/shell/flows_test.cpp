/*
 * Checks how a calculation's outcome becomes the text and notice a form shows. The flow functions
 * take an outcome, an optional count of decimals and a flag; in the failing cases here a notice
 * comes only with the flag true. flowB also multiplies the one-piece value by a quantity, and
 * leaves a result unset where a field is to stay as it was.
 */
#include "shell/flows.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kelvaro;

namespace {

TEST(FlowA, RejectedInputShowsTheMessageOnceThenAnEmptyField) {
  FlowAResult pressed = flowA(Outcome::rejected(), 2, true);
  EXPECT_EQ(pressed.notice, Notice::Rejected);
  EXPECT_EQ(pressed.field, "");
  FlowAResult clicked = flowA(Outcome::rejected(), std::nullopt, false);
  EXPECT_EQ(clicked.notice, Notice::None);
  EXPECT_EQ(clicked.field, "");
}

TEST(FlowA, ResultIsFormattedAsTheOptionSays) {
  // With no count of decimals the value keeps its digits instead of being rounded.
  EXPECT_EQ(flowA(Outcome::of(0.7853981635), std::nullopt, true).field, "0.7853981635");
  EXPECT_EQ(flowA(Outcome::of(0.7853981635), 3, true).field, "0.785");
  EXPECT_EQ(flowA(Outcome::of(0.7853981635), 1, false).field, "0.8");
}

TEST(FlowA, NoFiniteResultSaysSoAndShowsNothing) {
  FlowAResult r = flowA(Outcome::of(HUGE_VAL), 2, true);
  EXPECT_EQ(r.notice, Notice::OutOfRange);
  EXPECT_EQ(r.field, "");
  EXPECT_EQ(flowA(Outcome::of(std::nan("")), 2, false).notice, Notice::None);
}

TEST(FlowB, TotalComesFromTheRoundedOnePiece) {
  // 0.889 rounds to 0.9 first, and 0.9 × 10 gives 9.0; a total from the unrounded value would show
  // 8.9.
  FlowBResult r = flowB(Outcome::of(0.889), 10, 1, true);
  EXPECT_EQ(r.notice, Notice::None);
  EXPECT_EQ(r.onePiece, "0.9");
  EXPECT_EQ(r.total, "9.0");
  FlowBResult n = flowB(Outcome::of(0.889), 10, std::nullopt, false);
  EXPECT_EQ(n.onePiece, "0.889");
  EXPECT_EQ(n.total, "8.89");
}

TEST(FlowB, RejectedInputKeepsBothFields) {
  FlowBResult pressed = flowB(Outcome::rejected(), 3, 2, true);
  EXPECT_EQ(pressed.notice, Notice::Rejected);
  EXPECT_FALSE(pressed.onePiece);
  EXPECT_FALSE(pressed.total);
  FlowBResult clicked = flowB(Outcome::rejected(), 3, 2, false);
  EXPECT_EQ(clicked.notice, Notice::None);
  EXPECT_FALSE(clicked.onePiece);
  EXPECT_FALSE(clicked.total);
}

TEST(FlowB, TheTextItselfOptionEmptiesTheOnePieceAfterARejectedInput) {
  for (const Outcome& o : {Outcome::rejected(), Outcome::of(HUGE_VAL)}) {
    // An empty string differs from an unset result: it clears the field.
    FlowBResult r = flowB(o, 3, std::nullopt, false);
    EXPECT_EQ(r.notice, Notice::None);
    EXPECT_EQ(r.onePiece, "");
    EXPECT_FALSE(r.total);
  }
}

TEST(FlowB, ATotalBeyondRangeIsReportedAndChangesNothing) {
  // Both factors are finite, but their product, 1e600, exceeds a double, so even the valid
  // one-piece value is withheld.
  FlowBResult r = flowB(Outcome::of(1e300), 1e300, 2, true);
  EXPECT_EQ(r.notice, Notice::OutOfRange);
  EXPECT_FALSE(r.onePiece);
  EXPECT_FALSE(r.total);
}

TEST(Inputs, DiametersAreHalvedAndNonFiniteInputsAreSeen) {
  // The flag halves a value; blanks within a number are skipped, and empty text reads as 0.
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
