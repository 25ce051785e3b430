#include "home/tools/UQHomeToolViewCell.h"

#include "Common/Notifications.h"
#include "Common/shell/Network.h"
#include "api/HospitalCalls.h"
#include "services/PageJumps.h"
#include "ui/Theme.h"
#include "ui/cards/CardLook.h"
#include "ui/helpers/ViewTools.h"

namespace {

constexpr qreal PromptWidth = 160;
constexpr qreal PromptLeft = 36;
/// Where the invitation stands while no hospital is named before it.
constexpr qreal InvitationLeft = 190;
constexpr qreal InvitationWidth = 110;
constexpr qreal IconLeft = 10;
constexpr qreal IconSize = 20;

bool onHospitalWifi()
{
    return shell::network().status() == NetworkState::HospitalWifi;
}

} // namespace

UQHomeToolViewCell::UQHomeToolViewCell(const Frame& frame)
    : View(frame),
      hospitalPrompt(
          add<Label>({PromptLeft, 0, PromptWidth, Height}, "", TextStyle{.size = Theme::CaptionSize})),
      hospitalPromptEnd(add<Label>({InvitationLeft, 0, InvitationWidth, Height}, "邀您畅享极速娱乐!",
                                   TextStyle{.size = Theme::CaptionSize}))
{
    setBackgroundColor(Qt::white);
    addDeflineEnd(this);
    add<ImageView>({IconLeft, (Height - IconSize) / 2, IconSize, IconSize}, Picture("icon_the_message.png"));
    showAway();
    Notifications::SetHospitalName.observe({this, &UQHomeToolViewCell::requesthospital_name});
}

void UQHomeToolViewCell::requesthospital_name()
{
    if (onHospitalWifi())
        HTTPRequest::getHospitalInfo({this, &UQHomeToolViewCell::showHospital}, {});
    else
        showAway();
}

void UQHomeToolViewCell::showAway()
{
    hospitalPrompt->setText("在家也能享受极速娱乐啦");
    hospitalPrompt->setTextColor(Theme::Text);
    hospitalPrompt->setWidth(PromptWidth);
    hospitalPrompt->setInteractive(false);
    hospitalPromptEnd->hide();
}

void UQHomeToolViewCell::showHospital(const UQHospitalInfoModel& hospital)
{
    if (!onHospitalWifi())
        return;
    const QString name = hospital.hospital_name;
    const QString page = hospital.h5_url;

    hospitalPrompt->setText(name);
    hospitalPrompt->setTextColor(Theme::Blue);
    hospitalPrompt->fitWidth(PromptWidth);
    hospitalPrompt->setOnTap({this, [page, name] {
                                  if (!page.isEmpty())
                                      PublicConfig::jumpWebView(page, name);
                              }});
    hospitalPromptEnd->setLeft(hospitalPrompt->right());
    hospitalPromptEnd->show();
}
