#include "community/circles/tab/MomentSelectedView.h"

#include "platform/controls/Button.h"
#include "ui/Theme.h"

namespace {

constexpr qreal PillHeight = 26;
/// The room that a pill leaves on either side of its name, together.
constexpr qreal PillPadding = 30;

class MomentSelectedButton : public Button {
public:
    MomentSelectedButton(const Frame& frame, const QString& title)
        : Button(frame, title, {.size = Theme::LeadSize, .color = Qt::white})
    {
        setWidth(textWidth(title, Theme::LeadSize) + PillPadding);
        setCornerRadius(frame.height() / 2);
        setBackgroundColor(Qt::white, Selected);
        setTitleColor(Theme::Blue, Selected);
    }
};

} // namespace

MomentSelectedView::MomentSelectedView(const Frame& frame) : ScrollView(frame)
{
    setBackgroundColor(Theme::Blue);
    showsScrollIndicator = false;
}

void MomentSelectedView::setData(const QList<UQCircleTypeModel>& circles)
{
    removeAllSubviews();
    currentSelectedView = addPill(Screen::SideMargin, std::nullopt);
    currentSelectedView->setSelected(true);
    qreal end = currentSelectedView->right();
    for (const UQCircleTypeModel& circle : circles)
        end = addPill(end, circle)->right();
    setContentWidth(end);
    scrolling.stop();
    setContentOffset({0, 0});
}

Button* MomentSelectedView::addPill(qreal x, const std::optional<UQCircleTypeModel>& circle)
{
    Button* button = add<MomentSelectedButton>({x, (Height - PillHeight) / 2, 0, PillHeight},
                                               circle ? circle->circle : "推荐");
    button->setOnTap({this, [this, button, circle] {
                          if (button == currentSelectedView)
                              return;
                          select(button);
                          onSelect(circle);
                      }});
    return button;
}

void MomentSelectedView::select(Button* button)
{
    std::exchange(currentSelectedView, button)->setSelected(false);
    button->setSelected(true);

    const qreal from = contentOffset().x();
    const qreal to = button->right() - frame().width();
    if (to > from)
        scrolling.start(250ms, {this, [this, from, to](qreal progress) {
                                    setContentOffset({std::lerp(from, to, progress), 0});
                                }});
}
