/*
 * Lets other code create the sag form without seeing its class.
 */
#pragma once
#include <memory>

#include "shell/form.h"

namespace kelvaro::tools {
std::unique_ptr<Form> makeSagForm(Shell& shell);
}  // namespace kelvaro::tools
