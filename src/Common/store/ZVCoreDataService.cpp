#include "Common/store/ZVCoreDataService.h"

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"

namespace {

std::optional<Entity> downloadedEntity(MediaType type)
{
    switch (type) {
    case MediaType::Video:
        return Entity::DownloadedMovie;
    case MediaType::Music:
        return Entity::DownloadedMusic;
    case MediaType::Book:
        return Entity::DownloadedBook;
    default:
        return std::nullopt;
    }
}

/// One record for each product. Its newest file says whether it is a package; otherwise that file stands
/// alone.
template <class Record>
QList<Record> groupedByProduct(const QList<Record>& newestFirst, MediaSet Record::*set)
{
    QList<qint64> products;
    QHash<qint64, QList<Record>> filesOf;
    for (const Record& file : newestFirst) {
        if (!filesOf.contains(file.pro_id))
            products << file.pro_id;
        filesOf[file.pro_id] << file;
    }

    QList<Record> singles, packages;
    for (const qint64 product : products) {
        QList<Record>& files = filesOf[product];
        if (files.first().*set != MediaSet::Package) {
            singles << files.first();
            continue;
        }
        std::stable_sort(files.begin(), files.end(),
                         [](const Record& a, const Record& b) { return a.file_no < b.file_no; });
        Record package{DownloadedFile{.pro_id = product, .is_package = true}};
        package.subArray = files;
        packages << package;
    }
    return singles + packages;
}

DownloadedFile finishedFile(const ZVDownloadingModel& task)
{
    return {.file_id = task.file_id,
            .file_no = task.file_no,
            .pro_id = task.product_id,
            .create_time = Clock::now()};
}

MediaSet setOf(const ZVDownloadingModel& task)
{
    return task.is_package ? MediaSet::Package : MediaSet::Single;
}

ZVDownloadedMovieModel movieFrom(const ZVDownloadingModel& task)
{
    ZVDownloadedMovieModel movie{finishedFile(task)};
    movie.movie_name = task.product_name;
    movie.movie_url = task.product_url;
    movie.movie_imgurl = task.pro_imgurl;
    movie.movie_tag = task.pro_tag;
    movie.movie_total_size = task.fileTotalSize;
    movie.movie_down_time = qint64(task.downloadedUserTime);
    movie.movie_file_number = task.pack_number;
    movie.video_set = setOf(task);
    movie.total_numbers = task.total_numbers;
    return movie;
}

ZVDownloadedMusicModel musicFrom(const ZVDownloadingModel& task)
{
    ZVDownloadedMusicModel music{finishedFile(task)};
    music.file_name = task.file_name;
    music.music_name = task.product_name;
    music.music_url = task.product_url;
    music.music_image_url = task.file_image_url;
    music.music_singer = task.pro_singer;
    music.music_total_size = task.fileTotalSize;
    music.music_down_time = qint64(task.downloadedUserTime);
    music.music_number = task.pack_number;
    return music;
}

ZVDownloadedBookModel bookFrom(const ZVDownloadingModel& task)
{
    ZVDownloadedBookModel book{finishedFile(task)};
    book.book_name = task.product_name;
    book.book_url = task.product_url;
    book.book_tag = task.pro_tag;
    book.book_total_size = task.fileTotalSize;
    book.book_down_time = qint64(task.downloadedUserTime);
    book.book_file_number = task.pack_number;
    book.is_finished = task.is_finished;
    book.book_set = setOf(task);
    book.total_numbers = task.total_numbers;
    return book;
}

} // namespace

ZVCoreDataService& ZVCoreDataService::sharedService()
{
    return shared<ZVCoreDataService>();
}

QList<ZVDownloadedMovieModel> ZVCoreDataService::queryDownloadedMovieData() const
{
    return groupedByProduct(fetchDownloadedMovieData(), &ZVDownloadedMovieModel::video_set);
}

QList<ZVDownloadedBookModel> ZVCoreDataService::queryDownloadedBookData() const
{
    return groupedByProduct(fetchDownloadedBookData(), &ZVDownloadedBookModel::book_set);
}

QList<ZVDownloadedMusicModel> ZVCoreDataService::queryDownloadedMusicData() const
{
    return fetchDownloadedMusicData();
}

QList<ZVDownloadedMovieModel> ZVCoreDataService::queryDownloadedMovieMultisetData(qint64 productId) const
{
    return fetchDownloadedMovieMultisetData(productId);
}

QList<ZVDownloadedMusicModel> ZVCoreDataService::queryDownloadedMusicAlbumData(qint64 productId) const
{
    return fetchDownloadedMusicAlbumData(productId);
}

QList<ZVResourceStateModel> ZVCoreDataService::queryMovieState(const QList<qint64>& fileIds) const
{
    return fetchMovieState(fileIds);
}

std::optional<QList<ZVDownloadingModel>> ZVCoreDataService::queryDownloadingData() const
{
    return fetchDownloadingData();
}

ZVBookReaderModel ZVCoreDataService::queryDownloadedBookByFileId(qint64 fileId) const
{
    const auto book = fetchDownloadedBookByFileId(fileId).value_or(ZVDownloadedBookModel());
    return {.file_id = book.file_id,
            .file_url = book.book_url,
            .product_id = book.pro_id,
            .readIndex = book.readindex};
}

void ZVCoreDataService::queryExistDownloaded(QList<ZVExistModel>& items, MediaType showType) const
{
    const auto entity = downloadedEntity(showType);
    if (!entity)
        return;
    const QList<qint64> stored = fetchExistDownloaded(items, *entity);
    for (ZVExistModel& item : items)
        item.fileExist |= stored.contains(item.file_id);
}

std::pair<int, int> ZVCoreDataService::queryDownloadedCount() const
{
    return {queryDownloadedCount(MediaType::Video), queryDownloadedCount(MediaType::Book)};
}

int ZVCoreDataService::queryDownloadedCount(MediaType showType) const
{
    const auto entity = downloadedEntity(showType);
    return entity ? fetchDownloadedCount(*entity) : 0;
}

bool ZVCoreDataService::saveDownloadingModelData(const ZVDownloadingModel& task) const
{
    return saveDownloadingData({task});
}

bool ZVCoreDataService::removeDownloadingDataToDonwloadedData(const ZVDownloadingModel& task) const
{
    return store().transaction([&] {
        if (!deleteDownloadingData(task))
            return false;
        switch (task.pro_type) {
        case MediaType::Video:
            return saveMovieData(movieFrom(task));
        case MediaType::Music:
            return saveMusicData(musicFrom(task));
        case MediaType::Book:
            return saveBookData(bookFrom(task));
        default:
            return true;
        }
    });
}

bool ZVCoreDataService::deleteDownloadedMovieData(const ZVDownloadedMovieModel& movie) const
{
    return movie.is_package ? deleteDownloadedMovieDataByProductId(movie)
                            : deleteDownloadedMovieDataByFileId(movie);
}

bool ZVCoreDataService::deleteDownloadedMusicData(const ZVDownloadedMusicModel& music) const
{
    return music.is_package ? deleteDownloadedMusicDataByProductId(music)
                            : deleteDownloadedMusicDataByFileId(music);
}

bool ZVCoreDataService::deleteDownloadedBookData(const ZVDownloadedBookModel& book) const
{
    return book.is_package ? deleteDownloadedBookDataByProductId(book)
                           : deleteDownloadedBookDataByFileId(book);
}

bool ZVCoreDataService::deleteAllDowloadedData() const
{
    return store().transaction([this] {
        return deleteAllDownloadedMusicData() && deleteAllDownloadedMovieData()
               && deleteAllDownloadedBookData();
    });
}
