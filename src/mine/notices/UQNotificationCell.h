#pragma once

#include "platform/view/View.h"

class Label;
struct UQNotificationListModel;

/// A notice: its title and time over its text, on a white card.
class UQNotificationCell : public View {
public:
    /// What a row needs besides its text.
    static constexpr qreal ChromeHeight = 85;

    explicit UQNotificationCell(const Frame& frame);

    /// What the notice's text needs, in whole points.
    static int contentHeight(const UQNotificationListModel& notice);

    void updateByModel(const UQNotificationListModel& notice);

private:
    View* card;
    Label* notificationNameLabel;
    Label* timelabel;
    Label* contentLabel;
};
