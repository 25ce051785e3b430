#pragma once

#include "Common/store/MediaRecords.h"
#include "Common/store/ObjectStore.h"

/// Converts between the media records and their rows. Each record's attributes are listed once, in
/// visitAttributes(), which serves both directions.
namespace MediaRows {

inline void visitFile(DownloadedFile& file, auto visit)
{
    visit("file_id", file.file_id);
    visit("file_no", file.file_no);
    visit("pro_id", file.pro_id);
    visit("is_package", file.is_package);
    visit("create_time", file.create_time);
}

inline void visitAttributes(ZVDownloadingModel& task, auto visit)
{
    visit("file_id", task.file_id);
    visit("file_no", task.file_no);
    visit("file_name", task.file_name);
    visit("pro_id", task.product_id);
    visit("pro_name", task.product_name);
    visit("pro_url", task.product_url);
    visit("pro_imgurl", task.pro_imgurl);
    visit("pro_type", task.pro_type);
    visit("pro_singer", task.pro_singer);
    visit("pro_tag", task.pro_tag);
    visit("pro_total_size", task.fileTotalSize);
    visit("pro_hasdown_size", task.pro_hasdown_size);
    visit("pro_hasdown_progress", task.progress);
    visit("pack_number", task.pack_number);
    visit("is_package", task.is_package);
    visit("is_finished", task.is_finished);
    visit("total_numbers", task.total_numbers);
}

inline void visitAttributes(ZVDownloadedMovieModel& movie, auto visit)
{
    visitFile(movie, visit);
    visit("movie_name", movie.movie_name);
    visit("movie_url", movie.movie_url);
    visit("movie_imgurl", movie.movie_imgurl);
    visit("movie_tag", movie.movie_tag);
    visit("movie_total_size", movie.movie_total_size);
    visit("movie_down_time", movie.movie_down_time);
    visit("movie_file_number", movie.movie_file_number);
    visit("video_set", movie.video_set);
    visit("total_numbers", movie.total_numbers);
}

inline void visitAttributes(ZVDownloadedMusicModel& music, auto visit)
{
    visitFile(music, visit);
    visit("file_name", music.file_name);
    visit("music_name", music.music_name);
    visit("music_url", music.music_url);
    visit("music_image_url", music.music_image_url);
    visit("music_singer", music.music_singer);
    visit("music_total_size", music.music_total_size);
    visit("music_down_time", music.music_down_time);
    visit("music_number", music.music_number);
}

inline void visitAttributes(ZVDownloadedBookModel& book, auto visit)
{
    visitFile(book, visit);
    visit("book_name", book.book_name);
    visit("book_url", book.book_url);
    visit("book_tag", book.book_tag);
    visit("book_total_size", book.book_total_size);
    visit("book_down_time", book.book_down_time);
    visit("book_file_number", book.book_file_number);
    visit("is_finished", book.is_finished);
    visit("book_set", book.book_set);
    visit("total_numbers", book.total_numbers);
    visit("readindex", book.readindex);
}

inline void visitAttributes(ZVResourceStateModel& state, auto visit)
{
    visit("file_id", state.file_id);
    visit("product_id", state.product_id);
    visit("downloadedProgress", state.downloadedProgress);
    visit("watch_online_progress", state.watch_online_progress);
    visit("watch_local_progress", state.watch_local_progress);
    visit("watch_online_length", state.watch_online_length);
    visit("watch_local_length", state.watch_local_length);
    visit("is_watch_online", state.is_watch_online);
    visit("is_watch_lacal", state.is_watch_lacal);
    visit("is_last_see_online", state.is_last_see_online);
    visit("is_last_see_local", state.is_last_see_local);
}

template <class Record>
StoredRow rowFrom(Record record)
{
    StoredRow row;
    visitAttributes(record, [&]<class Value>(const char* name, const Value& value) {
        if constexpr (std::is_enum_v<Value>)
            row[name] = static_cast<int>(value);
        else
            row[name] = value;
    });
    return row;
}

template <class Record>
Record recordFrom(const StoredRow& row)
{
    Record record;
    visitAttributes(record, [&]<class Value>(const char* name, Value& value) {
        if constexpr (std::is_enum_v<Value>)
            value = static_cast<Value>(row[name].toInt());
        else
            value = row[name].value<Value>();
    });
    return record;
}

template <class Record>
QList<Record> recordsFrom(const StoredRows& rows)
{
    QList<Record> records;
    for (const StoredRow& row : rows)
        records << recordFrom<Record>(row);
    return records;
}

} // namespace MediaRows
