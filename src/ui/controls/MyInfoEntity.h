#pragma once

#include "platform/core/Callback.h"

#include <QColor>

/// One entry of a menu, a grid or the settings.
struct MyInfoEntity {
    QString TitleName;
    QString Icon;   ///< a picture's name
    QString Memory; ///< a secondary text
    /// What a tap does; an entry that opens a page pushes its route here.
    Action myBlock;
    bool isVersion = false; ///< the row that shows the application's version
    QColor color;
};

/// An entry that stands for a service.
struct ZVInfoEntityExt : MyInfoEntity {
    QString content; ///< the line under the title
    int newDataCount = 0;
    QString H5Url;
    QString NativeId;
    bool isHospital = false; ///< belongs to the user's hospital
};
