#pragma once

#include "api/frame/Callbacks.h"

// Live TV in the hospital.

namespace UQHTTPRequest {

// Success receives the whole reply, once it is granted.

void tvLiveSuccess(OnReply success, OnError failure);
/// The state of the hospital's TV gateway, a whole number.
void getPingPingTongIsPlayStaceSuccess(Callback<int> success, OnError failure);
/// Keeps the opening of a channel in the user's history.
void addUserPlayMemoryWithTVId(const QString& tvId, Action success, OnError failure);

// Success receives `result`.

void get_hot_Live_banner_success(OnReply success, OnError failure);
void get_hot_live_success(OnReply success, OnError failure);
void get_hot_live_hot_advance_notice_success(OnReply success, OnError failure);
void get_live_subscribe_program_id(const QString& programId, const QString& startTime,
                                   const QString& channelId, OnReply success, OnError failure);
void delete_my_subscribe_live_primary_id(const QString& bookingId, Action success, OnError failure);
void get_my_subscribe_list_success(OnReply success, OnError failure);
void get_shows_a_list_of_channel_id(const QString& channelId, OnReply success, OnError failure);
/// The offer of a TV card.
void get_PPT_card_success(OnReply success, OnError failure);

} // namespace UQHTTPRequest
