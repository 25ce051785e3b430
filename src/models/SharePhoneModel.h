#pragma once

#include "Common/json/Readers.h"

/// A number that uses an in-patient's speed service.
struct SharePhoneModel {
    QString phone;
    QString is_master; ///< "0" for an added number; anything else is the paying patient's own
    QString is_del;

    static SharePhoneModel from(const QJsonValue& json)
    {
        return {UQstringForKey(json, "phone"), UQstringForKey(json, "is_master"),
                UQstringForKey(json, "is_del")};
    }

    bool canBeRemoved() const { return is_master == "0"; }
};
