#pragma once

#include "Common/json/Readers.h"

/// One of the accounts through which a user can log in.
struct UQAccoutModel {
    enum class Type { Phone = 0, WeChat = 1 };

    Type accountType = Type::Phone;
    QString title;
    QString imageName;
    /// Empty while none is bound.
    QString account;
};

/// What WeChat tells about a user who has given the authorisation.
struct WxAuthInfoModel {
    QString openid;
    QString unionid;
    QString nickname;
    QString headimgurl;
    QString city;
    QString province;
    QString country;
    QString language;

    static WxAuthInfoModel from(const QJsonValue& json)
    {
        const auto text = [&](const char* key) { return UQstringForKey(json, key); };
        return {text("openid"), text("unionid"),  text("nickname"), text("headimgurl"),
                text("city"),   text("province"), text("country"),  text("language")};
    }
};
