/// The list of booking hospitals found for a keyword.
#pragma once

#include "booking/hospitals/HospitalPagesView.h"

/// The booking hospitals found for a keyword, fifteen at a time.
class UqHealthGHSearchHospitalView : public HospitalPagesView {
public:
    explicit UqHealthGHSearchHospitalView(const Frame& frame);

    /// Starts over with this keyword.
    void refreshView(const QString& keyword);

protected:
    void requestHospital(const PageRequest& page, OnRecords<UQGHHospitalListModel> success,
                         OnError failure) override;

private:
    QString searchKey;
};
