#include "mine/notices/UQNotificationCell.h"

#include "Common/text/Measuring.h"
#include "models/UQNotificationListModel.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal CardTop = 10;
constexpr qreal TextInset = 9;
constexpr qreal TitleTop = 10;
constexpr qreal TitleHeight = 22;
constexpr qreal TimeTop = 33;
constexpr qreal TimeHeight = 16;
constexpr qreal RuleTop = 56;
constexpr qreal ContentTop = 65;
constexpr qreal ContentInset = 18;
constexpr qreal MostContentHeight = 1000;

} // namespace

UQNotificationCell::UQNotificationCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Theme::GroupedBackground);
    card = add<View>({});
    card->setBackgroundColor(Qt::white);
    const qreal textWidth = Screen::Width - 2 * TextInset;
    notificationNameLabel = card->add<Label>({TextInset, TitleTop, textWidth, TitleHeight}, "",
                                             TextStyle{.size = Theme::HeadingSize, .bold = true});
    timelabel = card->add<Label>({TextInset, TimeTop, textWidth, TimeHeight}, "",
                                 TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText});
    card->add<Hairline>({TextInset, RuleTop, textWidth, Hairline::Thickness}, Theme::LightLine);
    contentLabel = card->add<Label>(
        {TextInset, ContentTop, textWidth, 0}, "",
        TextStyle{.size = Theme::BodySize, .color = Theme::SecondaryText, .align = Qt::AlignTop, .lines = 0});
}

int UQNotificationCell::contentHeight(const UQNotificationListModel& notice)
{
    const QSizeF room = PublicConfig::autoLabelSize(
        notice.content, {Screen::Width - ContentInset, MostContentHeight}, Theme::BodySize);
    return int(room.height() + 1);
}

void UQNotificationCell::updateByModel(const UQNotificationListModel& notice)
{
    const int height = contentHeight(notice);
    notificationNameLabel->setText(notice.title);
    timelabel->setText(notice.gmt_creattime);
    contentLabel->setText(notice.content);
    contentLabel->setHeight(height);
    card->setFrame({0, CardTop, Screen::Width, ChromeHeight - CardTop + height});
}
