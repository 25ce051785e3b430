#pragma once

#include "models/EarlyBirdRecords.h"
#include "platform/scroll/ScrollView.h"
#include "routes/PointsRoutes.h"
#include "ui/page/ZVSuperViewController.h"

/// The days of the early-bird issue, in a strip: today marked, a missed morning flagged.
class UQDuoBaoTimeVC : public ZVSuperViewController {
public:
    explicit UQDuoBaoTimeVC(const routes::EarlyBirdDays& route) : timeList(route.timeList) {}

protected:
    void viewDidLoad() override;

private:
    QList<UQBirdDay> timeList;
};

/// The past early-bird issues, in a strip of cards.
class UQDuoBaoHistoryVC : public ZVSuperViewController {
protected:
    void viewDidLoad() override;

private:
    void show(const QList<UQBirdActivityModel>& issues);

    ScrollView* strip = nullptr;
};
