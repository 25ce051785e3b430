#pragma once

#include "Common/json/Readers.h"

/// The envelope of every reply, as a record.
struct UQCommonBaseModel {
    explicit UQCommonBaseModel(const QJsonValue& reply)
        : code(UQstringForKey(reply, "code")), errorMsg(errorMsgOf(reply)), result(resultOf(reply))
    {
    }

    bool isRequestEffectiveCode() const { return code == "0"; }

    QString code;
    QString errorMsg;
    QJsonValue result; ///< undefined when the reply has none
};
