#include "mine/feedback/UQMoreQuestionViewController.h"

#include "Common/network/Reachability.h"
#include "Common/shell/Tabs.h"
#include "mine/feedback/NetworkNames.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextField.h"
#include "platform/controls/TextView.h"
#include "platform/scroll/ScrollView.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal Side = Screen::SideMargin;
constexpr qreal QuestionTop = 10;
constexpr qreal QuestionHeight = 50;
constexpr qreal TextBoxHeight = 150;
constexpr qreal FieldBoxHeight = 40;
constexpr qreal SubmitHeight = 40;
constexpr qreal NoteHeight = 40;
constexpr QColor QuestionBlue{Theme::Blue};
constexpr QColor NoteColor{0x95, 0x95, 0x95};
constexpr int ShortestReport = 5;

} // namespace

UQMoreQuestionViewController::UQMoreQuestionViewController(const routes::HelpReport& route)
    : uqquestionModel(route)
{
}

void UQMoreQuestionViewController::viewDidLoad()
{
    FeedbackForm::viewDidLoad();
    setCurrentTitle("在线客服");
    analyticsName = "在线客服";
    layoutView();
}

void UQMoreQuestionViewController::layoutView()
{
    layoutForm();
    my_bgScview
        ->add<Label>({Side, QuestionTop, Screen::Width - 2 * Side, QuestionHeight},
                     "问:" + uqquestionModel.question,
                     TextStyle{.size = Theme::HeadingSize, .color = QuestionBlue, .lines = 2})
        ->setInteractive(false);
    qreal top = QuestionTop + QuestionHeight + 5;
    addTextBox(top, "请描述您遇到的情况，详细描述能更快地帮您解决问题哦。", true)
        ->setPlaceholderColor(NoteColor);
    top += TextBoxHeight + 10;
    my_ContactTextfiled = addFieldBox(top, "联系人:");
    my_ContactTextfiled->onReturn = {this, [] {}};
    top += FieldBoxHeight + 5;
    my_TelTextfiled = addFieldBox(top, "手机号码:");
    my_TelTextfiled->setDigitsOnly(true);
    my_TelTextfiled->onReturn = {this, &UQMoreQuestionViewController::closeKeyboard};
    top += FieldBoxHeight + 10;
    addSubmitButton(top)->setOnTap({this, &UQMoreQuestionViewController::submit});
    top += SubmitHeight + 10;
    my_bgScview
        ->add<Label>({Side, top, Screen::Width - 2 * Side, NoteHeight},
                     "提交成功后我们会尽快为您处理，请耐心等待处理结果",
                     TextStyle{.size = Theme::CaptionSize, .color = NoteColor, .lines = 0})
        ->setInteractive(false);
    endForm(top + NoteHeight);
}

void UQMoreQuestionViewController::submit()
{
    closeKeyboard();
    const QString content = my_proposeTextView->text();
    if (content.size() < ShortestReport)
        return toast("建议字数不能少于5位！");
    if (my_TelTextfiled->text().isEmpty())
        return toast("手机号码不能为空！");
    send(content, my_TelTextfiled->text(), my_ContactTextfiled->text(), uqquestionModel.questionId,
         networkName(Reachability::currentNetWorkStateUnIncludeInHospital()), "建议提交成功！",
         {this, [] { shell::tabs().jumpHome(); }});
}
