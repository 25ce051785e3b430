#include "community/people/experts/UQSuperManItemVC.h"

#include "api/CirclePeopleCalls.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/scroll/ScrollView.h"
#include "routes/PeopleRoutes.h"
#include "ui/Theme.h"

namespace {

constexpr qreal ItemWidth = Screen::Width / 5;
constexpr qreal AvatarSize = 40;
constexpr qreal AvatarTop = 18;
constexpr qreal RankSize = 16;
constexpr qreal NameTop = 68;
constexpr qreal NameHeight = 18;
constexpr int Podium = 3;
constexpr QColor PodiumColor{0xff, 0x5a, 0x00};

/// One expert: the avatar, the rank on its corner and the name under it.
class ExpertItem : public View {
public:
    ExpertItem(const Frame& frame, const UQTopManModel& person, int row) : View(frame)
    {
        const qreal left = (ItemWidth - AvatarSize) / 2;
        auto* icon = add<ImageView>({left, AvatarTop, AvatarSize, AvatarSize});
        icon->setCornerRadius(AvatarSize / 2);
        icon->setImageWithURL(person.imageUrlStr, Picture("icon_head-portrait"));
        auto* rangeIcon =
            add<Label>({left + AvatarSize - RankSize / 2 - 2, AvatarTop - 4, RankSize, RankSize},
                       QString::number(row + 1),
                       TextStyle{.size = Theme::TinySize, .color = Qt::white, .align = Qt::AlignCenter});
        rangeIcon->setBackgroundColor(row < Podium ? PodiumColor : Theme::Blue);
        rangeIcon->setCornerRadius(RankSize / 2);
        add<Label>({4, NameTop, ItemWidth - 8, NameHeight}, person.nickName,
                   TextStyle{.size = Theme::CaptionSize, .color = Theme::Text, .align = Qt::AlignCenter});
        setAccessibleName(person.nickName);
        setOnTap({this, [userId = person.userid] {
                      Analytics::event("jkqsydrbdj", "健康圈首页“达人榜头像”点击量");
                      routes::push(routes::PersonalPage{.userId = userId});
                  }});
    }
};

} // namespace

UQSuperManItemVC::UQSuperManItemVC(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    collectionView = add<ScrollView>(bounds());
}

void UQSuperManItemVC::getTopManList()
{
    UQHealthVCRequest::getTopManList({},
                                     {this,
                                      [this](const QList<UQTopManModel>& people) {
                                          topManList = people;
                                          reloadData();
                                      }},
                                     {this, [](const RequestError&) {}});
}

void UQSuperManItemVC::reloadData()
{
    for (const QPointer<View>& item : std::as_const(items))
        delete item.data();
    items.clear();
    for (int row = 0; row < topManList.size(); ++row)
        items << collectionView->add<ExpertItem>({ItemWidth * row, 0, ItemWidth, Height}, topManList[row],
                                                 row);
    collectionView->setContentWidth(ItemWidth * topManList.size());
}
