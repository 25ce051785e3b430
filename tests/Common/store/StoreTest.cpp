#include "Common/store/ZVCoreDataService.h"
#include "Common/store/ZVSearchHistoryDAO.h"
#include "Common/store/ZVURLCacheDAO.h"
#include "platform/core/Clock.h"
#include "support/ScreenTest.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

using testing::ElementsAre;
using testing::Field;

namespace {

class Store : public ScreenTest {
protected:
    /// Changes the file behind the store's back.
    static void tamper(const QString& statement)
    {
        shared<ObjectStore>();
        {
            QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "tamper");
            database.setDatabaseName(ObjectStore::filePath());
            EXPECT_TRUE(database.open() && QSqlQuery(database).exec(statement));
        }
        QSqlDatabase::removeDatabase("tamper");
    }

    static int rowsOf(Entity entity) { return shared<ObjectStore>().count(entity).value(); }

    static ZVDownloadingModel task(qint64 file, qint64 product, MediaType type, bool isPackage = false)
    {
        return {.file_id = file,
                .file_no = int(file),
                .product_id = product,
                .product_name = "养生堂",
                .product_url = "http://box/file",
                .pro_type = type,
                .fileTotalSize = 5e9,
                .progress = 0.1f,
                .is_package = isPackage,
                .downloadedUserTime = 12.9};
    }

    void finish(const ZVDownloadingModel& download)
    {
        Clock::advance(1s);
        EXPECT_TRUE(media.saveDownloadingModelData(download));
        EXPECT_TRUE(media.removeDownloadingDataToDonwloadedData(download));
    }

    QStringList words(const QString& text = {})
    {
        QStringList found;
        const auto entries = history.fetchSearchHistoryKeyword(text);
        for (const auto& entry : entries.value())
            found << entry.search_keyword;
        return found;
    }

    ZVURLCacheDAO cache;
    ZVSearchHistoryDAO history;
    ZVCoreDataService media;
};

TEST_F(Store, TheCacheKeepsOneRowForEachExactKeyAcrossRestarts)
{
    const QStringList keys{"k", "K", "k ", QString(), "1", "01", "' OR 1=1 --"};
    for (const QString& key : keys) {
        EXPECT_EQ(cache.fetchURLCacheByURLString(key), std::nullopt);
        EXPECT_TRUE(cache.saveURLCache(key, "", "old"));
        EXPECT_TRUE(cache.saveURLCache(key, "", "新" + key));
    }
    restart();
    for (const QString& key : keys)
        EXPECT_EQ(cache.fetchURLCacheByURLString(key), QString("新" + key));
    cache.deleteURLCacheByURLString("k");
    EXPECT_EQ(rowsOf(Entity::CacheRequestData), keys.size() - 1);
    cache.clearAll();
    EXPECT_EQ(rowsOf(Entity::CacheRequestData), 0);
}

TEST_F(Store, ADamagedFileIsKeptAsideAndAFreshOneBegun)
{
    for (const int remaining : {50, 10000}) {
        cache.saveURLCache("k", "", QString(50000, 'x'));
        const QString path = ObjectStore::filePath();
        quit();
        ASSERT_TRUE(QFile::resize(path, remaining));
        launch();

        EXPECT_EQ(cache.fetchURLCacheByURLString("k"), std::nullopt);
        EXPECT_TRUE(cache.saveURLCache("k", "", "fresh"));
        EXPECT_TRUE(QFile::remove(path + ".damaged"));
    }
}

TEST_F(Store, AnOlderFileGainsTheNewAttributesAndKeepsItsRows)
{
    cache.saveURLCache("k", "", "kept");
    tamper("ALTER TABLE CacheRequestData DROP COLUMN cache_time");
    restart();
    EXPECT_TRUE(cache.saveURLCache("other", "", "new"));
    EXPECT_EQ(cache.fetchURLCacheByURLString("k"), "kept");
}

TEST_F(Store, AFailedSaveIsReportedAndLosesNothing)
{
    const auto download = task(1, 10, MediaType::Video);
    media.saveDownloadingModelData(download);
    tamper("DROP TABLE DownloadedMovie");
    tamper("DROP TABLE CacheRequestData");
    tamper("DROP TABLE SearchHistory");

    EXPECT_FALSE(media.removeDownloadingDataToDonwloadedData(download));
    EXPECT_EQ(rowsOf(Entity::DownloadingFile), 1);
    EXPECT_FALSE(cache.saveURLCache("k", "", "v"));
    EXPECT_FALSE(history.saveKeyword("k"));
    EXPECT_FALSE(history.fetchSearchHistoryKeyword().has_value());
}

