/*
 * Declares the factory that hands its caller ownership of a new wire sag form.
 */
#pragma once
#include <memory>

#include "kit/form.h"

namespace kelvaro::tools {
std::unique_ptr<Form> makeSagForm(FormHost& host);
}  // namespace kelvaro::tools
