#pragma once

#include <QJsonValue>

/// The user's health figures that my center shows.
struct CentreFigures {
    int h_score = 0;         ///< the health points
    int undone_task_num = 0; ///< today's health tasks not yet done

    static CentreFigures from(const QJsonValue& json);
};
