/*
 * Declares the factory for the branch header form, owned by the caller.
 */
#pragma once
#include <memory>

#include "kit/form.h"

namespace kelvaro::piping {
std::unique_ptr<Form> makeHeaderForm(FormHost& host);  // 支管合并管径计算
}  // namespace kelvaro::piping
