#include "account/profile/UQEditNickNameController.h"

#include "Common/text/Encodings.h"
#include "account/form/AccountField.h"
#include "account/profile/ProfileChanges.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {
constexpr qreal W = Screen::Width;
constexpr int LongestNicknameBytes = 20;
} // namespace

void UQEditNickNameController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("修改昵称");
    setBackgroundColor(Theme::GroupedBackground);

    View& form = *uqBgView();
    form.setOnTap({this, [] { Window::current().endEditing(); }});
    form.add<View>({0, 12, W, 48})->setBackgroundColor(Qt::white);
    nickTextField = form.add<AccountField>({15, 12, W - 25, 48}, "请输入昵称");
    nickTextField->setText(nickName);
    form.add<Label>({15, 66, W - 30, 20}, "最多20个字符，一个汉字算两个",
                    TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText});
    form.add<Button>({15, 110, W - 30, 44}, "保存", Theme::ActionTitle)
        ->filled(Theme::Blue, 4)
        ->setOnTap({this, &UQEditNickNameController::saveNickName});
}

void UQEditNickNameController::viewDidAppear()
{
    nickTextField->beginEditing();
}

void UQEditNickNameController::saveNickName()
{
    const QString name = nickTextField->text();
    if (name.isEmpty())
        return;
    if (PublicConfig::getStrlengthToIntStrtemp(name) > LongestNicknameBytes)
        return toastInTop("昵称不可超过20个字符，请重试");

    const auto saved = [this] {
        toast("修改成功");
        close();
    };
    ProfileChanges::saveNickname(name, {this, saved}, {this, [](const QString& reason) { toast(reason); }});
}
