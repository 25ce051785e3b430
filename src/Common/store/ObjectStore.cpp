#include "Common/store/ObjectStore.h"

#include "Common/store/StoreModel.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Runtime.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const StoreModel::Table& tableOf(Entity entity)
{
    return StoreModel::tables().at(entity);
}

// In backquotes, because SQLite takes an unknown name in double quotes for a text.
QString sqlName(QString name)
{
    return '`' + name.replace('`', "``") + '`';
}

QString listOf(QStringList names, const QString& afterEach = {})
{
    for (QString& name : names)
        name = sqlName(name) + afterEach;
    return names.join(", ");
}

QString placeholders(qsizetype count)
{
    return QStringList(count, "?").join(", ");
}

QString whereClause(const RowFilter& filter)
{
    switch (filter.test) {
    case RowFilter::Test::OneOf:
        return " WHERE " + sqlName(filter.attribute) + " IN (" + placeholders(filter.values.size()) + ')';
    case RowFilter::Test::Contains:
        return " WHERE instr(" + sqlName(filter.attribute) + ", ?) > 0";
    case RowFilter::Test::Any:
        break;
    }
    return {};
}

/// Rows that sort alike come in the order of their insertion, read the same way as the last key.
QString orderClause(QList<RowOrder> order)
{
    order.append({"rowid", order.isEmpty() ? Qt::AscendingOrder : order.last().direction});
    QStringList keys;
    for (const RowOrder& key : order)
        keys << sqlName(key.attribute) + (key.direction == Qt::DescendingOrder ? " DESC" : "");
    return " ORDER BY " + keys.join(", ");
}

QVariant storedForm(const QVariant& value)
{
    // Qt would bind a text that was never set as NULL, which equals nothing.
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QString("");
    if (value.typeId() == QMetaType::Float)
        return value.toDouble();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().isValid() ? value.toDateTime().toMSecsSinceEpoch() : QVariant();
    return value;
}

bool meansDamage(const QSqlError& error)
{
    constexpr int corrupt = 11;
    constexpr int notADatabase = 26;
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == corrupt || code == notADatabase;
}

} // namespace

ObjectStore::ObjectStore() : connection("ZVCoreDataModel")
{
    // SQLite gives its journal the database's permissions, and would make the database readable by all.
    if (QFile file(filePath()); !file.exists())
        file.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner);
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
    database.setDatabaseName(filePath());
    // Nobody else should hold the file, and the main thread must not wait for one who does.
    database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
    if (!open() && isDamaged) {
        database.close();
        setAsideDamagedFile(filePath());
        isSetAside = true;
        open();
    }
}

ObjectStore::~ObjectStore()
{
    QSqlDatabase::removeDatabase(connection);
}

QString ObjectStore::filePath()
{
    return profilePath("ZVCoreDataModel.sqlite");
}

bool ObjectStore::open()
{
    QSqlDatabase::database(connection, false).open();
    const auto check = run("PRAGMA quick_check(1)");
    if (!check)
        return false;
    isDamaged = check->value(0).values() != QVariantList{"ok"};
    // A write-ahead log survives a kill without waiting for the disk at each change.
    return !isDamaged && run("PRAGMA journal_mode = WAL") && run("PRAGMA synchronous = NORMAL")
           && transaction([this] {
                  return std::ranges::all_of(StoreModel::tables(),
                                             [this](const auto& table) { return migrate(table.first); });
              });
}

bool ObjectStore::migrate(Entity entity)
{
    const StoreModel::Table& table = tableOf(entity);
    const QString name = sqlName(table.name);
    if (!run("CREATE TABLE IF NOT EXISTS " + name + " (" + listOf(table.attributes()) + ')'))
        return false;
    const QSqlRecord columns = QSqlDatabase::database(connection, false).record(table.name);
    for (const QString& attribute : table.attributes())
        if (!columns.contains(attribute) && !run("ALTER TABLE " + name + " ADD COLUMN " + sqlName(attribute)))
            return false;
    const QString index = sqlName(table.name + "_key");
    return run("CREATE INDEX IF NOT EXISTS " + index + " ON " + name + " (" + sqlName(table.key) + ')')
        .has_value();
}

std::optional<StoredRows> ObjectStore::fetch(Entity entity, const RowFilter& filter,
                                             const QStringList& attributes, const QList<RowOrder>& order,
                                             int limit)
{
    const StoreModel::Table& table = tableOf(entity);
    auto rows =
        run("SELECT rowid, " + listOf(attributes.isEmpty() ? table.attributes() : attributes) + " FROM "
                + sqlName(table.name) + whereClause(filter) + orderClause(order) + " LIMIT ?",
            filter.values + QVariantList{limit});
    if (!rows)
        return std::nullopt;
    for (StoredRow& row : *rows)
        for (const QString& date : table.dates)
            if (!row.value(date).isNull())
                row[date] = QDateTime::fromMSecsSinceEpoch(row[date].toLongLong());
    return rows;
}

std::optional<int> ObjectStore::count(Entity entity, const RowFilter& filter)
{
    const auto rows =
        run("SELECT count(*) AS total FROM " + sqlName(tableOf(entity).name) + whereClause(filter),
            filter.values);
    return rows ? std::optional(rows->value(0).value("total").toInt()) : std::nullopt;
}

bool ObjectStore::insert(Entity entity, const StoredRow& row)
{
    const QString statement = "INSERT INTO " + sqlName(tableOf(entity).name) + " (" + listOf(row.keys())
                              + ") VALUES (" + placeholders(row.size()) + ')';
    return run(statement, row.values()).has_value();
}

bool ObjectStore::update(Entity entity, const RowFilter& filter, const StoredRow& changes)
{
    const QString statement = "UPDATE " + sqlName(tableOf(entity).name) + " SET "
                              + listOf(changes.keys(), " = ?") + whereClause(filter);
    return run(statement, changes.values() + filter.values).has_value();
}

bool ObjectStore::remove(Entity entity, const RowFilter& filter)
{
    return run("DELETE FROM " + sqlName(tableOf(entity).name) + whereClause(filter), filter.values)
        .has_value();
}

bool ObjectStore::transaction(const std::function<bool()>& work)
{
    if (!run("SAVEPOINT work"))
        return false;
    if (work() && run("RELEASE work"))
        return true;
    run("ROLLBACK TO work");
    run("RELEASE work");
    return false;
}

std::optional<StoredRows> ObjectStore::run(const QString& statement, const QVariantList& values)
{
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    bool ran = query.prepare(statement);
    if (ran) {
        for (const QVariant& value : values)
            query.addBindValue(storedForm(value));
        ran = query.exec();
    }

    StoredRows rows;
    while (ran && query.next()) {
        const QSqlRecord record = query.record();
        StoredRow& row = rows.emplaceBack();
        for (int column = 0; column < record.count(); ++column)
            row[record.fieldName(column)] = record.value(column);
    }
    if (ran && !query.lastError().isValid())
        return rows;

    qWarning().noquote() << "The object store failed:" << query.lastError().text();
    isDamaged |= meansDamage(query.lastError());
    return std::nullopt;
}
