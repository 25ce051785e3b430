#include "tools/fetal/UQFMHistoryVC.h"

#include "api/FetalMovementCalls.h"
#include "platform/controls/Label.h"
#include "platform/scroll/ListView.h"
#include "tools/ToolShare.h"

namespace {

constexpr qreal HeaderHeight = 30;
constexpr qreal NormalRow = 49;
constexpr qreal LowRow = 75;
constexpr qreal DateLeft = 10;
constexpr qreal DateWidth = 80;
constexpr qreal CountWidth = 62;
constexpr qreal CountRight = 15;
constexpr QColor Pink{0xfe, 0x9b, 0x9b};
constexpr QColor LowGround{0xff, 0xf3, 0xf3};
constexpr QColor LineColor = Theme::Placeholder;

class UQFMHistoryCell : public View {
public:
    explicit UQFMHistoryCell(const Frame& frame)
        : View(frame),
          dateLabel(add<Label>({DateLeft, 0, DateWidth, NormalRow}, QString(), centred(Theme::BodySize))),
          timeLabel(add<Label>({(Screen::Width - 120) / 2, 0, 120, NormalRow}, QString(),
                               centred(Theme::BodySize))),
          countLabel(add<Label>({Screen::Width - CountRight - CountWidth, 0, CountWidth, NormalRow},
                                QString(), centred(18))),
          promptView(
              add<Label>({DateLeft, NormalRow - 4, Screen::Width - 2 * DateLeft, LowRow - NormalRow - 6},
                         "胎动偏少，建议多留意宝宝，持续偏少请及时就医",
                         TextStyle{.size = Theme::CaptionSize, .color = Pink, .align = Qt::AlignCenter}))
    {
        setBackgroundColor(Qt::white);
        promptView->setBackgroundColor(LowGround);
        promptView->setCornerRadius(4);
    }

    void fillCellWithValue(const UQFetalMovementModel& record)
    {
        const QDateTime start = record.startTime.toLocalTime();
        dateLabel->setText(start.toString("yyyy/MM/dd"));
        timeLabel->setText(
            QString("%1 - %2").arg(start.toString("HH:mm"), record.endTime.toLocalTime().toString("HH:mm")));
        countLabel->setText(QString::number(record.count));
        countLabel->setTextColor(record.isNormal() ? Theme::Blue : Pink);
        promptView->setVisible(!record.isNormal());
    }

private:
    static TextStyle centred(qreal size) { return {.size = size, .align = Qt::AlignCenter}; }

    Label* dateLabel;
    Label* timeLabel;
    Label* countLabel;
    Label* promptView;
};

} // namespace

void UQFMHistoryVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "数胎动历史记录";
    setCurrentTitle("历史记录");
    setRightBy(ToolShare::glyph(), "分享", {this, [] { ToolShare::share(); }});

    tableView = add<ListView>(Screen::BelowNavBar);
    tableView->setBackgroundColor(Qt::white);
    tableView->separatorColor = LineColor;
    tableView->separatorInset = {};
    tableView->heightFor = [this](RowIndex index) {
        return datas.items()[index.row].isNormal() ? NormalRow : LowRow;
    };
    tableView->bind<UQFMHistoryCell>(datas.items(), &UQFMHistoryCell::fillCellWithValue);

    datas.attach(
        tableView,
        {.paging = {.pageSize = PageSize, .end = ListEnd::ShortNonEmptyPage}, .emptyText = "暂无历史记录"},
        [this](const PageLoad<UQFetalMovementModel>& page) { requestDataWithPageIndex(page); });
    datas.onLoaded = {this, [this](const PageRequest&) { showHeader(); }};
    datas.refresh();
}

void UQFMHistoryVC::requestDataWithPageIndex(const PageLoad<UQFetalMovementModel>& page)
{
    UQFMRequest::getFetalMovementRecordWithPageSize(page.size, page.number, page.success, page.failure);
}

void UQFMHistoryVC::showHeader()
{
    if (datas.isEmpty()) {
        tableView->removeHeaderView();
        return;
    }
    if (headerView)
        return;
    auto* header = new View({0, 0, Screen::Width, HeaderHeight});
    header->setBackgroundColor(Qt::white);
    const TextStyle column{.size = Theme::CaptionSize, .color = Theme::HintText, .align = Qt::AlignCenter};
    const qreal labelTop = (HeaderHeight - 14) / 2;
    header->add<Label>({DateLeft, labelTop, DateWidth, 14}, "记录日期", column);
    header->add<Label>({(Screen::Width - 120) / 2, labelTop, 120, 14}, "开始 - 结束", column);
    header->add<Label>({Screen::Width - CountRight - CountWidth, labelTop, CountWidth, 14}, "胎动次数",
                       column);
    header->add<Hairline>({0, HeaderHeight - 0.5, Screen::Width, 0.5}, LineColor);

    headerView = tableView->setHeaderView(header);
}
