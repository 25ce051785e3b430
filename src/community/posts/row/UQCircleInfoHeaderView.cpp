#include "community/posts/row/UQCircleInfoHeaderView.h"

#include "Common/session/ZVUser_Info.h"
#include "community/posts/row/RoleBadge.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "services/LoginGate.h"
#include "ui/Theme.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal Margin = 10;
constexpr qreal TextWidth = W - 2 * Margin;
/// Below the band, in a post without a title.
constexpr qreal TextTop = 58;
constexpr qreal NameLeft = 60;
constexpr qreal WidestName = 160;
/// The title stands a little higher than the text would without it.
constexpr qreal TitleRaise = 4;
constexpr qreal AvatarTop = 9;
constexpr qreal AvatarSize = 40;
/// The expert's mark, on the avatar's lower right.
constexpr Frame ExpertMarkFrame{38, 36, 14, 14};
constexpr qreal NameTop = 10;
constexpr qreal NameHeight = 20;
constexpr qreal BadgeHeight = 16;
/// The role badge sits a little lower than the name's top, after a gap.
constexpr qreal BadgeDrop = 2;
constexpr qreal BadgeGap = 6;
constexpr qreal TimeTop = 31;
constexpr qreal TimeWidth = 220;
constexpr qreal TimeHeight = 16;
constexpr qreal OperateSize = 44;
constexpr qreal ReplyRight = 10;
constexpr qreal ReplyTop = 15;
constexpr QSizeF ReplySize{66, 26};
constexpr QColor MarkerColor{0x50, 0x7d, 0xaf};

constexpr TextStyle TitleStyle{
    .size = Theme::LargeSize, .color = Theme::Text, .align = Qt::AlignTop, .lines = 0};

TextStyle textStyle(int lines)
{
    return {.size = Theme::BodySize, .align = Qt::AlignTop, .lines = lines, .lineSpacing = 5};
}

qreal titleHeight(const QString& title)
{
    return textSize(title, TitleStyle, TextWidth).height();
}

} // namespace

qreal UQCircleInfoHeaderView::heightFor(const UQCircleContentModel& post, int lines)
{
    return PaddingTop + TextTop + titleHeight(post.title)
           + textSize(post.content, textStyle(lines), TextWidth).height() + BelowText;
}

qreal UQCircleInfoHeaderView::textTop(const UQCircleContentModel& post)
{
    return TextTop + titleHeight(post.title);
}

UQCircleInfoHeaderView::UQCircleInfoHeaderView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Theme::GroupedBackground);
    body = add<View>(bounds().adjusted(0, PaddingTop, 0, 0));
    body->setBackgroundColor(Qt::white);
    topLine = body->add<Hairline>({0, 0, W, Hairline::Thickness});
    topLine->hide();
    layoutAuthor();
    layoutButtons();
    titleLabel = body->add<Label>({Margin, TextTop - TitleRaise, TextWidth, 0}, QString(), TitleStyle);
    labelContent = body->add<Label>({Margin, TextTop, TextWidth, 0}, QString(), textStyle(0));
}

void UQCircleInfoHeaderView::layoutAuthor()
{
    const Action openAuthor{this, [this] { delegate.didTapUserIcon(circleContent.userId); }};
    icon = body->add<ImageView>({Margin, AvatarTop, AvatarSize, AvatarSize})->round();
    icon->setAccessibleName("作者头像");
    icon->setOnTap(openAuthor);
    daRenIcon = body->add<ImageView>(ExpertMarkFrame);
    nickNameLabel = body->add<Label>({NameLeft, NameTop, WidestName, NameHeight}, QString(),
                                     TextStyle{.size = Theme::BodySize, .color = Theme::Blue});
    nickNameLabel->setOnTap(openAuthor);
    quanZhuIcon = body->add<RoleBadge>({0, 0, 0, BadgeHeight});
    timeLabel = body->add<Label>({NameLeft, TimeTop, TimeWidth, TimeHeight}, QString(),
                                 TextStyle{.size = Theme::MinorSize, .color = Theme::HintText});
}

void UQCircleInfoHeaderView::layoutButtons()
{
    operateButton = body->add<Button>({W - OperateSize, 0, OperateSize, OperateSize}, Picture(), "帖子操作");
    operateButton->setOnTap({this, [this] {
                                 PublicConfig::authenticateRun({this, &UQCircleInfoHeaderView::operateTieZi});
                             }});

    repeatButton = body->add<Button>({{W - ReplyRight - ReplySize.width(), ReplyTop}, ReplySize}, "回复",
                                     TextStyle{.size = Theme::CaptionSize, .color = Theme::Blue});
    repeatButton->outlined(Theme::Blue, 4)->hide();
    const Action reply{this, [this] { delegate.repeat(msg.value_or(UQHealthCircleMsgModel())); }};
    repeatButton->setOnTap({this, [reply] { PublicConfig::authenticateRun(reply); }});
}

void UQCircleInfoHeaderView::initHeader(const UQCircleContentModel& post)
{
    circleContent = post;
    showAuthor();
    showBadges();
    showButtons();
    showText();
}

