#include "community/people/home/UQHomePageUserInfoHeaderView.h"

#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "services/LoginGate.h"
#include "ui/Theme.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal AvatarSize = 75;
constexpr qreal RingWidth = 2.5;
constexpr qreal AvatarTop = 44;
constexpr qreal ExpertSize = 18;
constexpr qreal NameTop = 128;
constexpr qreal NameHeight = 22;
constexpr qreal DescTop = 154;
constexpr qreal DescHeight = 18;
constexpr qreal EditSize = 14;
constexpr qreal EditGap = 4;
constexpr qreal DescMargin = 40;

} // namespace

UQHomePageUserInfoHeaderView::UQHomePageUserInfoHeaderView(const Frame& frame)
    : View(frame),
      switchView(add<UQHomePageSwitchView>(
          {0, Height - UQHomePageSwitchView::Height, W, UQHomePageSwitchView::Height})),
      bg(add<ImageView>({0, 0, W, Height - UQHomePageSwitchView::Height}, Picture("personal_page_bg"),
                        ContentMode::Stretch)),
      iconClary(add<View>({(W - AvatarSize) / 2 - RingWidth, AvatarTop - RingWidth,
                           AvatarSize + 2 * RingWidth, AvatarSize + 2 * RingWidth})),
      icon(add<ImageView>({(W - AvatarSize) / 2, AvatarTop, AvatarSize, AvatarSize})),
      daRenIcon(
          add<ImageView>({icon->right() - ExpertSize, icon->bottom() - ExpertSize, ExpertSize, ExpertSize})),
      nameLabel(add<Label>(
          {DescMargin, NameTop, W - 2 * DescMargin, NameHeight}, QString(),
          TextStyle{.size = Theme::LargeSize, .color = Qt::white, .bold = true, .align = Qt::AlignCenter})),
      desLabel(add<Label>({DescMargin, DescTop, W - 2 * DescMargin, DescHeight}, QString(),
                          TextStyle{.size = Theme::FootnoteSize, .color = Qt::white})),
      editLabel(add<ImageView>({0, DescTop + (DescHeight - EditSize) / 2, EditSize, EditSize},
                               Picture::glyph(0xE608, EditSize, Qt::white))),
      editButton(
          add<Button>({DescMargin, DescTop - 8, W - 2 * DescMargin, DescHeight + 16}, Picture(), "编辑签名"))
{
    setBackgroundColor(Theme::GroupedBackground);
    iconClary->setCornerRadius(iconClary->frame().width() / 2);
    iconClary->setBorder(Qt::white, RingWidth);
    icon->setCornerRadius(AvatarSize / 2);
    icon->setAccessibleName("头像");
    icon->setOnTap({this, [this] {
                        PublicConfig::authenticateRun({this, [this] { didTappersonButton(); }});
                    }});
    editButton->setOnTap({this, [this] {
                              PublicConfig::authenticateRun({this, [this] { didTapEditDesButton(); }});
                          }});
    iconClary->hide();
    switchView->hide();
}

void UQHomePageUserInfoHeaderView::initHeader(const UQHomePageInfoModel& info)
{
    userInfo = info;
    const QString des = info.userDesc.isEmpty()
                            ? QString(info.isMe ? "介绍下自己~" : "这个人很懒，什么也没留下~")
                            : info.userDesc;
    desLabel->setText(des);
    // The signature and its edit mark stand centred together.
    const qreal textWidth =
        std::min(desLabel->sizeThatFits().width(), W - 2 * DescMargin - EditSize - EditGap);
    const qreal markWidth = info.isMe ? EditSize + EditGap : 0;
    const qreal left = (W - textWidth - markWidth) / 2;
    desLabel->setFrame({left, DescTop, textWidth, DescHeight});
    editLabel->setLeft(desLabel->right() + EditGap);
    editLabel->setVisible(info.isMe);
    editButton->setInteractive(info.isMe);

    iconClary->show();
    switchView->show();
    switchView->initView(info);
    daRenIcon->setPicture(info.isDaren == 1 ? "v_s1" : info.isDaren == 2 ? "v_s2" : "");
    daRenIcon->setVisible(info.isDaren == 1 || info.isDaren == 2);
    icon->setImageWithURL(info.imageUrlStr, Picture("icon_head-portrait"));
    nameLabel->setText(info.nickName);
}
