#include "mine/history/ZVMssageViewController.h"

#include "Common/network/Reachability.h"
#include "Common/text/Measuring.h"
#include "api/PushMessageCalls.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/pages/NavigationStack.h"
#include "platform/scroll/ListView.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal BarHeight = 45;
constexpr qreal ContentTop = Screen::NavBarHeight + BarHeight;
constexpr QColor SumColor{0x43, 0x43, 0x43};
constexpr QColor UnreadColor{0xe5, 0x01, 0x12};
constexpr QColor ActionBlue{0x00, 0x7a, 0xff};
constexpr qreal SumLeft = 5;
constexpr QSizeF SumSize{75, 20};
constexpr QSizeF UnreadSize{60, 20};
constexpr qreal DeleteAllWidth = 90;
constexpr qreal DeleteAllRight = 100;
constexpr qreal RowHeight = 80;
constexpr qreal BubbleLeft = 15;
constexpr qreal BubbleTop = 10;
constexpr qreal BubbleHeight = 60;
constexpr qreal TextLeft = 15;
constexpr qreal TextTop = 5;
constexpr qreal DotSize = 6;
constexpr qreal DotRight = 8;
constexpr qreal StepLeft = 10;
constexpr qreal StepWidth = 30;
constexpr qreal StepGap = 5;
constexpr QSizeF ArrowSize{12, 20};
constexpr qreal DeleteWidth = 60;
constexpr qreal DeleteRight = 75;
constexpr qreal DetailBubbleInset = 5;
constexpr qreal DetailBubbleHeight = 300;
constexpr qreal DetailBubbleGrowth = 15;
constexpr auto NoNetwork = "当前网络错误，去设置下网络吧~";

/// Tells a failure of the server's; a lost login has been dealt with already.
void tellFailure(const RequestError& error)
{
    if (!error.isUnauthorized())
        toast(error.isRefusal() ? error.errorMsg : error.message());
}

/// A message in its bubble, with the unread dot.
class MessageCell : public View {
public:
    explicit MessageCell(const Frame& frame) : View(frame)
    {
        const qreal bubbleWidth = W - 2 * BubbleLeft;
        auto* bubble =
            add<ImageView>({BubbleLeft, BubbleTop, bubbleWidth, BubbleHeight}, Picture("dialogbox"));
        text = bubble->add<Label>(
            {TextLeft, TextTop, bubbleWidth - 2 * TextLeft - DotRight, BubbleHeight - 2 * TextTop}, "",
            TextStyle{.size = Theme::CaptionSize, .color = Qt::black, .lines = 0});
        dot = bubble->add<ImageView>(
            {bubbleWidth - DotRight - DotSize, (BubbleHeight - DotSize) / 2, DotSize, DotSize},
            Picture("mssageNoReadfalg"));
        dot->setAccessibleName("未读");
    }

    void show(const PushRecord& record)
    {
        text->setText(record.content);
        dot->setVisible(record.isUnread());
    }

private:
    Label* text;
    ImageView* dot;
};

Button* addBarButton(View* bar, const Frame& frame, const QString& title)
{
    auto* button = bar->add<Button>(frame, title, TextStyle{.size = Theme::TitleSize, .color = ActionBlue});
    return button;
}

} // namespace

void ZVMssageViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("我的消息");
    analyticsName = "我的消息";
    setBackgroundColor(Theme::GroupedBackground);

    auto* bar = add<View>({0, Screen::NavBarHeight, W, BarHeight});
    bar->setBackgroundColor(Qt::white);
    my_mssageSumLabel = bar->add<Label>({{SumLeft, (BarHeight - SumSize.height()) / 2}, SumSize}, "",
                                        TextStyle{.size = Theme::CaptionSize, .color = SumColor});
    my_mssageNoReadLabel =
        bar->add<Label>({{SumLeft + SumSize.width(), (BarHeight - UnreadSize.height()) / 2}, UnreadSize}, "",
                        TextStyle{.size = Theme::CaptionSize, .color = UnreadColor});
    deleteAllButton = addBarButton(bar, {W - DeleteAllRight, 0, DeleteAllWidth, BarHeight}, "全部删除");
    deleteAllButton->setOnTap({this, &ZVMssageViewController::confirmDeleteAll});

    my_tableView = add<ListView>({0, ContentTop, W, Screen::Height - ContentTop});
    my_tableView->setBackgroundColor(Qt::transparent);
    my_tableView->showsSeparators = false;
    my_tableView->rowHeight = RowHeight;
    my_tableView->rowCount = [this](int) { return int(my_dataArray->size()); };
    my_tableView->rowFor = [this](RowIndex index) {
        auto* cell = my_tableView->reuse<MessageCell>();
        cell->show((*my_dataArray)[index.row]);
        return cell;
    };
    my_tableView->onSelect = {this, &ZVMssageViewController::open};

    HTTPRequest::mssageListRequestUrl({this,
                                       [this](const QList<PushRecord>& records) {
                                           *my_dataArray = records;
                                           initMssageCount();
                                           my_tableView->reloadData();
                                       }},
                                      {this, tellFailure});
}

void ZVMssageViewController::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    initMssageCount();
    my_tableView->reloadData();
}

void ZVMssageViewController::initMssageCount()
{
    const int total = int(my_dataArray->size());
    const auto unread = std::ranges::count_if(*my_dataArray, &PushRecord::isUnread);
    my_mssageSumLabel->setText(QString("共%1条信息，").arg(total));
    my_mssageNoReadLabel->setText(QString("%1条未读").arg(unread));
    deleteAllButton->setVisible(total != 0);
}

