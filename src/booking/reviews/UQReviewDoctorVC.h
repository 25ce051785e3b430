#pragma once

#include "routes/GuideRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class StarRating;
class TextView;

/// The form in which a patient reviews the doctor of a booking.
class UQReviewDoctorVC : public ZVSuperViewController {
public:
    explicit UQReviewDoctorVC(const routes::ReviewDoctor& route) : booking(route) {}

protected:
    void viewDidLoad() override;

private:
    void layoutLevels(View* panel);
    void layoutText(View* panel);
    void layoutAnonymity(View* panel);
    void actionReview();
    void submit();
    void openDoctor() const;

    const routes::ReviewDoctor booking;
    StarRating* starEvaluation = nullptr;
    TextView* my_proposeTextView = nullptr;
    Button* anonymousButton = nullptr;
};
