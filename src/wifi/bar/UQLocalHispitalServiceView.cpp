#include "wifi/bar/UQLocalHispitalServiceView.h"

#include "guide/services/UQHomeHealthView.h"

namespace {
constexpr qreal StripHeight = 6;
}

UQLocalHispitalServiceView::UQLocalHispitalServiceView(const Frame& frame)
    : View(frame), uqHomeHealthView(add<UQHomeHealthView>({0, StripHeight, frame.width(), 0}))
{
    setBackgroundColor(0xeeeeee);
    uqHomeHealthView->onHospitalName = {this, [this](const QString& name) { onHospitalName(name); }};
    uqHomeHealthView->onLayoutHeight = {this, &UQLocalHispitalServiceView::setLayoutHeight};
}

void UQLocalHispitalServiceView::requestService()
{
    uqHomeHealthView->request();
}

void UQLocalHispitalServiceView::setLayoutHeight(qreal height)
{
    setHeight(height + StripHeight);
    setHidden(height == 0);
    onResize();
}
