/// The list of a city's booking hospitals, under its filters.
#pragma once

#include "booking/hospitals/HospitalPagesView.h"
#include "models/HomePageBannerItem.h"
#include "platform/core/LatestRequest.h"

class CityChoice;
class UQCommonSegmentView;

/// One city's booking hospitals, under the filter bar, the activity banner and the hospital the user is in.
class UQGHHospitalListView : public HospitalPagesView {
public:
    explicit UQGHHospitalListView(const Frame& frame);

    /// Finds the city; the hospitals are asked for as soon as there is one.
    void requestFirst();
    /// Presents the city picker.
    void selectCicy();

    /// A city has been chosen, by the user or for them.
    Callback<const QString&> setLeftTitleCity;

protected:
    void requestHospital(const PageRequest& page, OnRecords<UQGHHospitalListModel> success,
                         OnError failure) override;
    void requestFailed() override;
    void reLoadView() override;
    void layoutSubviews() override;

private:
    enum Section { Banner, CurrentHospital, Hospitals, SectionCount };
    enum Segment { CitySegment, OrderSegment, FilterSegment };

    void layoutTabView();
    int rowCount(int section) const;
    View* rowFor(RowIndex index);
    const UQGHHospitalListModel& hospitalAt(RowIndex index) const;
    void didSelectRow(RowIndex index);

    void showSegments(const QString& city);
    void segmentDidClick(int segment);
    void cityChosen(const QString& provinceCode, const QString& cityCode, const QString& cityName);
    void filterDidSelected(int option);

    void refreshView();
    void requestBanner();
    void requestMyHospital();
    void showMyHospital(const std::optional<UQGHHospitalListModel>& hospital);

    UQCommonSegmentView* const uqCommonSegmentView;
    const std::shared_ptr<CityChoice> cities;
    QString selectProvCode;
    QString selectCityCode;
    int levelOption = 0;
    QList<HomePageBannerItem> bigActArray;
    std::optional<UQGHHospitalListModel> currentHispital;
    LatestRequest myHospitalRequest;
    /// The last page asked for did not come.
    bool listFailed = false;
    bool bannerFailed = false;
    bool myHospitalFailed = false;
};
