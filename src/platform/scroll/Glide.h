#pragma once

#include <QtGlobal>

/// The offsets at which content may rest along one axis.
struct ScrollRange {
    qreal min = 0;
    qreal max = 0;

    qreal clamp(qreal offset) const { return qBound(min, offset, max); }
    /// Where content shows when a finger has pulled it to `offset`: beyond the ends it gives ever less.
    qreal stretched(qreal offset, qreal viewLength) const;
    /// The inverse of stretched().
    qreal unstretched(qreal offset, qreal viewLength) const;
};

/// The motion of released content along one axis: it slows down, and springs back from beyond an end.
/// Times are in seconds.
class Glide {
public:
    Glide() = default;
    Glide(qreal offset, qreal velocity, ScrollRange range, bool bounces);

    /// How far content would run if it met no end.
    static qreal reach(qreal velocity);

    qreal duration() const { return coastTime + springTime; }
    qreal offsetAt(qreal time) const;
    /// Zero once the content has met an end.
    qreal velocityAt(qreal time) const;

private:
    qreal start = 0;
    qreal startVelocity = 0;
    qreal end = 0;
    qreal coastTime = 0;
    qreal springTime = 0;
    qreal springOffset = 0;
    qreal springVelocity = 0;
};
