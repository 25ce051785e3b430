#include "community/people/signature/UQEditNameVC.h"

#include "Common/session/ZVUser_Info.h"
#include "api/CirclePeopleCalls.h"
#include "community/people/signature/SignatureRules.h"
#include "platform/controls/TextView.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal FieldHeight = 120;
constexpr qreal FieldTop = Screen::NavBarHeight + 10;
constexpr QMarginsF FieldInsets{15, 17, 15, 0};
constexpr qreal CounterHeight = 16;
constexpr QSizeF BarButtonSize{60, 26};
constexpr qreal BarButtonTop = 30;

} // namespace

UQEditNameVC::UQEditNameVC(const routes::EditSignature& route)
    : des(route.des), didSaveUserDes(route.didSaveUserDes)
{
}

void UQEditNameVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("编辑签名");
    setBackgroundColor(Theme::GroupedBackground);

    auto* field = add<View>({0, FieldTop, W, FieldHeight});
    field->setBackgroundColor(Qt::white);
    textView = field->add<TextView>({0, 0, W, FieldHeight - CounterHeight - 8}, QString(),
                                    TextStyle{.size = Theme::LeadSize, .color = Theme::Text});
    textView->setInsets(FieldInsets);
    textView->setAccessibleName("签名");
    placerLabel = field->add<Label>({FieldInsets.left(), FieldInsets.top(), W - 30, 20}, "写下你的签名吧",
                                    TextStyle{.size = Theme::LeadSize, .color = Theme::IconGrey});
    placerLabel->setPassesTouchesThrough(true);
    countDownLabel = field->add<Label>(
        {0, FieldHeight - CounterHeight - 8, W - 15, CounterHeight}, SignatureRules::counter(0),
        TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText, .align = Qt::AlignRight});

    textView->setFilter(
        [this](const QString& proposed) { return SignatureRules::accepts(accepted, proposed); });
    textView->onChange = {this, &UQEditNameVC::textViewDidChange};
    // Return inserts nothing.
    textView->onReturn = {this, [] {}};

    leftButton->setPicture(Picture());
    auto* cancel =
        navgationView->add<Button>({0, BarButtonTop, BarButtonSize.width(), BarButtonSize.height()}, "取消",
                                   TextStyle{.size = Theme::BodySize, .color = Theme::Text});
    cancel->setOnTap({this, [this] { goBack(); }});
    saveButton = navgationView->add<Button>(
        {W - BarButtonSize.width(), BarButtonTop, BarButtonSize.width(), BarButtonSize.height()}, "保存",
        TextStyle{.size = Theme::BodySize});
    saveButton->setOnTap({this, &UQEditNameVC::post});

    if (!des.isEmpty()) {
        textView->setText(des);
        accepted = des;
        placerLabel->hide();
        countDownLabel->setText(SignatureRules::counter(des.size()));
    }
    setSaveEnabled(!des.isEmpty());
}

void UQEditNameVC::textViewDidChange(const QString& text)
{
    accepted = text;
    setSaveEnabled(!text.isEmpty());
    placerLabel->setVisible(text.isEmpty());
    countDownLabel->setText(SignatureRules::counter(text.size()));
}

void UQEditNameVC::setSaveEnabled(bool enabled)
{
    saveButton->setInteractive(enabled);
    saveButton->setTitleColor(enabled ? Theme::Blue : Theme::SecondaryText);
}

void UQEditNameVC::post()
{
    textView->endEditing();
    if (textView->text().size() > SignatureRules::MostLength)
        return toast("要少于20个字哦！");
    uploadUserDes();
}

void UQEditNameVC::uploadUserDes()
{
    const QString text = textView->text();
    const auto saved = [this, text] {
        hideAllHuds(this);
        didSaveUserDes(text);
        goBack();
    };
    const auto failed = [this](const RequestError& error) {
        hideAllHuds(this);
        toast(error.message());
    };
    showLoadingGif(this);
    UQHealthVCRequest::uploadUserDes(text, ZVUser_Info::getUserInfo().my_User_id, {this, saved},
                                     {this, failed});
}
