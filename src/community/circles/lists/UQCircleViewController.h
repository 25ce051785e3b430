#pragma once

#include "community/circles/lists/CirclePicking.h"
#include "ui/lists/PagedList.h"
#include "ui/lists/UQTableListSuperVC.h"

/// The circles of one type, or, without a type, the circles of a place; to browse, to join, or to pick.
class UQCircleViewController : public UQTableListSuperVC {
public:
    UQCircleViewController(const std::optional<UQCircleTypeModel>& type, const CirclePicking& picking)
        : type(type), picking(picking)
    {
    }

    /// Only a list without a type asks by place.
    void setPlace(const QString& provinceCode, const QString& cityCode);
    void firstRequest();

protected:
    void viewDidLoad() override;

private:
    void request(const PageLoad<UQMoreCircleModel>& page);
    void didSelect(const UQMoreCircleModel& circle);
    void didTapButton(const UQMoreCircleModel& circle);
    void joinOrQuitCircle(const UQMoreCircleModel& circle);
    void markJoined(qint64 circleId, bool isJoin);

    const std::optional<UQCircleTypeModel> type;
    const CirclePicking picking;
    QString selectProvCode;
    QString selectCityCode;
    PagedList<UQMoreCircleModel> list;
    ListView* tableView = nullptr;
};
