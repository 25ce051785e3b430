#pragma once

#include "Common/store/MediaRecords.h"
#include "Common/store/ZVCoreDataBaseDAO.h"

/// Reads and writes the records of downloads, downloaded files and play states.
class ZVCoreDataDAO : public ZVCoreDataBaseDAO {
public:
    // A file that is already stored is left as it is.
    bool saveMovieData(const ZVDownloadedMovieModel& movie) const;
    bool saveMusicData(const ZVDownloadedMusicModel& music) const;
    bool saveBookData(const ZVDownloadedBookModel& book) const;
    bool saveMusicArrayData(const QList<ZVDownloadedMusicModel>& list) const;
    bool saveDownloadingData(const QList<ZVDownloadingModel>& tasks) const;

    bool saveBookReadState(const ZVBookReaderModel& reader) const;
    bool saveMoviePlayData(const ZVResourceStateModel& state) const;
    /// Takes the last-seen marks that this state holds away from the other files of its product.
    bool updateMovieLastPlayDataByProductId(const ZVResourceStateModel& state) const;

    bool deleteDownloadingData(const ZVDownloadingModel& task) const;
    bool deleteDownloadedMovieDataByFileId(const ZVDownloadedMovieModel& movie) const;
    bool deleteDownloadedMusicDataByFileId(const ZVDownloadedMusicModel& music) const;
    bool deleteDownloadedBookDataByFileId(const ZVDownloadedBookModel& book) const;
    bool deleteDownloadedMovieDataByProductId(const ZVDownloadedMovieModel& movie) const;
    bool deleteDownloadedMusicDataByProductId(const ZVDownloadedMusicModel& music) const;
    bool deleteDownloadedBookDataByProductId(const ZVDownloadedBookModel& book) const;
    bool deleteEntity(Entity entity, const RowFilter& predicate = {}) const
    {
        return deleteData(entity, predicate);
    }

    // Newest first; empty when the store fails.
    QList<ZVDownloadedMovieModel> fetchDownloadedMovieData() const;
    QList<ZVDownloadedMusicModel> fetchDownloadedMusicData() const;
    QList<ZVDownloadedBookModel> fetchDownloadedBookData() const;
    QList<ZVDownloadedMovieModel> fetchDownloadedMovieMultisetData(qint64 productId) const;
    QList<ZVDownloadedMusicModel> fetchDownloadedMusicAlbumData(qint64 productId) const;

    std::optional<ZVDownloadedMovieModel> fetchDownloadedMovieByFileId(qint64 fileId) const;
    std::optional<ZVDownloadedMusicModel> fetchDownloadedMusicByFileId(qint64 fileId) const;
    std::optional<ZVDownloadedBookModel> fetchDownloadedBookByFileId(qint64 fileId) const;

    /// Those of the items' file ids that are stored, in ascending order.
    QList<qint64> fetchExistDownloaded(const QList<ZVExistModel>& items, Entity entity) const;
    int fetchDownloadedCount(Entity entity) const;
    /// Nothing when the store fails.
    std::optional<QList<ZVDownloadingModel>> fetchDownloadingData() const;
    QList<ZVResourceStateModel> fetchMovieState(const QList<qint64>& fileIds) const;
};
