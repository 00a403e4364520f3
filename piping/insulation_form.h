/*
 * Declares the factories for the two insulation forms; the caller owns each result.
 */
#pragma once
#include <memory>

#include "kit/form.h"

namespace kelvaro::piping {
std::unique_ptr<Form> makePipeInsulationForm(FormHost& host);  // 管子绝热包扎计算
std::unique_ptr<Form> makeTankInsulationForm(FormHost& host);  // 舱柜绝热包扎计算
}  // namespace kelvaro::piping
