/// The page that confirms a booking: the slot, the patient and the kind of visit.
#pragma once

#include "Common/session/ZVMyFilingModel.h"
#include "platform/core/LatestRequest.h"
#include "routes/BookingRoutes.h"
#include "ui/page/ZVSuperViewController.h"

/// Shows the slot, asks for whom it is and whether it is a first visit, and books it.
class UQGHConfirmBookingVC : public ZVSuperViewController {
public:
    explicit UQGHConfirmBookingVC(const routes::ConfirmBooking& route) : order(route) {}

protected:
    void viewDidLoad() override;

private:
    /// By the numbers that the server knows.
    enum class VisitType { First = 1, Return = 2 };

    void layOutSummary();
    void layOutChoices();

    void requestInfo();
    void patientsArrived(const QList<ZVMyFilingModel>& patients);
    std::optional<ZVMyFilingModel> getBy(const QString& id) const;
    void choosePatient(const std::optional<ZVMyFilingModel>& chosen);
    void peopleSelectClick();
    void addInfo();

    void chooseVisitType(VisitType type);
    void diagnosesSelectClick();

    void btnClick();

    const routes::ConfirmBooking order;
    QList<ZVMyFilingModel> arrayPeople;
    /// The one record from which both the name shown and the id sent are taken.
    std::optional<ZVMyFilingModel> patient;
    /// A patient who has just been created and is to be chosen when the list has them.
    QString createRecordId;
    VisitType visitType = VisitType::First;
    LatestRequest patientsRequest;

    Label* selectNameLabel = nullptr;
    Label* selectDiagnosisNameLabel = nullptr;
    Button* bookBtn = nullptr;
};
