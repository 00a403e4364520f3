/*
 * Checks the sleeve table from both sides: a row looked up by its bore text or its outer diameter
 * text must turn into five text box writes, compared as whole effect lists against ones built by a
 * small helper. Only exact texts may match. A last walk over the table ties both lookups, the
 * written texts and the number of rows together.
 */
#include "piping/sleeve.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

using namespace kelvaro;
using namespace kelvaro::piping;

namespace {

// D, T, L, M and the standard, into Text1 to Text5.
Effects boxes(const std::array<std::string, 5>& texts) {
  Effects effects;
  // Boxes count from 1 and the array from 0, so texts[0] goes to Text1 and texts[4] to Text5.
  for (std::size_t i = 0; i < texts.size(); ++i)
    effects.push_back(Effect::write("Text" + std::to_string(i + 1), texts[i]));
  return effects;
}

TEST(Sleeve, LookupFromEitherList) {
  const SleeveRow* byOuter = sleeveByOuter("无缝钢管外径DW89");
  ASSERT_NE(byOuter, nullptr);
  EXPECT_EQ(byOuter->bore, "无缝钢管通径DN80");
  EXPECT_EQ(sleeveEffects(*byOuter), boxes({"108", "8", "120", "2.37", "108x8 CB*3193-83"}));

  const SleeveRow* byBore = sleeveByBore("无缝钢管通径DN15");
  ASSERT_NE(byBore, nullptr);
  EXPECT_EQ(byBore->outer, "无缝钢管外径DW22");
  EXPECT_EQ(sleeveEffects(*byBore), boxes({"32", "3.5", "40", "0.1", "32x3.5 CB*3193-83"}));

  const SleeveRow* dn200 = sleeveByBore("无缝钢管通径DN200");
  ASSERT_NE(dn200, nullptr);
  EXPECT_EQ(sleeveEffects(*dn200), boxes({"245", "19", "250", "15.87", "245x19 CB*3193-83"}));
}

TEST(Sleeve, OnlyExactTextsMatch) {
  for (const char* typed : {"", "无缝钢管通径DN", "无缝钢管通径DN15 ", "DN15", "请选择无缝钢管通径DN"})
    EXPECT_EQ(sleeveByBore(typed), nullptr) << typed;
  EXPECT_EQ(sleeveByOuter("无缝钢管通径DN15"), nullptr) << "a bore text is not an outer diameter";
  EXPECT_EQ(sleeveByOuter("无缝钢管外径dw22"), nullptr) << "case matters";
}

TEST(Sleeve, EveryRowIsFoundFromBothSides) {
  std::set<std::string_view> bores, outers;
  for (const SleeveRow& row : kSleeves) {
    // Addresses are compared, so two rows sharing a text could not both pass.
    EXPECT_EQ(sleeveByBore(row.bore), &row);
    EXPECT_EQ(sleeveByOuter(row.outer), &row);
    // The standard begins with the sleeve's own size.
    const Effects e = sleeveEffects(row);
    EXPECT_EQ(std::string(row.standard), e[0].text + "x" + e[1].text + " CB*3193-83");
    bores.insert(row.bore);
    outers.insert(row.outer);
  }
  EXPECT_EQ(bores.size(), 13u);
  EXPECT_EQ(outers.size(), 13u);
  EXPECT_EQ(kSleeves.back().bore, "无缝钢管通径DN250");
  // Index 3 is the fourth write, hence Text4.
  EXPECT_EQ(sleeveEffects(kSleeves.back())[3], Effect::write("Text4", "23.44"));
}

}  // namespace
