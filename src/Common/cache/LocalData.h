#pragma once

#include <QJsonValue>
#include <QString>

/// Entries of the local data cache that more than one module knows. Features name their own.
namespace CacheKey {

inline constexpr auto HealthTaskList = "healthTaskList";
/// The advertisement records of the splash screen.
inline constexpr auto OpenScreenAds = "quorin_opennew";
inline constexpr auto Lottery = "banner/ios/Lottery_activity.html";
inline constexpr auto HomeCategory = "getHomeCategory.json";
inline constexpr auto HealthEat = "healthEat.json";
inline constexpr auto HealthFight = "healthFight.json";
inline constexpr auto HealthPlans = "healthPlansDatasource.json";
inline constexpr auto EncyclopediaWords = "zzbk_words.json";
/// The questions on the home page.
inline constexpr auto HomeQuestions = "qatalk_list";
/// The home page's health news.
inline constexpr auto MyHealthNews = "homeMyhealthTips";
/// The question tags: the last granted reply, whole.
inline constexpr auto QuestionTags = "helpTalk/talk_tags.json";

} // namespace CacheKey

namespace PublicConfig {

/// The local data cache: named values that screens show before or without the server. They never expire.
void updateDataServicesToLocalData(const QJsonValue& value, const QString& key);
/// Undefined when there is no such entry.
QJsonValue getDataServicesByLocalData(const QString& key);
QJsonValue getDicByLottery();

/// The serial of the last partner hospital's access point, or twelve zeros.
QString getLastApsn();
/// Keeps only a partner hospital's serial, so that it survives a visit to another network.
void setLastApsn(const QString& serial);
bool lastsApsnIsAp();

/// The unsent text of a reply in the questions and answers.
QString getQaStringByReplyId(const QString& replyId);
void setQaContentByREplyId(const QString& replyId, const QString& replyContent);

} // namespace PublicConfig
