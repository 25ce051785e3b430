#pragma once

#include "platform/view/View.h"

/// A row of drop-down filter headers: each is a title with a small triangle, and none stays selected.
class UQCommonSegmentView : public View {
public:
    explicit UQCommonSegmentView(const Frame& frame = {});

    /// Builds the headers anew.
    void reFresh(const QStringList& titles);

    Callback<int> onSelect;
};
