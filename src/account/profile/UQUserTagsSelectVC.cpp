#include "account/profile/UQUserTagsSelectVC.h"

#include "Common/session/ZVUser_Info.h"
#include "Common/text/Encodings.h"
#include "account/profile/ChoiceButton.h"
#include "account/profile/ProfileChanges.h"
#include "api/ProfileCalls.h"
#include "api/UserCentreCalls.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/TextField.h"
#include "platform/pages/NavigationStack.h"
#include "platform/scroll/ScrollView.h"
#include "services/LoginGate.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal Middle = Screen::Width / 2;
constexpr qreal LineTop = 124;
constexpr int MostTags = 10;
constexpr int LongestNicknameBytes = 16;

constexpr qreal TagsTop = 268;
constexpr int TagColumns = 3;
constexpr qreal TagWidth = 100;
constexpr qreal TagGap = 10;
constexpr qreal TagRowHeight = 38;

Frame tagFrame(int index)
{
    constexpr qreal margin = (Screen::Width - TagColumns * (TagWidth + TagGap) + TagGap) / 2;
    const int row = index / TagColumns;
    return {margin + index % TagColumns * (TagWidth + TagGap), TagsTop + row * TagRowHeight, TagWidth, 27};
}

} // namespace

void UQUserTagsSelectVC::viewDidLoad()
{
    ProfilePage::viewDidLoad();
    navgationView->hide();
    ordNickName = ZVUser_Info::getUserInfo().my_nickName;
    requestTag();
}

void UQUserTagsSelectVC::goBack()
{
    if (!PublicConfig::jumpToLoginSuperVC(navigationController()))
        close();
}

void UQUserTagsSelectVC::requestTag()
{
    clearFilaseView();
    UQCenterRequest::getNew_user_guideSuccess(
        {this, &UQUserTagsSelectVC::layoutView},
        {this, [this](const RequestError& error) { loadFilaseView(error); }});
}

void UQUserTagsSelectVC::layoutView(const QList<UQCategoryTagsModel>& tags)
{
    tagsArray = tags;
    auto& content = *add<ScrollView>(bounds().adjusted(0, Screen::StatusBarHeight, 0, 0));
    ImageView* avatar = addAvatar(content, {Middle - 30, 18, 60, 60});
    avatar->setAccessibleName("头像");
    avatar->setOnTap({this, &UQUserTagsSelectVC::selectImage});
    layoutNickname(content);
    layoutSex(content);
    const qreal tagsBottom = layoutTags(content);

    auto* button =
        content.add<Button>({Middle - 100, tagsBottom + 108, 200, 45}, "进入Quorin健康", Theme::ActionTitle);
    button->filled(Theme::Blue, 4)->setOnTap({this, [this] {
                                                  saveAllInfo();
                                                  goBack();
                                              }});
    content.setContentHeight(button->bottom() + 60);
}

void UQUserTagsSelectVC::layoutNickname(View& content)
{
    nickTextField = content.add<TextField>({Middle - 68, 90, 136, 30}, "",
                                           TextStyle{.size = Theme::HeadingSize, .align = Qt::AlignHCenter});
    nickTextField->setAccessibleName("昵称");
    nickTextField->setText(ordNickName);
    content
        .add<Button>({nickTextField->right(), 89, 32, 32}, Picture::glyph(0xE631, 18, Theme::HintText),
                     "随机昵称")
        ->setOnTap({this, &UQUserTagsSelectVC::requestRandNickName});
    content.add<Hairline>({Middle - 100, LineTop, 200, 0.5});
}

void UQUserTagsSelectVC::layoutSex(View& content)
{
    const auto addChoice = [&](Sex sex, qreal left, const QString& title, const Picture& picture) {
        auto* button = sexButtons[sex] = content.add<ChoiceButton>({left, LineTop + 29, 75, 27}, title);
        button->setPicture(picture);
        button->setInsets({0, 0, 6, 0});
        // What the account has already is only hinted at: nothing is sent until the user chooses.
        button->setSelected(ZVUser_Info::getUserInfo().sex == QString::number(int(sex)));
        button->setOnTap({this, [this, sex] { chooseSex(sex); }});
    };
    addChoice(Sex::Man, Middle - 17.5 - 75, "男", "tagselectboy");
    addChoice(Sex::Woman, Middle + 17.5, "女", "tagselectgirl");
}

qreal UQUserTagsSelectVC::layoutTags(View& content)
{
    content.add<Label>(
        {0, LineTop + 118, Screen::Width, 16}, "你可能感兴趣的话题",
        TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText, .align = Qt::AlignHCenter});
    for (const UQCategoryTagsModel& tag : tagsArray) {
        auto* button = content.add<ChoiceButton>(tagFrame(int(btnArray.size())), tag.name);
        button->setOnTap({this, [this, button] { toggleTag(*button); }});
        btnArray << button;
    }
    return btnArray.isEmpty() ? TagsTop : btnArray.last()->top() + TagRowHeight;
}

void UQUserTagsSelectVC::chooseSex(Sex sex)
{
    selectSexRow = sex;
    for (const auto& [each, button] : sexButtons)
        button->setChosen(each == sex);
}

void UQUserTagsSelectVC::toggleTag(ChoiceButton& button)
{
    if (!button.isChosen() && chosenTagIds().size() >= MostTags)
        return toastInCenter("最多可选择10个标签");
    button.setChosen(!button.isChosen());
}

QStringList UQUserTagsSelectVC::chosenTagIds() const
{
    QStringList ids;
    for (qsizetype index = 0; index < btnArray.size(); ++index)
        if (btnArray[index]->isChosen())
            ids << tagsArray[index].Id;
    return ids;
}

void UQUserTagsSelectVC::requestRandNickName()
{
    const auto suggested = [this](const QString& name) {
        if (!name.isEmpty())
            nickTextField->setText(name);
    };
    UQCenterRequest::getRandomNameSuccess({this, suggested}, {});
}

void UQUserTagsSelectVC::saveAllInfo()
{
    Window::current().endEditing();
    UQCenterRequest::save_user_keyword(chosenTagIds(), {}, {});
    if (!ordNickName.isEmpty() && nickTextField->text() != ordNickName)
        saveNickName(nickTextField->text());
    if (selectSexRow != Sex::NotChosen)
        UQHomeRequest::updateUserSex(int(selectSexRow), {}, {});
}

void UQUserTagsSelectVC::saveNickName(const QString& nickname)
{
    if (nickname.isEmpty() || PublicConfig::getStrlengthToIntStrtemp(nickname) > LongestNicknameBytes)
        return toast("昵称需为1至16个字符，本次未保存");
    ProfileChanges::saveNickname(nickname);
}
