#include "ui/lists/FetchMoreFooter.h"

#include "platform/controls/Label.h"
#include "platform/controls/Spinner.h"
#include "ui/Theme.h"
#include "ui/lists/PullArrow.h"
#include "ui/lists/ZVBlockProgressView.h"

namespace {

constexpr qreal LabelHeight = 20;
constexpr qreal SpinnerSize = 20;
/// The blocks' footer: its words at the top, the blocks below them.
constexpr qreal BlocksLabelTop = 5;
constexpr QSizeF BlocksSize{120, 12};
constexpr qreal BlocksTop = 30;
/// The arrow's footer: the arrow left of the middle, beside the words.
constexpr qreal ArrowSize = 24;
constexpr qreal ArrowLeftOfMiddle = 72;

class ZVPullToFetchMoreView : public FetchMoreFooter {
public:
    ZVPullToFetchMoreView(const Frame& frame, ScrollView* scrollView)
        : FetchMoreFooter(frame, scrollView),
          blocks(
              add<ZVBlockProgressView>({{(frame.width() - BlocksSize.width()) / 2, BlocksTop}, BlocksSize}))
    {
        label->setTop(BlocksLabelTop);
        label->setFontSize(Theme::LeadSize);
    }

protected:
    QString completeText() const override { return {}; }
    bool pullsShortLists() const override { return false; }

    void showProgress(std::optional<qreal> progress) override
    {
        blocks->updateBlockProgress(progress.value_or(0));
        label->setTextColor(QColor::fromRgbF(0.5, 0.5, 0.5, float(0.5 + progress.value_or(0) / 2)));
    }

private:
    ZVBlockProgressView* blocks;
};

class UQRefreshBackNormalFooter : public FetchMoreFooter {
public:
    UQRefreshBackNormalFooter(const Frame& frame, ScrollView* scrollView)
        : FetchMoreFooter(frame, scrollView),
          arrow(add<PullArrow>(
              {frame.width() / 2 - ArrowLeftOfMiddle, (Height - ArrowSize) / 2, ArrowSize, ArrowSize},
              Picture("fetch_more_arrow")))
    {
    }

protected:
    QString completeText() const override { return "全部加载完毕"; }
    bool pullsShortLists() const override { return true; }

    void showProgress(std::optional<qreal> progress) override
    {
        arrow->setVisible(progress.has_value());
        if (const bool far = progress == 1; std::exchange(turned, far) != far)
            arrow->setTurned(far);
    }

private:
    PullArrow* arrow;
    bool turned = false;
};

} // namespace

FetchMoreFooter::FetchMoreFooter(const Frame& frame, ScrollView* scrollView)
    : View({0, 0, frame.width(), Height}),
      label(add<Label>(
          {0, (Height - LabelHeight) / 2, frame.width(), LabelHeight}, QString(),
          TextStyle{.size = Theme::FootnoteSize, .color = Theme::HintText, .align = Qt::AlignCenter})),
      scrollView(*scrollView),
      spinner(add<Spinner>(centered({SpinnerSize, SpinnerSize}, bounds())))
{
    hide();
    // The only way to the next page where a full one is too short to be pulled.
    setOnTap({this, &FetchMoreFooter::fetch});
    scrollView->didResize.connect({this, &FetchMoreFooter::place});
    scrollView->didScroll.connect({this, &FetchMoreFooter::follow});
    scrollView->didWheelToBottom.connect({this, &FetchMoreFooter::fetch});
    scrollView->didEndDragging.connect({this, [this] {
                                            if (current == State::Release)
                                                fetch();
                                        }});
}

void FetchMoreFooter::setContents(Contents newContents)
{
    contents = newContents;
    setState(State::Pull);
    setVisible(contents == Contents::More || (contents == Contents::Complete && !completeText().isEmpty()));
    scrollView.setFooterRoom(isHidden() ? 0 : Height, contents != Contents::None);
    place();
}

void FetchMoreFooter::place()
{
    setTop(scrollView.contentSize().height());
}

void FetchMoreFooter::follow()
{
    const ScrollRange range = scrollView.verticalRange();
    if (!canFetch() || (range.max == range.min && !pullsShortLists()))
        return;
    const qreal progress = std::clamp((scrollView.contentOffset().y() - range.max) / Threshold, 0.0, 1.0);
    const State state = progress == 1 && scrollView.isDragging() ? State::Release : State::Pull;
    if (state != current)
        setState(state);
    showProgress(scrollView.isDragging() ? progress : 0);
}

void FetchMoreFooter::fetch()
{
    if (!canFetch())
        return;
    setState(State::Loading);
    onFetchMore();
}

void FetchMoreFooter::setState(State state)
{
    current = state;
    const bool loading = state == State::Loading;
    const QString hint = state == State::Release ? "松开加载更多" : "上拉加载更多";
    label->setText(contents == Contents::Complete ? completeText() : hint);
    label->setHidden(loading);
    spinner->setVisible(loading);
    showProgress(canFetch() ? std::optional<qreal>(state == State::Release ? 1 : 0) : std::nullopt);
}

FetchMoreFooter* addFetchMoreFooter(ScrollView* scrollView, Action onFetchMore, FetchMoreLook look)
{
    FetchMoreFooter* footer = nullptr;
    for (QWidget* child : scrollView->findChildren<QWidget*>())
        if (auto* found = dynamic_cast<FetchMoreFooter*>(child);
            found && found->superview()->superview() == scrollView)
            footer = found;

    if (!footer && look == FetchMoreLook::Arrow)
        footer = scrollView->add<UQRefreshBackNormalFooter>(scrollView->bounds(), scrollView);
    else if (!footer)
        footer = scrollView->add<ZVPullToFetchMoreView>(scrollView->bounds(), scrollView);
    footer->onFetchMore = std::move(onFetchMore);
    return footer;
}
