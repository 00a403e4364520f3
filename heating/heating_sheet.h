#pragma once
// The English calculation sheets of the two heating forms, built from the
// texts of the forms' fields as they are shown. Nothing is read as a number.

#include <string>

#include "export/sheet.h"

namespace kelvaro::heating {

// The fields of the form 货油加热系统计算蒸汽 that its sheet copies, as shown,
// each named after its quantity as the calculation names it (TankInputs,
// CoilInputs, SteamInputs, HeatingValues); heating_sheet_fields.cpp says
// which control holds which.
struct SteamSheetFields {
  std::string ship, tank;
  std::string rho;
  std::string tStart, tEnd;  // t′, t″
  std::string C, tau;
  std::string t1, t2, t3, t4, t5, t6;
  std::string F1, F2, F3, F4, F5, F6, F7, F8;
  std::string k1, k2, k3, k4, k5;
  std::string V;
  std::string pressure;     // the text of the steam pressure list
  std::string tCondensate;  // t″s
  std::string d, di;        // the coil's outside and inside diameters
  std::string Z, k;
  std::string Q1, Q2, Q, flow;  // flow: G, the steam consumption
  std::string F, L, l, R;
};

// The fields of the form 货油加热系统计算热油 that its sheet copies, named so
// too; the tank's and the coil's share their names with the steam sheet's.
struct OilSheetFields {
  std::string ship, tank;
  std::string rho;
  std::string tStart, tEnd;  // t′, t″
  std::string C, tau;
  std::string t1, t2, t3, t4, t5, t6;
  std::string F1, F2, F3, F4, F5, F6, F7, F8;
  std::string k1, k2, k3, k4, k5;
  std::string V;
  std::string tInlet, tOutlet;  // t′s, t″s
  std::string CT;
  std::string d, di;  // the coil's outside and inside diameters
  std::string Z, k;
  std::string Q1, Q2, Q, flow;  // flow: Qt, the thermal-oil flow
  std::string F, L, l, R;
};

Sheet steamSheet(const SteamSheetFields& fields);
Sheet oilSheet(const OilSheetFields& fields);

}  // namespace kelvaro::heating
