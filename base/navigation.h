#pragma once
// The navigation graph of the program, as data: which menu entry opens which
// form, and which menu each form's back control returns to. The graph names
// the forms that the folders register; a test holds the two together.

#include <span>
#include <string_view>

#include "base/texts.h"

namespace kelvaro {

inline constexpr std::string_view kMainMenu = "Kelvaro";
inline constexpr std::string_view kVolumeMenu = KV_TR("Kelvaro", "体积计算");
inline constexpr std::string_view kWeightMenu = KV_TR("Kelvaro", "重量计算");
inline constexpr std::string_view kInsulationMenu = KV_TR("Kelvaro", "绝热计算");
inline constexpr std::string_view kHeatingMenu = KV_TR("Kelvaro", "货油加热系统计算");
inline constexpr std::string_view kAboutForm = KV_TR("Kelvaro", "版体信息");

// The forms of the shell itself, each registered under its name here.
inline constexpr std::string_view kShellForms[] = {kMainMenu,       kVolumeMenu,  kWeightMenu,
                                                   kInsulationMenu, kHeatingMenu, kAboutForm};

// One entry of a menu: the control the user clicks and the form it opens.
struct MenuEntry {
  std::string_view control;
  std::string_view caption;
  std::string_view target;
};

// The entries of a menu form, in screen order (empty for other forms).
std::span<const MenuEntry> menuEntries(std::string_view menu);

// The menu a form's back control returns to: the volume calculators to the
// volume menu, the weight calculators to the weight menu, all others
// (sub-menus and the about form included) to the main menu.
std::string_view backTarget(std::string_view form);

}  // namespace kelvaro
