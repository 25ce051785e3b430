#pragma once

#include <QString>

/// A tag that the user may select.
struct UQMySelectDnaModel {
    QString tagId;
    QString tagName;
    bool hasSelect = false;
};
