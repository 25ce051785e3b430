#include "info/search/UQHealthSearchHotView.h"

#include "api/SearchWordCalls.h"
#include "info/search/SearchArea.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "platform/pages/Window.h"
#include "routes/PlansRoutes.h"
#include "ui/Theme.h"

namespace {

constexpr qreal HistoryRowHeight = 42;
constexpr qreal HeadingLeft = 16;
constexpr QSizeF HeadingSize{100, 22};
constexpr qreal HotHeadingTop = 16;
constexpr qreal HotWordsTop = 46;
constexpr qreal HotWordGap = 10;
constexpr qreal HotWordHeight = 40;
constexpr qreal HotRowPitch = 50;
/// Below the last row of hot words, or below the heading alone.
constexpr qreal HotBlockFurniture = 32;
constexpr qreal HistoryHeadingTop = 22;
constexpr qreal HistoryRowsTop = 43;
constexpr qreal HistoryWordLeft = 20;
constexpr qreal HistoryButtonSide = 40;
constexpr qreal ClearButtonHeight = 46;
/// Headings, the clear button and the gaps around the history rows.
constexpr qreal HistoryFurniture = HistoryRowsTop + ClearButtonHeight - 1;

void addHeading(View* block, const QString& text, qreal top)
{
    block->add<Label>({HeadingLeft, top - 3, HeadingSize.width(), HeadingSize.height()}, text,
                      TextStyle{.size = Theme::HeadingSize, .color = Theme::HintText});
}

} // namespace

UQHealthSearchHotView::UQHealthSearchHotView(const Frame& frame, const QString& productType)
    : ScrollView(frame),
      type(productType),
      hostRecommendView(add<View>({0, 0, Screen::Width, 0})),
      searchHisView(add<View>({0, 0, Screen::Width, 0}))
{
    setBackgroundColor(Theme::GroupedBackground);
    alwaysBounceVertical = true;
    const Action endEditing(this, [] { Window::current().endEditing(); });
    willBeginDragging.connect(endEditing);
    setOnTap(endEditing);

    if (type == SearchArea::SymptomsAndNews || type == SearchArea::RecoveryPlans) {
        HTTPRequest::hot_searchByproductType(type, {this, &UQHealthSearchHotView::layoutHotView}, {});
    }
    reloadData();
}

void UQHealthSearchHotView::reloadData()
{
    HTTPRequest::getSearchListByType(type, {this, &UQHealthSearchHotView::layoutSearchHostView}, {});
}

void UQHealthSearchHotView::deleteSearch(const QString& words)
{
    HTTPRequest::deleteSearchKey(words, type, {this, &UQHealthSearchHotView::reloadData}, {});
}

void UQHealthSearchHotView::layoutHotView(const QList<UQSearchKeyModel>& words)
{
    addHeading(hostRecommendView, "热门推荐：", HotHeadingTop);
    constexpr qreal width = (Screen::Width - 3 * HotWordGap) / 2;
    for (qsizetype index = 0; index < words.size(); ++index) {
        const qsizetype row = index / 2;
        auto* button = hostRecommendView->add<Button>(
            {(width + HotWordGap) * (index % 2) + HotWordGap, HotRowPitch * row + HotWordsTop, width,
             HotWordHeight},
            words[index].key, TextStyle{.size = Theme::FootnoteSize, .color = Theme::Blue});
        button->filled(Qt::white, 2)->setOnTap({this, [this, word = words[index]] { openHotWord(word); }});
    }
    hostRecommendView->setHeight(HotRowPitch * qreal((words.size() + 1) / 2) + HotBlockFurniture);
    stackBlocks();
}

void UQHealthSearchHotView::openHotWord(const UQSearchKeyModel& word)
{
    if (type == SearchArea::RecoveryPlans)
        routes::push(routes::PlanStart{.planID = word.Id});
    else
        searchByText(word.key);
}

void UQHealthSearchHotView::layoutSearchHostView(const QStringList& words)
{
    searchHisView->removeAllSubviews();
    searchHisView->setHeight(words.isEmpty() ? 0 : words.size() * HistoryRowHeight + HistoryFurniture);
    stackBlocks();
    if (words.isEmpty())
        return;

    addHeading(searchHisView, "搜索历史:", HistoryHeadingTop);
    for (qsizetype index = 0; index < words.size(); ++index)
        addHistoryRow(words[index], HistoryRowsTop + HistoryRowHeight * index);

    auto* clear = searchHisView->add<Button>(
        {0, searchHisView->frame().height() - ClearButtonHeight, Screen::Width, ClearButtonHeight},
        "清除历史", TextStyle{.size = Theme::BodySize});
    clear->setPicture("clearbtn.png");
    clear->setOnTap({this, [this, words] { deleteSearch(words.join('|')); }});
}

void UQHealthSearchHotView::addHistoryRow(const QString& word, qreal top)
{
    searchHisView
        ->add<Button>({HistoryWordLeft, top, Screen::Width - HistoryWordLeft - HistoryButtonSide - 10,
                       HistoryButtonSide},
                      word, TextStyle{.size = Theme::BodySize, .align = Qt::AlignLeft})
        ->setOnTap({this, [this, word] { searchByText(word); }});
    searchHisView
        ->add<Button>({Screen::Width - HistoryButtonSide - 6, top, HistoryButtonSide, HistoryButtonSide},
                      Picture("XXclearbg.png"), "删除" + word)
        ->setOnTap({this, [this, word] { deleteSearch(word); }});
    searchHisView->add<Hairline>({HeadingLeft, top + HistoryButtonSide, Screen::Width - HeadingLeft, 1},
                                 0xe2dfe4);
}

void UQHealthSearchHotView::stackBlocks()
{
    searchHisView->setTop(hostRecommendView->bottom());
    setContentHeight(searchHisView->bottom() + 6);
}
