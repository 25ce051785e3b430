#include "wifi/bar/UQLocalHispitalServiceView.h"

#include "guide/services/UQHomeHealthView.h"
#include "ui/Theme.h"

namespace {
constexpr qreal StripHeight = 6;
}

UQLocalHispitalServiceView::UQLocalHispitalServiceView(const Frame& frame)
    : View(frame), uqHomeHealthView(add<UQHomeHealthView>({0, StripHeight, frame.width(), 0}))
{
    setBackgroundColor(Theme::GroupedBackground);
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
