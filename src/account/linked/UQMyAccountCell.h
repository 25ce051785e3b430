#pragma once

#include "account/linked/AccountRecords.h"
#include "platform/view/View.h"

class ImageView;
class Label;

/// An account with its number or name, or with the offer to bind it.
class UQMyAccountCell : public View {
public:
    static constexpr qreal Height = 60;

    explicit UQMyAccountCell(const Frame& frame);

    void updateBy(const UQAccoutModel& account);

private:
    ImageView* promptImageView;
    Label* titleLabel;
    Label* statusLabel;
    ImageView* arrow;
};
