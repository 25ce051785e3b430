#include "community/posts/body/UQImageAndTextVC.h"

#include "Common/text/Measuring.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "routes/WebRoutes.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"
#include "ui/helpers/Labels.h"

namespace {

using Row = UQImageAndTextVC::Row;
using Kind = UQImageAndTextVC::Kind;

constexpr qreal S = Screen::Width;
constexpr qreal Margin = 10;
constexpr qreal TextSize = Theme::BodySize;
constexpr qreal GlyphSize = 15;
constexpr qreal GlyphGap = 4;
constexpr QColor MarkerColor{0x50, 0x7d, 0xaf};
/// A picture whose size the server left out keeps this shape, so that the rows after it still have theirs.
constexpr qreal FallbackAspect = 3.0 / 4.0;

constexpr TextStyle ParagraphStyle{.size = TextSize, .color = Theme::Text, .align = Qt::AlignTop, .lines = 0};

QSizeF pictureSize(const UQPostBodyItem& item)
{
    const qreal width = item.width;
    const qreal height = item.height;
    if (width <= 0 || height <= 0)
        return {S - 2 * Margin, (S - 2 * Margin) * FallbackAspect};
    if (width > S)
        return {S, height * S / width};
    return {width, height};
}

qreal paragraphHeight(const QString& text)
{
    return PublicConfig::autoLabelSize(text, {S - 2 * Margin, 10000}, TextSize).height() + 1;
}

} // namespace

UQImageAndTextVC::UQImageAndTextVC(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
}

void UQImageAndTextVC::setDatas(const QList<UQPostBodyItem>& items)
{
    source = items;
}

void UQImageAndTextVC::sortDatas()
{
    QList<Row> sorted;
    for (const UQPostBodyItem& item : source) {
        if (const QString& web = item.web_url; !web.isEmpty())
            sorted << Row{.kind = Kind::Link,
                          .webUrl = web,
                          .urlDesc = item.url_desc,
                          .height = LinkHeight,
                          .width = S};
        if (const QString& picture = item.img_url; !picture.isEmpty()) {
            const QSizeF size = pictureSize(item);
            sorted << Row{
                .kind = Kind::Picture, .imgUrl = picture, .height = size.height(), .width = size.width()};
        }
        if (const QString& text = item.img_desc; !text.isEmpty())
            sorted << Row{.kind = Kind::Text,
                          .imgDesc = text,
                          .topic = item.topic,
                          .height = paragraphHeight(text),
                          .width = S};
    }
    datas = sorted;
    showRows();
}

qreal UQImageAndTextVC::getTotalHeight() const
{
    qreal total = EndHeight;
    for (const Row& row : datas)
        total += row.height;
    if (!datas.isEmpty())
        total += RowGap * qreal(datas.size() - 1);
    return total;
}

void UQImageAndTextVC::showRows()
{
    for (View* old : findChildren<View*>(Qt::FindDirectChildrenOnly))
        delete old;
    qreal top = 0;
    for (const Row& row : datas) {
        const Frame frame{0, top, S, row.height + RowGap};
        switch (row.kind) {
        case Kind::Link:
            add<UQLinkCell>(frame)->show(row);
            break;
        case Kind::Picture:
            add<UQITImageCell>(frame)->show(row);
            break;
        case Kind::Text:
            add<UQITTextCell>(frame)->show(row);
            break;
        }
        top = frame.bottom();
    }
    setHeight(getTotalHeight());
}

UQITTextCell::UQITTextCell(const Frame& frame)
    : View(frame), text(add<Label>({Margin, 0, S - 2 * Margin, frame.height()}, QString(), ParagraphStyle))
{
}

void UQITTextCell::show(const Row& row)
{
    text->setText(row.imgDesc);
    text->setHeight(row.height);
    // The topic's name between its two hash signs, or as much of it as the text holds.
    if (!row.topic.isEmpty())
        text->emphasize(0, std::min(row.topic.size() + 2, row.imgDesc.size()), {.color = MarkerColor});
}

UQITImageCell::UQITImageCell(const Frame& frame)
    : View(frame), icon(add<ImageView>(Frame(), Picture(), ContentMode::Fill))
{
}

void UQITImageCell::show(const Row& row)
{
    const qreal leading = row.width == S ? 0 : Margin;
    icon->setFrame({leading, 0, row.width, row.height});
    icon->setImageWithURL(row.imgUrl, ComponentsFactory::drawOriginalWhiteImage(icon->frame().size()));
}

UQLinkCell::UQLinkCell(const Frame& frame)
    : View(frame),
      icon(add<ImageView>({Margin, (UQImageAndTextVC::LinkHeight - GlyphSize) / 2, GlyphSize, GlyphSize})),
      content(add<Label>({Margin + GlyphSize + GlyphGap, 0, S - 2 * Margin - GlyphSize - GlyphGap,
                          UQImageAndTextVC::LinkHeight},
                         QString(), TextStyle{.size = TextSize, .color = MarkerColor}))
{
    setForIconCode(icon, 0xE613, GlyphSize, MarkerColor);
    setOnTap({this, [this] { routes::push(routes::Web{.url = address, .needHideShare = true}); }});
}

void UQLinkCell::show(const Row& row)
{
    address = row.webUrl;
    content->setText(row.urlDesc);
    setAccessibleName(row.urlDesc);
}
