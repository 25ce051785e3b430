#include "models/EncyclopediaRecords.h"

#include "Common/json/Readers.h"
#include "Common/text/Pinyin.h"

namespace {

QString textIfText(const QJsonValue& json, const QString& key)
{
    return json[key].isString() ? json[key].toString() : QString();
}

} // namespace

UQSymptomTitleModel UQSymptomTitleModel::from(const QJsonValue& json)
{
    return {.ID = intForKey(json, "id"),
            .placeid = intForKey(json, "placeid"),
            .type = intForKey(json, "type"),
            .place = textIfText(json, "place"),
            .tag_img_a = textIfText(json, "tag_img_a"),
            .tag_img_b = textIfText(json, "tag_img_b")};
}

UQSymptomModel UQSymptomModel::from(const QJsonValue& json)
{
    // A disease without a letter is listed under the initial of its name.
    const QString title = UQstringForKey(json, "title");
    QString letter = UQstringForKey(json, "spellcode");
    if (letter.isEmpty() && !title.isEmpty())
        letter = spellInitials(title.left(1)).toUpper();
    return {.ID = UQstringForKey(json, "id"), .title = title, .spellcode = letter};
}
