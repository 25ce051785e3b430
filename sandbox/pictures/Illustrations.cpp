#include "sandbox/pictures/SamplePictures.h"

#include <QFile>
#include <QSvgRenderer>

namespace sandbox {
namespace {

using Blanks = QMap<QString, QString>;

/// Fills the blanks of a drawing and paints it so that it covers the picture.
QImage render(const QString& drawing, const Blanks& blanks, QSize size)
{
    QFile file(":/sandbox/pictures/" + drawing);
    file.open(QIODevice::ReadOnly);
    QString svg = QString::fromUtf8(file.readAll());
    for (const auto& [name, value] : blanks.asKeyValueRange())
        svg.replace("{{" + name + "}}", value);
    QSvgRenderer renderer(svg.toUtf8());

    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QRectF cover({}, renderer.viewBoxF().size().scaled(size, Qt::KeepAspectRatioByExpanding));
    cover.moveCenter(QRectF(image.rect()).center());
    QPainter painter(&image);
    renderer.render(&painter, cover);
    return image;
}

QString shownIf(bool condition)
{
    return condition ? "inline" : "none";
}

Blanks personOf(const PictureOrder& order)
{
    const bool isWoman = order.sex.isEmpty() ? order.choose("sex", 2) : order.sex == "2";
    const int style = order.choose("style", 3);
    return {
        {"ground",
         order.choose("ground", {"#d6ecfa", "#d8f3ea", "#ffe8d6", "#e6e4fb", "#fde0e7", "#fff1c9"})},
        {"skin", order.choose("skin", {"#fbd5b8", "#f6c9a5", "#fddfc8"})},
        {"hair", order.choose("hair", {"#2f2f3a", "#4a3630", "#3b3340", "#6a4a38"})},
        {"shirt", order.choose("shirt", {"#339ee2", "#22b8a6", "#ff8a4c", "#7b7ff0", "#f2668b", "#4c6280"})},
        {"longHair", shownIf(isWoman && style == 0)},
        {"bob", shownIf(isWoman && style == 1)},
        {"bun", shownIf(isWoman && style == 2)},
        {"parting", shownIf(isWoman)},
        {"quiff", shownIf(!isWoman && style == 0)},
        {"crop", shownIf(!isWoman && style != 0)},
        {"glasses", shownIf(order.choose("glasses", 3) == 0)},
        {"coat", shownIf(false)},
    };
}

} // namespace

QImage avatar(const PictureOrder& order)
{
    return render("person.svg", personOf(order), order.size);
}

QImage doctorPortrait(const PictureOrder& order)
{
    Blanks doctor = personOf(order);
    doctor["coat"] = shownIf(true);
    doctor["ground"] = order.choose("ground", {"#bfe0f6", "#c3e9e2", "#cfdcf7"});
    doctor["shirt"] = order.choose("shirt", {"#339ee2", "#22b8a6", "#4c6280"});
    return render("person.svg", doctor, order.size);
}

QImage hospitalFront(const PictureOrder& order)
{
    return render("hospital.svg",
                  {{"sky", order.choose("sky", {"#9fd4f7", "#aee3ea", "#b9d0f8", "#ffd9b8"})},
                   {"wing", order.choose("wing", {"#e4edf5", "#f4e7d6", "#dcefe9", "#f3e0dc"})},
                   {"trim", order.choose("trim", {"#339ee2", "#22b8a6", "#3f7fe8", "#5c7899"})},
                   {"leftDrop", QString::number(order.choose("left", 3) * 14)},
                   {"rightDrop", QString::number(order.choose("right", 3) * 14)}},
                  order.size);
}

} // namespace sandbox
