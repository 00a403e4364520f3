#pragma once
// The English calculation sheets of the two heating forms, built from the
// texts of the forms' fields as they are shown. Nothing is read as a number.

#include <string>

#include "export/sheet.h"

namespace kelvaro::heating {

// The fields of the form 货油加热系统计算蒸汽 that its sheet copies, named
// after their controls.
struct SteamSheetFields {
  std::string Text34, Text28;  // ship name, tank name
  std::string Text1;           // ρ
  std::string Text2, Text3;    // t′, t″
  std::string Text4, Text5;    // C, τ
  std::string Text6, Text7;    // t1, t2
  std::string Text8, Text35, Text36, Text37;  // t3 to t6
  std::string Text9, Text10, Text11, Text12;  // F1 to F4
  std::string Text13, Text38, Text39, Text40; // F5 to F8
  std::string Text14, Text15, Text16, Text17, Text18;  // k1 to k5
  std::string Text22;          // V
  std::string Combo2;          // the text of the steam pressure list
  std::string Text33;          // t″s
  std::string Text19, Text20;  // d, di
  std::string Text21, Text27;  // Z, k
  std::string Text23, Text24, Text25, Text26;  // Q1, Q2, Q, G
  std::string Text29, Text30, Text31, Text32;  // F, L, l, R
};

// The fields of the form 货油加热系统计算热油 that its sheet copies.
struct OilSheetFields {
  std::string Text36, Text35;  // ship name, tank name
  std::string Text1;           // ρ
  std::string Text2, Text3;    // t′, t″
  std::string Text4, Text5;    // C, τ
  std::string Text6, Text7;    // t1, t2
  std::string Text8, Text37, Text38, Text39;  // t3 to t6
  std::string Text9, Text10, Text11, Text12;  // F1 to F4
  std::string Text13, Text40, Text41, Text42; // F5 to F8
  std::string Text14, Text15, Text16, Text17, Text18;  // k1 to k5
  std::string Text22;          // V
  std::string Text28, Text33;  // t′s, t″s
  std::string Text34;          // CT
  std::string Text19, Text20;  // d, di
  std::string Text21, Text27;  // Z, k
  std::string Text23, Text24, Text25, Text26;  // Q1, Q2, Q, Qt
  std::string Text29, Text30, Text31, Text32;  // F, L, l, R
};

Sheet steamSheet(const SteamSheetFields& fields);
Sheet oilSheet(const OilSheetFields& fields);

}  // namespace kelvaro::heating
