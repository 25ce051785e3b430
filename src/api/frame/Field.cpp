#include "api/frame/Field.h"

#include "Common/cache/LocalData.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Push.h"
#include "platform/core/Runtime.h"

QString api::currentValue(Current which)
{
    switch (which) {
    case Current::UserId:
        return ZVUser_Info::getUserInfo().my_User_id;
    case Current::Token:
        return ZVUser_Info::getUserInfo().my_token;
    case Current::Phone:
        return ZVUser_Info::getUserInfo().my_cellnumber;
    case Current::Serial:
        return ZVCommonTool::getAPModel().ap_sn;
    case Current::LastSerial:
        return PublicConfig::getLastApsn();
    case Current::DeviceId:
        return ZVCommonTool::getAppUUID();
    case Current::Mac:
        return ZVCommonTool::getMac();
    case Current::AppVersion:
        return appVersion();
    case Current::PushId:
        return shell::push().registrationID();
    }
    Q_UNREACHABLE();
}
