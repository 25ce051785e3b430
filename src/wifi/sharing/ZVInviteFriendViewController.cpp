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

constexpr qreal Margin = 20;
constexpr qreal ContentWidth = W - 2 * Margin;
constexpr qreal LineHeight = 20;
constexpr qreal HeadingTop = 20;
constexpr qreal ExplanationTop = 50;
constexpr qreal ExplanationHeight = 60;
constexpr qreal CountTop = 120;
/// The joined numbers: a caption, then a short list of a number and its remove button on each row.
constexpr qreal JoinedTop = 150;
constexpr qreal JoinedRowHeight = 30;
constexpr qreal NumberWidth = 85;
constexpr qreal JoinedCaptionWidth = NumberWidth - Margin;
constexpr qreal JoinedListWidth = 130;
constexpr qreal JoinedListHeight = 2 * JoinedRowHeight;
constexpr qreal PhoneTop = 216;
constexpr qreal AddTop = 280;
constexpr qreal FieldHeight = 40;

struct SharedNumberRow : View {
    explicit SharedNumberRow(const Frame& frame) : View(frame) {}

    Label* const number =
        add<Label>({0, 0, NumberWidth, JoinedRowHeight}, QString(), TextStyle{.size = Theme::CaptionSize});
    Button* const remove =
        add<Button>({NumberWidth, 0, JoinedRowHeight, JoinedRowHeight}, Picture("icon_j"), "删除");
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
        {Margin, HeadingTop, ContentWidth, LineHeight}, "住院会员用户，一人付费两人共享",
        TextStyle{.size = Theme::BodySize, .color = Qt::black, .bold = true, .align = Qt::AlignHCenter});
    content.add<Label>(
        {Margin, ExplanationTop, ContentWidth, ExplanationHeight},
        "开通上网信息服务的住院用户（办理住院手续时登记的号码）可增加1个院内极速上网终端，共同使用本院上网信息服务。",
        body);
    my_contentLabel2 = content.add<Label>({Margin, CountTop, ContentWidth, LineHeight}, QString(), body);
    updateContentLabel2(1);
    for (const auto* digit : {"1", "2"})
        my_contentLabel2->emphasize(digit, {.color = Theme::Blue});
    content.add<Label>({Margin, JoinedTop, JoinedCaptionWidth, JoinedRowHeight}, "已加入：", body);
}

void ZVInviteFriendViewController::layoutTableView(View& content)
{
    m_tableView = content.add<ListView>({NumberWidth, JoinedTop, JoinedListWidth, JoinedListHeight});
    m_tableView->rowHeight = JoinedRowHeight;
    m_tableView->showsSeparators = false;
    m_tableView->bind<SharedNumberRow>(arrayData, [this](SharedNumberRow& row, const SharePhoneModel& user) {
        row.number->setText(user.phone);
        row.remove->setVisible(user.canBeRemoved());
        row.remove->setOnTap({this, [this, phone = user.phone] { speedBillDelUserRequest(phone); }});
    });
}

void ZVInviteFriendViewController::layoutForm(View& content)
{
    auto* phoneView = content.add<UQLoginBascView>({Margin, PhoneTop, ContentWidth, FieldHeight},
                                                   "invitePhone", "请输入手机号");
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

    my_Nextbut =
        content.add<Button>({Margin, AddTop, ContentWidth, FieldHeight}, "立即添加", Theme::ActionTitle);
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
    const auto answered = [this](const QList<SharePhoneModel>& numbers) {
        arrayData = numbers;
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
