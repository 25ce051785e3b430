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
constexpr qreal Margin = 10;
constexpr QSizeF PictureSize{90, 68};
constexpr qreal PictureRadius = 3;
constexpr qreal TitleLeft = 112;
constexpr qreal TitleTop = 14;
/// The footnotes share one line: visits at the left, likes and comments at the right, or the source.
constexpr qreal FootnoteTop = 64;
constexpr qreal FootnoteHeight = 15;
constexpr qreal VisitsWidth = 100;
constexpr qreal CountsWidth = 150;
constexpr qreal SourceLeft = 120;
constexpr qreal SourceRight = 30;

} // namespace

UQHomeHealTipView::UQHomeHealTipView(const Frame& frame)
    : View(frame.isEmpty() ? Frame{0, 0, Screen::Width, Height} : frame)
{
    const qreal width = bounds().width();
    const TextStyle footnote{.size = Theme::MinorSize, .color = Theme::Placeholder};

    imageView = add<ImageView>({{Margin, Margin}, PictureSize});
    imageView->setCornerRadius(PictureRadius);
    titleLabel = add<Label>(
        {TitleLeft, TitleTop, width - TitleLeft - Margin, TwoLines}, "",
        TextStyle{.size = Theme::HeadingSize, .color = 0x111111, .align = Qt::AlignTop, .lines = 2});
    visitCountLabel = add<Label>({TitleLeft, FootnoteTop, VisitsWidth, FootnoteHeight}, "", footnote);
    rqLabel =
        add<Label>({width - Margin - CountsWidth, FootnoteTop, CountsWidth, FootnoteHeight}, "", footnote);
    rqLabel->setAlignment(Qt::AlignRight);
    sourceLabel =
        add<Label>({SourceLeft, FootnoteTop, width - SourceLeft - SourceRight, FootnoteHeight}, "", footnote);
    add<Hairline>({Margin, bounds().height() - Hairline::Thickness, width - 2 * Margin, Hairline::Thickness});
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
