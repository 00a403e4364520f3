/*
 * Keeps each menu's entries in a constant table and answers navigation both ways from them. Going
 * forward, a menu's name selects its table; going back, a form's name is looked for among the
 * targets of the volume and weight tables. A form added to either of those two therefore gets its
 * way back with no second list to keep. The tables last for the whole run, so the spans handed out
 * stay valid.
 */
#include "base/navigation.h"

#include <algorithm>
#include <array>

#include "base/texts.h"

namespace kelvaro {
namespace {

// Label15 and Image1 both open kAboutForm, so a target does not single out one entry here.
constexpr MenuEntry kMainEntries[] = {
    {"Label14", KV_TR("Kelvaro", "1、体积计算"), kVolumeMenu},
    {"Label3", KV_TR("Kelvaro", "2、重量计算"), kWeightMenu},
    {"Label4", KV_TR("Kelvaro", "3、管子膨胀量计算"), "管子膨胀量计算"},
    {"Label5", KV_TR("Kelvaro", "4、流量、速度转换计算"), "流量速度转换"},
    {"Label6", KV_TR("Kelvaro", "5、万年历计算"), "万年历计算"},
    {"Label7", KV_TR("Kelvaro", "6、拉线挠度计算"), "挠度计算"},
    {"Label8", KV_TR("Kelvaro", "7、货油加热系统计算"), kHeatingMenu},
    {"Label9", KV_TR("Kelvaro", "8、节流孔板计算"), "节流孔板计算"},
    {"Label11", KV_TR("Kelvaro", "9、绝热计算"), kInsulationMenu},
    {"Label12", KV_TR("Kelvaro", "10、支管合并管径计算"), "支管合并管径计算"},
    {"Label13", KV_TR("Kelvaro", "11、科学计算器"), "科学计算器"},
    {"Label15", KV_TR("Kelvaro", "12、版本信息"), kAboutForm},
    {"Label16", KV_TR("Kelvaro", "13、焊接直通套筒选择"), "焊接直通套筒选择"},
    {"Image1", "", kAboutForm},
};

// The target must be the form's exact name, which can differ from the caption: Command4 shows
// 方形体体积计算 but opens 方形体计算.
constexpr MenuEntry kVolumeEntries[] = {
    {"Command1", KV_TR("Kelvaro", "圆柱体体积计算"), "圆柱体体积计算"},
    {"Command2", KV_TR("Kelvaro", "圆锥体体积计算"), "圆锥体体积计算"},
    {"Command3", KV_TR("Kelvaro", "圆环体积计算"), "圆环体积计算"},
    {"Command7", KV_TR("Kelvaro", "圆台体积计算"), "圆台体积计算"},
    {"Command5", KV_TR("Kelvaro", "圆筒体积计算"), "圆筒体积计算"},
    {"Command4", KV_TR("Kelvaro", "方形体体积计算"), "方形体计算"},
    {"Command6", KV_TR("Kelvaro", "球体体积计算"), "球体体积计算"},
    {"Command8", KV_TR("Kelvaro", "球冠体积计算"), "球冠体积计算"},
};

// Control names repeat from menu to menu (Command1 is also in the volume table), so one identifies
// an entry only together with its menu.
constexpr MenuEntry kWeightEntries[] = {
    {"Command1", KV_TR("Kelvaro", "   槽钢   重量计算"), "槽钢重量计算"},
    {"Command2", KV_TR("Kelvaro", " 等边角钢 重量计算"), "等边角钢重量计算"},
    {"Command3", KV_TR("Kelvaro", "不等边角钢 重量计算"), "不等边角钢重量计算"},
    {"Command4", KV_TR("Kelvaro", "  工字钢  重量计算"), "工字钢重量计算"},
    {"Command5", KV_TR("Kelvaro", " 普通钢板 重量计算"), "普通钢板重量计算"},
    {"Command8", KV_TR("Kelvaro", "   腹板   重量计算"), "腹板重量计算"},
    {"Command9", KV_TR("Kelvaro", "直角三角板 重量计算"), "直角三角板重量计算"},
    {"Command10", KV_TR("Kelvaro", "  圆柱体  重量计算"), "圆柱体重量计算"},
    {"Command6", KV_TR("Kelvaro", "  圆 筒  重量计算"), "圆筒重量计算"},
    {"Command7", KV_TR("Kelvaro", "  圆 台  重量计算"), "圆台重量计算"},
    {"Command11", KV_TR("Kelvaro", "  球 体  重量计算"), "球体重量计算"},
    {"Command12", KV_TR("Kelvaro", "  球 冠  重量计算"), "球冠重量计算"},
};

constexpr MenuEntry kInsulationEntries[] = {
    {"Label2", KV_TR("Kelvaro", "  1、管子绝热包扎计算"), "管子绝热包扎计算"},
    {"Label3", KV_TR("Kelvaro", "  2、舱柜绝热包扎计算"), "舱柜绝热包扎计算"},
};

constexpr MenuEntry kHeatingEntries[] = {
    {"Label2", KV_TR("Kelvaro", "1、用蒸汽加热货油"), "货油加热系统计算蒸汽"},
    {"Label3", KV_TR("Kelvaro", "  2、用热媒油加热货油"), "货油加热系统计算热油"},
};

// N is deduced from the array itself, so the search covers the whole table however many entries it
// gains.
template <std::size_t N>
bool opensFrom(std::string_view form, const MenuEntry (&entries)[N]) {
  return std::any_of(std::begin(entries), std::end(entries), [&](const MenuEntry& e) { return e.target == form; });
}

}  // namespace

std::span<const MenuEntry> menuEntries(std::string_view menu) {
  if (menu == kMainMenu) return kMainEntries;
  if (menu == kVolumeMenu) return kVolumeEntries;
  if (menu == kWeightMenu) return kWeightEntries;
  if (menu == kInsulationMenu) return kInsulationEntries;
  if (menu == kHeatingMenu) return kHeatingEntries;
  return {};
}

// The insulation and heating tables are not searched: 管子绝热包扎计算 falls through to the main menu, as
// do kMainMenu itself and an unknown name.
std::string_view backTarget(std::string_view form) {
  if (opensFrom(form, kVolumeEntries)) return kVolumeMenu;
  if (opensFrom(form, kWeightEntries)) return kWeightMenu;
  return kMainMenu;
}

}  // namespace kelvaro
