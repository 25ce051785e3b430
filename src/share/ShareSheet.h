#pragma once

#include "share/JVQShareView.h"

/// The sheet with the four targets, for one share: it removes itself after a choice or "取消".
class ShareSheet : public JVQShareView {
public:
    explicit ShareSheet(const Frame& frame = Screen::Bounds);

    /// Gets 0 for the WeChat timeline, 1 for a WeChat chat, 2 for Weibo and 3 for QQ.
    Callback<int> onChosen;
};

/// Shows one over the window.
ShareSheet* showShareSheet(Callback<int> onChosen);
