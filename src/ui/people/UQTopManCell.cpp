#include "ui/people/UQTopManCell.h"

#include "Common/session/ZVUser_Info.h"
#include "api/CirclePeopleCalls.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "services/LoginGate.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal Margin = 10;
/// Room for the rank before the avatar, when there is one.
constexpr qreal RankWidth = 32;
constexpr qreal RankSize = 20;
constexpr qreal AvatarSize = 50;
constexpr qreal ExpertMarkSize = 16;
constexpr qreal TextGap = 10;
constexpr qreal NameHeight = 20;
constexpr qreal SignatureHeight = 18;
constexpr QSizeF WatchSize{72, 28};
constexpr qreal ScoreWidth = 80;

constexpr QColor OwnRowBackground = Theme::GroupedBackground;

} // namespace

UQTopManCell::UQTopManCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    rangeIcon =
        add<Label>(Frame{}, QString(),
                   TextStyle{.size = Theme::CaptionSize, .color = Qt::white, .align = Qt::AlignCenter});
    rangeIcon->setBackgroundColor(Theme::Orange);
    rangeIcon->setCornerRadius(6);
    icon = add<ImageView>({0, 0, AvatarSize, AvatarSize})->round();
    icon->setAccessibleName("用户头像");
    icon->setOnTap({this, [this] { didTaoIcon(topManInfo); }});
    daRenIcon = add<ImageView>({0, 0, ExpertMarkSize, ExpertMarkSize});
    nameLabel = add<Label>(Frame{}, QString(), TextStyle{.size = Theme::LeadSize, .color = Theme::Text});
    circleLabel =
        add<Label>(Frame{}, QString(), TextStyle{.size = Theme::FootnoteSize, .color = Theme::HintText});
    doudouInfoLabel =
        add<Label>(Frame{}, QString(),
                   TextStyle{.size = Theme::CaptionSize, .color = Theme::Orange, .align = Qt::AlignRight});
    doudouInfoLabel->hide();
    watchButton = add<Button>({{0, 0}, WatchSize}, "+ 关注");
    watchButton->setOnTap(
        {this, [this] {
             PublicConfig::authenticateRun({this, [this] { didTapWatchButton(topManInfo); }});
         }});
    setRank(0);
}

void UQTopManCell::initCell(const UQTopManModel& person)
{
    topManInfo = person;
    icon->setImageWithURL(person.imageUrlStr, "icon_head-portrait");
    nameLabel->setText(person.nickName);
    circleLabel->setText(person.descp);
    showWatchButton();
    if (ZVUser_Info::hasLogin()) {
        const bool isOwn = ZVUser_Info::isMySelf(person.userid);
        watchButton->setHidden(isOwn);
        setBackgroundColor(isOwn ? OwnRowBackground : QColor(Qt::white));
    }
    layoutSubviews();
}

void UQTopManCell::showWatchButton()
{
    const bool follows = topManInfo.status;
    const QColor colour = follows ? Theme::HintText : Theme::Blue;
    watchButton->setTitle(follows ? "取消关注" : "+ 关注");
    watchButton->setTitleColor(colour);
    watchButton->setTextStyle(
        TextStyle{.size = follows ? 13.0 : 16.0, .color = colour, .align = Qt::AlignCenter});
    watchButton->outlined(colour, 4);
}

void UQTopManCell::setRank(int newRank)
{
    rank = newRank;
    rangeIcon->setText(QString::number(rank));
    rangeIcon->setHidden(rank <= 0);
    layoutSubviews();
}

void UQTopManCell::setRankLook(const QColor& color, const QColor& background)
{
    rangeIcon->setTextColor(color);
    rangeIcon->setBackgroundColor(background);
}

void UQTopManCell::hideWatchButton()
{
    watchButton->hide();
    layoutSubviews();
}

void UQTopManCell::showExpertMark(bool shows)
{
    const int level = topManInfo.isDaRen;
    daRenIcon->setPicture(shows && (level == 1 || level == 2) ? (level == 1 ? "v_s1" : "v_s2") : "");
}

void UQTopManCell::setScore(const QString& score)
{
    doudouInfoLabel->setText(score.isEmpty() ? QString() : score + "豆");
    doudouInfoLabel->setHidden(score.isEmpty());
    layoutSubviews();
}

qreal UQTopManCell::leaderWidth() const
{
    return rank > 0 ? RankWidth : 0;
}

void UQTopManCell::layoutSubviews()
{
    const qreal h = frame().height();
    const qreal left = Margin + leaderWidth();
    rangeIcon->setFrame({Margin + (RankWidth - RankSize) / 2 - 4, (h - RankSize) / 2, RankSize, RankSize});
    icon->setOrigin({left, (h - AvatarSize) / 2});
    daRenIcon->setOrigin({icon->right() - ExpertMarkSize + 2, icon->bottom() - ExpertMarkSize + 2});
    watchButton->setOrigin({W - Margin - WatchSize.width(), (h - WatchSize.height()) / 2});
    const qreal textLeft = icon->right() + TextGap;
    const qreal right = watchButton->isHidden() ? W - Margin : watchButton->left() - TextGap;
    const qreal scoreRoom = doudouInfoLabel->isHidden() ? 0 : ScoreWidth;
    nameLabel->setFrame({textLeft, h / 2 - NameHeight - 1, right - textLeft - scoreRoom, NameHeight});
    doudouInfoLabel->setFrame({right - ScoreWidth, nameLabel->top(), ScoreWidth, NameHeight});
    circleLabel->setFrame({textLeft, h / 2 + 3, right - textLeft, SignatureHeight});
}

void toggleFollow(View* page, const UQTopManModel& person, Callback<const UQTopManModel&> changed)
{
    showLoadingGif(page);
    const auto followed = [page, person, changed] {
        hideAllHuds(page);
        UQTopManModel now = person;
        now.status = !person.status;
        now.fensiCount = person.fensiCount + (now.status ? 1 : -1);
        changed(now);
    };
    UQHealthVCRequest::watch(person.userid, person.status, {page, followed},
                             {page, [page](const RequestError&) { hideAllHuds(page); }});
}
