#pragma once

#include "models/UQCityNewModel.h"
#include "platform/core/Callback.h"

/// The cities that have booking hospitals, and the one that is chosen. The list is cached, so that the next
/// visit has a city at once.
class CityChoice : public QObject {
public:
    static constexpr auto DefaultCity = "杭州市";

    /// Starts with the cached list.
    CityChoice();

    const QList<UQCityNewModel>& provinces() const { return dataSource; }
    /// Where the chosen city stands in the list as it is now.
    std::optional<CityIndex> chosen() const;

    /// Does nothing while a request is under way.
    void requestCityList();
    /// Makes the one automatic choice, now or as soon as there is a list: this city, or else the default.
    void doSelctCity(const QString& name);
    void choose(const UQCityNewModel& province, const UQCityNewModelItem& city);

    /// The first listed city whose name occurs in the text; empty when there is none.
    QString cityjc(const QString& text) const;
    bool isKindOfHospital(const QString& text) const { return !cityjc(text).isEmpty(); }

    /// Every choice, automatic or not: the province's code, the city's code and the city's name.
    Callback<const QString&, const QString&, const QString&> selectCity;
    Action onListChanged;

private:
    void listArrived(const QList<UQCityNewModel>& list);
    void chooseAutomatically();

    QList<UQCityNewModel> dataSource;
    std::optional<QString> wantedName; ///< until the automatic choice has been made
    std::optional<QString> chosenCode;
    bool isLoading = false;
};
