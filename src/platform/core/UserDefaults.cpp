#include "platform/core/UserDefaults.h"

#include "platform/core/JsonFile.h"
#include "platform/core/Runtime.h"

namespace {

struct Store {
    const QString path = profilePath("defaults.json");
    QJsonObject values = JsonFile::read(path);
};

} // namespace

QJsonValue UserDefaults::value(const QString& key)
{
    return shared<Store>().values.value(key);
}

QString UserDefaults::text(const QString& key)
{
    return value(key).toString();
}

bool UserDefaults::flag(const QString& key)
{
    return value(key).toBool();
}

bool UserDefaults::contains(const QString& key)
{
    return shared<Store>().values.contains(key);
}

bool UserDefaults::set(const QString& key, const QJsonValue& value)
{
    return setAll({{key, value.isUndefined() ? QJsonValue() : value}});
}

bool UserDefaults::setAll(const QJsonObject& values)
{
    Store& store = shared<Store>();
    const QJsonObject before = store.values;
    for (auto entry = values.begin(); entry != values.end(); ++entry) {
        if (entry.value().isNull())
            store.values.remove(entry.key());
        else
            store.values.insert(entry.key(), entry.value());
    }
    return store.values == before || JsonFile::write(store.path, store.values);
}

void UserDefaults::remove(const QString& key)
{
    set(key, QJsonValue());
}
