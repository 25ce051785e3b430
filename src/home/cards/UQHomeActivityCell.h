#pragma once

#include "home/cards/CardRecords.h"
#include "ui/cards/UQHomeCommonTopView.h"

class ImageView;

/// The health-services card: one tall picture beside two low ones.
class UQHomeActivityCell : public View {
public:
    static constexpr qreal MosaicHeight = Screen::Width / 320 * 150;
    static constexpr qreal Height = UQHomeCommonTopView::Height + MosaicHeight;

    explicit UQHomeActivityCell(const Frame& frame = {0, 0, Screen::Width, Height});

    /// Shows the first three.
    void reloadData(const QList<UQHomeHealthServiceModel>& entries);

private:
    void activityViewClick(int index);

    QList<ImageView*> arrayIView;
    QList<UQHomeHealthServiceModel> array;
};
