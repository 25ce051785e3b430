#include "platform/core/SecretStore.h"

#include "platform/core/Clock.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Keyring.h"
#include "platform/core/PendingWork.h"
#include "platform/core/Runtime.h"

#include <QDir>

using SecretStore::WithoutKeyring;

namespace {

/// Long enough for the user to unlock the keyring.
constexpr Duration KeyringPatience = 30s;

/// The file says where each secret is: it holds the text itself, or `true` for "in the keyring". So a
/// secret that was removed stays removed even when the keyring could not be reached.
class Secrets : public QObject {
public:
    Secrets()
    {
        for (const QString& key : index.keys()) {
            if (index.value(key).isString())
                values[key] = index.value(key).toString();
        }
    }

    void load(const Action& done)
    {
        loaded = done;
        for (const QString& key : index.keys()) {
            if (hasKeyring && isInKeyring(key))
                fetch(key);
        }
        if (awaited.isEmpty())
            finishLoading();
        else
            patience.start(KeyringPatience, {this, &Secrets::finishLoading});
    }

    QString value(const QString& key) const { return values.value(key); }

    void set(const QString& key, const QString& value, WithoutKeyring fallback)
    {
        values[key] = value;
        const QJsonValue outsideKeyring = fallback == WithoutKeyring::KeepInFile ? value : QJsonValue();
        if (!hasKeyring)
            return record(key, outsideKeyring);

        run(Keyring::Job::Write, key, value, [=, this](bool succeeded, const QString&) {
            if (values.value(key) == value)
                record(key, succeeded ? QJsonValue(true) : outsideKeyring);
        });
    }

    void remove(const QString& key)
    {
        const bool wasKnown = values.remove(key) || isInKeyring(key);
        record(key, {});
        if (hasKeyring && wasKnown)
            run(Keyring::Job::Delete, key, {}, [](bool, const QString&) {});
    }

private:
    bool isInKeyring(const QString& key) const { return index.value(key).toBool(); }

    void fetch(const QString& key)
    {
        awaited.insert(key);
        run(Keyring::Job::Read, key, {}, [=, this](bool succeeded, const QString& text) {
            if (succeeded && isInKeyring(key) && !values.contains(key))
                values[key] = text;
            awaited.remove(key);
            if (awaited.isEmpty())
                finishLoading();
        });
    }

    void finishLoading()
    {
        patience.stop();
        std::exchange(loaded, {})();
    }

    void record(const QString& key, const QJsonValue& entry)
    {
        const QJsonObject before = index;
        if (entry.isNull())
            index.remove(key);
        else
            index.insert(key, entry);
        if (index != before)
            JsonFile::write(path, index);
    }

    /// A keyring that cannot be loaded fails each job at once.
    void run(Keyring::Job job, const QString& key, const QString& text,
             const std::function<void(bool succeeded, const QString& text)>& finished)
    {
        const Callback<bool, const QString&> done(
            this, [finished, work = PendingWork()](bool succeeded, const QString& text) {
                finished(succeeded, text);
            });
        if (const Keyring* keyring = Keyring::get())
            keyring->start(job, "Quorin Health", QDir(profilePath(key)).absolutePath(), text, done);
        else
            Clock::after(0ms, {this, [done] { done(false, {}); }});
    }

    const bool hasKeyring = !configuration().isSimulated();
    const QString path = profilePath("secrets.json");
    QJsonObject index = JsonFile::read(path);
    QHash<QString, QString> values;
    QSet<QString> awaited;
    Action loaded;
    Timer patience;
};

} // namespace

void SecretStore::load(Action done)
{
    shared<Secrets>().load(done);
}

QString SecretStore::value(const QString& key)
{
    return shared<Secrets>().value(key);
}

void SecretStore::set(const QString& key, const QString& value, WithoutKeyring fallback)
{
    if (value.isEmpty())
        remove(key);
    else
        shared<Secrets>().set(key, value, fallback);
}

void SecretStore::remove(const QString& key)
{
    shared<Secrets>().remove(key);
}
