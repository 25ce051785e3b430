#include "mine/feedback/FeedbackForm.h"

#include "api/FeedbackCalls.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextField.h"
#include "platform/controls/TextView.h"
#include "platform/core/Clock.h"
#include "platform/pages/NavigationStack.h"
#include "platform/scroll/ScrollView.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal Side = Screen::SideMargin;
constexpr qreal BoxWidth = Screen::Width - 2 * Side;
constexpr qreal TextBoxHeight = 150;
constexpr qreal FieldBoxHeight = 40;
constexpr qreal FieldInset = 10;
constexpr qreal SubmitHeight = 40;
constexpr qreal CounterWidth = 70;
constexpr qreal CounterHeight = 20;
constexpr qreal CounterRight = 80;
constexpr qreal CounterBottom = 20;
constexpr qreal FormBottomGap = 20;
constexpr QColor CounterColor{0x53, 0x53, 0x53};
constexpr QColor SubmitColor{Theme::Blue};
constexpr Duration ReturnDelay = 2s;

} // namespace

void FeedbackForm::layoutForm()
{
    setBackgroundColor(Qt::white);
    my_bgScview = add<ScrollView>(Screen::BelowNavBar);
    my_bgScview->setBackgroundColor(Theme::PaleBackground);
    // A tap beside the boxes only closes the keyboard.
    auto* behind = my_bgScview->add<View>(my_bgScview->bounds());
    behind->setAccessibleName("关闭键盘");
    behind->setOnTap({this, &FeedbackForm::closeKeyboard});
}

View* FeedbackForm::addBox(const Frame& frame)
{
    // As "text_bg" draws it, but able to hold the inputs.
    auto* box = my_bgScview->add<View>(frame);
    box->setBackgroundColor(Qt::white);
    box->setBorder(Theme::LightLine, 0.5);
    return box;
}

TextView* FeedbackForm::addTextBox(qreal top, const QString& placeholder, bool refusesOverflow)
{
    View* box = addBox({Side, top, BoxWidth, TextBoxHeight});
    my_proposeTextView = box->add<TextView>(box->bounds(), placeholder, TextStyle{.size = Theme::BodySize});
    my_proposeTextView->setPlaceholderColor(Theme::Placeholder);
    if (refusesOverflow)
        my_proposeTextView->setFilter([](const QString& proposed) { return proposed.size() <= MaxLength; });
    else
        my_proposeTextView->setMaxLength(MaxLength);
    my_pointLabel = box->add<Label>(
        {BoxWidth - CounterRight, TextBoxHeight - CounterBottom - CounterHeight, CounterWidth, CounterHeight},
        QString("0/%1").arg(MaxLength),
        TextStyle{.size = Theme::BodySize, .color = CounterColor, .align = Qt::AlignRight});
    my_pointLabel->setInteractive(false);
    my_proposeTextView->onChange = {this, [this](const QString& text) {
                                        my_pointLabel->setText(
                                            QString("%1/%2").arg(text.size()).arg(MaxLength));
                                    }};
    inputs.append(my_proposeTextView);
    return my_proposeTextView;
}

TextField* FeedbackForm::addFieldBox(qreal top, const QString& placeholder)
{
    View* box = addBox({Side, top, BoxWidth, FieldBoxHeight});
    auto* field = box->add<TextField>(box->bounds().adjusted(FieldInset, 0, -FieldInset, 0), placeholder,
                                      TextStyle{.size = Theme::BodySize});
    inputs.append(field);
    return field;
}

Button* FeedbackForm::addSubmitButton(qreal top)
{
    return my_bgScview->add<Button>({Side, top, BoxWidth, SubmitHeight}, "提交", Theme::ActionTitle)
        ->filled(SubmitColor);
}

void FeedbackForm::endForm(qreal bottom)
{
    my_bgScview->setContentHeight(bottom + FormBottomGap);
}

void FeedbackForm::closeKeyboard()
{
    for (TextInput* input : std::as_const(inputs))
        input->endEditing();
}

void FeedbackForm::send(const QString& content, const QString& contact, const QString& linkMan,
                        const QString& problemId, const QString& network, const QString& successText,
                        Action then)
{
    // One report at a time, and none once one has been granted.
    if (sending || sent)
        return;
    sending = true;
    showLoadingView();
    HTTPRequest::proposalWithContent(content, contact, linkMan, problemId, network, {},
                                     {this,
                                      [this, successText, then] {
                                          sending = false;
                                          sent = true;
                                          removeLoadingView();
                                          toast(successText);
                                          Clock::after(ReturnDelay,
                                                       {this, [this, then] {
                                                            if (navigationController()
                                                                && navigationController()->topPage() == this)
                                                                then();
                                                        }});
                                      }},
                                     {this, [this](const RequestError& error) {
                                          sending = false;
                                          removeLoadingView();
                                          toast(error.isRefusal() ? error.errorMsg : error.message());
                                      }});
}
