#pragma once

#include "models/UQPushNewsListModel.h"
#include "platform/view/View.h"

class ImageView;
class Label;

/// An article of a card below its first: the title beside a small picture.
class UQPushNewsListCellView : public View {
public:
    static constexpr qreal Height = 65;

    UQPushNewsListCellView(const Frame& frame, const UQPushNewsDetailModel& item);
};

/// One push as a card: its time in a bubble over its articles, the first as a large picture.
class UQPushNewsListCell : public View {
public:
    explicit UQPushNewsListCell(const Frame& frame);

    static qreal getCellHeight(const UQPushNewsListModel& card);
    void setModel(const UQPushNewsListModel& card);

    /// The item at the index was tapped.
    Callback<const UQPushNewsDetailModel&> onSelect;

protected:
    virtual void viewDidSelect(int index);

    UQPushNewsListModel model;

private:
    Label* titleLabel;
    View* newsView;
};

/// The same card for the points mall's offers.
class UQPushGoodsCell : public UQPushNewsListCell {
public:
    using UQPushNewsListCell::UQPushNewsListCell;

protected:
    void viewDidSelect(int index) override;
};
