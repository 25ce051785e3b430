#include "platform/pictures/GlyphOutline.h"
#include "platform/view/Fonts.h"
#include "sandbox/pictures/SamplePictures.h"

#include <QFontMetricsF>

namespace sandbox {
namespace {

const QStringList Colors{"#339ee2", "#22b8a6", "#ff8a4c", "#7b7ff0",
                         "#f2668b", "#45b865", "#f5a623", "#3f7fe8"};
const QStringList Motifs{
    "favorite",      "spa", "medication", "directions_run",    "restaurant", "self_improvement",
    "monitor_heart", "eco", "bedtime",    "health_and_safety", "water_drop", "directions_bike"};

QColor colorOf(const PictureOrder& order)
{
    return order.color.isValid() ? order.color : QColor(order.choose("color", Colors));
}

QString motifOf(const PictureOrder& order)
{
    return order.icon.isEmpty() ? order.choose("motif", Motifs) : order.icon;
}

/// The colour with that share of white mixed in.
QColor tint(const QColor& color, float white)
{
    const auto mix = [white](float channel) { return channel + (1 - channel) * white; };
    return QColor::fromRgbF(mix(color.redF()), mix(color.greenF()), mix(color.blueF()));
}

QColor faded(QColor color, float opacity)
{
    color.setAlphaF(opacity);
    return color;
}

/// A picture being painted.
class Canvas : public QPainter {
public:
    explicit Canvas(QImage& image) : QPainter(&image), width(image.width()), height(image.height())
    {
        setRenderHint(Antialiasing);
        setPen(Qt::NoPen);
    }

    const qreal width;
    const qreal height;

    QBrush gradient(const QColor& from, const QColor& to) const
    {
        QLinearGradient shade(0, 0, width, height);
        shade.setStops({{0, from}, {1, to}});
        return shade;
    }

    void disc(QPointF centre, qreal radius, const QBrush& fill)
    {
        setBrush(fill);
        drawEllipse(centre, radius, radius);
    }

    void glyph(const QString& name, QPointF centre, qreal side, const QColor& color)
    {
        QTransform place;
        place.translate(centre.x() - side / 2, centre.y() - side / 2).scale(side / GlyphEm, side / GlyphEm);
        fillPath(place.map(glyphOutline(name)), color);
    }

    /// A hill across the picture, between two heights given as shares of it.
    void wave(qreal left, qreal right, const QColor& color)
    {
        QPainterPath hill({0, height * left});
        hill.cubicTo(width * .35, height * (left - .2), width * .6, height * (right + .18), width,
                     height * right);
        hill.lineTo(width, height);
        hill.lineTo(0, height);
        fillPath(hill, color);
    }

