#include "platform/controls/Button.h"

#include "platform/pictures/Pictures.h"

namespace {

constexpr qreal PressedOpacity = 0.5;
constexpr QColor PressedShade(0, 0, 0, 26);

QRectF aligned(QSizeF size, Qt::Alignment align, const QRectF& in)
{
    QRectF place = centered(size, in);
    if (align & Qt::AlignLeft)
        place.moveLeft(in.left());
    else if (align & Qt::AlignRight)
        place.moveRight(in.right());
    if (align & Qt::AlignTop)
        place.moveTop(in.top());
    else if (align & Qt::AlignBottom)
        place.moveBottom(in.bottom());
    return place;
}

} // namespace

Button::Button(const Frame& frame, const QString& title, const TextStyle& style)
    : View(frame), titleStyle(style)
{
    setTitle(title);
}

Button::Button(const Frame& frame, const Picture& picture, const QString& accessibleName) : View(frame)
{
    setPicture(picture);
    setAccessibleName(accessibleName);
}

Button* Button::filled(const QColor& color, qreal cornerRadius)
{
    setBackgroundColor(color);
    setCornerRadius(cornerRadius);
    return this;
}

Button* Button::outlined(const QColor& color, qreal cornerRadius, qreal lineWidth)
{
    setBorder(color, lineWidth);
    setCornerRadius(cornerRadius);
    return this;
}

template <class T>
T Button::current(const PerState<T>& values, const T& otherwise) const
{
    if (!isEnabled() && values[Disabled])
        return *values[Disabled];
    if (pressed && values[Pressed])
        return *values[Pressed];
    if (selected && values[Selected])
        return *values[Selected];
    return values[Normal].value_or(otherwise);
}

QString Button::title() const
{
    return current(titles);
}

QColor Button::titleColor() const
{
    return current(titleColors, titleStyle.color);
}

Picture Button::picture() const
{
    return current(pictures);
}

Picture Button::backgroundPicture() const
{
    return current(backgroundPictures);
}

void Button::setTitle(const QString& title, State state)
{
    if (state == Normal && accessibleName() == titles[Normal].value_or(QString()))
        setAccessibleName(title);
    titles[state] = title;
    update();
}

void Button::setTitleColor(const QColor& color, State state)
{
    titleColors[state] = color;
    update();
}

void Button::setPicture(const Picture& picture, State state)
{
    pictures[state] = picture;
    update();
}

void Button::setBackgroundPicture(const Picture& picture, State state)
{
    backgroundPictures[state] = picture;
    update();
}

void Button::setBackgroundColor(const QColor& color, State state)
{
    if (state == Normal)
        return setBackgroundColor(color);
    backgroundColors[state] = color;
    update();
}

void Button::setTextStyle(const TextStyle& style)
{
    titleStyle = style;
    titleColors[Normal].reset();
    laidOut.reset();
    update();
}

void Button::setAlignment(Qt::Alignment align)
{
    titleStyle.align = align;
    laidOut.reset();
    update();
}

void Button::setInsets(const QMarginsF& margins)
{
    insets = margins;
    update();
}

void Button::setPicturePlace(PicturePlace place, qreal gap)
{
    picturePlace = place;
    pictureGap = gap;
    update();
}

void Button::setSelected(bool isSelected)
{
    selected = isSelected;
    update();
}

void Button::setPressed(bool isPressed)
{
    if (std::exchange(pressed, isPressed) != isPressed)
        update();
}

QSizeF Button::joined(QSizeF pictureSize, QSizeF titleSize) const
{
    const qreal gap = pictureSize.isEmpty() || titleSize.isEmpty() ? 0 : pictureGap;
    const QSizeF larger = pictureSize.expandedTo(titleSize);
    if (picturePlace == PicturePlace::Above)
        return {larger.width(), pictureSize.height() + gap + titleSize.height()};
    return {pictureSize.width() + gap + titleSize.width(), larger.height()};
}

QSizeF Button::sizeThatFits() const
{
    return joined(picture().size(), textSize(title(), titleStyle)).grownBy(insets);
}

QStringList Button::visibleTexts() const
{
    QStringList texts{title(), picture().words(), backgroundPicture().words()};
    texts.removeAll(QString());
    return texts;
}

const TextBlock& Button::titleBlock(QSizeF room)
{
    if (const std::pair wanted(title(), room); !laidOut || wanted != laidOutFor) {
        TextStyle style = titleStyle;
        if (!(style.align & Qt::AlignHorizontal_Mask))
            style.align |= Qt::AlignHCenter;
        laidOut = std::make_unique<TextBlock>(wanted.first, style, room);
        laidOutFor = wanted;
    }
    return *laidOut;
}

void Button::draw(QPainter& painter)
{
    const bool hasPressedLook =
        titleColors[Pressed] || pictures[Pressed] || backgroundPictures[Pressed] || backgroundColors[Pressed];
    const bool dimmed = pressed && dimsWhenPressed && !hasPressedLook;
    const bool isFilled = current(backgroundColors, backgroundColor()).alpha() > 0;
    if (dimmed && !isFilled)
        painter.setOpacity(PressedOpacity);
    drawBackground(painter, dimmed && isFilled);
    drawContents(painter);
}

void Button::drawBackground(QPainter& painter, bool dimmed) const
{
    Art::paintShape(painter, rect(), Art::box(current(backgroundColors), cornerRadius()));
    backgroundPicture().paintRounded(painter, rect(), cornerRadius());
    if (dimmed)
        Art::paintShape(painter, rect(), Art::box(PressedShade, cornerRadius()));
}

void Button::drawContents(QPainter& painter)
{
    const QRectF area = QRectF(rect()) - insets;
    const Picture shown = picture();
    QSizeF pictureSize = shown.size();
    if (pictureSize.width() > area.width() || pictureSize.height() > area.height())
        pictureSize.scale(area.size(), Qt::KeepAspectRatio);

    const bool above = picturePlace == PicturePlace::Above;
    QSizeF room = area.size();
    if (!shown.isNull())
        room -= above ? QSizeF(0, pictureSize.height() + pictureGap)
                      : QSizeF(pictureSize.width() + pictureGap, 0);
    const TextBlock& block = titleBlock(room);
    const QRectF both = aligned(joined(pictureSize, block.size()), titleStyle.align, area);

    const bool onLeft = picturePlace == PicturePlace::Left;
    const Qt::Alignment pictureSide = above ? Qt::AlignTop : onLeft ? Qt::AlignLeft : Qt::AlignRight;
    const Qt::Alignment titleSide = above ? Qt::AlignBottom : onLeft ? Qt::AlignRight : Qt::AlignLeft;
    shown.paint(painter, aligned(pictureSize, pictureSide, both));
    block.paint(painter, aligned(block.size(), titleSide, both), titleColor());
}
