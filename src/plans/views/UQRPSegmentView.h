#pragma once

#include "platform/controls/Button.h"
#include "platform/view/Animation.h"

/// The two tabs of the start page, "计划概述" and "评论" with the comment count, over a line that
/// marks the selected one.
class UQRPSegmentView : public View {
public:
    explicit UQRPSegmentView(const Frame& frame);

    int selectedIndex() const { return selected; }
    /// Selects without telling segmentControlValueChanged.
    void setSelectedIndex(int index);
    void setCommentCount(int count);

    /// The user chose the other tab.
    Action segmentControlValueChanged;

protected:
    void layoutSubviews() override;

private:
    void onSelected(int index);
    Frame underLineFrame() const;

    bool needAnimated = false;
    int commentCount = 0;
    int selected = 0;
    QList<Button*> buttons;
    View* underLineImageView;
};
