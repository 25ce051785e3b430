#pragma once

#include "Common/store/ZVCoreDataDAO.h"

/// The media records as the video and download screens use them.
class ZVCoreDataService : private ZVCoreDataDAO {
public:
    static ZVCoreDataService& sharedService();
    const ZVCoreDataDAO& corDataDAO() const { return *this; }

    using ZVCoreDataDAO::deleteDownloadedBookDataByFileId;
    using ZVCoreDataDAO::deleteDownloadedMovieDataByFileId;
    using ZVCoreDataDAO::deleteDownloadedMusicDataByFileId;
    using ZVCoreDataDAO::deleteDownloadingData;
    using ZVCoreDataDAO::saveBookReadState;
    using ZVCoreDataDAO::saveDownloadingData;
    using ZVCoreDataDAO::saveMovieData;
    using ZVCoreDataDAO::saveMoviePlayData;
    using ZVCoreDataDAO::saveMusicArrayData;

    // Newest first, with each product of several files as one package record after the single files.
    QList<ZVDownloadedMovieModel> queryDownloadedMovieData() const;
    QList<ZVDownloadedBookModel> queryDownloadedBookData() const;

    QList<ZVDownloadedMusicModel> queryDownloadedMusicData() const;
    QList<ZVDownloadedMovieModel> queryDownloadedMovieMultisetData(qint64 productId) const;
    QList<ZVDownloadedMusicModel> queryDownloadedMusicAlbumData(qint64 productId) const;
    QList<ZVResourceStateModel> queryMovieState(const QList<qint64>& fileIds) const;
    std::optional<QList<ZVDownloadingModel>> queryDownloadingData() const;
    /// An empty record when the book is not stored.
    ZVBookReaderModel queryDownloadedBookByFileId(qint64 fileId) const;
    /// Sets `fileExist` of the items that are downloaded.
    void queryExistDownloaded(QList<ZVExistModel>& items, MediaType showType) const;
    /// The number of video files, then of book files.
    std::pair<int, int> queryDownloadedCount() const;
    int queryDownloadedCount(MediaType showType) const;

    bool saveDownloadingModelData(const ZVDownloadingModel& task) const;
    /// Turns a finished download into a downloaded file, wholly or not at all.
    bool removeDownloadingDataToDonwloadedData(const ZVDownloadingModel& task) const;

    // A package record takes all the files of its product with it.
    bool deleteDownloadedMovieData(const ZVDownloadedMovieModel& movie) const;
    bool deleteDownloadedMusicData(const ZVDownloadedMusicModel& music) const;
    bool deleteDownloadedBookData(const ZVDownloadedBookModel& book) const;

    bool deleteAllDownloadingData() const { return deleteEntity(Entity::DownloadingFile); }
    bool deleteAllDownloadedMovieData() const { return deleteEntity(Entity::DownloadedMovie); }
    bool deleteAllDownloadedMusicData() const { return deleteEntity(Entity::DownloadedMusic); }
    bool deleteAllDownloadedBookData() const { return deleteEntity(Entity::DownloadedBook); }
    bool deleteAllDowloadedData() const;
};
