#pragma once

#include "platform/view/View.h"

class ImageView;
class Label;

/// A row of the region picker, a province or a city: the chosen one blue with a mark before its name.
class UQAddressForCircleCell : public View {
public:
    static constexpr qreal Height = 40;
    /// Behind a province that is not chosen; a city's is white.
    static constexpr QColor ProvinceGround{0xf0, 0xef, 0xf4};

    explicit UQAddressForCircleCell(const Frame& frame);

    void showName(const QString& name, bool isChosen, const QColor& ground);

private:
    ImageView* const icon;
    Label* const title;
};
