#pragma once

#include "platform/view/View.h"

/// The four hints that introduce the home page, once for each installation.
namespace FirstUseGuide {

bool wasShown();
/// `lastModule` is the place in the window of the grid's last module.
void show(const Frame& lastModule);

} // namespace FirstUseGuide
