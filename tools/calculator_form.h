/*
 * Creates the calculator form for a host and hands ownership to the caller.
 */
#pragma once
#include <memory>

#include "kit/form.h"

namespace kelvaro::tools {
std::unique_ptr<Form> makeCalculatorForm(FormHost& host);
}  // namespace kelvaro::tools
