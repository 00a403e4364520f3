/*
 * Builds the orifice form, whose class stays hidden behind Form.
 */
#pragma once
#include <memory>

#include "kit/form.h"

namespace kelvaro::piping {
std::unique_ptr<Form> makeOrificeForm(FormHost& host);  // 节流孔板计算
}  // namespace kelvaro::piping
