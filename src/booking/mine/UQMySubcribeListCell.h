#pragma once

#include "models/UQSubcribeInfoModel.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// One of the user's bookings, with the buttons for reviewing its doctor and its hospital.
class UQMySubcribeListCell : public View {
public:
    static constexpr qreal Height = 154;

    explicit UQMySubcribeListCell(const Frame& frame);

    void updateViewByData(const UQSubcribeInfoModel& booking);

    Action onReviewDoctor;
    Action onReviewHospital;

private:
    Label* addField(qreal top, const QString& caption, qreal width);
    Button* addButton(const Picture& picture, const Action& action);
    void showDepartmentLine(const UQSubcribeInfoModel& booking);
    void showButtons(const UQSubcribeInfoModel& booking);

    Label* hosNameLabel;
    ImageView* subcribeStatusImage;
    ImageView* isReadImage;
    Label* departNameLabel;
    Label* registerTypeLabel;
    Label* visitNoLabel;
    Label* visitTimeLabel;
    Label* visitCostLabel;
    Label* patientNameLabel;
    Button* shareBut;
    Button* reviewHosBut;
};
