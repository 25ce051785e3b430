#include "platform/scroll/Glide.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal Give = 0.55;       // of a finger's first points beyond an end
constexpr qreal SlowingTime = 0.4; // in which the speed falls to 1/e
constexpr qreal RestingSpeed = 12;
constexpr qreal Stiffness = 16;
constexpr qreal SpringTime = 0.55;
constexpr qreal FastestImpact = 2500;
} // namespace

qreal ScrollRange::stretched(qreal offset, qreal viewLength) const
{
    const qreal excess = offset - clamp(offset);
    return clamp(offset) + excess * Give / (std::abs(excess) * Give / std::max(viewLength, 1.0) + 1);
}

qreal ScrollRange::unstretched(qreal offset, qreal viewLength) const
{
    const qreal excess = offset - clamp(offset);
    return clamp(offset) + excess / Give / std::max(1 - std::abs(excess) / std::max(viewLength, 1.0), 0.05);
}

Glide::Glide(qreal offset, qreal velocity, ScrollRange range, bool bounces)
    : start(offset), startVelocity(velocity), end(range.clamp(offset))
{
    if (end != offset) {
        springOffset = offset - end;
        springTime = SpringTime;
        return;
    }
    if (std::abs(velocity) <= RestingSpeed)
        return;

    const qreal free = offset + reach(velocity - std::copysign(RestingSpeed, velocity));
    end = range.clamp(free);
    const qreal lastVelocity = velocity - (end - offset) / SlowingTime;
    coastTime = SlowingTime * std::log(velocity / lastVelocity);
    if (end != free && bounces) {
        springVelocity = std::clamp(lastVelocity, -FastestImpact, FastestImpact);
        springTime = SpringTime;
    }
}

qreal Glide::reach(qreal velocity)
{
    return velocity * SlowingTime;
}

qreal Glide::offsetAt(qreal time) const
{
    if (time >= duration())
        return end;
    if (time < coastTime)
        return start + reach(startVelocity - velocityAt(time));
    const qreal t = time - coastTime;
    return end + (springOffset + (springVelocity + Stiffness * springOffset) * t) * std::exp(-Stiffness * t);
}

qreal Glide::velocityAt(qreal time) const
{
    return time < coastTime ? startVelocity * std::exp(-time / SlowingTime) : 0;
}
