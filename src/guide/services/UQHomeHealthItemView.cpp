#include "guide/services/UQHomeHealthItemView.h"

#include "Common/shell/Services.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr auto CircleEntry = "40";

constexpr qreal IconTop = 4;
constexpr qreal IconSize = 42;
constexpr qreal TitleGap = 10;
constexpr qreal TitleInset = 4;
constexpr qreal TitleHeight = 12;

} // namespace

UQHomeHealthItemView::UQHomeHealthItemView(const Frame& frame, const UQServiceModel& entry)
    : View(frame), serviceModel(entry)
{
    auto* icon = add<ImageView>({(frame.width() - IconSize) / 2, IconTop, IconSize, IconSize});
    icon->setImageWithURL(entry.img_url);
    add<Label>({TitleInset, icon->bottom() + TitleGap, frame.width() - 2 * TitleInset, TitleHeight},
               entry.title,
               TextStyle{.size = Theme::TinySize, .color = Theme::Blue, .align = Qt::AlignHCenter});
    setOnTap({this, &UQHomeHealthItemView::btnClick});
}

void UQHomeHealthItemView::btnClick()
{
    shell::services().btnClick(serviceModel);
    if (serviceModel.NativeId == CircleEntry && !serviceModel.click_id.isEmpty())
        Analytics::event("sybyfwjkqdj", "本院服务“健康圈”点击量");
}
