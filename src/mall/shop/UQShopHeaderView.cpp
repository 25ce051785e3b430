#include "mall/shop/UQShopHeaderView.h"

#include "Common/text/Quantities.h"

#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/view/Screen.h"
#include "ui/Theme.h"
#include "ui/carousels/cycleScrollView.h"

namespace {

constexpr QColor PointsRed{0xff, 0x59, 0x59};
constexpr qreal CaptionTop = 12;
constexpr qreal ButtonWidth = 76;
constexpr qreal ButtonHeight = 30;
constexpr qreal IconSize = 34;

} // namespace

qreal UQShopHeaderView::bannerHeight()
{
    return Screen::Width / 320 * 90;
}

UQShopHeaderView::UQShopHeaderView(const Frame& frame)
    : View(frame),
      banner_scroll_view(add<cycleScrollView>({0, 0, Screen::Width, bannerHeight()})),
      userInfoView(add<View>({0, 0, Screen::Width, PointsHeight})),
      pointInfoLabel(
          userInfoView->add<Label>({Screen::SideMargin + IconSize + 10, CaptionTop + 18, 150, 24}, QString(),
                                   TextStyle{.size = Theme::BodySize, .color = Theme::SecondaryText}))
{
    setBackgroundColor(Qt::white);
    banner_scroll_view->loadDefaultData();
    banner_scroll_view->is_need_cycle_move = true;
    banner_scroll_view->hide();
    banner_scroll_view->add<Hairline>(
        {0, bannerHeight() - Hairline::Thickness, Screen::Width, Hairline::Thickness});

    userInfoView->add<ImageView>({Screen::SideMargin, (PointsHeight - IconSize) / 2, IconSize, IconSize},
                                 Picture("shop_points"));
    userInfoView->add<Label>({Screen::SideMargin + IconSize + 10, CaptionTop, 150, 18}, "我的积分",
                             TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText});
    pointInfoLabel->setOnTap({this, [this] { didClickPoints(); }});

    const qreal buttonTop = (PointsHeight - ButtonHeight) / 2;
    auto* record = userInfoView->add<Button>(
        {Screen::Width - Screen::SideMargin - 2 * ButtonWidth - 10, buttonTop, ButtonWidth, ButtonHeight},
        "积分记录", TextStyle{.size = Theme::FootnoteSize, .color = Theme::Blue});
    record->outlined(Theme::Blue, ButtonHeight / 2);
    record->setOnTap({this, [this] { didClickPointsRecord(); }});
    auto* earn = userInfoView->add<Button>(
        {Screen::Width - Screen::SideMargin - ButtonWidth, buttonTop, ButtonWidth, ButtonHeight}, "赚积分",
        TextStyle{.size = Theme::FootnoteSize, .color = Qt::white});
    earn->filled(Theme::Orange, ButtonHeight / 2);
    earn->setOnTap({this, [this] { didClickMakePoints(); }});
    userInfoView->add<Hairline>({0, PointsHeight - Hairline::Thickness, Screen::Width, Hairline::Thickness});
}

void UQShopHeaderView::initHeaderView(std::optional<int> points, bool isLogin)
{
    if (!isLogin) {
        pointInfoLabel->setText("登录/注册");
        pointInfoLabel->setTextColor(Theme::Blue);
        return;
    }
    const QString number = points ? QString::number(*points) : QString(NoFigure);
    pointInfoLabel->setTextColor(Theme::SecondaryText);
    pointInfoLabel->setText(number + " 积分");
    pointInfoLabel->emphasize(0, number.size(),
                              {.size = Theme::HeadingSize, .color = PointsRed, .bold = true});
}

void UQShopHeaderView::setShowsBanner(bool shows)
{
    showsBanner = shows;
    banner_scroll_view->setHidden(!shows);
    userInfoView->setTop(shows ? bannerHeight() : 0);
    setSize({Screen::Width, height()});
}

qreal UQShopHeaderView::height() const
{
    return PointsHeight + (showsBanner ? bannerHeight() : 0);
}
