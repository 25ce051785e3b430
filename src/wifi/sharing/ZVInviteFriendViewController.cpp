#include "wifi/sharing/ZVInviteFriendViewController.h"

#include "api/SpeedBillCalls.h"
#include "platform/scroll/ListView.h"
#include "ui/Theme.h"
#include "ui/form/UQLoginBascView.h"
#include "ui/overlays/Messages.h"

#include <QRegularExpression>

namespace {

constexpr qreal W = Screen::Width;
constexpr qsizetype MostUsers = 2;
constexpr qsizetype PhoneLength = 11;
constexpr auto WrongNumber = "手机号码有误";

struct SharedNumberRow : View {
    explicit SharedNumberRow(const Frame& frame) : View(frame) {}

    Label* const number = add<Label>({0, 0, 85, 30}, QString(), TextStyle{.size = Theme::CaptionSize});
    Button* const remove = add<Button>({85, 0, 30, 30}, Picture("icon_j"), "删除");
};

} // namespace

bool ZVInviteFriendViewController::isMobileNumber(const QString& text)
{
    const QStringList ranges{R"(1(3[0-9]|5[0-35-9]|8[02-9])\d{8})",
                             R"(1(34[0-8]|(3[5-9]|47|78|5[017-9]|8[278])\d)\d{7})",
                             R"(1(3[0-2]|45|76|5[256]|8[56])\d{8})", R"(1(33|53|7[07]|8[019])\d{8})"};
    return QRegularExpression(QRegularExpression::anchoredPattern(ranges.join('|'))).match(text).hasMatch();
}

void ZVInviteFriendViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "上网共享";
    setCurrentTitle("上网共享");
    setNavgationViewStyle(BarStyle::Back);

    View& content = *uqBgView();
    content.setOnTap({this, [] { Window::current().endEditing(); }});
    layoutTexts(content);
    layoutTableView(content);
    layoutForm(content);
    speedBillUserListRequest();
}

void ZVInviteFriendViewController::layoutTexts(View& content)
{
    const TextStyle body{.size = Theme::BodySize, .color = Qt::black, .lines = 0};
    content.add<Label>(
        {20, 20, W - 40, 20}, "住院会员用户，一人付费两人共享",
        TextStyle{.size = Theme::BodySize, .color = Qt::black, .bold = true, .align = Qt::AlignHCenter});
    content.add<Label>(
        {20, 50, W - 40, 60},
        "开通上网信息服务的住院用户（办理住院手续时登记的号码）可增加1个院内极速上网终端，共同使用本院上网信息服务。",
        body);
    my_contentLabel2 = content.add<Label>({20, 120, W - 40, 20}, QString(), body);
    updateContentLabel2(1);
    for (const auto* digit : {"1", "2"})
        my_contentLabel2->emphasize(digit, {.color = Theme::Blue});
    content.add<Label>({20, 150, 65, 30}, "已加入：", body);
}

void ZVInviteFriendViewController::layoutTableView(View& content)
{
    m_tableView = content.add<ListView>({85, 150, 130, 60});
    m_tableView->rowHeight = 30;
    m_tableView->showsSeparators = false;
    m_tableView->bind<SharedNumberRow>(arrayData, [this](SharedNumberRow& row, const SharePhoneModel& user) {
        row.number->setText(user.phone);
        row.remove->setVisible(user.canBeRemoved());
        row.remove->setOnTap({this, [this, phone = user.phone] { speedBillDelUserRequest(phone); }});
    });
}

void ZVInviteFriendViewController::layoutForm(View& content)
{
    auto* phoneView = content.add<UQLoginBascView>({20, 216, W - 40, 40}, "invitePhone", "请输入手机号");
    phoneView->modifyLayout();
    phoneTextField = phoneView->textField;
    phoneTextField->setDigitsOnly(true);
    phoneTextField->setMaxLength(PhoneLength);
    phoneTextField->onChange = {this, &ZVInviteFriendViewController::updateAddButton};
    phoneTextField->onEndEditing = {this, [this] {
                                        const qsizetype length = phoneTextField->text().size();
                                        if (isShown() && length != 0 && length != PhoneLength)
                                            toast(WrongNumber);
                                    }};

    my_Nextbut = content.add<Button>({20, 280, W - 40, 40}, "立即添加", Theme::ActionTitle);
    my_Nextbut->setBackgroundPicture("userLogin");
    my_Nextbut->setOnTap({this, &ZVInviteFriendViewController::speedBillAddUserRequest});
    updateAddButton();
}

void ZVInviteFriendViewController::updateContentLabel2(qsizetype count)
{
    my_contentLabel2->setText(
        QString("最多2人，已有%1人，还可以加%2人").arg(count).arg(std::max<qsizetype>(0, MostUsers - count)));
}

void ZVInviteFriendViewController::updateAddButton()
{
    const bool hasText = !phoneTextField->text().isEmpty();
    my_Nextbut->setEnabled(hasText);
    my_Nextbut->setAlpha(hasText ? 1 : 0.3);
}

void ZVInviteFriendViewController::speedBillUserListRequest()
{
    const auto answered = [this](const QJsonValue& numbers) {
        arrayData = recordsFrom<SharePhoneModel>(numbers);
        m_tableView->reloadData();
        updateContentLabel2(arrayData.size());
    };
    const auto failed = [this](const RequestError& error) {
        toastInCenter(error.isRefusal() ? error.errorMsg : error.message().remove("！"), this);
        updateContentLabel2(arrayData.size());
    };
    HTTPRequest::speedBillUserList({this, answered}, {this, failed});
}

void ZVInviteFriendViewController::speedBillAddUserRequest()
{
    // Ending the editing objects to a wrong length by itself.
    const bool wasEditing = phoneTextField->isEditing();
    Window::current().endEditing();
    if (phoneTextField->text().size() != PhoneLength) {
        if (!wasEditing)
            toast(WrongNumber);
        return;
    }

    const Action emptyField{this, [this] {
                                phoneTextField->setText({});
                                updateAddButton();
                            }};
    showLoading({}, this);
    HTTPRequest::speedBillUserAdd(phoneTextField->text(), changeAnswered("添加共享号码成功", emptyField),
                                  changeFailed("添加共享号码失败"));
}

void ZVInviteFriendViewController::speedBillDelUserRequest(const QString& phone)
{
    Window::current().endEditing();
    showLoading({}, this);
    HTTPRequest::speedBillUserDel(phone, changeAnswered("删除共享号码成功"),
                                  changeFailed("删除共享号码失败"));
}

Action ZVInviteFriendViewController::changeAnswered(const QString& message, Action changed)
{
    return {this, [this, message, changed] {
                hideAllHuds(this);
                toastInCenter(message, this);
                changed();
                speedBillUserListRequest();
            }};
}

OnError ZVInviteFriendViewController::changeFailed(const QString& message)
{
    return {this, [this, message](const RequestError& error) {
                hideAllHuds(this);
                toastInCenter(error.isRefusal() ? error.errorMsg : message, this);
            }};
}