    /// One line, shrunk where it would not fit.
    void words(const QString& text, QFont font, const QRectF& box, Qt::Alignment side, const QColor& color)
    {
        const qreal excess = QFontMetricsF(font).horizontalAdvance(text) / box.width();
        if (excess > 1)
            font.setPixelSize(std::max(1, int(font.pixelSize() / excess)));
        setFont(font);
        setPen(color);
        drawText(box, side | Qt::AlignVCenter | Qt::TextDontClip, text);
        setPen(Qt::NoPen);
    }
};

/// The motif on a white disc, with small badges around it.
void paintEmblem(Canvas& canvas, const PictureOrder& order, QPointF centre, qreal radius,
                 const QColor& accent)
{
    const QColor color = colorOf(order);
    canvas.disc(centre, radius * 1.3, faded(Qt::white, .24));
    canvas.disc(centre + QPointF(0, radius * .07), radius, faded(color.darker(130), .16));
    canvas.disc(centre, radius, Qt::white);
    canvas.glyph(motifOf(order), centre, radius * 1.2, color);

    const qreal side = order.choose("side", 2) ? radius : -radius;
    const QPointF badge = centre + QPointF(side * .8, radius * .72);
    canvas.disc(badge, radius * .3, QColor(0xffc94d));
    canvas.glyph(order.choose("badge", {"add", "check", "star", "favorite"}), badge, radius * .38, Qt::white);
    canvas.glyph("auto_awesome", centre + QPointF(-side * 1.35, -radius * .9), radius * .46, accent);
    canvas.disc(centre + QPointF(side * 1.45, -radius * .75), radius * .1, accent);
    canvas.disc(centre + QPointF(-side * 1.5, radius * .65), radius * .07, accent);
}

void paintSlogan(Canvas& canvas, const PictureOrder& order, const QRectF& box, Qt::Alignment side)
{
    static const QStringList slogans{
        "健康生活每一天|好习惯，从今天开始", "预约挂号不排队|名医号源，手机一键预约",
        "按时服药早康复|贴心提醒，一次不落", "每天万步更健康|迈开腿，赢积分好礼"};
    const QStringList lines = order.title.isEmpty() ? order.choose("slogan", slogans).split('|')
                                                    : QStringList{order.title, order.subtitle};
    const qreal size = std::min(box.height() * .3, box.width() * .16);
    const qreal top = box.center().y() - size * (lines[1].isEmpty() ? .7 : 1.15);
    canvas.words(lines[0], boldFont(size), {box.left(), top, box.width(), size * 1.4}, side, Qt::white);
    canvas.words(lines[1], systemFont(size * .52), {box.left(), top + size * 1.45, box.width(), size * .8},
                 side, faded(Qt::white, .92));
}

} // namespace

QImage banner(const PictureOrder& order)
{
    QImage image(order.size, QImage::Format_RGB32);
    Canvas canvas(image);
    const qreal width = canvas.width, height = canvas.height;
    const QColor color = colorOf(order);
    canvas.fillRect(image.rect(), canvas.gradient(color.darker(106), tint(color, .35)));
    canvas.disc({width * .06, 0}, std::min(width, height) * .45, faded(Qt::white, .08));
    canvas.wave(.92, .72, faded(Qt::white, .1));
    canvas.wave(1, .84, faded(Qt::white, .12));

    const QColor sparkle = faded(Qt::white, .85);
    if (width > height * 1.4) {
        const qreal radius = std::min(height * .27, width * .11);
        const qreal margin = width * .07;
        paintEmblem(canvas, order, {width - margin - radius * 1.3, height * .5}, radius, sparkle);
        paintSlogan(canvas, order, {margin, height * .15, width * .83 - radius * 2.9, height * .7},
                    Qt::AlignLeft);
    } else {
        paintEmblem(canvas, order, {width / 2, height * .36}, std::min(width, height) * .2, sparkle);
        paintSlogan(canvas, order, {width * .12, height * .56, width * .76, height * .36}, Qt::AlignHCenter);
    }
    return image;
}

QImage articlePicture(const PictureOrder& order)
{
    QImage image(order.size, QImage::Format_RGB32);
    Canvas canvas(image);
    const QColor color = colorOf(order);
    const qreal slope = order.choose("slope", 5) * .05;
    canvas.fillRect(image.rect(), canvas.gradient(tint(color, .84), tint(color, .62)));
    canvas.wave(.64 + slope, .8 - slope, tint(color, .5));
    canvas.wave(.98 - slope, .74 + slope, tint(color, .3));
    paintEmblem(canvas, order, {canvas.width / 2, canvas.height * .48},
                std::min(canvas.width, canvas.height) * .26, tint(color, .15));
    return image;
}

QImage backdrop(const PictureOrder& order)
{
    QImage image(order.size, QImage::Format_RGB32);
    Canvas canvas(image);
    const qreal width = canvas.width, height = canvas.height;
    const QColor color = colorOf(order);
    canvas.fillRect(image.rect(), canvas.gradient(color.darker(112), tint(color, .2)));
    canvas.wave(.92, .72, faded(Qt::white, .1));
    canvas.wave(1, .84, faded(Qt::white, .1));
    if (width > height * 1.4)
        canvas.glyph(motifOf(order), {width * .9, height * .62}, height * .8, faded(Qt::white, .16));
    else
        canvas.glyph(motifOf(order), {width / 2, height * .35}, width * .36, faded(Qt::white, .9));
    return image;
}

QImage moduleIcon(const PictureOrder& order)
{
    QImage image(order.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    Canvas canvas(image);
    const QPointF centre = QRectF(image.rect()).center();
    const qreal radius = std::min(centre.x(), centre.y());
    canvas.disc(centre, radius, canvas.gradient(tint(colorOf(order), .3), colorOf(order)));
    canvas.glyph(order.seed, centre, radius * 1.1, Qt::white);
    return image;
}

} // namespace sandbox
