#pragma once

#include "models/ReportRecords.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// A report in a list, with whether its result is out.
class ZVHealthMyReportTableViewCell : public View {
public:
    explicit ZVHealthMyReportTableViewCell(const Frame& frame);

    void updateByData(const ZVHealthMyreportModel& report);
    void updateStatus(bool resultIsOut);
    /// Grows with the report's name.
    qreal contentHeight() const { return lineLabel1->bottom(); }

private:
    Label* time;
    Label* result;
    Label* object;
    Label* cidPrompt;
    Label* cid;
    Hairline* lineLabel1;
    ImageView* arrow;
};
