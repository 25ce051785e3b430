#pragma once

#include "platform/view/View.h"

/// A cell that tells of a tap on it.
class ZVListViewCell : public View {
public:
    using View::View;

    void setTouchBlock(const Callback<ZVListViewCell*>& block)
    {
        setOnTap({this, [this, block] { block(this); }});
    }
};
