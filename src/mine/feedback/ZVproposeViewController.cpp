#include "mine/feedback/ZVproposeViewController.h"

#include "Common/http/Address.h"
#include "Common/text/Validation.h"
#include "api/NetworkStateCheck.h"
#include "mine/feedback/NetworkNames.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextField.h"
#include "platform/controls/TextView.h"
#include "platform/device/Outside.h"
#include "routes/MineRoutes.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

#include <QRegularExpression>

namespace {

constexpr qreal FirstBoxTop = 10;
constexpr qreal Gap = 10;
constexpr qreal TextBoxHeight = 150;
constexpr qreal FieldBoxHeight = 40;
constexpr qreal SubmitHeight = 40;
constexpr qreal ServiceGap = 20;
constexpr qreal ServiceRowHeight = 50;
constexpr qreal IconSize = 32;
constexpr qreal IconLeftOfCentre = 56;
constexpr qreal IconTop = 9;
constexpr qreal ServiceTitleWidth = 80;
constexpr int ShortestSuggestion = 5;

/// The dashed form that the user reads; the digits are what is dialled.
QString hotline()
{
    return Address::partner("service_hotline");
}

} // namespace

void ZVproposeViewController::viewDidLoad()
{
    FeedbackForm::viewDidLoad();
    setCurrentTitle("建议反馈");
    analyticsName = "建议反馈";
    layoutView();
}

void ZVproposeViewController::layoutView()
{
    layoutForm();
    qreal top = FirstBoxTop;
    addTextBox(top, "欢迎您来广提意见，我们会细细聆听。", false);
    top += TextBoxHeight + Gap;
    my_TelTextfiled = addFieldBox(top, "手机/Email");
    my_TelTextfiled->onReturn = {this, &ZVproposeViewController::closeKeyboard};
    top += FieldBoxHeight + Gap;
    addSubmitButton(top)->setOnTap({this, &ZVproposeViewController::submit});
    top += SubmitHeight + ServiceGap;
    addServiceRow(top, "jyfk_zxkf_icon", "在线客服", {this, [] { routes::push(routes::HelpQuestions{}); }});
    top += ServiceRowHeight + Gap;
    addServiceRow(top, "jyfk_kfdh_icon", "客服电话", {this, &ZVproposeViewController::callHotline});
    endForm(top + ServiceRowHeight);
}

View* ZVproposeViewController::addServiceRow(qreal top, const QString& icon, const QString& title,
                                             Action action)
{
    View* box = addBox({Screen::SideMargin, top, Screen::Width - 2 * Screen::SideMargin, ServiceRowHeight});
    const qreal centre = box->width() / 2;
    box->add<ImageView>({centre - IconLeftOfCentre, IconTop, IconSize, IconSize}, Picture(icon))
        ->setInteractive(false);
    box->add<Label>({centre - IconLeftOfCentre + IconSize + 10, 0, ServiceTitleWidth, ServiceRowHeight},
                    title, TextStyle{.size = Theme::BodySize})
        ->setInteractive(false);
    box->setAccessibleName(title);
    box->setOnTap({this, [this, action] {
                       closeKeyboard();
                       action();
                   }});
    return box;
}

void ZVproposeViewController::submit()
{
    closeKeyboard();
    const QString content = my_proposeTextView->text();
    const QString contact = my_TelTextfiled->text();
    if (content.size() < ShortestSuggestion)
        return toast("建议内容不能少于5个字");
    if (contact.isEmpty())
        return toast("请赐个联系方式吧");
    const QString network = networkName(Reachability::currentNetWorkState());
    if (!PublicConfig::isValidateEmail(contact) && !PublicConfig::isMobileNumber(contact))
        return toast("请给个靠谱的联系方式吧");
    send(content, contact, {}, {}, network, "建议提交成功", {this, [this] { goBack(); }});
}

void ZVproposeViewController::callHotline()
{
    const QString shown = hotline();
    QString digits = shown;
    digits.remove(QRegularExpression("[^0-9]"));
    showAlert({}, shown,
              {AlertAction::cancel(),
               {"拨打", {this, [digits] { Device::openOutside(QUrl("tel://" + digits)); }}}});
}
