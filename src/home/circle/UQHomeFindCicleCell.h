#pragma once

#include "home/cards/HeadlinePair.h"
#include "models/HotPost.h"

/// The two hottest posts of the circle of the user's hospital.
class UQHomeFindCicleCell : public View {
public:
    /// With the half point of the ground that shows below the strip.
    static constexpr qreal Height = HeadlinePair::Height + 0.5;

    explicit UQHomeFindCicleCell(const Frame& frame = {0, 0, Screen::Width, Height});

    static qreal getCellHeightBy(const QList<HotPost>& posts) { return posts.isEmpty() ? 0 : Height; }

    void reloadData(const QList<HotPost>& posts);

private:
    void cicleLabelClick(int index);

    HeadlinePair* const strip;
    QList<HotPost> dataSource;
};
