/*
 * Declares the factory that hands the caller ownership of one form.
 */
#pragma once
#include <memory>

#include "kit/form.h"

namespace kelvaro::piping {
std::unique_ptr<Form> makeFlowVelocityForm(FormHost& host);  // 流量速度转换
}  // namespace kelvaro::piping
