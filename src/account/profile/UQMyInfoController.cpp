#include "account/profile/UQMyInfoController.h"

#include "Common/session/ZVUser_Info.h"
#include "platform/controls/ImageView.h"
#include "routes/AccountRoutes.h"
#include "routes/MallRoutes.h"
#include "ui/Theme.h"

namespace {
constexpr qreal W = Screen::Width;
constexpr qreal RowHeight = 52;
constexpr qreal Gap = 12;
} // namespace

void UQMyInfoController::viewDidLoad()
{
    ProfilePage::viewDidLoad();
    setCurrentTitle("个人信息");
    setBackgroundColor(Theme::GroupedBackground);

    View* avatarRow = addRow(Gap, "头像", {this, &UQMyInfoController::selectImage});
    addAvatar(*avatarRow, {W - 66, 10, 32, 32});
    avatarRow->add<Hairline>({15, RowHeight - 0.5, W - 15, 0.5});

    View* nicknameRow = addRow(avatarRow->bottom(), "昵称",
                               {this, [this] { routes::push(routes::EditNickname{nickLabel->text()}); }});
    nickLabel = nicknameRow->add<Label>(
        {100, 0, W - 134, RowHeight}, "",
        TextStyle{.size = Theme::BodySize, .color = Theme::HintText, .align = Qt::AlignRight});

    addRow(nicknameRow->bottom() + Gap, "收货地址",
           {this, [] { routes::push(routes::DeliveryAddresses{}); }});
}

void UQMyInfoController::viewWillAppear()
{
    ProfilePage::viewWillAppear();
    nickLabel->setText(ZVUser_Info::getUserInfo().my_nickName);
}

View* UQMyInfoController::addRow(qreal top, const QString& title, const Action& action)
{
    auto* row = uqBgView()->add<Button>({0, top, W, RowHeight}, title,
                                        TextStyle{.size = Theme::LeadSize, .align = Qt::AlignLeft});
    row->filled(Qt::white)->setInsets({15, 0, 0, 0});
    row->add<ImageView>({W - 23, (RowHeight - 13) / 2, 8, 13}, "arrowIcon");
    row->setOnTap(action);
    return row;
}