TEST_F(Store, HistoryGivesTheTenNewestLiteralMatches)
{
    for (const char* word : {"xaby", "AB", "ab", "a*b", "100%", "xaby"}) {
        history.saveKeyword(word);
        Clock::advance(1s);
    }
    EXPECT_THAT(words("ab"), ElementsAre("ab", "xaby"));
    EXPECT_THAT(words("*"), ElementsAre("a*b"));
    EXPECT_THAT(words("%"), ElementsAre("100%"));

    for (int number = 0; number < 6; ++number)
        history.saveKeyword(QString::number(number));
    EXPECT_THAT(words(), ElementsAre("5", "4", "3", "2", "1", "0", "100%", "a*b", "ab", "AB"));
}

TEST_F(Store, AFinishedDownloadMovesToTheListOfItsType)
{
    media.saveDownloadingData({task(1, 10, MediaType::Video), task(1, 99, MediaType::Book)});
    const auto waiting = media.queryDownloadingData().value();
    ASSERT_THAT(waiting, ElementsAre(Field(&ZVDownloadingModel::product_id, 10)));
    EXPECT_EQ(waiting[0].progress, 0.1f);

    for (const int type : {1, 2, 3, 4})
        finish(task(type, 10, MediaType(type)));
    media.saveMusicArrayData(media.queryDownloadedMusicData());
    EXPECT_EQ(rowsOf(Entity::DownloadingFile), 0);
    EXPECT_EQ(media.queryDownloadedCount(), std::pair(1, 1));
    EXPECT_EQ(media.queryDownloadedCount(MediaType::Music), 1);

    const auto movie = media.corDataDAO().fetchDownloadedMovieByFileId(1).value();
    EXPECT_EQ(movie.movie_name, "养生堂");
    EXPECT_EQ(movie.movie_total_size, 5e9);
    EXPECT_EQ(movie.movie_down_time, 12);
    EXPECT_EQ(movie.create_time, startTime().addSecs(1));

    media.saveBookReadState({.file_id = 4, .readIndex = 77});
    EXPECT_EQ(media.queryDownloadedBookByFileId(4).readIndex, 77u);
    QList<ZVExistModel> items{{.file_id = 1}, {.file_id = 2}};
    media.queryExistDownloaded(items, MediaType::Music);
    EXPECT_THAT(items,
                ElementsAre(Field(&ZVExistModel::fileExist, false), Field(&ZVExistModel::fileExist, true)));
}

TEST_F(Store, TheFilesOfAProductAreListedAndDeletedAsOnePackage)
{
    for (const qint64 file : {2, 3, 1})
        finish(task(file, 10, MediaType::Video, true));
    for (const qint64 file : {7, 8})
        finish(task(file, 20, MediaType::Video));

    const auto file = [](qint64 id) { return Field(&DownloadedFile::file_id, id); };
    const auto listed = media.queryDownloadedMovieData();
    ASSERT_THAT(listed, ElementsAre(file(8), Field(&DownloadedFile::is_package, true)));
    EXPECT_THAT(listed[1].subArray, ElementsAre(file(1), file(2), file(3)));

    for (const auto& record : listed)
        media.deleteDownloadedMovieData(record);
    EXPECT_THAT(media.queryDownloadedMovieData(), ElementsAre(file(7)));
}

TEST_F(Store, APlayStateReplacesItsDuplicatesAndTakesTheLastSeenMark)
{
    media.saveMoviePlayData(
        {.file_id = 1, .product_id = 10, .is_last_see_online = true, .is_last_see_local = true});
    tamper("INSERT INTO MoviePlayStateModel (file_id) VALUES (2), (2)");
    const ZVResourceStateModel latest{
        .file_id = 2, .product_id = 10, .watch_local_length = 0.1, .is_last_see_local = true};
    EXPECT_TRUE(media.saveMoviePlayData(latest));
    EXPECT_TRUE(media.corDataDAO().updateMovieLastPlayDataByProductId(latest));

    const auto states = media.queryMovieState({1, 2});
    ASSERT_EQ(states.size(), 2);
    EXPECT_FALSE(states[0].is_last_see_local);
    EXPECT_TRUE(states[0].is_last_see_online);
    EXPECT_TRUE(states[1].is_last_see_local);
    EXPECT_EQ(states[1].watch_local_length, double(0.1f));
}

} // namespace
