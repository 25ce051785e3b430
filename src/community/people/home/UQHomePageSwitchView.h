#pragma once

#include "models/CirclePeopleRecords.h"
#include "platform/core/Callback.h"
#include "platform/view/View.h"

class Label;

/// The three tabs of a personal page, each a count over a name: replies, posts, and favourites or circles.
class UQHomePageSwitchView : public View {
public:
    static constexpr qreal Height = 55;

    explicit UQHomePageSwitchView(const Frame& frame);

    /// Names and counts; leaves the chosen tab alone.
    void initView(const UQHomePageInfoModel& userInfo);
    void setSendHightRow(int tab);
    int chosenTab() const { return chosen; }

    // Taps, after the tab has been chosen here.
    Action didTapCircleInfo;
    Action didTapCircle;
    Action didTapWatch;

private:
    struct Tab {
        Label* count;
        Label* name;
        View* bar;
    };

    void tabTapped(int tab);

    std::array<Tab, 3> tabs;
    bool isMe = false;
    int chosen = 0;
};
