#include "home/page/VisitedHospitalStrip.h"

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "services/PageJumps.h"
#include "ui/Theme.h"

namespace {

constexpr qreal LeadLeft = 10;
constexpr qreal LeadWidth = 74;
constexpr qreal HospitalLeft = 94;
constexpr qreal HospitalRight = 40;

} // namespace

VisitedHospitalStrip::VisitedHospitalStrip(const Frame& frame)
    : View(frame),
      hospitalPrompt(add<Label>({HospitalLeft, 0, Screen::Width - HospitalLeft - HospitalRight, Height},
                                QString(), TextStyle{.size = Theme::BodySize, .color = Theme::Blue}))
{
    setBackgroundColor(Qt::white);
    add<Label>({LeadLeft, 0, LeadWidth, Height}, "您最近到过", TextStyle{.size = Theme::BodySize});
    const auto fadeOut = [this] { animateAlpha(0, 500ms, {this, [this] { setDue(false); }}); };
    add<Button>({Screen::Width - Height, 0, Height, Height}, Picture("icon_x"), "关闭")
        ->setOnTap({this, fadeOut});
}

void VisitedHospitalStrip::showHospital(const QString& hospitalName, const QString& jumpUrl)
{
    hospitalPrompt->setText(hospitalName);
    hospitalPrompt->setOnTap({this, [hospitalName, jumpUrl] {
                                  if (!jumpUrl.isEmpty())
                                      PublicConfig::jumpWebView(jumpUrl, hospitalName);
                              }});
    setAlpha(1);
    setDue(true);
}

void VisitedHospitalStrip::setDue(bool due)
{
    isDue = due;
    onChange();
}
