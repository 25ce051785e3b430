#include "api/MediaSearchCalls.h"

#include "api/frame/Call.h"

using namespace api;

namespace {

QString pagePath(const QString& pattern, const QString& key, int page)
{
    return pattern.arg(Address::encode(key), QString::number(page));
}

} // namespace

void HTTPRequest::getTagWithType(const QString& type, OnList success, OnError failure)
{
    get(Read, Base::Main, "tag/ios/" + Address::encode(type) + ".html", {common::sn})
        .refusal(ServerFault)
        .list(success, failure);
}

void HTTPRequest::getHotTagWithSuccess(OnReply success, OnError failure)
{
    get(Read, Base::Main, "hottag/ios.html", {common::sn}).reply(success, failure);
}

void HTTPRequest::getSingerWithType(const QString& type, OnReply success, OnError failure)
{
    get(Read, Base::Main, "singer/list_" + Address::encode(type) + ".html").reply(success, failure);
}

void HTTPRequest::getSingerFirstAlpWithSuccess(OnReply success, OnError failure)
{
    get(Read, Base::Main, "singer/alphabet.html").reply(success, failure);
}

void HTTPRequest::alphabeticalIndexWithAlphabet(const QString& letter, int page, OnReply success,
                                                OnError failure)
{
    get(Read, Base::Main, pagePath("singer/group/%1_%2.html", letter, page)).reply(success, failure);
}

void HTTPRequest::getSinglesBySingerWithSinger_id(const QString& singerId, int page, OnReply success,
                                                  OnError failure)
{
    get(Read, Base::Main, pagePath("singer/single/list_%1_%2.html", singerId, page), {common::sn})
        .reply(success, failure);
}

void HTTPRequest::getAlbumBySingerWithSinger_id(const QString& singerId, int page, OnReply success,
                                                OnError failure)
{
    get(Read, Base::Main, pagePath("singer/album/list_%1_%2.html", singerId, page), {common::sn})
        .reply(success, failure);
}

void HTTPRequest::searchCountWithKey(const QString& word, OnReply success, OnError failure)
{
    get(Read, Base::Main, "cgi-bin/getSearchCount.cgi", {{"q", word}, common::os, common::sn})
        .reply(success, failure);
}

void HTTPRequest::searchProcuctWithKey(const QString& word, const QString& type, int page, int rows,
                                       OnReply success, OnError failure)
{
    get(Read, Base::Main, "cgi-bin/search.cgi",
        {{"q", word}, {"pageno", page}, {"pagesize", rows}, common::os, {"type", type}, common::sn})
        .reply(success, failure);
}
