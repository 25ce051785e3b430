#pragma once

#include <QString>

#include <optional>

/// The `type` of an event: the area that it belongs to.
namespace StatisticsArea {
inline constexpr auto Booking = "1";
inline constexpr auto Home = "2";
inline constexpr auto News = "3";
/// Also taps on the home page's banners and advertisements.
inline constexpr auto Questions = "4";
/// Also my center.
inline constexpr auto Shop = "5";
inline constexpr auto HealthBattleList = "6";
inline constexpr auto HealthBattle = "7";
inline constexpr auto Circles = "9";
inline constexpr auto Messages = "10";
inline constexpr auto AdPartners = "500";
} // namespace StatisticsArea

/// A page visit that has begun.
struct StatisticsModel {
    QString type;
    QString model_1; ///< the page or action within the area
    QString model_2;
    QString model_3;
    double beginMillisecond = 0;
};

/// The operator's own usage statistics. Each event is sent once, and nobody waits for it.
namespace PublicStatistics {

/// Visits nest: each end closes the oldest one that matches, and sends its length.
void beginLogPageView(const QString& type, const QString& model_1, const QString& model_2 = {},
                      const QString& model_3 = {});
void endLogPageView(const QString& type, const QString& model_1, const QString& model_2 = {},
                    const QString& model_3 = {});
void clickEvent(const QString& type, const QString& model_1, const QString& model_2 = {},
                const QString& model_3 = {});

/// The open visit that an end with these texts would close.
std::optional<StatisticsModel> getStatisticsModel(const QString& type, const QString& model_1,
                                                  const QString& model_2 = {}, const QString& model_3 = {});
double currentMillisecond();

} // namespace PublicStatistics

namespace PublicConfig {

/// Counts a visit to the health circles.
void statisticsJumpHealthCicle();

} // namespace PublicConfig
