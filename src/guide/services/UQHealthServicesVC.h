#pragma once

#include "api/HealthServiceCalls.h"
#include "guide/GuidePage.h"
#include "ui/lists/PagedList.h"

#include <QSet>

class cycleScrollView;
class UQSegmentNewScrollView;

/// The health-services directory: banners, a bar of types, and the services of the selected type.
class UQHealthServicesVC : public GuidePage {
protected:
    void viewDidLoad() override;

private:
    void layoutTableView();
    void layoutBanner();
    void layoutTypeBar();
    View* rowFor(RowIndex index);

    void requestBanner();
    void showBanners(const QList<HomePageBannerItemExtAdversiong>& banners);
    void openBanner(int index);

    void requestTags();
    void showTags(const QList<UQCategoryTagsModel>& tags);
    /// Row 0 is all types.
    void didClick(int row);

    void like(const QString& serviceId);

    QList<HomePageBannerItemExtAdversiong> bannerArray;
    QList<UQCategoryTagsModel> tagsArray;
    /// Empty for all types.
    QString typeId;
    PagedList<UQHealthServicesModel> services;
    /// The selected type's first page has come, or has failed to.
    bool answered = false;
    QSet<QString> likesUnderWay;

    ListView* m_tableView = nullptr;
    cycleScrollView* banner_scroll_view = nullptr;
    UQSegmentNewScrollView* segment = nullptr;
};
