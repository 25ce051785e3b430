/// The viewfinder of the medicine package scanner.
#pragma once

#include "ui/scanner/Viewfinder.h"

/// The drug scanner's window, with its hint and the way out to typing the name.
class UQMRScanCodeView : public Viewfinder {
public:
    UQMRScanCodeView(const Frame& frame, Action didInputName);
};
