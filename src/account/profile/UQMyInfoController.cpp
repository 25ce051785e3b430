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
constexpr qreal AvatarSize = 32;
constexpr qreal ValueLeft = 100;
constexpr qreal ArrowRight = 15;
constexpr QSizeF ArrowSize{8, 13};
} // namespace

void UQMyInfoController::viewDidLoad()
{
    ProfilePage::viewDidLoad();
    setCurrentTitle("个人信息");
    setBackgroundColor(Theme::GroupedBackground);

    View* avatarRow = addRow(Gap, "头像", {this, &UQMyInfoController::selectImage});
    addAvatar(*avatarRow, {W - 66, (RowHeight - AvatarSize) / 2, AvatarSize, AvatarSize});
    avatarRow->add<Hairline>(
        {Screen::SideMargin, RowHeight - Hairline::Thickness, W - Screen::SideMargin, Hairline::Thickness});

    View* nicknameRow = addRow(avatarRow->bottom(), "昵称",
                               {this, [this] { routes::push(routes::EditNickname{nickLabel->text()}); }});
    nickLabel = nicknameRow->add<Label>(
        {ValueLeft, 0, W - ValueLeft - 34, RowHeight}, "",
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
    row->filled(Qt::white)->setInsets({Screen::SideMargin, 0, 0, 0});
    row->add<ImageView>(
        {{W - ArrowRight - ArrowSize.width(), (RowHeight - ArrowSize.height()) / 2}, ArrowSize}, "arrowIcon");
    row->setOnTap(action);
    return row;
}
