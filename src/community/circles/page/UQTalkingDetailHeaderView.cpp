#include "community/circles/page/UQTalkingDetailHeaderView.h"

#include "Common/text/Measuring.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal BackdropHeight = 150;
constexpr qreal IconSize = 64;
constexpr qreal NameGap = 10;
constexpr qreal HostTop = 192;
constexpr qreal LineHeight = 18;
constexpr qreal ContentTop = 212;
constexpr qreal ContentMargin = 10;

qreal contentHeight(const QString& text)
{
    return PublicConfig::autoLabelSize(text, {Screen::Width - 2 * ContentMargin, 1000},
                                       UQTalkingDetailHeaderView::DesSize)
        .height();
}

} // namespace

QString UQTalkingDetailHeaderView::contentOf(const UQTalkingModel& talking)
{
    return talking.h5Url.isEmpty() ? talking.des : talking.des + DetailLink;
}

qreal UQTalkingDetailHeaderView::heightFor(const UQTalkingModel& talking)
{
    // Measured with the link, which may take a line of its own.
    return FixedHeight + contentHeight(contentOf(talking));
}

UQTalkingDetailHeaderView::UQTalkingDetailHeaderView(const Frame& frame)
    : View(frame),
      bg(add<ImageView>({0, 0, frame.width(), BackdropHeight}, Picture(), ContentMode::Fill)),
      icon(add<ImageView>({Screen::SideMargin, BackdropHeight - IconSize / 2, IconSize, IconSize}, Picture(),
                          ContentMode::Fill)),
      talkingLabel(add<Label>({icon->right() + NameGap, BackdropHeight + 2,
                               frame.width() - icon->right() - NameGap - Screen::SideMargin, 22},
                              QString(),
                              TextStyle{.size = Theme::HeadingSize, .color = Theme::Text, .bold = true})),
      desLabel(add<Label>({ContentMargin, HostTop, frame.width() - 2 * ContentMargin, LineHeight}, QString(),
                          TextStyle{.size = Theme::CaptionSize, .color = Theme::SecondaryText})),
      infoLabel(add<Label>(
          {talkingLabel->left(), talkingLabel->bottom(), talkingLabel->frame().width(), LineHeight},
          QString(), TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText})),
      contentLabel(add<Label>(
          {ContentMargin, ContentTop, frame.width() - 2 * ContentMargin, 0}, QString(),
          TextStyle{.size = DesSize, .color = Theme::SecondaryText, .align = Qt::AlignTop, .lines = 0}))
{
    setBackgroundColor(Qt::white);
    icon->setCornerRadius(6);
    icon->setBorder(Qt::white, 2);
    contentLabel->setOnTap({this, &UQTalkingDetailHeaderView::taoDeatil});
}

void UQTalkingDetailHeaderView::initTalkingDetailHeaderView(const UQTalkingModel& talking)
{
    info = talking;
    icon->setImageWithURL(talking.imageUrlStr, Picture("talking_icon_bg"));
    talkingLabel->setText('#' + talking.talkingName + '#');
    desLabel->setText("主持人：" + talking.nickName);
    infoLabel->setText(QString("%1阅读  %2次参与").arg(talking.readCount).arg(talking.joinCount));
    const QString content = contentOf(talking);
    contentLabel->setText(content);
    // Only the link that is added: a description may hold the same words.
    if (!talking.h5Url.isEmpty())
        contentLabel->emphasize(talking.des.size(), QString(DetailLink).size(), {.color = Theme::Blue});
    contentLabel->setAccessibleName(content);
    contentLabel->setHeight(std::max(contentHeight(content), LineHeight));
    setHeight(heightFor(talking));
    bg->setImageWithURL(talking.backgroundImageUrlStr, Picture("talking_bg"));
}

void UQTalkingDetailHeaderView::taoDeatil()
{
    didTapDetail(UQTalkingModel(info));
}
