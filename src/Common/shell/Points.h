#pragma once

#include "Common/shell/Provider.h"

namespace shell {

/// The points feature, as the health tasks need it.
class Points {
public:
    virtual ~Points() = default;

    /// The alert that celebrates a finished task with its points and its health score.
    virtual void showPointsAlert(const QString& /*title*/, const QString& /*leftTitle*/,
                                 const QString& /*rightTitle*/)
    {
    }
};

inline Points& points()
{
    return provider<Points>();
}

} // namespace shell
