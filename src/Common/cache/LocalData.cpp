#include "Common/cache/LocalData.h"

#include "Common/cache/DefaultsKeys.h"
#include "Common/identity/ZVAPModel.h"
#include "Common/json/Readers.h"
#include "Common/store/ZVURLCacheDAO.h"
#include "platform/core/UserDefaults.h"

void PublicConfig::updateDataServicesToLocalData(const QJsonValue& value, const QString& key)
{
    ZVURLCacheDAO().saveURLCache(key, "", QString::fromLatin1(jsonBytes(value).toBase64()));
}

QJsonValue PublicConfig::getDataServicesByLocalData(const QString& key)
{
    const QString stored = ZVURLCacheDAO().fetchURLCacheByURLString(key).value_or(QString());
    // The brackets let a lone text, number or flag be read too.
    const QJsonValue value = parseJson('[' + QByteArray::fromBase64(stored.toLatin1()) + ']')[0];
    return value.isNull() ? QJsonValue::Undefined : value;
}

QJsonValue PublicConfig::getDicByLottery()
{
    return getDataServicesByLocalData(CacheKey::Lottery);
}

QString PublicConfig::getLastApsn()
{
    const QString serial = UserDefaults::text(DefaultsKey::LastAccessPoint);
    return serial.isEmpty() ? NoAccessPointSerial : serial;
}

void PublicConfig::setLastApsn(const QString& serial)
{
    if (isPartnerHospitalSerial(serial))
        UserDefaults::set(DefaultsKey::LastAccessPoint, serial);
}

bool PublicConfig::lastsApsnIsAp()
{
    return isPartnerHospitalSerial(getLastApsn());
}

QString PublicConfig::getQaStringByReplyId(const QString& replyId)
{
    return replyId.isEmpty() ? QString()
                             : UQstringForKey(UserDefaults::value(DefaultsKey::UnsentQaReplies), replyId);
}

void PublicConfig::setQaContentByREplyId(const QString& replyId, const QString& replyContent)
{
    QJsonObject replies = UserDefaults::value(DefaultsKey::UnsentQaReplies).toObject();
    replies[replyId] = replyContent;
    UserDefaults::set(DefaultsKey::UnsentQaReplies, replies);
}
