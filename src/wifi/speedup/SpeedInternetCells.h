#pragma once

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

struct UQServiceModel;

/// A service with its description.
class SpeedInternetCell : public View {
public:
    static constexpr qreal Height = 86;

    explicit SpeedInternetCell(const Frame& frame);

    void show(const UQServiceModel& service, bool isNew);

private:
    ImageView* const icon;
    Label* const name;
    Label* const des;
    ImageView* const tipImageView;
};

/// A sponsor's banner.
class SpeedInternetAdsCell : public View {
public:
    static constexpr qreal Height = (Screen::Width - 24) * 105 / 351;

    explicit SpeedInternetAdsCell(const Frame& frame);

    void show(const QString& pictureUrl, const QString& title);

private:
    ImageView* const icon;
};

/// The heading of the sponsors' banners.
class SpeedInternetAdsHeaderView : public View {
public:
    static constexpr qreal Height = 45;

    explicit SpeedInternetAdsHeaderView(const Frame& frame);
};
