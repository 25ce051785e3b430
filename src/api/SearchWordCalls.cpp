#include "api/SearchWordCalls.h"

#include "api/frame/Call.h"

using namespace api;

namespace {

Call history(const QString& path, const Fields& words, const QString& productType)
{
    return get(Base::Main, path, {common::deviceId})
        .query(words)
        .query({{"product_type", productType}, common::userId, common::token})
        .refusal(ServerFault);
}

} // namespace

void HTTPRequest::getProductNameListBySearchKey(const QString& typed, const QString& productType,
                                                OnList success, OnError failure)
{
    get(Base::Main, "search/t_search.json",
        {{"q", typed}, common::platformOs, common::sn, {"product_type", productType}})
        .refusal(ServerFault)
        .list(success, failure);
}

void HTTPRequest::hot_searchByproductType(const QString& productType, OnList success, OnError failure)
{
    get(Base::Main, "search/hot_search.json", {common::platformOs, {"product_type", productType}, common::sn})
        .refusal(ServerFault)
        .list(success, failure);
}

void HTTPRequest::getSearchListByType(const QString& productType, OnList success, OnError failure)
{
    history("search/my_list.json", {}, productType).list(success, failure);
}

void HTTPRequest::searchKeyAdd(const QString& word, const QString& productType, OnList success,
                               OnError failure)
{
    history("search/my_add.json", {{"word", word}}, productType).list(success, failure);
}

void HTTPRequest::deleteSearchKey(const QString& words, const QString& productType, OnReply success,
                                  OnError failure)
{
    history("search/my_del.json", {{"words", words}}, productType).result(success, failure);
}
