#include "app/guides/PicturePages.h"

#include "platform/controls/ImageView.h"

PicturePages::PicturePages(const Frame& frame, const QStringList& pictures) : ScrollView(frame)
{
    for (const QString& picture : pictures)
        last = add<ImageView>(bounds().translated(last ? last->right() : 0, 0), picture);
    last->setInteractive(true);
    setContentWidth(last->right());
    setPaging(true);
    bounces = false;
}
