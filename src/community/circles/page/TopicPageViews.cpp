#include "community/circles/page/TopicPageViews.h"

#include "Common/text/Measuring.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

namespace {

constexpr qreal FixedHeight = 222;
constexpr qreal BackdropHeight = 150;
constexpr qreal PictureSize = 64;
constexpr qreal DesTop = 212;
constexpr qreal DesSize = Theme::CaptionSize;
constexpr qreal DetailWidth = 60;
constexpr qreal BarButtonSize = 44;

qreal desHeight(const QString& des)
{
    return PublicConfig::autoLabelSize(des, {Screen::Width - 20, 1000}, DesSize).height();
}

} // namespace

qreal TopicPageHeader::heightFor(const UQTalkingModel& talking)
{
    return FixedHeight + desHeight(talking.des);
}

TopicPageHeader::TopicPageHeader(const Frame& frame)
    : View(frame),
      backdrop(add<ImageView>({0, 0, frame.width(), BackdropHeight})),
      picture(
          add<ImageView>({Screen::SideMargin, BackdropHeight - PictureSize / 2, PictureSize, PictureSize})),
      nameLabel(
          add<Label>({picture->right() + 10, BackdropHeight + 2, frame.width() - picture->right() - 25, 22},
                     QString(), TextStyle{.size = Theme::HeadingSize, .color = Theme::Text, .bold = true})),
      hostLabel(add<Label>({Screen::SideMargin, DesTop - 20, frame.width() - 2 * Screen::SideMargin, 18},
                           QString(), TextStyle{.size = Theme::CaptionSize, .color = Theme::SecondaryText})),
      countLabel(add<Label>({nameLabel->left(), nameLabel->bottom(), nameLabel->frame().width(), 18},
                            QString(), TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText})),
      desLabel(add<Label>({10, DesTop, frame.width() - 20, 0}, QString(),
                          TextStyle{.size = DesSize, .color = Theme::SecondaryText, .lines = 0})),
      detailButton(
          add<Button>({frame.width() - Screen::SideMargin - DetailWidth, hostLabel->top(), DetailWidth, 18},
                      "话题详情", TextStyle{.size = Theme::CaptionSize, .color = Theme::Blue}))
{
    setBackgroundColor(Qt::white);
    backdrop->setBackgroundColor(Theme::SoftBlue);
    picture->setCornerRadius(6);
    picture->setBorder(Qt::white, 2);
    detailButton->setOnTap({this, [this] { didTapDetail(UQTalkingModel(record)); }});
}

void TopicPageHeader::initTalkingDetailHeaderView(const UQTalkingModel& talking)
{
    record = talking;
    backdrop->setImageWithURL(talking.backgroundImageUrlStr);
    picture->setImageWithURL(talking.imageUrlStr,
                             ComponentsFactory::drawOriginalWhiteImage(picture->frame().size()));
    nameLabel->setText('#' + talking.talkingName + '#');
    hostLabel->setText(talking.nickName.isEmpty() ? QString() : "主持人：" + talking.nickName);
    countLabel->setText(QString("阅读 %1  参与 %2").arg(talking.readCount).arg(talking.joinCount));
    desLabel->setText(talking.des);
    desLabel->setHeight(desHeight(talking.des));
    detailButton->setVisible(!talking.h5Url.isEmpty());
}

TopicTopBar::TopicTopBar(const Frame& frame, Action back, Action share)
    : View(frame),
      backButton(add<Button>({0, frame.height() - BarButtonSize, BarButtonSize, BarButtonSize})),
      titleLabel(add<Label>({BarButtonSize + 20, frame.height() - BarButtonSize,
                             frame.width() - 2 * (BarButtonSize + 20), BarButtonSize},
                            QString(),
                            TextStyle{.size = Theme::TitleSize, .bold = true, .align = Qt::AlignHCenter})),
      line(add<Hairline>({0, frame.height() - Hairline::Thickness, frame.width(), Hairline::Thickness})),
      shareButton(add<Button>(
          {frame.width() - BarButtonSize - 5, frame.height() - BarButtonSize, BarButtonSize, BarButtonSize}))
{
    backButton->setAccessibleName("返回");
    backButton->setOnTap(std::move(back));
    shareButton->setAccessibleName("分享");
    shareButton->setOnTap(std::move(share));
    hiddenTopView();
}

void TopicTopBar::setTitle(const QString& title)
{
    titleLabel->setText(title);
}

void TopicTopBar::showTopView()
{
    opaque = true;
    setBackgroundColor(Qt::white);
    line->show();
    backButton->setPicture(Picture("back"));
    titleLabel->setTextColor(Theme::Text);
    shareButton->setPicture(Picture::glyph(0xE629, 22, Theme::SecondaryText));
}

void TopicTopBar::hiddenTopView()
{
    opaque = false;
    setBackgroundColor(Qt::transparent);
    line->hide();
    backButton->setPicture(Picture("back_white"));
    titleLabel->setTextColor(Qt::transparent);
    shareButton->setPicture(Picture::glyph(0xE629, 22, Qt::white));
}
