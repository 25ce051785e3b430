#include "points/welfare/AwardLayoutComponent.h"

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal IconTop = 15;
constexpr qreal IconSize = 30;
constexpr qreal NameTop = IconTop + IconSize;

} // namespace

AwardLayoutComponent::AwardLayoutComponent(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
}

void AwardLayoutComponent::setupUI(const QList<AwardEntry>& entries)
{
    removeAllSubviews();
    entryCount = entries.size();
    for (int index = 0; const AwardEntry& entry : entries) {
        const qreal tileWidth = Screen::Width / qreal(entryCount);
        auto* tile = add<View>({tileWidth * index++, 0, tileWidth, Height});
        tile->add<ImageView>({(tileWidth - IconSize) / 2, IconTop, IconSize, IconSize})
            ->round()
            ->setImageWithURL(entry.img_url);
        tile->add<Label>(
            {0, NameTop, tileWidth, Height - NameTop}, entry.name,
            TextStyle{.size = Theme::FootnoteSize, .color = Theme::SecondaryText, .align = Qt::AlignHCenter});
        tile->setOnTap({this, [this, entry] { onSelect(entry); }});
    }
}
