/*
 * Checks, by form name alone, which menu a form's back control leads to and which entries each
 * menu offers.
 */
#include "shell/navigation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace kelvaro;

namespace {

TEST(Navigation, BackControlsReturnToTheMenuOfTheirFamily) {
  struct Case {
    const char* form;
    std::string_view menu;
  };
  // The family decides, not the shape: 球冠体积计算 goes back to the volumes, 球冠重量计算 to the weights, and
  // forms of neither family to the main menu.
  const Case cases[] = {
      {"圆柱体体积计算", kVolumeMenu}, {"方形体计算", kVolumeMenu},       {"球冠体积计算", kVolumeMenu},
      {"等边角钢重量计算", kWeightMenu}, {"腹板重量计算", kWeightMenu},   {"球冠重量计算", kWeightMenu},
      {"管子绝热包扎计算", kMainMenu},   {"货油加热系统计算蒸汽", kMainMenu}, {"管子膨胀量计算", kMainMenu},
      {"体积计算", kMainMenu},           {"版体信息", kMainMenu},
  };
  // All rows share this one line, so the form's name tells which failed.
  for (const Case& c : cases) EXPECT_EQ(backTarget(c.form), c.menu) << c.form;
}

TEST(Navigation, TheMainMenuHasThirteenEntriesAndThePicture) {
  auto entries = menuEntries(kMainMenu);
  EXPECT_EQ(entries.size(), 14u);
  std::set<std::string_view> controls;
  for (const MenuEntry& e : entries) controls.insert(e.control);
  // The set drops duplicates, so equal sizes mean no control is listed twice.
  EXPECT_EQ(controls.size(), entries.size());
  EXPECT_EQ(entries.front().caption, "1、体积计算");
  // The picture and entry 12 open the same about form.
  EXPECT_EQ(entries[11].target, kAboutForm);
  EXPECT_EQ(entries.back().control, "Image1");
  EXPECT_EQ(entries.back().target, kAboutForm);
}

TEST(Navigation, SubMenusListTheirEntries) {
  EXPECT_EQ(menuEntries(kVolumeMenu).size(), 8u);
  EXPECT_EQ(menuEntries(kWeightMenu).size(), 12u);
  EXPECT_EQ(menuEntries(kInsulationMenu).size(), 2u);
  EXPECT_EQ(menuEntries(kHeatingMenu).size(), 2u);
  // A form that is no menu gives an empty list.
  EXPECT_TRUE(menuEntries("管子膨胀量计算").empty());
}

}  // namespace
