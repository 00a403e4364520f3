/*
 * Declares the factory that creates the sleeve selection form.
 */
#pragma once
#include <memory>

#include "shell/form.h"

namespace kelvaro::piping {
std::unique_ptr<Form> makeSleeveForm(Shell& shell);  // 焊接直通套筒选择
}  // namespace kelvaro::piping
