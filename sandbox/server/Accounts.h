#pragma once

#include "sandbox/server/Backend.h"

namespace sandbox {

/// The registered users. An account is its login record: `userid`, `token`, `cellnumber`, `nick_name`, ...
class Accounts {
public:
    explicit Accounts(Backend& backend) : backend(backend) {}

    // Each gives an empty object when there is no such account.
    QJsonObject withId(const QString& userId) const;
    QJsonObject withPhone(const QString& phone) const;
    QJsonObject withToken(const QString& token) const;

    /// A new account, whose history begins now.
    QJsonObject create(const QString& phone);
    /// When the account was made, as replies give a time; empty for no such account.
    QString registeredAt(const QString& userId) const;
    /// 13800138000, whose sample history began before the sandbox started; every other account starts
    /// empty at its registration.
    static bool hasSampleHistory(const QJsonObject& account);
    /// Returns the changed record.
    QJsonObject update(const QString& userId, const QJsonObject& changes);
    /// Gives the account a new token, which ends every earlier login; returns the changed record.
    QJsonObject renewToken(const QString& userId);

    /// `password` is what the application sends: the MD5 digest of what was typed.
    void setPassword(const QString& userId, const QString& password);
    bool hasPassword(const QString& userId) const;
    bool isPassword(const QString& userId, const QString& password) const;

    QString sendSmsCode(const QString& phone);
    bool isSmsCode(const QString& phone, const QString& code) const;
    void forgetSmsCode(const QString& phone);
    QString lastSmsCode() const;

private:
    Table users() const { return backend.table("accounts/users"); }

    Backend& backend;
};

} // namespace sandbox