void ZVMssageViewController::confirmDeleteAll()
{
    if (my_dataArray->isEmpty())
        return;
    showAlert({}, "确认全部删除？",
              {AlertAction::cancel(), {"删除", {this, &ZVMssageViewController::deleteAll}}});
}

void ZVMssageViewController::deleteAll()
{
    if (!Reachability::isNetworkReachable())
        return toast(NoNetwork);
    QStringList ids;
    for (const PushRecord& record : std::as_const(*my_dataArray))
        ids << record.push_record_id;
    HTTPRequest::mssageDelRequestUrl(ids.join(','),
                                     {this,
                                      [this, ids] {
                                          // Only what was asked to go; a message that came meanwhile stays.
                                          my_dataArray->removeIf([&ids](const PushRecord& record) {
                                              return ids.contains(record.push_record_id);
                                          });
                                          initMssageCount();
                                          my_tableView->reloadData();
                                      }},
                                     {this, tellFailure});
}

void ZVMssageViewController::open(RowIndex index)
{
    navigationController()->push(new ZVMssageExViewController(my_dataArray, index.row));
}

ZVMssageExViewController::ZVMssageExViewController(PushRecords records, int index)
    : my_dataArray(std::move(records)), my_currDataIndex(index)
{
}

void ZVMssageExViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("我的消息");
    setBackgroundColor(Theme::GroupedBackground);

    auto* bar = add<View>({0, Screen::NavBarHeight, W, BarHeight});
    bar->setBackgroundColor(Qt::white);
    const auto addStep = [this, bar](qreal left, const QString& arrow, const QString& name, int by) {
        auto* button = bar->add<Button>({left, 0, StepWidth, BarHeight});
        button
            ->add<ImageView>(
                {{(StepWidth - ArrowSize.width()) / 2, (BarHeight - ArrowSize.height()) / 2}, ArrowSize},
                Picture(arrow))
            ->setInteractive(false);
        button->setAccessibleName(name);
        button->setOnTap({this, [this, by] { step(by); }});
        return button;
    };
    lastButton = addStep(StepLeft, "center_left", "上一条", -1);
    nextButton = addStep(StepLeft + StepWidth + StepGap, "center_rigth", "下一条", 1);
    addBarButton(bar, {W - DeleteRight, 0, DeleteWidth, BarHeight}, "删除")
        ->setOnTap({this, &ZVMssageExViewController::deleteShown});

    my_bgScrView = add<ScrollView>({0, ContentTop, W, Screen::Height - ContentTop});
    const qreal bubbleWidth = W - 2 * DetailBubbleInset;
    bubble = my_bgScrView->add<ImageView>({DetailBubbleInset, BubbleTop, bubbleWidth, DetailBubbleHeight},
                                          Picture("dialogbox"));
    my_explainLabel = bubble->add<Label>(
        {TextLeft, TextTop, bubbleWidth - 2 * TextLeft, DetailBubbleHeight - 2 * TextTop}, "",
        TextStyle{.size = Theme::CaptionSize, .color = Qt::black, .align = Qt::AlignTop, .lines = 0});
    updataShowText();
}

void ZVMssageExViewController::updataShowText()
{
    if (my_currDataIndex < 0 || my_currDataIndex >= my_dataArray->size())
        return;
    lastButton->setVisible(my_currDataIndex > 0);
    nextButton->setVisible(my_currDataIndex < my_dataArray->size() - 1);
    const PushRecord& record = (*my_dataArray)[my_currDataIndex];
    my_explainLabel->setText(record.content);
    const qreal textHeight = std::ceil(
        PublicConfig::autoLabelSize(record.content, {qreal(my_explainLabel->width()), 3 * Screen::Height},
                                    Theme::CaptionSize)
            .height());
    my_explainLabel->setHeight(textHeight);
    bubble->setHeight(textHeight + DetailBubbleGrowth);
    my_bgScrView->setContentHeight(bubble->bottom());

    if (record.isread != "0")
        return;
    const QString id = record.push_record_id;
    HTTPRequest::mssageRadeListRequestUrl(id,
                                          {this,
                                           [this, id] {
                                               // The message that was shown, wherever it is by now.
                                               for (PushRecord& kept : *my_dataArray)
                                                   if (kept.push_record_id == id)
                                                       kept.isread = "1";
                                           }},
                                          {this, [](const RequestError&) {}});
}

void ZVMssageExViewController::step(int by)
{
    my_currDataIndex = std::clamp(my_currDataIndex + by, 0, std::max(int(my_dataArray->size()) - 1, 0));
    updataShowText();
}

void ZVMssageExViewController::deleteShown()
{
    if (my_dataArray->isEmpty() || deleting || my_currDataIndex >= my_dataArray->size())
        return;
    if (!Reachability::isNetworkReachable())
        return toast(NoNetwork);
    const QString id = (*my_dataArray)[my_currDataIndex].push_record_id;
    deleting = true;
    // The message leaves the list only once the server has deleted it.
    HTTPRequest::mssageDelRequestUrl(
        id,
        {this,
         [this, id] {
             deleting = false;
             my_dataArray->removeIf([&id](const PushRecord& record) { return record.push_record_id == id; });
             if (my_dataArray->isEmpty())
                 return goBack();
             my_currDataIndex = std::min(my_currDataIndex, int(my_dataArray->size()) - 1);
             updataShowText();
         }},
        {this, [this](const RequestError& error) {
             deleting = false;
             tellFailure(error);
         }});
}
