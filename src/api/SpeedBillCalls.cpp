#include "api/SpeedBillCalls.h"

#include "api/frame/Call.h"

using namespace api;

namespace {

Fields subscriber()
{
    return {common::user, common::sn};
}

} // namespace

void HTTPRequest::getIfSpeedBillOpen(OnFlag success, OnError failure)
{
    get(Read, Base::Main, "get_ifSpeedBillOpen.json", {common::sn}).flag(success, failure);
}

void HTTPRequest::speedBillOpen(Action success, OnError failure)
{
    post(Change, Base::User, "speedBill/open.html").query(subscriber()).done(success, failure);
}

void HTTPRequest::speedBillClose(Action success, OnError failure)
{
    post(Change, Base::User, "speedBill/close.html").query(subscriber()).done(success, failure);
}

void HTTPRequest::speedBillUserList(OnRecords<SharePhoneModel> success, OnError failure)
{
    get(Read, Base::User, "speedBill/user_list.json", subscriber()).records(success, failure);
}

void HTTPRequest::speedBillUserAdd(const QString& phone, Action success, OnError failure)
{
    post(Change, Base::User, "speedBill/user_add.json")
        .query(subscriber())
        .query({{"add_phone", phone}})
        .done(success, failure);
}

void HTTPRequest::speedBillUserDel(const QString& phone, Action success, OnError failure)
{
    post(Change, Base::User, "speedBill/user_del.json")
        .query(subscriber())
        .query({{"del_phone", phone}})
        .done(success, failure);
}
