/*
 * Offers the pipe expansion form through a factory, keeping its class private.
 */
#pragma once
#include <memory>

#include "shell/form.h"

namespace kelvaro::piping {
std::unique_ptr<Form> makeExpansionForm(Shell& shell);
}  // namespace kelvaro::piping
