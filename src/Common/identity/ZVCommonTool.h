#pragma once

#include "Common/identity/ZVAPModel.h"

/// What identifies this installation to the operator, and the login data kept between runs.
/// Whatever is not stored reads as the empty text.
namespace ZVCommonTool {

/// The installation's id, made on first use.
QString getAppUUID();
/// The advertising identifier.
QString getIdfaString();
/// The MAC address as the server reported it.
QString getMac();
void saveMac(const QString& mac);
QString getDeviceToken();
void saveDeviceToken(const QString& hexToken);

ZVAPModel& getAPModel();
/// An object fills the shared record and keeps its flags; anything else resets it.
void setAPModel(const QJsonValue& dic = {});
/// On any known access point, a partner hospital's or not.
bool isInHospital();

QString getRandomAlias();
QString getAlias();
void saveAlisa(const QString& alias);
void cleanAlisa();
/// The push alias for a login: the stored one for the same user as last time, otherwise a new one.
QString getAliasByuserName(const QString& userName);

/// Kept only where there is a keyring.
void savePassword(const QString& password);
QString getPassword();
void cleanPassword();

void saveUserName(const QString& userName);
QString getUserName();
void cleanUserName();

} // namespace ZVCommonTool
