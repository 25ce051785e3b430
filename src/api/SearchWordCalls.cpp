#include "api/SearchWordCalls.h"

#include "Common/json/Readers.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

Call history(Effect effect, const QString& path, const Fields& words, const QString& productType)
{
    return get(effect, Base::Main, path, {common::deviceId})
        .query(words)
        .query({{"product_type", productType}, common::user})
        .refusal(ServerFault);
}

} // namespace

void HTTPRequest::getProductNameListBySearchKey(const QString& typed, const QString& productType,
                                                Callback<const QStringList&> success, OnError failure)
{
    get(Read, Base::Main, "search/t_search.json",
        {{"q", typed}, common::platformOs, common::sn, {"product_type", productType}})
        .refusal(ServerFault)
        .read(&textsOf, success, failure);
}

void HTTPRequest::hot_searchByproductType(const QString& productType, OnRecords<UQSearchKeyModel> success,
                                          OnError failure)
{
    get(Read, Base::Main, "search/hot_search.json",
        {common::platformOs, {"product_type", productType}, common::sn})
        .refusal(ServerFault)
        .records(success, failure);
}

void HTTPRequest::getSearchListByType(const QString& productType, Callback<const QStringList&> success,
                                      OnError failure)
{
    history(Read, "search/my_list.json", {}, productType).read(&textsOf, success, failure);
}

void HTTPRequest::searchKeyAdd(const QString& word, const QString& productType, Action success,
                               OnError failure)
{
    history(Change, "search/my_add.json", {{"word", word}}, productType).done(success, failure);
}

void HTTPRequest::deleteSearchKey(const QString& words, const QString& productType, Action success,
                                  OnError failure)
{
    history(Change, "search/my_del.json", {{"words", words}}, productType).done(success, failure);
}
