#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

/// The settings file: hosts, partners, keys and the simulated device. Keys read "section/name".
class Configuration {
public:
    struct Problem {
        QString text; ///< one line that names the file and, where there is one, the key
    };

    /// Throws a Problem when the file is missing or malformed, names no usable host, gives the device a value
    /// that means nothing, or names a certificate file that is not there.
    static Configuration load(const QString& path);

    /// The empty text when the key is not set.
    QString value(const QString& key) const { return values.value(key); }
    /// A comma-separated value.
    QStringList list(const QString& key) const;
    /// The names that are set in a section.
    QStringList names(const QString& section) const;
    void set(const QString& key, const QString& value) { values[key] = value; }
    /// A problem with a key's value, as "quorin.ini:7: device/network=banana " followed by the text.
    Problem problemWith(const QString& key, const QString& text) const;

    bool isSimulated() const { return value("device/simulated") == "true"; }

private:
    QMap<QString, QString> values;
    QString path;
    QMap<QString, int> lines; ///< where each key was read
};
