#include "api/LiveTvCalls.h"

#include "Common/json/Readers.h"
#include "api/frame/Call.h"

using namespace api;

void UQHTTPRequest::tvLiveSuccess(OnReply success, OnError failure)
{
    get(Read, Base::Hospital, "user_hospital/get_tv_info.json", {common::user, common::sn})
        .reply(success, failure);
}

void UQHTTPRequest::getPingPingTongIsPlayStaceSuccess(Callback<int> success, OnError failure)
{
    get(Read, Base::Hospital, "user_hospital/gateway_source.json", {common::sn})
        .read(intOf, success, failure);
}

void UQHTTPRequest::addUserPlayMemoryWithTVId(const QString& tvId, Action success, OnError failure)
{
    get(Change, Base::Hospital, "user_hospital/add_pingpingtong_history.json", {{"id", tvId}, common::user})
        .done(success, failure);
}

void UQHTTPRequest::get_hot_Live_banner_success(OnReply success, OnError failure)
{
    get(Read, Base::Main, "pingpingtong/bannerProgramList.json", {common::sn})
        .refusal(TryAgainLater)
        .result(success, failure);
}

void UQHTTPRequest::get_hot_live_success(OnReply success, OnError failure)
{
    get(Read, Base::Main, "pingpingtong/hotLiveList.json", {common::sn})
        .refusal(TryAgainLater)
        .result(success, failure);
}

void UQHTTPRequest::get_hot_live_hot_advance_notice_success(OnReply success, OnError failure)
{
    get(Read, Base::Main, "pingpingtong/hotTrailerList.json", {common::user, common::sn})
        .refusal(TryAgainLater)
        .result(success, failure);
}

void UQHTTPRequest::get_live_subscribe_program_id(const QString& programId, const QString& startTime,
                                                  const QString& channelId, OnReply success, OnError failure)
{
    get(Change, Base::Main, "pingpingtong/addSubscribeTVLive.json",
        {common::user, {"program_id", programId}, {"start_time", startTime}, {"channel_id", channelId}})
        .refusal(TryAgainLater)
        .result(success, failure);
}

void UQHTTPRequest::delete_my_subscribe_live_primary_id(const QString& bookingId, Action success,
                                                        OnError failure)
{
    get(Change, Base::Main, "pingpingtong/delSubscribeTvLive.json", {common::user, {"primary_id", bookingId}})
        .refusal(TryAgainLater)
        .done(success, failure);
}

void UQHTTPRequest::get_my_subscribe_list_success(OnReply success, OnError failure)
{
    get(Read, Base::Main, "pingpingtong/mySubscribeTvLive.json", {common::user})
        .refusal(TryAgainLater)
        .result(success, failure);
}

void UQHTTPRequest::get_shows_a_list_of_channel_id(const QString& channelId, OnReply success, OnError failure)
{
    get(Read, Base::Main, "pingpingtong/findTvLiveByChannelId.json",
        {common::user, {"channel_id", channelId}})
        .refusal(TryAgainLater)
        .result(success, failure);
}

void UQHTTPRequest::get_PPT_card_success(OnReply success, OnError failure)
{
    get(Change, Base::Main, "pingpingtong/buyTvCard.json", {common::user})
        .refusal(TryAgainLater)
        .result(success, failure);
}
