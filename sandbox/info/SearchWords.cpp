#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

constexpr int HistoryLength = 10;

/// Newest first.
Table history(Request& r)
{
    return r.table("info/searches-" + r["product_type"] + '@' + r["device_id"]);
}

QJsonArray column(const QJsonArray& rows, const QString& key)
{
    QJsonArray values;
    for (const QJsonValue row : rows)
        values.append(row[key]);
    return values;
}

Reply suggestions(Request& r)
{
    const auto matching = [&r](const QString& file, const QString& key) {
        return ok(column(search(r.list(file), {key}, r["q"]), key));
    };
    if (r["product_type"] == "18")
        return matching("home/modules.json", "name");
    if (QStringList{"06", "07", "11"}.contains(r["product_type"]))
        return matching("info/articles.json", "title");
    return ok(QJsonArray());
}

const Topic searchWords([](Server& server) {
    server.on("V2.0/search/t_search.json", suggestions);
    server.on("V2.0/search/my_list.json",
              [](Request& r) { return ok(column(slice(history(r).all(), 0, HistoryLength), "word")); });
    server.on("V2.0/search/my_add.json", [](Request& r) {
        history(r).remove("word", r["word"]);
        history(r).prepend({{"word", r["word"]}});
        return ok();
    });
    server.on("V2.0/search/my_del.json", [](Request& r) {
        for (const QString& word : r["words"].split('|'))
            history(r).remove("word", word);
        return ok();
    });
});

} // namespace
} // namespace sandbox
