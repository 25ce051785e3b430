#include "api/PushMessageCalls.h"

#include "api/frame/Call.h"

using namespace api;

namespace {

Fields recipient()
{
    return {common::deviceId, common::user};
}

} // namespace

void HTTPRequest::mssageListRequestUrl(OnRecords<PushRecord> success, OnError failure)
{
    get(Read, Base::Main, "user/list_my_pushInfo.html", recipient()).records(success, failure);
}

void HTTPRequest::mssageUnRadeListRequestUrl(OnReply success, OnError failure)
{
    get(Read, Base::Main, "user/count_my_new_pushInfo.html", recipient()).reply(success, failure);
}

void HTTPRequest::mssageRadeListRequestUrl(const QString& recordId, Action success, OnError failure)
{
    get(Change, Base::Main, "user/readed_my_new_pushInfo.html", {{"push_record_id", recordId}})
        .query(recipient())
        .done(success, failure);
}

void HTTPRequest::mssageDelRequestUrl(const QString& recordIds, Action success, OnError failure)
{
    get(Change, Base::Main, "user/del_my_pushInfo.html", {{"push_record_ids", recordIds}})
        .query(recipient())
        .done(success, failure);
}

void HTTPRequest::userMyNewRead(Action success, OnError failure)
{
    get(Change, Base::Main, "user/myNewRead.html", {common::user, common::deviceId}).done(success, failure);
}

void HTTPRequest::read_new(Action success, OnError failure)
{
    get(Change, Base::Main, "user/read_new.html", {common::user}).done(success, failure);
}

void HTTPRequest::setPushStateIs_open(const QString& isOpen, const QString& openType, Action success,
                                      OnError failure)
{
    get(Change, Base::Main, "user/set_jpush_tag.html",
        {common::deviceId,
         common::platformOs,
         {"registration_id", Current::PushId},
         {"is_open", isOpen},
         {"open_type", openType}})
        .refusal(ServerFault)
        .done(success, failure);
}

void HTTPRequest::getUserPushState(OnRecord<PushState> success, OnError failure)
{
    get(Read, Base::Main, "user/get_jpush_info.html", {common::deviceId})
        .refusal(ServerFault)
        .record(success, failure);
}
