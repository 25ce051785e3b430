#pragma once

#include "ui/scanner/Viewfinder.h"

/// The viewfinder of the computer login, with the steps to take on the computer.
class UQScanView : public Viewfinder {
public:
    explicit UQScanView(const Frame& frame);
};
