#include "guide/services/UQHomeHealthItemView.h"

#include "Common/shell/Services.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {
constexpr auto CircleEntry = "40";
}

UQHomeHealthItemView::UQHomeHealthItemView(const Frame& frame, const UQServiceModel& entry)
    : View(frame), serviceModel(entry)
{
    auto* icon = add<ImageView>({(frame.width() - 42) / 2, 4, 42, 42});
    icon->setImageWithURL(entry.img_url);
    add<Label>({4, icon->bottom() + 10, frame.width() - 8, 12}, entry.title,
               TextStyle{.size = Theme::TinySize, .color = Theme::Blue, .align = Qt::AlignHCenter});
    setOnTap({this, &UQHomeHealthItemView::btnClick});
}

void UQHomeHealthItemView::btnClick()
{
    shell::services().btnClick(serviceModel);
    if (serviceModel.NativeId == CircleEntry && !serviceModel.click_id.isEmpty())
        Analytics::event("sybyfwjkqdj", "本院服务“健康圈”点击量");
}
