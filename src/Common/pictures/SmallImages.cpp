#include "Common/pictures/SmallImages.h"

#include "platform/controls/ImageView.h"
#include "platform/core/Clock.h"
#include "platform/pictures/Pictures.h"

#include <QImageReader>

namespace {

class GifPlayer : public QObject {
public:
    GifPlayer(ImageView* view, const QString& path) : QObject(view), view(view)
    {
        constexpr Duration ShortestFrame = 20ms;
        QImageReader reader(path, "gif");
        for (QImage image; reader.read(&image);)
            frames.append({image.copy(), std::max(Duration(reader.nextImageDelay()), ShortestFrame)});
        if (!frames.isEmpty())
            show(0);
    }

private:
    struct GifFrame {
        QImage image;
        Duration length;
    };

    void show(qsizetype index)
    {
        view->setPicture(frames[index].image);
        if (frames.size() > 1)
            timer.start(frames[index].length, {this, [this, index] { show((index + 1) % frames.size()); }});
    }

    ImageView* view;
    QList<GifFrame> frames;
    Timer timer;
};

} // namespace

Picture PublicConfig::imageWithColor(const QColor& color, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

Picture PublicConfig::imageWithIcon(char16_t icon, int side, const QColor& color)
{
    return Picture::glyph(icon, side, color);
}

Picture PublicConfig::getImgBySourceName(const QString& name)
{
    return Pictures::contains(name) ? Picture(name) : Picture();
}

void PublicConfig::loadGif(ImageView* view, const QString& path)
{
    for (QObject* child : QObjectList(view->children()))
        delete dynamic_cast<GifPlayer*>(child);
    new GifPlayer(view, path);
}
