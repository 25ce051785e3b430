#pragma once

#include "ui/page/XXNavigationController.h"

/// The stack of one tab. What is pushed on it stays under the tab bar.
class ZVSuperNavigationController : public XXNavigationController {
public:
    using XXNavigationController::XXNavigationController;
};
