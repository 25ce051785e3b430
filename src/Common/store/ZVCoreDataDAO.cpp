#include "Common/store/ZVCoreDataDAO.h"

#include "Common/store/MediaRows.h"

using MediaRows::recordsFrom;
using MediaRows::rowFrom;

namespace {

RowFilter ofFile(qint64 fileId)
{
    return RowFilter::equal("file_id", fileId);
}

RowFilter ofFiles(const QList<qint64>& fileIds)
{
    return RowFilter::in("file_id", QVariantList(fileIds.begin(), fileIds.end()));
}

RowFilter ofProduct(qint64 productId)
{
    return RowFilter::equal("pro_id", productId);
}

QList<qint64> fileIdsOf(const StoredRows& rows)
{
    QList<qint64> ids;
    for (const StoredRow& row : rows)
        ids << row["file_id"].toLongLong();
    return ids;
}

template <class Record>
QList<Record> newestFirst(Entity entity, const RowFilter& filter = {})
{
    const RowOrder byTime{"create_time", Qt::DescendingOrder};
    return recordsFrom<Record>(
        ZVCoreDataBaseDAO().fetchData(entity, filter, {}, {byTime}).value_or(StoredRows()));
}

template <class Record>
std::optional<Record> withFileId(Entity entity, qint64 fileId)
{
    const auto rows = ZVCoreDataBaseDAO().fetchData(entity, ofFile(fileId));
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return MediaRows::recordFrom<Record>(rows->first());
}

} // namespace

bool ZVCoreDataDAO::saveMovieData(const ZVDownloadedMovieModel& movie) const
{
    return insertIfAbsent(Entity::DownloadedMovie, rowFrom(movie));
}

bool ZVCoreDataDAO::saveMusicData(const ZVDownloadedMusicModel& music) const
{
    return insertIfAbsent(Entity::DownloadedMusic, rowFrom(music));
}

bool ZVCoreDataDAO::saveBookData(const ZVDownloadedBookModel& book) const
{
    return insertIfAbsent(Entity::DownloadedBook, rowFrom(book));
}

bool ZVCoreDataDAO::saveMusicArrayData(const QList<ZVDownloadedMusicModel>& list) const
{
    return store().transaction([&] {
        return std::ranges::all_of(list, [this](const auto& music) { return saveMusicData(music); });
    });
}

bool ZVCoreDataDAO::saveDownloadingData(const QList<ZVDownloadingModel>& tasks) const
{
    const auto save = [this](const auto& task) {
        return insertIfAbsent(Entity::DownloadingFile, rowFrom(task));
    };
    return store().transaction([&] { return std::ranges::all_of(tasks, save); });
}

bool ZVCoreDataDAO::saveBookReadState(const ZVBookReaderModel& reader) const
{
    return store().update(Entity::DownloadedBook, ofFile(reader.file_id), {{"readindex", reader.readIndex}});
}

bool ZVCoreDataDAO::saveMoviePlayData(const ZVResourceStateModel& state) const
{
    StoredRow row = rowFrom(state);
    for (const char* length : {"watch_online_length", "watch_local_length"})
        row[length] = row[length].toFloat();
    return insertOrUpdate(Entity::MoviePlayStateModel, row);
}

bool ZVCoreDataDAO::updateMovieLastPlayDataByProductId(const ZVResourceStateModel& state) const
{
    StoredRow cleared;
    if (state.is_last_see_local)
        cleared["is_last_see_local"] = false;
    if (state.is_last_see_online)
        cleared["is_last_see_online"] = false;
    if (cleared.isEmpty())
        return true;

    const auto rows =
        fetchData(Entity::MoviePlayStateModel, RowFilter::equal("product_id", state.product_id), {"file_id"});
    if (!rows)
        return false;
    QList<qint64> others = fileIdsOf(*rows);
    others.removeAll(state.file_id);
    return store().update(Entity::MoviePlayStateModel, ofFiles(others), cleared);
}

bool ZVCoreDataDAO::deleteDownloadingData(const ZVDownloadingModel& task) const
{
    return deleteData(Entity::DownloadingFile, ofFile(task.file_id));
}

bool ZVCoreDataDAO::deleteDownloadedMovieDataByFileId(const ZVDownloadedMovieModel& movie) const
{
    return deleteData(Entity::DownloadedMovie, ofFile(movie.file_id));
}

