#include "share/ShareSheet.h"

#include "platform/pages/Window.h"
#include "ui/Theme.h"

namespace {

struct Target {
    const char* picture;
    const char* title;
};

constexpr std::array<Target, 4> Targets{
    {{"wx_all.png", "朋友圈"}, {"wx_one.png", "微信"}, {"wb_share", "微博"}, {"QQ_share", "QQ"}}};

constexpr qreal TargetHeight = 60;
constexpr qreal TargetTitleGap = 5;

Button* createButtonWithImage(const Target& target, qreal width)
{
    auto* button = new Button({0, 0, width, TargetHeight}, target.title, {.size = Theme::CaptionSize});
    button->setPicture(target.picture);
    button->setPicturePlace(Button::PicturePlace::Above, TargetTitleGap);
    return button;
}

} // namespace

ShareSheet::ShareSheet(const Frame& frame) : JVQShareView(frame)
{
    reload({.numberOfRows = 1,
            .numberOfCells = Targets.size(),
            .numberOfCellsInHalfOfRow = Targets.size() / 2,
            .cell = [&](int index) {
                return createButtonWithImage(Targets[index], frame.width() / Targets.size());
            }});
    onBottomView = {this, &JVQShareView::hiddenShareView};
    onHidden = {this, &View::removeFromSuperview};
    onSelectCell = {this, [this](int index) {
                        hiddenShareView();
                        onChosen(index);
                    }};
}

ShareSheet* showShareSheet(Callback<int> onChosen)
{
    auto* sheet = new ShareSheet;
    sheet->onChosen = std::move(onChosen);
    sheet->showShareView(Window::current().overlays());
    return sheet;
}
