#include "plans/comments/UQRecoveredPlanCommentVC.h"

#include "api/RecoveryPlanCalls.h"
#include "plans/PlanNotifications.h"
#include "plans/comments/UQRPCommentCell.h"
#include "plans/views/PlanLook.h"
#include "platform/controls/TextView.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr int PageSize = 10;
constexpr qreal MinimumTextHeight = 34;
constexpr qreal MaximumTextHeight = 3 * 18 + 16; ///< three lines
constexpr qreal BarPadding = 8;
constexpr qreal BarSide = 10;
constexpr Duration Growing = 250ms;

} // namespace

void UQRecoveredPlanCommentVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "住院计划评论";
    setCurrentTitle("评论内容");

    const qreal barHeight = MinimumTextHeight + 2 * BarPadding;
    tableView = add<ListView>(
        {0, Screen::NavBarHeight, Screen::Width, Screen::Height - Screen::NavBarHeight - barHeight});
    tableView->setBackgroundColor(PlanLook::PageBackground);
    tableView->separatorInset = {.left = 60};
    tableView->heightFor = [this](RowIndex index) {
        return UQRPCommentCell::rowHeight(comments.items()[index.row]);
    };
    tableView->bind<UQRPCommentCell>(comments.items(), &UQRPCommentCell::fillCellWithValue);
    tableView->canSelect = [](RowIndex) { return false; };
    tableView->willBeginDragging.connect({this, [this] { textView->endEditing(); }});

    bottomView = add<View>({0, Screen::Height - barHeight, Screen::Width, barHeight});
    bottomView->setBackgroundColor(Qt::white);
    bottomView->add<Hairline>({0, 0, Screen::Width, Hairline::Thickness}, PlanLook::BarLine);
    textView =
        bottomView->add<TextView>({BarSide, BarPadding, Screen::Width - 2 * BarSide, MinimumTextHeight},
                                  "说说您对该计划的看法吧~", TextStyle{.size = Theme::BodySize});
    textView->setBorder(Theme::LightLine, 0.5);
    textView->setCornerRadius(4);
    textView->setAccessibleName("评论");
    textView->onChange = {
        this, [this](const QString&) {
            layoutInputBar(std::clamp(textView->contentHeight(), MinimumTextHeight, MaximumTextHeight));
        }};
    // Return sends, as the keyboard's Send key does; there is nothing to send while the text is empty.
    textView->onReturn = {this, [this] {
                              if (textView->text().isEmpty())
                                  return;
                              textView->endEditing();
                              submit();
                          }};

    comments.attach(tableView,
                    {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage}, .emptyText = "暂无评论"},
                    [this](const PageLoad<UQRPCommentModel>& page) {
                        UQRecoveredPlanRequest::getPlanCommentListWithPlanID(
                            QString::number(planID), page.cursor, page.size, page.success, page.failure);
                    });
    comments.setCursor([](const UQRPCommentModel& comment) { return QString::number(comment.ID); });
    comments.refresh();
}

void UQRecoveredPlanCommentVC::layoutInputBar(qreal textHeight)
{
    const qreal barHeight = textHeight + 2 * BarPadding;
    if (qFuzzyCompare(barHeight, bottomView->frame().height()))
        return;
    bottomView->animateFrame({0, Screen::Height - barHeight, Screen::Width, barHeight}, Growing);
    textView->animateFrame({BarSide, BarPadding, Screen::Width - 2 * BarSide, textHeight}, Growing);
    tableView->setHeight(Screen::Height - Screen::NavBarHeight - barHeight);
}

void UQRecoveredPlanCommentVC::submit()
{
    showLoading("正在发送...", this);
    // The text goes as it was typed, blanks and line breaks included.
    UQRecoveredPlanRequest::addPlanCommentWithContent(textView->text(), QString::number(planID),
                                                      {this,
                                                       [this](const UQRPCommentModel& comment) {
                                                           hideAllHuds(this);
                                                           textView->setText({});
                                                           layoutInputBar(MinimumTextHeight);
                                                           toastInCenter("评论成功");
                                                           Notifications::RecoveredPlanAddComment.post(
                                                               planID);
                                                           // A record without an id would become the key of
                                                           // the next page: the first page comes again
                                                           // instead, with the comment in its place.
                                                           if (comment.ID == 0)
                                                               return comments.refresh();
                                                           comments.items().prepend(comment);
                                                           comments.itemsChanged();
                                                       }},
                                                      {this, [this](const RequestError& error) {
                                                           hideAllHuds(this);
                                                           showError(error.message(), this);
                                                       }});
}
