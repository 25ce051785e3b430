#include "community/circles/cells/UQCircleCell.h"

#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "services/LoginGate.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

namespace {

constexpr qreal IconTop = 10;
constexpr qreal CompactIconSize = 40;
constexpr qreal IconSize = 50;
constexpr qreal TextGap = 10;
constexpr qreal JoinWidth = 52;
constexpr qreal NameTop = 13;
constexpr qreal CompactNameTop = 19;
constexpr qreal NameHeight = 22;
/// The new mark on the icon's top right corner.
constexpr qreal MarkSize = 4;
constexpr qreal FriendsIconSize = 12;
constexpr qreal FriendsIconTop = 42;
constexpr qreal FriendsTop = 39;
constexpr qreal FriendsGap = 4;
constexpr qreal FriendsWidth = 100;
constexpr qreal FriendsHeight = 18;

} // namespace

UQCircleCell::UQCircleCell(const Frame& frame)
    : View(frame),
      icon(add<ImageView>({})),
      nameLabel(add<Label>({})),
      joinButton(add<Button>({})),
      pointView(add<View>({0, 0, MarkSize, MarkSize})),
      bottomLine(add<Hairline>({0, 0, frame.width(), Hairline::Thickness})),
      friendLabel(add<ImageView>({0, 0, FriendsIconSize, FriendsIconSize},
                                 Picture::glyph(0xE626, FriendsIconSize, Theme::HintText))),
      personCountLabel(
          add<Label>({}, QString(), TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText}))
{
    setBackgroundColor(Qt::white);
    icon->setCornerRadius(6);
    pointView->setBackgroundColor(Theme::Red);
    pointView->setCornerRadius(MarkSize / 2);
    pointView->hide();
    const Action report{this, [this] { didTapButton(UQMoreCircleModel(circleInfo)); }};
    joinButton->setOnTap({this, [report] { PublicConfig::authenticateRun(report); }});
    UQCircleCell::layoutSubviews();
}

void UQCircleCell::initCell(const UQMoreCircleModel& circle)
{
    circleInfo = circle;
    icon->setImageWithURL(circle.imageUrlStr,
                          ComponentsFactory::drawOriginalWhiteImage(icon->frame().size()));
    nameLabel->setText(circle.circleName);
    personCountLabel->setText(QString::number(circle.friendCount));
    joinButton->setPicture(isCompact ? Picture()
                                     : Picture::glyph(circle.isJoin ? 0xE61E : 0xE625, 22, Theme::HintText));
    joinButton->setAccessibleName((circle.isJoin ? "退出" : "加入") + circle.circleName);
}

void UQCircleCell::adjustForSelectCircle()
{
    isCompact = true;
    joinButton->setPicture({});
    friendLabel->hide();
    personCountLabel->hide();
    layoutSubviews();
}

void UQCircleCell::layoutSubviews()
{
    const QSizeF room = frame().size();
    const qreal side = isCompact ? CompactIconSize : IconSize;
    icon->setFrame({Screen::SideMargin, IconTop, side, side});
    pointView->setOrigin({icon->right(), icon->top() - MarkSize / 2});
    joinButton->setFrame({room.width() - JoinWidth, 0, JoinWidth, room.height()});

    const qreal left = icon->right() + TextGap;
    nameLabel->setFrame({left, isCompact ? CompactNameTop : NameTop, joinButton->left() - left, NameHeight});
    friendLabel->setOrigin({left, FriendsIconTop});
    personCountLabel->setFrame({friendLabel->right() + FriendsGap, FriendsTop, FriendsWidth, FriendsHeight});
    bottomLine->setFrame(
        {left, room.height() - Hairline::Thickness, room.width() - left, Hairline::Thickness});
}
