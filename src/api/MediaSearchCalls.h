#pragma once

#include "api/frame/Callbacks.h"

/// The media catalog's tags, singers and search. Success receives the whole reply, once it is granted,
/// unless it is a list.
namespace HTTPRequest {

void getTagWithType(const QString& type, OnList success, OnError failure);
void getHotTagWithSuccess(OnReply success, OnError failure);

void getSingerWithType(const QString& type, OnReply success, OnError failure);
/// The initials under which singers are listed.
void getSingerFirstAlpWithSuccess(OnReply success, OnError failure);
void alphabeticalIndexWithAlphabet(const QString& letter, int page, OnReply success, OnError failure);
void getSinglesBySingerWithSinger_id(const QString& singerId, int page, OnReply success, OnError failure);
void getAlbumBySingerWithSinger_id(const QString& singerId, int page, OnReply success, OnError failure);

void searchCountWithKey(const QString& word, OnReply success, OnError failure);
void searchProcuctWithKey(const QString& word, const QString& type, int page, int rows, OnReply success,
                          OnError failure);

} // namespace HTTPRequest
