#pragma once

#include "platform/view/View.h"

class Button;
class Hairline;
class Label;

/// The title bar of a home card, or of one that looks like it, with its button for more.
class UQHomeCommonTopView : public View {
public:
    static constexpr qreal Height = 45;
    static constexpr Frame Bounds{0, 0, Screen::Width, Height};

    explicit UQHomeCommonTopView(const Frame& frame = Bounds);

    void setMoreTitle(const QString& moreTitle, const QString& title);
    void hideLine();

    Action moreBtnClick;

private:
    Label* const titleLabel;
    Button* const button;
    Hairline* const lineView;
};
