/*
 * Declares the factory that gives its caller sole ownership of a Form made for a host.
 */
#pragma once
#include <memory>

#include "kit/form.h"

namespace kelvaro::piping {
std::unique_ptr<Form> makeSleeveForm(FormHost& host);  // 焊接直通套筒选择
}  // namespace kelvaro::piping
