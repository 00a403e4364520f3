/*
 * Checks the heating of a tank by a steam coil and by a thermal-oil coil, from the filled-in
 * inputs to the texts that reach the form. The tests start from an example builder, alter the few
 * inputs they are about, and compare either the raw numbers of calculateSteam and calculateOil or
 * the effects of answerSteam and answerOil. A calculation ends in eight result texts or in a
 * single message; results() and stops() build these two expected lists. Both examples share one
 * tank, so the heats of the two media can be held against each other: steam in kJ/h, oil in kW.
 */
#include "heating/heat_balance.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "base/flows.h"

using namespace kelvaro;
using namespace kelvaro::heating;

namespace {

// The oil, tank and boundaries of the office's standard example: a 500 m³
// tank warmed from 20 to 60 ℃ in a day, two neighbouring tanks left blank.
TankInputs exampleTank() {
  // t4 to t6 and F6 to F8 keep their defaults, so of the neighbouring tanks just F5 at t3 adds a
  // loss. The warming-up heat is rho·V·C·(tEnd − tStart)/tau = 950·500·2·40/24 = 1583333.33 kJ/h.
  TankInputs t;
  t.rho = 950;
  t.V = 500;
  t.tStart = 20;
  t.tEnd = 60;
  t.C = 2;
  t.tau = 24;
  t.t1 = 10;
  t.t2 = 5;
  t.t3 = 20;
  t.F1 = 100;
  t.F2 = 150;
  t.F3 = 50;
  t.F4 = 150;
  t.F5 = 80;
  t.k1 = 19.77;
  t.k2 = 6.98;
  t.k3 = 19.77;
  t.k4 = 8.72;
  t.k5 = 5.82;
  return t;
}

SteamInputs exampleSteam() {
  SteamInputs s;
  // Assigns the tank part alone; the steam and coil fields are set below.
  static_cast<TankInputs&>(s) = exampleTank();
  s.pressure = "0.7MPa";
  s.tCondensate = 100;
  s.d = 60;
  s.Z = 1;
  s.k = 110;
  return s;
}

OilInputs exampleOil() {
  OilInputs o;
  static_cast<TankInputs&>(o) = exampleTank();
  o.tInlet = 180;
  o.tOutlet = 150;
  o.CT = 2.2;
  o.d = 60;
  o.Z = 1;
  o.k = 110;
  return o;
}

// The result fields by what they show.
constexpr std::string_view kQ1 = "Text23", kQ2 = "Text24", kQ = "Text25", kFlow = "Text26", kF = "Text29",
                           kL = "Text30", kl = "Text31", kR = "Text32";

// The eight results written in their order, and nothing else.
Effects results(const std::array<std::string, 8>& texts) {
  const std::string_view fields[] = {kQ1, kQ2, kQ, kFlow, kF, kL, kl, kR};
  Effects effects;
  for (std::size_t i = 0; i < texts.size(); ++i) effects.push_back(Effect::write(fields[i], texts[i]));
  return effects;
}

// A stop: its message, and no result field written.
Effects stops(std::string_view message) { return {Effect::message(message)}; }

// The text an answer without a message writes into a field.
std::string written(const Effects& effects, std::string_view field) {
  for (const Effect& e : effects) {
    // Reports the message without leaving the loop, so the field's own text is still found and
    // compared.
    if (e.kind == Effect::Kind::Message) ADD_FAILURE() << "unexpected " << e;
    if (e.kind == Effect::Kind::Write && e.control == field) return e.text;
  }
  // An unset result is written as an empty text, so a field that was not written at all must fail
  // here, or the empty return value would pass for it.
  ADD_FAILURE() << field << " not written";
  return {};
}

// ---- steam ----

TEST(SteamHeating, WorkedExample) {
  const Calculation c = calculateSteam(exampleSteam());
  ASSERT_TRUE(c.ok());
  // The oil's mean leans towards the end temperature, (20 + 2·60)/3; the steam's is the plain mean
  // of saturation and condensate, (164.96 + 100)/2.
  EXPECT_NEAR(c.values.tm, 46.6666666666667, 1e-12);
  EXPECT_NEAR(c.values.tsm, 132.48, 1e-12);
  // The losses are 3024·(tm − 10) + 2296.5·(tm − 5) + 465.6·(tm − 20) = 218983.5 W, times 3.6 for
  // kJ/h. The flow is Q/(0.95·(2762.9 − 419.06)), the surface Q/(3.6·0.9·110·(132.48 − 46.667)) =
  // 77.547, the length 77.547/(π·0.06) = 411.397, and R is F/V = 77.547/500.
  EXPECT_EQ(answer(c), results({"1583333.33333333", "788340.6", "2371673.93333333", "1065.131953202", "77.547",
                                "411.397", "411.397", "0.155093"}));
}

TEST(SteamHeating, InterpolatedCondensateAndTwoPasses) {
  SteamInputs s = exampleSteam();
  s.tCondensate = 115;  // i′ = 482.51
  // Two passes halve l, 378.331/2 = 189.166, and leave F and L alone. F is smaller than in the
  // worked example because the hotter condensate lifts the steam's mean to 139.98 ℃; the flow is
  // larger because each kilogram gives up less heat.
  s.Z = 2;
  EXPECT_EQ(answerSteam(s), results({"1583333.33333333", "788340.6", "2371673.93333333", "1094.76838487846", "71.314",
                                     "378.331", "189.166", "0.142628"}));
}

TEST(SteamHeating, EveryPressureOfTheListIsUsable) {
  for (const char* p : {"0.2MPa", "0.4MPa", "0.7MPa", "0.8MPa"}) {
    SteamInputs s = exampleSteam();
    s.pressure = p;
    EXPECT_EQ(answerSteam(s).size(), kResultFields.size()) << p;  // the results, no message
  }
  // A higher pressure means hotter steam, so less surface.
  SteamInputs low = exampleSteam(), high = exampleSteam();
  low.pressure = "0.2MPa";
  high.pressure = "0.8MPa";
  EXPECT_GT(*calculateSteam(low).values.F, *calculateSteam(high).values.F);
}

// `change` spoils a fresh example, and `message` is the whole expected text, trailing spaces
// included.
struct StopCase {
  const char* name;
  std::function<void(SteamInputs&)> change;
  std::string_view message;
};

TEST(SteamHeating, ChecksInTheirOrder) {
  // Cases with several faults pin the order: heating time before pressure, pressure before
  // condensate and pipe, pipe before volume. A zero volume and a negative one have different
  // messages.
  const StopCase cases[] = {
      {"negative heating time", [](SteamInputs& s) { s.tau = -1; }, "加热时间输入有误  "},
      {"negative heating time before the missing pressure",
       [](SteamInputs& s) { s.tau = -1, s.pressure = "选择加热蒸汽压力"; }, "加热时间输入有误  "},
      {"pressure left at its prompt", [](SteamInputs& s) { s.pressure = "选择加热蒸汽压力"; },
       "未选择蒸汽压力，请选择  "},
      {"pressure typed in lower case", [](SteamInputs& s) { s.pressure = "0.7mpa"; }, "未选择蒸汽压力，请选择  "},
      {"empty pressure text", [](SteamInputs& s) { s.pressure = ""; }, "未选择蒸汽压力，请选择  "},
      {"missing pressure before a bad condensate and no pipe",
       [](SteamInputs& s) { s.pressure = "", s.tCondensate = 0, s.d = 0, s.V = 0; }, "未选择蒸汽压力，请选择  "},
      {"condensate just below the table", [](SteamInputs& s) { s.tCondensate = 99.9; },
       "蒸汽凝水温度取值在100℃-150℃之间，否则计算错误"},
      {"condensate just above the table", [](SteamInputs& s) { s.tCondensate = 150.1; },
       "蒸汽凝水温度取值在100℃-150℃之间，否则计算错误"},
      {"condensate blank", [](SteamInputs& s) { s.tCondensate = 0; }, "蒸汽凝水温度取值在100℃-150℃之间，否则计算错误"},
      {"no pipe diameter", [](SteamInputs& s) { s.d = 0; }, "请按管子标准，输入管子外径  "},
      {"negative pipe diameter", [](SteamInputs& s) { s.d = -60; }, "请按管子标准，输入管子外径  "},
      {"no pipe diameter before no volume", [](SteamInputs& s) { s.d = 0, s.V = 0; }, "请按管子标准，输入管子外径  "},
      {"negative volume", [](SteamInputs& s) { s.V = -500; }, "货油舱舱容输入错误  "},
      {"no volume", [](SteamInputs& s) { s.V = 0; }, "请输入货油舱舱容  "},
      {"no volume and no heating time", [](SteamInputs& s) { s.V = 0, s.tau = 0; }, "请输入货油舱舱容  "},
  };
  for (const auto& c : cases) {
    SteamInputs s = exampleSteam();
    c.change(s);
    EXPECT_EQ(answerSteam(s), stops(c.message)) << c.name;
  }
}

TEST(SteamHeating, NoHeatingTimeLeavesQ1Unset) {
  SteamInputs s = exampleSteam();
  // Only a negative time stops the calculation. At zero the division is left out, Q1 is shown
  // empty, and Q consists of the losses alone.
  s.tau = 0;
  const Effects a = answerSteam(s);
  EXPECT_EQ(written(a, kQ1), "");
  EXPECT_EQ(written(a, kQ2), "788340.6");
  EXPECT_EQ(written(a, kQ), "788340.6");
}

TEST(SteamHeating, UnsetSurfaceCountsAsZeroInTheCoil) {
  SteamInputs noK = exampleSteam();
  // Without a coefficient F has no value, yet L, l and R are still written, from a surface of 0.
  // The flow needs only the heat and the enthalpies, so it keeps its value.
  noK.k = 0;
  // Steam and oil at the same mean temperature: nothing to transfer.
  SteamInputs sameMean = exampleSteam();
  sameMean.tCondensate = 135.04;  // tsm = (164.96 + 135.04)/2 = 150
  sameMean.tStart = sameMean.tEnd = 150;
  // The means must be equal to the last bit: a rounding difference would give a huge surface
  // instead of an unset one, and the case would test something else.
  ASSERT_EQ(calculateSteam(sameMean).values.tsm, calculateSteam(sameMean).values.tm);
  for (const SteamInputs& s : {noK, sameMean}) {
    const Effects a = answerSteam(s);
    EXPECT_EQ(written(a, kF), "");
    EXPECT_EQ(written(a, kL), "0.000");
    EXPECT_EQ(written(a, kl), "0.000");
    EXPECT_EQ(written(a, kR), "0.000000");
    EXPECT_NE(written(a, kFlow), "");
  }
}

TEST(SteamHeating, CoolSteamGivesNegativeCoilWithoutMessage) {
  SteamInputs s = exampleSteam();
  // tm = 180 against tsm = 132.48 makes the difference −47.52 while the losses keep the heat
  // positive, so F turns negative and takes L and R with it.
  s.tStart = s.tEnd = 180;  // oil hotter than the steam
  const Effects a = answerSteam(s);
  for (std::string_view field : {kF, kL, kR}) EXPECT_TRUE(written(a, field).starts_with('-')) << field;
}

// Each boundary area against its own temperature and coefficient: the oil at
// 50 ℃ throughout, every temperature and coefficient distinct.
TEST(HeatLoss, EachAreaMeetsItsTemperatureAndCoefficient) {
  struct Case {
    const char* name;
    double TankInputs::*area;
    double watts;  // k·F·(tm − t) with F = 1
  };
  const Case cases[] = {
      {"side below the waterline against sea water", &TankInputs::F1, 1 * (50 - 10)},
      {"bottom against sea water", &TankInputs::F2, 2 * (50 - 10)},
      {"side above the waterline against air", &TankInputs::F3, 3 * (50 - 20)},
      {"deck against air", &TankInputs::F4, 4 * (50 - 20)},
      {"tank NO.1", &TankInputs::F5, 5 * (50 - 30)},
      {"tank NO.2", &TankInputs::F6, 5 * (50 - 35)},
      {"tank NO.3", &TankInputs::F7, 5 * (50 - 40)},
      {"tank NO.4", &TankInputs::F8, 5 * (50 - 45)},
  };
  for (const auto& c : cases) {
    SteamInputs s = exampleSteam();
    OilInputs o = exampleOil();
    for (TankInputs* t : {static_cast<TankInputs*>(&s), static_cast<TankInputs*>(&o)}) {
      // Equal start and end temperatures hold the mean at 50 ℃ and make the warming-up heat zero.
      t->tStart = t->tEnd = 50;
      t->t1 = 10, t->t2 = 20, t->t3 = 30, t->t4 = 35, t->t5 = 40, t->t6 = 45;
      t->k1 = 1, t->k2 = 2, t->k3 = 3, t->k4 = 4, t->k5 = 5;
      t->F1 = t->F2 = t->F3 = t->F4 = t->F5 = t->F6 = t->F7 = t->F8 = 0;
      // Has to follow the clearing of the eight areas: with a single area of 1 left, Q2 is that
      // boundary's loss alone. For tank NO.4 this is 5·(50 − 45) = 25 W, or 90 kJ/h in the steam
      // result and 0.025 kW in the oil result.
      t->*c.area = 1;
    }
    EXPECT_NEAR(calculateSteam(s).values.Q2, 3.6 * c.watts, 1e-9) << c.name;
    EXPECT_NEAR(calculateOil(o).values.Q2, c.watts / 1000, 1e-12) << c.name;
  }
}

// ---- thermal oil ----

TEST(OilHeating, WorkedExample) {
  const Calculation c = calculateOil(exampleOil());
  ASSERT_TRUE(c.ok());
  // The medium's mean leans towards the outlet, (180 + 2·150)/3 = 160. The flow is
  // 658.798·3600/(2.2·30) = 35934.45, without the 0.95 of the steam flow.
  EXPECT_NEAR(c.values.tsm, 160, 1e-12);
  EXPECT_EQ(answer(c), results({"439.814814814815", "218.9835", "658.798314814815", "35934.4535353535", "58.716",
                                "311.500", "311.500", "0.117433"}));
}

TEST(OilHeating, HeatsAreTheSteamHeatsInKilowatts) {
  const Calculation steam = calculateSteam(exampleSteam());
  const Calculation oil = calculateOil(exampleOil());
  // 1 kW is 3600 kJ/h: 439.8148·3600 = 1583333.33. The tolerance is wide beside the others because
  // the compared numbers are in the millions.
  EXPECT_NEAR(oil.values.Q1.value() * 3600, steam.values.Q1.value(), 1e-6);
  EXPECT_NEAR(oil.values.Q2 * 3600, steam.values.Q2, 1e-6);
}

TEST(OilHeating, ChecksInTheirOrder) {
  struct Case {
    const char* name;
    std::function<void(OilInputs&)> change;
    std::string_view message;
  };
  // The order is heating time, medium, pipe, volume. A blank specific heat and an outlet no cooler
  // than the inlet share one message, since either leaves the medium no heat to give.
  const Case cases[] = {
      {"negative heating time", [](OilInputs& o) { o.tau = -1; }, "加热时间输入有误  "},
      {"negative heating time before a blank specific heat", [](OilInputs& o) { o.tau = -1, o.CT = 0; },
       "加热时间输入有误  "},
      {"blank specific heat", [](OilInputs& o) { o.CT = 0; }, "热媒油的进出口温度输入有误  "},
      {"inlet equal to outlet", [](OilInputs& o) { o.tOutlet = o.tInlet; }, "热媒油的进出口温度输入有误  "},
      {"outlet hotter than inlet", [](OilInputs& o) { o.tOutlet = 200; }, "热媒油的进出口温度输入有误  "},
      {"everything blank but the tank", [](OilInputs& o) { o.tInlet = o.tOutlet = o.CT = o.d = o.k = 0; },
       "热媒油的进出口温度输入有误  "},
      {"no pipe diameter", [](OilInputs& o) { o.d = 0; }, "请按管子标准，输入管子外径  "},
      {"no pipe diameter before no volume", [](OilInputs& o) { o.d = -1, o.V = 0; }, "请按管子标准，输入管子外径  "},
      {"negative volume", [](OilInputs& o) { o.V = -1; }, "货油舱舱容输入错误  "},
      {"no volume", [](OilInputs& o) { o.V = 0; }, "请输入货油舱舱容  "},
  };
  for (const auto& c : cases) {
    OilInputs o = exampleOil();
    c.change(o);
    EXPECT_EQ(answerOil(o), stops(c.message)) << c.name;
  }
}

TEST(OilHeating, WarmingWithNegativeSpecificHeatPassesTheMediumTest) {
  OilInputs o = exampleOil();
  // The test looks at the product of specific heat and temperature drop, not at each factor:
  // −2.2·(150 − 180) = 66, the same as in the worked example, so the flow is positive.
  o.CT = -2.2;
  std::swap(o.tInlet, o.tOutlet);
  const Calculation c = calculateOil(o);
  ASSERT_TRUE(c.ok());
  EXPECT_GT(*c.values.flow, 0);
}

TEST(OilHeating, NoHeatingTimeLeavesQ1Unset) {
  OilInputs o = exampleOil();
  o.tau = 0;
  const Effects a = answerOil(o);
  EXPECT_EQ(written(a, kQ1), "");
  EXPECT_EQ(written(a, kQ), "218.9835");
}

TEST(OilHeating, NoCoilCoefficientLeavesSurfaceUnset) {
  OilInputs o = exampleOil();
  o.k = 0;
  const Effects a = answerOil(o);
  EXPECT_EQ(written(a, kF), "");
  EXPECT_EQ(written(a, kL), "0.000");
  EXPECT_EQ(written(a, kl), "0.000");
  EXPECT_EQ(written(a, kR), "0.000000");
}

// ---- no finite result ----

TEST(OutOfRange, NoPassesOrUnboundedNumbersGiveTheRangeMessage) {
  struct Case {
    const char* name;
    std::function<void(CoilInputs&, TankInputs&)> change;
  };
  // Some cases overflow on the way: rho·C becomes 1e400, and dividing by k = 1e-320 or by no
  // passes has no finite result. An infinite heating time or diameter would instead give a finite
  // 0 for Q1 or L, so looking at the results alone would miss them.
  const Case cases[] = {
      {"no parallel passes", [](CoilInputs& c, TankInputs&) { c.Z = 0; }},
      {"no passes and no surface", [](CoilInputs& c, TankInputs&) { c.Z = 0, c.k = 0; }},
      {"warming-up heat overflows", [](CoilInputs&, TankInputs& t) { t.rho = t.C = 1e200; }},
      {"a coefficient too small to divide by", [](CoilInputs& c, TankInputs&) { c.k = 1e-320; }},
      {"a typed temperature beyond range", [](CoilInputs&, TankInputs& t) { t.t2 = HUGE_VAL; }},
      {"a typed heating time beyond range", [](CoilInputs&, TankInputs& t) { t.tau = HUGE_VAL; }},
      {"a typed diameter beyond range", [](CoilInputs& c, TankInputs&) { c.d = HUGE_VAL; }},
  };
  for (const auto& c : cases) {
    SteamInputs s = exampleSteam();
    OilInputs o = exampleOil();
    // The same object is passed twice, once as its coil part and once as its tank part, so one
    // change serves both media.
    c.change(s, s);
    c.change(o, o);
    EXPECT_EQ(answerSteam(s), stops(kOutOfRangeMessage)) << c.name;
    EXPECT_EQ(answerOil(o), stops(kOutOfRangeMessage)) << c.name;
  }
}

TEST(OutOfRange, ChecksOfTheFormComeFirst) {
  // Zero passes or an infinite density would give the range message by themselves; the form's own
  // message has to win when both apply.
  SteamInputs s = exampleSteam();
  s.Z = 0;
  s.V = 0;
  EXPECT_EQ(answerSteam(s), stops("请输入货油舱舱容  "));
  s = exampleSteam();
  s.rho = HUGE_VAL;
  s.tau = -1;
  EXPECT_EQ(answerSteam(s), stops("加热时间输入有误  "));
  OilInputs o = exampleOil();
  o.CT = HUGE_VAL;
  o.tOutlet = o.tInlet;  // inf · 0: the medium test fails, it does not pass
  EXPECT_EQ(answerOil(o), stops("热媒油的进出口温度输入有误  "));
}

}  // namespace
