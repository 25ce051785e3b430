#include "points/welfare/AwardLayoutComponent.h"

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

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
        tile->add<ImageView>({(tileWidth - 30) / 2, 15, 30, 30})->round()->setImageWithURL(entry.img_url);
        tile->add<Label>(
            {0, 45, tileWidth, Height - 45}, entry.name,
            TextStyle{.size = Theme::FootnoteSize, .color = Theme::SecondaryText, .align = Qt::AlignHCenter});
        tile->setOnTap({this, [this, entry] { onSelect(entry); }});
    }
}
