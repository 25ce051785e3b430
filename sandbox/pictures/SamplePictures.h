#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace sandbox {

/// What a sample picture shows. Whatever is left empty follows from the seed, the same on every run.
struct PictureOrder {
    QString seed;
    QSize size;
    QString title;
    QString subtitle;
    QString icon; ///< a Material ligature name
    QColor color;
    QString sex; ///< "1" a man, "2" a woman

    /// A number below `count`; each aspect varies by itself.
    int choose(const char* aspect, int count) const;
    QString choose(const char* aspect, const QStringList& choices) const;
};

QImage banner(const PictureOrder& order);
QImage articlePicture(const PictureOrder& order);
/// A ground for white words that the application writes itself.
QImage backdrop(const PictureOrder& order);
QImage moduleIcon(const PictureOrder& order);

QImage avatar(const PictureOrder& order);
QImage doctorPortrait(const PictureOrder& order);
QImage hospitalFront(const PictureOrder& order);

} // namespace sandbox
