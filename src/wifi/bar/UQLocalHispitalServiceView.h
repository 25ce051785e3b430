#pragma once

#include "platform/view/View.h"

class UQHomeHealthView;

/// The hospital's services under a grey strip; hidden when there are none.
class UQLocalHispitalServiceView : public View {
public:
    explicit UQLocalHispitalServiceView(const Frame& frame);

    void requestService();

    Callback<const QString&> onHospitalName;
    /// The services have come, or have failed to, and this view has taken their height.
    Action onResize;

private:
    void setLayoutHeight(qreal height);

    UQHomeHealthView* const uqHomeHealthView;
};
