#include "sandbox/server/Request.h"

namespace sandbox {

QJsonArray Request::page(const QJsonArray& rows, const QString& numberKey, const QString& sizeKey,
                         int defaultSize) const
{
    return sandbox::page(rows, number(numberKey, 1), number(sizeKey, defaultSize));
}

QJsonObject Request::user() const
{
    const QJsonObject account = caller();
    if (account.isEmpty())
        throw refuse("登录已失效，请重新登录!", "401");
    return account;
}

QJsonArray Request::myHistory(const QString& name) const
{
    return Accounts::hasSampleHistory(user()) ? list(name) : QJsonArray();
}

Table Request::myTable(const QString& name, const QString& sampleHistory)
{
    return table(mine(name), Accounts::hasSampleHistory(user()) ? sampleHistory : QString());
}

QJsonObject Request::caller() const
{
    const QString token = header("token").isEmpty() ? (*this)["token"] : header("token");
    return accounts().withToken(token);
}

} // namespace sandbox
