#include "booking/search/UQGHSearchView.h"

#include "booking/BookingLook.h"
#include "booking/search/UQGHSearchHisModel.h"
#include "booking/search/UqHealthGHSearchHospitalView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"
#include "ui/search/ZVSearchBar.h"

namespace {

constexpr qreal RowHeight = 44;
constexpr qreal KeywordWidth = 270;
constexpr qreal DeleteButtonWidth = 44;
constexpr qreal DeleteButtonRight = 6;
constexpr qreal ClearIconSize = 18;
/// How far left of the middle the broom stands, before the centred words.
constexpr qreal ClearIconOffset = 52;

constexpr qreal SearchBarLeft = 16;
constexpr qreal SearchBarTop = 26;
constexpr qreal SearchBarHeight = 32;
constexpr qreal CancelButtonWidth = 64;
/// The search bar leaves room on its right for the cancel button.
constexpr qreal SearchBarWidth = Screen::Width - SearchBarLeft - CancelButtonWidth;
constexpr qreal FieldRightInset = 10;
constexpr qreal HistoryHeadingInset = 10;

/// An earlier keyword, with its delete button.
class UQSSUITableViewCell : public View {
public:
    explicit UQSSUITableViewCell(const Frame& frame) : View(frame)
    {
        BookingLook::addLine(this, RowHeight - Hairline::Thickness);
    }

    void showKeyword(const QString& keyword, Action onDelete)
    {
        titleLabel->setText(keyword);
        deleteButton->setAccessibleName("删除" + keyword);
        deleteButton->setOnTap(std::move(onDelete));
    }

private:
    Label* const titleLabel =
        add<Label>({Screen::SideMargin, 0, KeywordWidth, RowHeight}, "", TextStyle{.size = Theme::BodySize});
    Button* const deleteButton =
        add<Button>({Screen::Width - DeleteButtonRight - DeleteButtonWidth, 0, DeleteButtonWidth, RowHeight},
                    Picture("XXclearbg"), "删除");
};

class ClearHistoryRow : public View {
public:
    explicit ClearHistoryRow(const Frame& frame) : View(frame)
    {
        add<Label>(bounds(), "清除历史", TextStyle{.size = Theme::BodySize, .align = Qt::AlignCenter});
        add<ImageView>({Screen::Width / 2 - ClearIconOffset, (RowHeight - ClearIconSize) / 2, ClearIconSize,
                        ClearIconSize},
                       Picture("clearbtn"));
    }
};

} // namespace

UQGHSearchView::UQGHSearchView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    layoutSearBar();
    showRightBtn();
    layoutHisTableView();
    layoutSearchTableView();
    reloadHistory();
}

void UQGHSearchView::layoutSearBar()
{
    searchbar = add<ZVSearchBar>({SearchBarLeft, SearchBarTop, SearchBarWidth, SearchBarHeight});
    searchbar->changeInputWidth = true;
    searchbar->background->hide();
    searchbar->setBorder(Theme::Blue, 1);
    searchbar->setCornerRadius(6);
    searchbar->inputField->setWidth(searchbar->frame().width() - searchbar->inputField->left()
                                    - FieldRightInset);
    searchbar->inputField->setPlaceholder("搜索医院");
    searchbar->inputField->setTextStyle({.size = Theme::BodySize});
    searchbar->onSearch = {this, &UQGHSearchView::startLoadSearResult};
    searchbar->onChange = {this, &UQGHSearchView::searchValueChange};
    // The field can take the focus only once the view is on screen.
    Clock::after(0ms, {searchbar, &ZVSearchBar::searchBarBecomeFirstResponder});
}

void UQGHSearchView::showRightBtn()
{
    add<Button>(
        {Screen::Width - CancelButtonWidth, Screen::StatusBarHeight, CancelButtonWidth, Screen::BarHeight},
        "取消", TextStyle{.size = Theme::HeadingSize, .color = Theme::HintText})
        ->setOnTap({this, [this] { cancelBtnClickSearchView(); }});
}

void UQGHSearchView::layoutHisTableView()
{
    hisTableView = add<ListView>(bounds().adjusted(0, Screen::NavBarHeight, 0, 0));
    hisTableView->showsSeparators = false;
    hisTableView
        ->setHeaderView(
            new Label({0, 0, Screen::Width, RowHeight}, "搜索历史:", {.color = Theme::SecondaryText}))
        ->setInsets({HistoryHeadingInset, 0, 0, 0});
    hisTableView->rowCount = [this](int) { return int(hisDataSource.size()) + 1; };
    hisTableView->rowFor = [this](RowIndex index) { return historyRow(index); };
    hisTableView->onSelect = {this, &UQGHSearchView::didSelectHistoryRow};
    hisTableView->willBeginDragging.connect({searchbar, &ZVSearchBar::searchBarResignFirstResponder});
}

void UQGHSearchView::layoutSearchTableView()
{
    results = add<UqHealthGHSearchHospitalView>(hisTableView->frame());
    results->hide();
    results->m_tableView->willBeginDragging.connect({searchbar, &ZVSearchBar::searchBarResignFirstResponder});
}

View* UQGHSearchView::historyRow(RowIndex index)
{
    if (index.row == hisDataSource.size())
        return hisTableView->reuse<ClearHistoryRow>();
    auto* cell = hisTableView->reuse<UQSSUITableViewCell>();
    cell->showKeyword(hisDataSource[index.row], {this, [this, index] {
                                                     UQGHSearchHisModel::deleteByrow(index.row);
                                                     reloadHistory();
                                                 }});
    return cell;
}

void UQGHSearchView::didSelectHistoryRow(RowIndex index)
{
    if (index.row == hisDataSource.size()) {
        UQGHSearchHisModel::deleteAllData();
        return reloadHistory();
    }
    searchbar->setInputText(hisDataSource[index.row]);
    searchbar->searchBarResignFirstResponder();
    searchValueChange();
    startLoadSearResult(searchbar->text());
}

void UQGHSearchView::reloadHistory()
{
    hisDataSource = UQGHSearchHisModel::getRecordArray();
    hisTableView->reloadData();
}

void UQGHSearchView::searchValueChange()
{
    const bool isEmpty = searchbar->text().isEmpty();
    hisTableView->setVisible(isEmpty);
    results->setVisible(!isEmpty);
}

void UQGHSearchView::startLoadSearResult(const QString& keyword)
{
    if (keyword.isEmpty())
        return;
    UQGHSearchHisModel::add(keyword);
    reloadHistory();
    results->refreshView(keyword);
}