bool ZVCoreDataDAO::deleteDownloadedMusicDataByFileId(const ZVDownloadedMusicModel& music) const
{
    return deleteData(Entity::DownloadedMusic, ofFile(music.file_id));
}

bool ZVCoreDataDAO::deleteDownloadedBookDataByFileId(const ZVDownloadedBookModel& book) const
{
    return deleteData(Entity::DownloadedBook, ofFile(book.file_id));
}

bool ZVCoreDataDAO::deleteDownloadedMovieDataByProductId(const ZVDownloadedMovieModel& movie) const
{
    return deleteData(Entity::DownloadedMovie, ofProduct(movie.pro_id));
}

bool ZVCoreDataDAO::deleteDownloadedMusicDataByProductId(const ZVDownloadedMusicModel& music) const
{
    return deleteData(Entity::DownloadedMusic, ofProduct(music.pro_id));
}

bool ZVCoreDataDAO::deleteDownloadedBookDataByProductId(const ZVDownloadedBookModel& book) const
{
    return deleteData(Entity::DownloadedBook, ofProduct(book.pro_id));
}

QList<ZVDownloadedMovieModel> ZVCoreDataDAO::fetchDownloadedMovieData() const
{
    return newestFirst<ZVDownloadedMovieModel>(Entity::DownloadedMovie);
}

QList<ZVDownloadedMusicModel> ZVCoreDataDAO::fetchDownloadedMusicData() const
{
    return newestFirst<ZVDownloadedMusicModel>(Entity::DownloadedMusic);
}

QList<ZVDownloadedBookModel> ZVCoreDataDAO::fetchDownloadedBookData() const
{
    return newestFirst<ZVDownloadedBookModel>(Entity::DownloadedBook);
}

QList<ZVDownloadedMovieModel> ZVCoreDataDAO::fetchDownloadedMovieMultisetData(qint64 productId) const
{
    return newestFirst<ZVDownloadedMovieModel>(Entity::DownloadedMovie, ofProduct(productId));
}

QList<ZVDownloadedMusicModel> ZVCoreDataDAO::fetchDownloadedMusicAlbumData(qint64 productId) const
{
    return newestFirst<ZVDownloadedMusicModel>(Entity::DownloadedMusic, ofProduct(productId));
}

std::optional<ZVDownloadedMovieModel> ZVCoreDataDAO::fetchDownloadedMovieByFileId(qint64 fileId) const
{
    return withFileId<ZVDownloadedMovieModel>(Entity::DownloadedMovie, fileId);
}

std::optional<ZVDownloadedMusicModel> ZVCoreDataDAO::fetchDownloadedMusicByFileId(qint64 fileId) const
{
    return withFileId<ZVDownloadedMusicModel>(Entity::DownloadedMusic, fileId);
}

std::optional<ZVDownloadedBookModel> ZVCoreDataDAO::fetchDownloadedBookByFileId(qint64 fileId) const
{
    return withFileId<ZVDownloadedBookModel>(Entity::DownloadedBook, fileId);
}

QList<qint64> ZVCoreDataDAO::fetchExistDownloaded(const QList<ZVExistModel>& items, Entity entity) const
{
    QList<qint64> asked;
    for (const ZVExistModel& item : items)
        asked << item.file_id;
    return fileIdsOf(
        fetchData(entity, ofFiles(asked), {"file_id"}, {RowOrder{"file_id"}}).value_or(StoredRows()));
}

int ZVCoreDataDAO::fetchDownloadedCount(Entity entity) const
{
    return store().count(entity).value_or(0);
}

std::optional<QList<ZVDownloadingModel>> ZVCoreDataDAO::fetchDownloadingData() const
{
    const auto rows = fetchData(Entity::DownloadingFile);
    return rows ? std::optional(recordsFrom<ZVDownloadingModel>(*rows)) : std::nullopt;
}

QList<ZVResourceStateModel> ZVCoreDataDAO::fetchMovieState(const QList<qint64>& fileIds) const
{
    return recordsFrom<ZVResourceStateModel>(
        fetchData(Entity::MoviePlayStateModel, ofFiles(fileIds)).value_or(StoredRows()));
}
