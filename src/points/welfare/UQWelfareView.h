/// The welfare tab's steps.
#pragma once

#include "platform/controls/Popup.h"
#include "points/welfare/WelfareRecords.h"

/// Lists the welfare steps under a title; those that the user has reached are lit.
class UQWelfareView : public Popup {
public:
    UQWelfareView(const QString& title, const QList<UQMywelfareModel>& lines);

private:
    void addTitleBar(const QString& title);
    void addLine(qreal top, const UQMywelfareModel& line);
};
