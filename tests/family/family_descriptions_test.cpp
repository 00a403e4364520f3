// The twenty descriptions of the volume and weight forms hold together: each
// control named once, each unit label beside one box, the boxes that are
// emptied, the inputs `cal` tests, the option group, the menu to go back to.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "family/family.h"
#include "sections/sections_family.h"
#include "base/navigation.h"
#include "solids/solids_family.h"

using namespace kelvaro;
using namespace kelvaro::family;

namespace {

// Pointers into the containers that sectionsForms() and solidsForms() hand out, sections first.
// They are used after the loops end, so both functions must return references to storage that
// lasts; a container returned by value would leave them dangling.
std::vector<const Description*> allForms() {
  std::vector<const Description*> all;
  for (const auto& d : sections::sectionsForms()) all.push_back(&d);
  for (const auto& d : solids::solidsForms()) all.push_back(&d);
  return all;
}

// A form's boxes as one list: inputs, then the count if it has one, the result, and the total if
// it has one. The pointers lead into d, which must outlive the list. Three inputs without count or
// total give four boxes.
std::vector<const BoxRow*> boxes(const Description& d) {
  std::vector<const BoxRow*> b;
  for (const auto& f : d.inputs) b.push_back(&f);
  if (d.count) b.push_back(&*d.count);
  b.push_back(&d.result);
  if (d.total) b.push_back(&*d.total);
  return b;
}

TEST(FamilyDescriptions, EverySubMenuEntryHasItsFormAndGoesBackThere) {
  const std::set<std::string> volumes = {"圆柱体体积计算", "圆锥体体积计算", "圆环体积计算", "圆台体积计算",
                                         "圆筒体积计算",   "方形体计算",     "球体体积计算", "球冠体积计算"};
  const std::set<std::string> weights = {"槽钢重量计算",     "等边角钢重量计算", "不等边角钢重量计算", "工字钢重量计算",
                                         "普通钢板重量计算", "腹板重量计算",     "直角三角板重量计算", "圆柱体重量计算",
                                         "圆筒重量计算",     "圆台重量计算",     "球体重量计算",       "球冠重量计算"};
  std::set<std::string> seen;
  for (const Description* d : allForms()) {
    EXPECT_TRUE(seen.insert(d->form).second) << d->form << " twice";
    if (volumes.count(d->form)) {
      EXPECT_EQ(d->back.menu, "体积计算") << d->form;
      EXPECT_EQ(d->back.caption, "体积计算界面 BACK UP") << d->form;
    } else {
      EXPECT_TRUE(weights.count(d->form)) << d->form;
      EXPECT_EQ(d->back.menu, "重量计算") << d->form;
      EXPECT_EQ(d->back.caption, "重量计算界面 BACK UP") << d->form;
    }
  }
  // Each form seen had to be new and in one of the two lists, so a total of 8 + 12 = 20 leaves no
  // listed form without a description.
  EXPECT_EQ(seen.size(), volumes.size() + weights.size());
}

// Checked in both directions: each menu entry needs a description whose form equals its target,
// and backTarget(), asked by form name, must give the menu the description stores.
TEST(FamilyDescriptions, AgreeWithTheMenus) {
  const auto forms = allForms();
  for (std::string_view menu : {kVolumeMenu, kWeightMenu})
    for (const MenuEntry& entry : menuEntries(menu))
      EXPECT_TRUE(
          std::any_of(forms.begin(), forms.end(), [&](const Description* d) { return d->form == entry.target; }))
          << entry.target << " of " << menu << " has no description";
  for (const Description* d : forms) EXPECT_EQ(backTarget(d->form), d->back.menu) << d->form;
}

TEST(FamilyDescriptions, EachControlIsNamedOnce) {
  for (const Description* d : allForms()) {
    std::vector<std::string> names = {d->title.control, d->frame, d->heading.control, d->options.caption.control};
    if (d->section) {
      names.push_back(d->section->control);
      names.push_back(d->section->format.control);
    }
    for (const BoxRow* f : boxes(*d)) {
      names.push_back(f->control);
      // Boxes without a label are skipped, since two empty strings would count as a repeated name.
      if (!f->label.empty()) names.push_back(f->label);
    }
    names.insert(names.end(), d->options.controls.begin(), d->options.controls.end());
    for (const auto& n : d->notes) {
      names.push_back(n.frame);
      for (const auto& l : n.labels) names.push_back(l.control);
    }
    std::set<std::string> unique;
    for (const auto& n : names) EXPECT_TRUE(unique.insert(n).second) << d->form << ": " << n;
  }
}

TEST(FamilyDescriptions, EachUnitLabelStandsBesideOneBox) {
  for (const Description* d : allForms()) {
    std::set<int> indexes;
    for (const auto& u : d->units) EXPECT_TRUE(indexes.insert(u.index).second) << d->form;
    // A multiset, because a label shared by two boxes must count as two.
    std::multiset<int> used;
    for (const BoxRow* f : boxes(*d)) {
      EXPECT_TRUE(indexes.count(f->unit)) << d->form << ": " << f->control;
      used.insert(f->unit);
    }
    for (const auto& u : d->units)
      if (!u.raised) {
        // A count of 0 means a label with no box, 2 a label that two boxes share. Raised units are
        // exempt from this count, but their indexes must still be unique.
        EXPECT_EQ(used.count(u.index), 1u) << d->form << ": Label5(" << u.index << ")";
      }
  }
}

TEST(FamilyDescriptions, LoadAndClearEmptyEveryBoxButTheCount) {
  for (const Description* d : allForms()) {
    std::set<std::string> expected;
    // Testing for a missing count first keeps the optional from being dereferenced when empty.
    for (const BoxRow* f : boxes(*d))
      if (!d->count || f->control != d->count->control) expected.insert(f->control);
    // Compared as sets, so neither the order of the emptied list nor a repeated entry matters.
    const std::set<std::string> emptied(d->emptied.begin(), d->emptied.end());
    EXPECT_EQ(emptied, expected) << d->form;
    if (d->flow == Flow::B) {
      // ASSERT leaves the test here, which protects the dereferences of count below.
      ASSERT_TRUE(d->count && d->total) << d->form;
      EXPECT_EQ(d->count->designed, "1") << d->form;
      EXPECT_TRUE(d->count->red) << d->form;
    } else {
      EXPECT_FALSE(d->count || d->total) << d->form;
    }
  }
}

TEST(FamilyDescriptions, OptionGroupsStartAsDesigned) {
  for (const Description* d : allForms()) {
    const auto n = d->options.controls.size();
    ASSERT_TRUE(n == 3 || n == 4) << d->form;
    // All four: the result text itself; three: two places.
    EXPECT_EQ(Options::placesOf(d->options.start), n == 4 ? Places() : Places(2)) << d->form;
    EXPECT_EQ(d->options.caption.text, "计算结果数据小数位数") << d->form;
  }
}

// A zero in a tested input is rejected; a zero anywhere else is not.
TEST(FamilyDescriptions, CalRejectsAZeroExactlyInTheTestedInputs) {
  const std::map<std::string, std::string> webPlate = {{"Text1", "200"}, {"Text2", "500"}, {"Text3", "400"},
                                                       {"Text4", "100"}, {"Text5", "10"},  {"Text9", "30"},
                                                       {"Text10", "30"}};
  for (const Description* d : allForms()) {
    std::map<std::string, std::string> texts;
    for (const auto& f : d->inputs) texts[f.control] = "100";
    // Replaces the whole map, so webPlate needs an entry for each box that calculate() reads;
    // texts.at throws on a missing one.
    if (d->form == "腹板重量计算") texts = webPlate;
    // The last entry stands for a chosen section, so a form's section needs at least one entry.
    const std::string selection = d->section ? std::string(d->section->entries.back()) : "";
    // Captures by reference, so each call sees the texts as last changed.
    auto run = [&] {
      return calculate(
          *d, [&](const std::string& c) { return texts.at(c); }, selection);
    };
    // The unchanged values must pass first; otherwise a rejection below could not be put down to
    // the zero.
    ASSERT_TRUE(run().outcome.ok()) << d->form;
    for (const auto& f : d->inputs) {
      const std::string kept = texts[f.control];
      // An empty box is expected to count as zero, just like "0" and "-0".
      for (const char* zero : {"0", "-0", ""}) {
        texts[f.control] = zero;
        const bool tested = std::find(d->tested.begin(), d->tested.end(), f.control) != d->tested.end();
        // The equality checks both sides: a tested input must be rejected, and an untested one may
        // give any outcome but Rejected.
        EXPECT_EQ(run().outcome.notice == Notice::Rejected, tested)
            << d->form << ": " << f.control << " = \"" << zero << "\"";
      }
      // Only one box is zero at a time. A zero left in a tested input would get the following
      // untested ones rejected too.
      texts[f.control] = kept;
    }
  }
}

}  // namespace
