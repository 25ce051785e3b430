#pragma once

#include "community/people/home/UQHomePageSwitchView.h"

class Button;
class ImageView;

/// The top of a personal page: the user's picture, name, expert mark and signature over a backdrop, and
/// the tabs at its foot.
class UQHomePageUserInfoHeaderView : public View {
public:
    static constexpr qreal Height = 245;

    explicit UQHomePageUserInfoHeaderView(const Frame& frame);

    void initHeader(const UQHomePageInfoModel& userInfo);

    UQHomePageSwitchView* const switchView;

    // After the login gate.
    Action didTappersonButton;
    Action didTapEditDesButton;

private:
    ImageView* const bg;
    View* const iconClary;
    ImageView* const icon;
    ImageView* const daRenIcon;
    Label* const nameLabel;
    Label* const desLabel;
    ImageView* const editLabel;
    Button* const editButton;
    UQHomePageInfoModel userInfo;
};
