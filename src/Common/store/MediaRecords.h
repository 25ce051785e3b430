#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

enum class MediaType { None = 0, Video = 1, Music = 2, Book = 4 };

/// Whether a file stands alone or belongs to a product of several files.
enum class MediaSet { None = 0, Single = 1, Package = 2 };

/// A file being downloaded.
struct ZVDownloadingModel {
    qint64 file_id = 0;
    int file_no = 0;
    QString file_name;
    qint64 product_id = 0;
    QString product_name;
    QString product_url;
    QString pro_imgurl;
    MediaType pro_type = MediaType::None;
    QString pro_singer;
    QString pro_tag;
    double fileTotalSize = 0;
    double pro_hasdown_size = 0;
    float progress = 0;
    int pack_number = 0;
    bool is_package = false;
    int is_finished = 0;
    int total_numbers = 0;

    // Not stored with the task: they reach the store when the download is finished.
    double downloadedUserTime = 0;
    QString file_image_url;
};

/// What the records of downloaded files share. A record that `is_package` stands for a whole product.
struct DownloadedFile {
    qint64 file_id = 0;
    int file_no = 0;
    qint64 pro_id = 0;
    bool is_package = false;
    QDateTime create_time;
};

struct ZVDownloadedMovieModel : DownloadedFile {
    QString movie_name;
    QString movie_url;
    QString movie_imgurl;
    QString movie_tag;
    double movie_total_size = 0;
    qint64 movie_down_time = 0;
    int movie_file_number = 0;
    MediaSet video_set = MediaSet::None;
    int total_numbers = 0;
    QList<ZVDownloadedMovieModel> subArray; ///< a package's files
};

struct ZVDownloadedMusicModel : DownloadedFile {
    QString file_name;
    QString music_name;
    QString music_url;
    QString music_image_url;
    QString music_singer;
    double music_total_size = 0;
    qint64 music_down_time = 0;
    int music_number = 0;
};

struct ZVDownloadedBookModel : DownloadedFile {
    QString book_name;
    QString book_url;
    QString book_tag;
    double book_total_size = 0;
    qint64 book_down_time = 0;
    int book_file_number = 0;
    int is_finished = 0;
    MediaSet book_set = MediaSet::None;
    int total_numbers = 0;
    quint64 readindex = 0;
    QList<ZVDownloadedBookModel> subArray; ///< a package's files
};

/// How far a video file has been watched and downloaded.
struct ZVResourceStateModel {
    qint64 file_id = 0;
    qint64 product_id = 0;
    double downloadedProgress = 0;
    double watch_online_progress = 0;
    double watch_local_progress = 0;
    double watch_online_length = 0;
    double watch_local_length = 0;
    bool is_watch_online = false;
    bool is_watch_lacal = false;
    /// This file is the one of its product that was seen last.
    bool is_last_see_online = false;
    bool is_last_see_local = false;
};

/// The reading position in a downloaded book.
struct ZVBookReaderModel {
    qint64 file_id = 0;
    QString file_url;
    qint64 product_id = 0;
    quint64 readIndex = 0;
};

/// A file, and whether it has been downloaded.
struct ZVExistModel {
    qint64 file_id = 0;
    bool fileExist = false;
};
