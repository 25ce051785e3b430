#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

/// The kinds of stored record. Each is a table of the same name.
enum class Entity {
    CacheRequestData,
    SearchHistory,
    DownloadingFile,
    DownloadedMovie,
    DownloadedMusic,
    DownloadedBook,
    MoviePlayStateModel,
};

/// Attribute names with their values; a date is a QDateTime.
using StoredRow = QVariantMap;
using StoredRows = QList<StoredRow>;

/// Which rows an operation is about. The default matches all.
struct RowFilter {
    enum class Test { Any, OneOf, Contains };

    static RowFilter equal(const QString& attribute, const QVariant& value) { return in(attribute, {value}); }
    static RowFilter in(const QString& attribute, const QVariantList& values)
    {
        return {Test::OneOf, attribute, values};
    }
    /// Literal and case-sensitive.
    static RowFilter contains(const QString& attribute, const QString& text)
    {
        return {Test::Contains, attribute, {text}};
    }
    /// The very row that a fetch gave.
    static RowFilter sameAs(const StoredRow& row) { return equal("rowid", row["rowid"]); }

    Test test = Test::Any;
    QString attribute;
    QVariantList values;
};

struct RowOrder {
    QString attribute;
    Qt::SortOrder direction = Qt::AscendingOrder;
};

/// The profile's SQLite file, reached as shared<ObjectStore>() from the main thread. A damaged file is set
/// aside and a fresh one begun. Every failure is logged, and returned as false or as nothing.
class ObjectStore {
public:
    static constexpr int NoLimit = -1;

    ObjectStore();
    ~ObjectStore();
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    static QString filePath();

    /// With no attributes named all are read; with no order the rows come as they were inserted.
    std::optional<StoredRows> fetch(Entity entity, const RowFilter& filter = {},
                                    const QStringList& attributes = {}, const QList<RowOrder>& order = {},
                                    int limit = NoLimit);
    std::optional<int> count(Entity entity, const RowFilter& filter = {});
    bool insert(Entity entity, const StoredRow& row);
    bool update(Entity entity, const RowFilter& filter, const StoredRow& changes);
    bool remove(Entity entity, const RowFilter& filter = {});

    /// Keeps all that `work` changes when it returns true, and nothing otherwise. May be nested.
    bool transaction(const std::function<bool()>& work);

    /// Whether this run found the file damaged and began a fresh one: what it held is gone, but the
    /// application is not new.
    bool beganAfresh() const { return isSetAside; }

private:
    bool open();
    bool migrate(Entity entity);
    std::optional<StoredRows> run(const QString& statement, const QVariantList& values = {});

    const QString connection;
    bool isDamaged = false;
    bool isSetAside = false;
};
