#pragma once

#include "models/UQHomeModuleModel.h"
#include "platform/view/View.h"

class ImageView;
class Label;

/// One module of a grid of four to the row: its icon, its name and perhaps a red dot.
class UQFunctionCollectionViewCell : public View {
public:
    static constexpr int Columns = 4;
    static constexpr QSizeF Size{int(Screen::Width / Columns), 84};

    explicit UQFunctionCollectionViewCell(const Frame& frame);

    void showModule(const UQHomeModuleModel& module);
    bool showsRedPoint() const { return !redPointImageView->isHidden(); }

    void setPressed(bool pressed) override { setAlpha(pressed ? 0.6 : 1); }

private:
    ImageView* const iconImageView;
    Label* const nameLabel;
    View* const redPointImageView;
};
