#include "booking/reviews/UQReviewDoctorVC.h"

#include "Common/json/Readers.h"
#include "api/BookingCalls.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/StarRating.h"
#include "platform/controls/TextView.h"
#include "platform/core/Runtime.h"
#include "platform/scroll/ScrollView.h"
#include "routes/BookingRoutes.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr int ShortestText = 5;
constexpr int LongestText = 140;
constexpr QColor Grey{0x95, 0x95, 0x95};
constexpr TextStyle Heading{.size = Theme::BodySize, .color = Grey};

constexpr qreal Margin = 15;
constexpr qreal PanelGap = 2;
constexpr qreal LevelsHeight = 100;
constexpr qreal TextHeight = 130;
constexpr qreal AnonymityHeight = 40;
constexpr qreal FormFoot = 50;
constexpr qreal StarsTop = 26;
constexpr qreal LevelRowHeight = 26;

View* addPanel(View* form, qreal top, qreal height)
{
    auto* panel = form->add<View>({0, top, Screen::Width, height});
    panel->setBackgroundColor(Qt::white);
    return panel;
}

} // namespace

void UQReviewDoctorVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "评价医生输入页面";
    setCurrentTitle(booking.title);
    Button* reviewButton = setRightBy("发布", {this, &UQReviewDoctorVC::actionReview});
    reviewButton->setFrame({Screen::Width - 70, 27, 60, 30});
    reviewButton->filled(Theme::Blue, 15)->setTextStyle({.size = Theme::HeadingSize, .color = Qt::white});

    auto* form = add<ScrollView>(Screen::BelowNavBar);
    form->setBackgroundColor(Theme::PaleBackground);
    form->setOnTap({this, [this] { my_proposeTextView->endEditing(); }});
    View* levels = addPanel(form, 0, LevelsHeight);
    View* text = addPanel(form, levels->bottom() + PanelGap, TextHeight);
    View* anonymity = addPanel(form, text->bottom() + PanelGap, AnonymityHeight);
    form->setContentHeight(anonymity->bottom() + FormFoot);
    layoutLevels(levels);
    layoutText(text);
    layoutAnonymity(anonymity);
}

void UQReviewDoctorVC::layoutLevels(View* panel)
{
    constexpr qreal Left = 84;
    constexpr qreal Pitch = 52;
    const QStringList names{"差", "一般", "满意", "非常满意", "无可挑剔"};

    panel->add<Label>({Margin, StarsTop, 60, LevelRowHeight}, "满意度", Heading);
    starEvaluation = panel->add<StarRating>({Left, StarsTop, Pitch * names.size(), LevelRowHeight});
    starEvaluation->setAccessibleName("星级");
    starEvaluation->setInteractive(true);
    for (int level = 1; level <= names.size(); ++level) {
        panel
            ->add<Label>({Left + Pitch * (level - 1), StarsTop + 28, Pitch, LevelRowHeight}, names[level - 1],
                         TextStyle{.size = Theme::MinorSize, .color = Grey, .align = Qt::AlignCenter})
            ->setOnTap({this, [this, level] { starEvaluation->setRating(level); }});
    }
}

void UQReviewDoctorVC::layoutText(View* panel)
{
    panel->add<ImageView>({12, 8, 25, 25}, Picture("pencil"));
    my_proposeTextView = panel->add<TextView>({40, 6, Screen::Width - 52, 98},
                                              "诊疗效果如何，服务态度如何(您的评论对其他患者有很大帮助)～",
                                              TextStyle{.size = Theme::CaptionSize, .color = Qt::black});
    my_proposeTextView->setPlaceholderColor(Grey);
    my_proposeTextView->setMaxLength(LongestText);
    auto* counter =
        panel->add<Label>({Screen::Width - Margin - 60, 104, 60, 20}, "0",
                          TextStyle{.size = Theme::BodySize, .color = 0x535353, .align = Qt::AlignRight});
    my_proposeTextView->onChange = {
        counter, [counter](const QString& text) { counter->setText(QString::number(text.size())); }};
}

void UQReviewDoctorVC::layoutAnonymity(View* panel)
{
    panel->add<Label>({Margin, 0, 120, AnonymityHeight}, "匿名评价", Heading);
    anonymousButton = panel->add<Button>({Screen::Width - 45, 1.5, 37, 37}, Picture("choose2"), "匿名");
    anonymousButton->setPicture("choosen2", Button::Selected);
    const Action toggle{this, [this] { anonymousButton->setSelected(!anonymousButton->isSelected()); }};
    anonymousButton->setOnTap(toggle);
    panel->setOnTap(toggle);
}

void UQReviewDoctorVC::actionReview()
{
    // The loading view does not cover the button.
    if (isLoadingViewShown())
        return;
    my_proposeTextView->endEditing();
    if (my_proposeTextView->text().size() < ShortestText)
        return toast("建议字数不能少于5位！");
    if (starEvaluation->rating() == 0)
        return toast("请点击星星评价级别！");
    submit();
}

void UQReviewDoctorVC::submit()
{
    // The list of bookings hears of the review even when this page has been left meanwhile.
    const auto answered = [form = QPointer(this), didReview = booking.didReview] {
        if (form)
            form->removeLoadingView();
        toast("评价提交成功！");
        didReview();
        if (form && form->isShown())
            form->openDoctor();
    };
    // A refusal is told even when the page has been left; a failed exchange only to the page.
    const auto failed = [form = QPointer(this)](const RequestError& error) {
        if (form)
            form->removeLoadingView();
        if (form || error.isAnswer())
            toast(error.message());
    };
    showLoadingView("正在提交您的评价...");
    HTTPRequest::reviewDoctor(
        booking.yuyueId, my_proposeTextView->text(), anonymousButton->isSelected() ? "1" : "0",
        QString::number(starEvaluation->rating()), {appLifetime(), answered}, {appLifetime(), failed});
}

void UQReviewDoctorVC::openDoctor() const
{
    routes::push(routes::Doctor{.doctorId = booking.docCode,
                                .name = booking.docName,
                                .departmentId = booking.deptCode,
                                .departmentName = booking.deptName,
                                .type = routes::Doctor::Segment::Reviews});
}
