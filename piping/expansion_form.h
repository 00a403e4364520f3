/*
 * Lets callers create the pipe expansion form without seeing its class.
 */
#pragma once
#include <memory>

#include "kit/form.h"

namespace kelvaro::piping {
std::unique_ptr<Form> makeExpansionForm(FormHost& host);
}  // namespace kelvaro::piping
