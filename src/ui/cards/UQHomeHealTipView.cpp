#include "ui/cards/UQHomeHealTipView.h"

#include "Common/text/TextTools.h"
#include "models/UQHealthHomeModel.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

namespace {
constexpr qreal TwoLines = 39;
}

UQHomeHealTipView::UQHomeHealTipView(const Frame& frame)
    : View(frame.isEmpty() ? Frame{0, 0, Screen::Width, Height} : frame)
{
    const qreal width = bounds().width();
    const TextStyle footnote{.size = Theme::MinorSize, .color = Theme::Placeholder};

    imageView = add<ImageView>({10, 10, 90, 68});
    imageView->setCornerRadius(3);
    titleLabel = add<Label>(
        {112, 14, width - 122, TwoLines}, "",
        TextStyle{.size = Theme::HeadingSize, .color = 0x111111, .align = Qt::AlignTop, .lines = 2});
    visitCountLabel = add<Label>({112, 64, 100, 15}, "", footnote);
    rqLabel = add<Label>({width - 160, 64, 150, 15}, "", footnote);
    rqLabel->setAlignment(Qt::AlignRight);
    sourceLabel = add<Label>({120, 64, width - 150, 15}, "", footnote);
    add<Hairline>({10, bounds().height() - Hairline::Thickness, width - 20, Hairline::Thickness});
}

void UQHomeHealTipView::setData(const UQHealthHomeModel& article, const QString& key)
{
    fill(article.title, article.img_url);
    if (const auto found = PublicConfig::getrangeBy(article.title, key))
        titleLabel->emphasize(found->location, found->length, {.color = Theme::Blue});
    rqLabel->setText(QString("%1 赞  %2 评论").arg(article.yes_count).arg(article.comment_count));
    visitCountLabel->setText(QString("%1 阅读量").arg(article.click_count));
}

void UQHomeHealTipView::updateWithFav(const UQHealthHomeModel& article)
{
    rqLabel->setText({});
    visitCountLabel->setText({});
    sourceLabel->setText(QString("来源: %1    %2").arg(article.resource, article.create_time));
}

void UQHomeHealTipView::setAdvertisement(const QString& title, const QString& picture,
                                         const Action& pictureShown)
{
    fill(title, picture, pictureShown);
}

void UQHomeHealTipView::fill(const QString& title, const QString& picture, const Action& pictureShown)
{
    titleLabel->setText(title);
    for (Label* footnote : {visitCountLabel, rqLabel, sourceLabel})
        footnote->setText({});
    imageView->setImageWithURL(picture, ComponentsFactory::drawOriginalWhiteImage(imageView->frame().size()),
                               {this, [pictureShown](const QImage& image) {
                                    if (!image.isNull())
                                        pictureShown();
                                }});
}
