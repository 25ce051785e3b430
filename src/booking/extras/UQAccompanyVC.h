#pragma once

#include "booking/extras/UQAccompanyModel.h"
#include "ui/lists/UQTableListSuperVC.h"

/// The accompany bookings that it is given; the server has no call that lists them.
class UQAccompanyVC : public UQTableListSuperVC {
public:
    explicit UQAccompanyVC(const QList<UQAccompanyModel>& bookings = {}) : uqDataSource(bookings) {}

protected:
    void viewDidLoad() override;

private:
    const QList<UQAccompanyModel> uqDataSource;
};
