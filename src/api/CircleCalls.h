#pragma once

#include "Common/http/Parameters.h"
#include "Common/http/RequestError.h"
#include "api/frame/Callbacks.h"
#include "models/MomentsHotCirModel.h"
#include "models/UQCircleContentModel.h"
#include "models/UQMoreCircleModel.h"
#include "models/UQTalkingModel.h"

/// A page of the posts of a circle or a topic.
template <class Subject>
struct PostsOf {
    /// Comes with the first page only.
    std::optional<Subject> subject;
    QList<UQCircleContentModel> posts;
    QList<UQPinnedPostModel> pinned;
};

using CircleDetail = PostsOf<UQMoreCircleModel>;
using TalkingDetail = PostsOf<UQTalkingModel>;

struct CirclesByPlace {
    QList<UQMoreCircleModel> circles;
    std::optional<UQMoreCircleModel> info;
};

enum class CircleSearchType { Posts = 1, Circles = 2 };

/// Only the list that was asked for is filled.
struct CircleSearchResult {
    QList<UQCircleContentModel> posts;
    QList<UQMoreCircleModel> circles;
};

struct CircleParentInfo {
    QList<UQPinnedPostModel> pinned;
    QList<UQCircleContentModel> posts;
};

namespace UQHealthVCRequest {

// Finding circles

/// The types that circles are grouped by.
void getCircleParentList(OnRecords<UQCircleTypeModel> success, OnError failure);
void getHotCircleList(OnRecords<UQCircleTypeModel> success, OnError failure);
void getCircleType(OnRecords<UQCircleTypeModel> success, OnError failure);
void getRemindType(OnRecords<UQCircleTypeModel> success, OnError failure);
/// The circles of one type.
void getMoreCircleList2(qint64 typeId, int pageNo, int pageSize, OnRecords<UQMoreCircleModel> success,
                        OnError failure);
/// `place` holds what is known of `station_y`, `station_x`, `province_code` and `city_code`.
void getMoreCircleList(const Parameters& place, int pageNo, int pageSize, OnRecord<CirclesByPlace> success,
                       OnError failure);
/// `place` holds `station_y` and `station_x` when they are known.
void getRecommendCircle(const Parameters& place, OnRecords<UQMoreCircleModel> success, OnError failure);
/// `place` holds `station_y`, `station_x` and `sn` when the position is known.
void getFindCircleList(const Parameters& place, OnRecord<UQMoreCircleModel> success, OnError failure);
void searchHealthCircle(const QString& word, CircleSearchType type, int pageNo, int pageSize,
                        OnRecord<CircleSearchResult> success, OnError failure);

// Membership

void myCircleCount(Callback<int> success, OnError failure);
void getMyCircleList(OnRecords<UQMoreCircleModel> success, OnError failure);
void getOthersCircleList(const QString& userId, OnRecords<UQMoreCircleModel> success, OnError failure);
/// `isJoined` is the state before the change. A granted or refused change first posts FreshMyCircleMessage.
void joinAndQuitCircle(const QString& typeId, bool isJoined, Action success, OnError failure);
/// Puts a circle first among the user's.
void stickMyCircle(qint64 typeId, Action success, OnError failure);

// One circle

void getCircleDetail(qint64 typeId, int pageNo, int pageSize, OnRecord<CircleDetail> success,
                     OnError failure);
/// The pinned posts come only when the parameters hold no `id`.
void getParentInfo(const Parameters& parameters, OnRecord<CircleParentInfo> success, OnError failure);

// Topics

/// The hot topics of the feed.
void getTalkingListForHome(OnRecords<UQTalkingModel> success, OnError failure);
void getTalkingList(int pageNo, int pageSize, OnRecords<UQTalkingModel> success, OnError failure);
void getTalkingDetail(qint64 topicId, int pageNo, int pageSize, OnRecord<TalkingDetail> success,
                      OnError failure);

} // namespace UQHealthVCRequest

namespace UQHealthRequest {
/// The joined circles, by `id` and `circle`. A reply without `code` counts as granted.
void getMeCircleList(OnRecords<UQCircleTypeModel> success, OnError failure);
} // namespace UQHealthRequest

namespace UQQARequest {
/// The circles that the feed offers.
void gethotCircleList(OnRecords<MomentsHotCirModel> success, OnError failure);
} // namespace UQQARequest
