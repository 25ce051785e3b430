#include "home/tools/UQHomeToolItemView.h"

#include "home/cards/RedDot.h"
#include "platform/clients/Analytics.h"
#include "routes/PointsRoutes.h"
#include "routes/ToolsRoutes.h"
#include "routes/WifiRoutes.h"
#include "services/LoginGate.h"
#include "ui/Theme.h"
#include "ui/cards/CardLook.h"

namespace {

constexpr qreal IconSize = 40;
constexpr qreal IconTop = 12;
constexpr qreal TitleTop = 59;
constexpr qreal TitleHeight = 16;

} // namespace

UQHomeToolItemView::UQHomeToolItemView(const Frame& frame)
    : View(frame),
      imageView(add<ImageView>({(frame.width() - IconSize) / 2, IconTop, IconSize, IconSize})),
      titleLabel(add<Label>(
          {0, TitleTop, frame.width(), TitleHeight}, "",
          TextStyle{.size = Theme::CaptionSize, .color = Theme::SecondaryText, .align = Qt::AlignHCenter})),
      redDot(addRedDot(imageView))
{
    setBackgroundColor(Qt::white);
    setOnTap({this, &UQHomeToolItemView::btnClick});
}

void UQHomeToolItemView::updateView(const UQHomeServicePlateModel& tool)
{
    plate = tool;
    titleLabel->setText(tool.name);
    imageView->setImageWithURL(tool.img_url);
}

void UQHomeToolItemView::btnClick()
{
    using ShowType = routes::SpeedInternet::ShowType;
    switch (plate.type) {
    case UQHomeServicePlateModel::SpeedUp:
        return routes::push(routes::SpeedInternet{.showType = ShowType::SpeedUp});
    case UQHomeServicePlateModel::VisitAssistant:
        Analytics::event("syjyzsrkdj", "首页“就医助手”入口点击量");
        return routes::push(routes::SpeedInternet{.showType = ShowType::VisitAssistant});
    case UQHomeServicePlateModel::FindHealth:
        return routes::push(routes::FindHealth{});
    case UQHomeServicePlateModel::SignIn:
        return PublicConfig::authenticateRun({this, [] { routes::push(routes::HealthTasks{}); }});
    case UQHomeServicePlateModel::EarlyBird:
        return routes::push(routes::EarlyBird{});
    }
}
