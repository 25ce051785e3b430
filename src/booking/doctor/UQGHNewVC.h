/// The doctor's page: introduction, booking slots and reviews.
#pragma once

#include "routes/BookingRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class UQGHNewView;

/// A doctor's page. Its body covers the top bar, of which only the back button stays.
class UQGHNewVC : public ZVSuperViewController {
public:
    explicit UQGHNewVC(const routes::Doctor& route) : doctor(route) {}

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void placeBackButton();
    void statisticsStart();
    void statisticsEnd();

    const routes::Doctor doctor;
    UQGHNewView* ghNewView = nullptr;
    Frame backButtonFrame;
};
