/*
 * Checks the graph of forms that menuEntries and backTarget describe, forward from a menu to what
 * its controls open and back from a form to a menu. Fixed cases pin chosen back targets and the
 * sizes of menus. A walk from kMainMenu then compares the graph with allFormNames, so a form added
 * on one side alone makes it fail.
 */
#include "base/navigation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/all_form_names.h"

using namespace kelvaro;

namespace {

TEST(Navigation, BackControlsReturnToTheMenuOfTheirFamily) {
  struct Case {
    const char* form;
    std::string_view menu;
  };
  const Case cases[] = {
      {"圆柱体体积计算", kVolumeMenu}, {"方形体计算", kVolumeMenu},
      {"球冠体积计算", kVolumeMenu},   {"等边角钢重量计算", kWeightMenu},
      {"腹板重量计算", kWeightMenu},   {"球冠重量计算", kWeightMenu},
      {"管子绝热包扎计算", kMainMenu}, {"货油加热系统计算蒸汽", kMainMenu},
      {"管子膨胀量计算", kMainMenu},   {"体积计算", kMainMenu},
      {"版体信息", kMainMenu},
  };
  for (const Case& c : cases) EXPECT_EQ(backTarget(c.form), c.menu) << c.form;
}

TEST(Navigation, TheMainMenuHasThirteenEntriesAndThePicture) {
  auto entries = menuEntries(kMainMenu);
  EXPECT_EQ(entries.size(), 14u);
  std::set<std::string_view> controls;
  for (const MenuEntry& e : entries) controls.insert(e.control);
  // A set drops repeats, so equal sizes mean that no two entries share a control.
  EXPECT_EQ(controls.size(), entries.size());
  EXPECT_EQ(entries.front().caption, "1、体积计算");
  // The picture and entry 12 open the same about form.
  EXPECT_EQ(entries[11].target, kAboutForm);
  EXPECT_EQ(entries.back().control, "Image1");
  EXPECT_EQ(entries.back().target, kAboutForm);
}

// The graph and the registrations agree: every entry and every back control
// opens a form some folder registers, and every registered form can be
// reached from the main menu.
TEST(Navigation, JoinsEveryRegisteredFormToTheMainMenu) {
  const std::vector<std::string_view> names = allFormNames();
  const std::set<std::string_view> registered(names.begin(), names.end());
  // The set is smaller than the list as soon as one name occurs twice.
  EXPECT_EQ(registered.size(), names.size()) << "a form name is registered twice";

  // The main menu counts as reached from the start, since the walk begins there and needs no entry
  // leading to it.
  std::set<std::string_view> reached{kMainMenu};
  std::vector<std::string_view> menus{kMainMenu};
  while (!menus.empty()) {
    const std::string_view menu = menus.back();
    menus.pop_back();
    for (const MenuEntry& e : menuEntries(menu)) {
      EXPECT_TRUE(registered.count(e.target)) << menu << " " << e.control << " opens unregistered " << e.target;
      // The insertion succeeds just the first time a form is seen, so each form is queued at most
      // once and the walk ends even when menus lead to one another.
      if (reached.insert(e.target).second) menus.push_back(e.target);
    }
  }
  for (std::string_view form : registered) {
    EXPECT_TRUE(reached.count(form)) << form << " cannot be reached from the main menu";
    const std::string_view back = backTarget(form);
    EXPECT_TRUE(registered.count(back) && !menuEntries(back).empty()) << form << " goes back to " << back;
  }
}

TEST(Navigation, SubMenusListTheirEntries) {
  EXPECT_EQ(menuEntries(kVolumeMenu).size(), 8u);
  EXPECT_EQ(menuEntries(kWeightMenu).size(), 12u);
  EXPECT_EQ(menuEntries(kInsulationMenu).size(), 2u);
  EXPECT_EQ(menuEntries(kHeatingMenu).size(), 2u);
  // A form that is no menu gives an empty list, which the walk above relies on when it visits such
  // a form.
  EXPECT_TRUE(menuEntries("管子膨胀量计算").empty());
}

}  // namespace
