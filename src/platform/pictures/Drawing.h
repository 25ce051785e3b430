#pragma once

#include "platform/pictures/Pictures.h"

class QSvgRenderer;

namespace Art {

/// An entry of the picture tables, able to measure and paint itself. Pages use Picture.
class Drawing {
public:
    Drawing(QString name, Any art);
    ~Drawing();

    static std::shared_ptr<Drawing> find(const QString& name);

    const QString name;

    QSizeF size();
    QString words() const;
    void paint(QPainter& painter, const QRectF& rect);
    /// Never the same for two drawings of one process.
    qint64 cacheKey();

private:
    QSvgRenderer& renderer(const Svg& svg);

    Any art;
    std::unique_ptr<QSvgRenderer> svgRenderer;
    QImage identity;
};

} // namespace Art
