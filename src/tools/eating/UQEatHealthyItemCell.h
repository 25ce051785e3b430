#pragma once

#include "models/EatHealthyRecords.h"
#include "platform/view/View.h"

class ImageView;
class Label;

/// One article: its picture, with its title and summary in white across the bottom.
class UQEatHealthyItemColumnView : public View {
public:
    explicit UQEatHealthyItemColumnView(const Frame& frame);
    void updateBydata(const UQEatHealthyItemModel& article);

private:
    ImageView* bgImageView;
    Label* titleLabel;
    Label* fTitleLabel;
};

/// A row of two articles; a tap on one opens its web page.
class UQEatHealthyItemCell : public View {
public:
    static qreal height();

    explicit UQEatHealthyItemCell(const Frame& frame);
    /// Up to two articles; a tile without one is hidden.
    void reloadData(const QList<UQEatHealthyItemModel>& articles);

private:
    void viewClick(int index) const;

    QList<UQEatHealthyItemColumnView*> imgViewArray;
    QList<UQEatHealthyItemModel> array;
};
