#include "sandbox/server/Accounts.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUuid>

namespace sandbox {
namespace {

constexpr int smsCodeLifeSeconds = 30 * 60;

QString newToken()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

QString salted(const QString& userId, const QString& password)
{
    return QCryptographicHash::hash((userId + ':' + password).toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace

QJsonObject Accounts::withId(const QString& userId) const
{
    return users().find("userid", userId);
}

QJsonObject Accounts::withPhone(const QString& phone) const
{
    return users().find("cellnumber", phone);
}

QJsonObject Accounts::withToken(const QString& token) const
{
    return users().find("token", token);
}

QJsonObject Accounts::create(const QString& phone)
{
    const QString id = backend.nextId();
    backend.state("accounts/registered")[id] = backend.expand("{{now}}");
    return users().append({{"userid", id},
                           {"token", newToken()},
                           {"cellnumber", phone},
                           {"nick_name", "健康用户" + phone.right(4)},
                           {"real_name", ""},
                           {"card_id", ""},
                           {"email", ""},
                           {"sex", "0"},
                           {"is_in_hospital", "0"},
                           {"is_speed_bill_user", "0"},
                           {"speed_bill_is_free", "0"},
                           {"img_url", backend.address + "/pictures/avatar/" + id}});
}

QString Accounts::registeredAt(const QString& userId) const
{
    return backend.state("accounts/registered").value(userId).toString();
}

bool Accounts::hasSampleHistory(const QJsonObject& account)
{
    return account.value("cellnumber") == "13800138000";
}

QJsonObject Accounts::update(const QString& userId, const QJsonObject& changes)
{
    users().update("userid", userId, changes);
    return withId(userId);
}

QJsonObject Accounts::renewToken(const QString& userId)
{
    return update(userId, {{"token", newToken()}});
}

void Accounts::setPassword(const QString& userId, const QString& password)
{
    backend.state("accounts/passwords")[userId] = salted(userId, password);
}

bool Accounts::hasPassword(const QString& userId) const
{
    return backend.state("accounts/passwords").contains(userId);
}

bool Accounts::isPassword(const QString& userId, const QString& password) const
{
    return backend.state("accounts/passwords").value(userId) == salted(userId, password);
}

QString Accounts::sendSmsCode(const QString& phone)
{
    const QString code = QString::number(QRandomGenerator::global()->bounded(100000, 1000000));
    forgetSmsCode(phone);
    backend.table("accounts/sms")
        .prepend({{"phone", phone}, {"code", code}, {"sent", backend.now().toSecsSinceEpoch()}});
    backend.report("SMS code for " + phone + ": " + code);
    return code;
}

bool Accounts::isSmsCode(const QString& phone, const QString& code) const
{
    const QJsonObject sms = backend.table("accounts/sms").find("phone", phone);
    return sms["code"] == code
           && backend.now().toSecsSinceEpoch() - sms["sent"].toInteger() <= smsCodeLifeSeconds;
}

void Accounts::forgetSmsCode(const QString& phone)
{
    backend.table("accounts/sms").remove("phone", phone);
}

QString Accounts::lastSmsCode() const
{
    return backend.table("accounts/sms").all().at(0)["code"].toString();
}

} // namespace sandbox