void UQCircleInfoHeaderView::initHeaderAndShowCircle(const UQCircleContentModel& post)
{
    circleContent = post;
    showAuthor();
    labelContent->setPieces({{'#' + post.circle + '#', {.color = Theme::Blue}}, {post.content}});
    placeText();
}

void UQCircleInfoHeaderView::hiddenTime()
{
    timeLabel->hide();
    nickNameLabel->setTop(icon->center().y() - nickNameLabel->frame().height() / 2);
    quanZhuIcon->setTop(nickNameLabel->top() + BadgeDrop);
}

void UQCircleInfoHeaderView::setPaddingTop(qreal padding)
{
    body->setTop(padding);
    layoutSubviews();
}

void UQCircleInfoHeaderView::layoutSubviews()
{
    body->setHeight(frame().height() - body->top());
    placeText();
}

void UQCircleInfoHeaderView::showAuthor()
{
    icon->setImageWithURL(circleContent.imageStr, "icon_head-portrait");
    nickNameLabel->setText(circleContent.nickName);
    nickNameLabel->fitWidth(WidestName);
    timeLabel->setText(circleContent.time);
}

void UQCircleInfoHeaderView::showBadges()
{
    const int level = circleContent.isDaren;
    daRenIcon->setPicture(level == 1 ? "v_s1" : level == 2 ? "v_s2" : "");
    quanZhuIcon->setRole(circleContent.isManager);
    quanZhuIcon->setOrigin({nickNameLabel->right() + BadgeGap, nickNameLabel->top() + BadgeDrop});
}

void UQCircleInfoHeaderView::showButtons()
{
    const bool isOwnList = ownList != OwnList::None;
    // A bin on one's own posts; on every other list, one's favourites too, a chevron.
    operateButton->setPicture(
        Picture::glyph(ownList == OwnList::Posts ? 0xE60E : 0xE61A, 12, Theme::Placeholder));
    operateButton->setVisible(!msg && (isOwnList || isAdmin || !isOwnPost()));
    repeatButton->setVisible(msg.has_value());
}

void UQCircleInfoHeaderView::showText()
{
    titleLabel->setText(circleContent.title);
    titleLabel->setHeight(titleHeight(circleContent.title));
    titleLabel->setHidden(circleContent.title.isEmpty());

    labelContent->setText(circleContent.content);
    labelContent->setTextColor(isShowCircle() ? Theme::Text : Theme::SecondaryText);
    if (!circleContent.topic.isEmpty() && circleContent.content.size() >= markerLength())
        labelContent->emphasize(0, markerLength(), {.color = MarkerColor});
    placeText();
}

void UQCircleInfoHeaderView::placeText()
{
    const qreal top = TextTop + titleLabel->frame().height();
    labelContent->setFrame({Margin, top, TextWidth, std::max(body->frame().height() - top - BelowText, 0.0)});
}

bool UQCircleInfoHeaderView::isOwnPost() const
{
    return ZVUser_Info::hasLogin() && ZVUser_Info::isMySelf(circleContent.userId);
}

Frame UQCircleInfoHeaderView::markerFrame() const
{
    return {body->frame().topLeft() + labelContent->frame().topLeft(),
            textSize(circleContent.content.left(markerLength()), textStyle(0), TextWidth)};
}

void UQCircleInfoHeaderView::tapped(QPointF point)
{
    const UQCircleContentModel post = circleContent;
    if (!isShowCircle() || !markerFrame().contains(point))
        return delegate.didSelectCircleDetail(post);
    if (delegate.gotoCirclePage)
        Analytics::event("healthcircle_eachtopic_clickrate", "健康圈每个话题的点击量");
    delegate.gotoCirclePage(post);
}

void UQCircleInfoHeaderView::operateTieZi()
{
    if (ownList == OwnList::Posts)
        Analytics::event("healthcircle_my_postdelete_clickrate", "健康圈我的帖子删除点击量");
    showActionSheet({}, operations() << AlertAction::cancel());
}

QList<AlertAction> UQCircleInfoHeaderView::operations() const
{
    // The sheet keeps its own post: this view may show another by the time it is answered.
    const auto operation = [this](const QString& title, const OnPost& report) {
        return AlertAction{title, {this, [report, post = circleContent] { report(post); }}};
    };
    const AlertAction favourite =
        operation(circleContent.isStore ? "取消收藏" : "收藏帖子", delegate.storeTiez);
    if (ownList == OwnList::Posts)
        return {operation("删除", delegate.deleteTieZi)};
    if (ownList == OwnList::Favourites)
        return {favourite};

    QList<AlertAction> actions;
    if (isShowManagerOperate && isAdmin) {
        actions << operation(circleContent.isTop ? "取消置顶" : "置顶", delegate.topCircle)
                << operation("删除帖子", delegate.deleteCircle);
        if (isOwnPost())
            return actions;
    }
    return actions << favourite
                   << operation(circleContent.status ? "取消关注" : "关注用户", delegate.watchTieZiOrNot);
}

void UQCircleInfoHeaderView::emphasizeWord(const QString& word, const QColor& color)
{
    if (!word.isEmpty())
        labelContent->emphasize(word, {.color = color});
}
