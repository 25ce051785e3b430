#pragma once

#include "platform/core/Callback.h"

#include <QJsonValue>
#include <QString>

/// The user's session, which survives a restart. Writing a field changes it for this run only.
class ZVUser_Info {
public:
    /// Reads the stored session.
    ZVUser_Info();
    ZVUser_Info(const ZVUser_Info&) = delete;
    ZVUser_Info& operator=(const ZVUser_Info&) = delete;

    static ZVUser_Info& getUserInfo();
    static bool hasLogin();
    static bool isMySelf(const QString& userId);
    /// Runs the action for a logged-in user; otherwise opens the login page and drops the action.
    static void authenticateRun(const Action& action);

    /// Stores the user record of a login reply; anything but an object is ignored. Posts LoginNotKept when
    /// the record cannot be stored, and nothing else.
    void loadData(const QJsonValue& user);
    /// Forgets the user, all but the phone number. The caller announces the change of login state.
    void logOut();

    // These also store the value.
    void setImageUrl(const QString& url);
    void setNick_name(const QString& name);
    void setSpeedBillUser(const QString& flag);
    /// Sets isTimeRed, and has the welfare tab show or hide its red dot.
    void setPedometerRedIsVisble(bool visible);

    bool my_isLogin = false;
    QString my_User_id;
    QString my_token;
    QString my_card_id;
    QString my_nickName;
    QString my_realName;
    QString my_email;
    QString my_cellnumber;
    QString my_img_url;
    QString sex;
    /// "1" when the user has the pay-per-day speed service.
    QString is_speed_bill_user;
    /// "1" for an in-patient.
    QString is_in_hospital;
    QString speed_bill_is_free;

    /// The number of the last login, kept after a logout to pre-fill the login pages.
    QString my_phoneNumber;
    /// This login created the account.
    bool is_new = false;
    /// Where a web page that asked for the login goes afterwards.
    QString redirect_url;
    /// The points balance as last shown.
    double myScore = 0;
    /// The user has the speed-up service, as last asked in this run.
    bool isSpeedStatus = false;
    /// Yesterday's steps have earned a reward that the pedometer task has yet to give.
    bool isTimeRed = false;
};
