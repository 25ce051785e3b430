#pragma once

#include "platform/pictures/Picture.h"
#include "platform/view/View.h"

/// One dot for each page, the current one marked. A single page shows none.
class PageDots : public View {
public:
    explicit PageDots(const Frame& frame = {}, int count = 0);

    int count() const { return pages; }
    void setCount(int count);
    int currentPage() const { return current; }
    void setCurrentPage(int page);

    void setColors(const QColor& others, const QColor& currentOne);
    /// Pictures in place of the plain dots.
    void setPictures(const Picture& others, const Picture& currentOne);
    void setDotSize(qreal diameter, qreal gap);
    /// Left, right or, by default, centred.
    void setAlignment(Qt::Alignment align);
    qreal dotsWidth() const;

protected:
    void draw(QPainter& painter) override;

private:
    struct Dot {
        QColor color;
        Picture picture;
    };

    int pages = 0;
    int current = 0;
    Dot otherDot{QColor(255, 255, 255, 128)};
    Dot currentDot{Qt::white};
    qreal dotSize = 7;
    qreal dotGap = 8;
    Qt::Alignment alignment = Qt::AlignHCenter;
};
