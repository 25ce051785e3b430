#include "community/circles/cells/CirclePageRows.h"

#include "community/posts/row/RoleBadge.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "services/LoginGate.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

namespace {

constexpr qreal BadgeWidth = 34;
constexpr qreal BadgeHeight = 18;
constexpr qreal ManagerIconSize = 25;
constexpr qreal CircleIconSize = 60;
constexpr qreal JoinSize = 44;
constexpr qreal MaxNameWidth = 200;

} // namespace

UQCircleTopInfoCell::UQCircleTopInfoCell(const Frame& frame)
    : View(frame),
      infoLabel(add<Label>({Screen::SideMargin + BadgeWidth + 8, 0,
                            frame.width() - 2 * Screen::SideMargin - BadgeWidth - 8, frame.height()},
                           QString(), TextStyle{.size = Theme::BodySize, .color = Theme::Text})),
      topLine(add<Hairline>({Screen::SideMargin, 0, frame.width() - Screen::SideMargin, Hairline::Thickness}))
{
    setBackgroundColor(Qt::white);
    auto* desIcon =
        add<Label>({Screen::SideMargin, (frame.height() - BadgeHeight) / 2, BadgeWidth, BadgeHeight}, "置顶",
                   TextStyle{.size = Theme::TinySize, .color = Theme::Blue, .align = Qt::AlignCenter});
    desIcon->setCornerRadius(2);
    desIcon->setBorder(Theme::Blue, 1);
}

void UQCircleTopInfoCell::show(const QString& descp, bool showsTopLine)
{
    infoLabel->setText(descp);
    topLine->setVisible(showsTopLine);
}

UQCellTopDesCell::UQCellTopDesCell(const Frame& frame)
    : View(frame),
      containerView(add<View>(bounds())),
      icon(containerView->add<ImageView>(
          {Screen::SideMargin, (Height - ManagerIconSize) / 2, ManagerIconSize, ManagerIconSize})),
      desLabel(containerView->add<Label>({icon->right() + 10, 0, 150, Height}, QString(),
                                         TextStyle{.size = Theme::BodySize, .color = Theme::Text})),
      qunLabel(containerView->add<RoleBadge>({0, (Height - BadgeHeight) / 2, 0, BadgeHeight}))
{
    setBackgroundColor(Qt::white);
    icon->setCornerRadius(ManagerIconSize / 2);
    containerView->add<ImageView>({frame.width() - Screen::SideMargin - 12, (Height - 12) / 2, 12, 12},
                                  Picture::glyph(0xE600, 12, Theme::FaintIcon));
    containerView->add<Hairline>({0, Height - Hairline::Thickness, frame.width(), Hairline::Thickness});
}

void UQCellTopDesCell::show(const std::optional<UQManagerInfo>& manager)
{
    containerView->setVisible(manager.has_value());
    if (!manager)
        return;
    icon->setImageWithURL(manager->userImgUrl,
                          ComponentsFactory::drawOriginalWhiteImage(icon->frame().size()));
    desLabel->setText(manager->nickName);
    desLabel->fitWidth(MaxNameWidth);
    qunLabel->setLeft(desLabel->right() + 6);
    // A circle's manager always has a role; an unknown code reads as the widest one.
    qunLabel->setRole(manager->isManager == 0 ? -1 : manager->isManager);
}

UQHomePageCircleInfoHeaderView::UQHomePageCircleInfoHeaderView(const Frame& frame)
    : View(frame),
      icon(add<ImageView>(
          {Screen::SideMargin, (Height - CircleIconSize) / 2, CircleIconSize, CircleIconSize})),
      nameLabel(add<Label>({icon->right() + 12, 16, frame.width() - icon->right() - 24 - JoinSize, 24},
                           QString(),
                           TextStyle{.size = Theme::TitleSize, .color = Theme::Text, .bold = true})),
      joinIcon(add<Button>({frame.width() - JoinSize - 6, (Height - JoinSize) / 2, JoinSize, JoinSize})),
      personCountLabel(add<Label>({nameLabel->left() + 16, 44, 160, 18}, QString(),
                                  TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText}))
{
    setBackgroundColor(Qt::white);
    icon->setCornerRadius(6);
    add<ImageView>({nameLabel->left(), 47, 12, 12}, Picture::glyph(0xE626, 12, Theme::HintText));
    joinIcon->setOnTap(
        {this, [this] {
             PublicConfig::authenticateRun({this, [this] { didTapButton(UQMoreCircleModel(circleInfo)); }});
         }});
    add<Hairline>({0, Height - Hairline::Thickness, frame.width(), Hairline::Thickness});
}

void UQHomePageCircleInfoHeaderView::initHeader(const UQMoreCircleModel& circle)
{
    circleInfo = circle;
    icon->setImageWithURL(circle.imageUrlStr,
                          ComponentsFactory::drawOriginalWhiteImage(icon->frame().size()));
    nameLabel->setText(circle.circleName);
    joinIcon->setPicture(Picture::glyph(circle.isJoin ? 0xE61E : 0xE625, 22, Theme::HintText));
    joinIcon->setAccessibleName(circle.isJoin ? "已加入" : "加入");
    personCountLabel->setText(QString::number(circle.friendCount));
}
