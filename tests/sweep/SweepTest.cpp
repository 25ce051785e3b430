#include "platform/controls/Spinner.h"
#include "platform/scroll/ScrollView.h"
#include "support/Distortions.h"
#include "support/app/AppTest.h"
#include "sweep/PageTable.h"
#include "ui/lists/RefreshHeader.h"

namespace {

/// The texts on the screen that no scrolling can bring into the window: those below its bottom outside a
/// scroll view, and those beyond the end of a scroll view's content. A text that its own row or box clips is
/// not looked for: frames are often taller than their words.
QStringList textsOutOfReach(const QWidget& screen)
{
    constexpr qreal Tolerance = 4;
    QStringList cut;
    for (const QWidget* widget : screen.findChildren<QWidget*>()) {
        const auto* view = dynamic_cast<const View*>(widget);
        if (!view || !view->isVisible() || view->visibleTexts().isEmpty() || view->height() <= 0)
            continue;
        const QString named = view->visibleTexts().join(' ');
        // Climbs to the window, with each scroll view on the way scrolled to bring the text as high as it
        // goes.
        QRectF rect(QPointF(), widget->size());
        bool isReachable = true;
        for (const QWidget* current = widget; current != &screen && isReachable;
             current = current->parentWidget()) {
            const QWidget* holder = current->parentWidget();
            rect.translate(current->pos());
            const auto* scroll = dynamic_cast<const ScrollView*>(holder->parentWidget());
            const auto* content = dynamic_cast<const View*>(holder);
            if (!scroll || !content || content->frame().topLeft() != -scroll->contentOffset())
                continue;
            // The holder is the scroll view's content, and the text's frame counts from its beginning.
            ScrollRange range = scroll->verticalRange();
            if (!scroll->scrollEnabled)
                range.max = range.min;
            isReachable = rect.bottom() <= range.max + scroll->height() + Tolerance;
            const qreal offset = std::clamp(rect.top(), range.min, std::max(range.min, range.max));
            rect.moveTop(rect.top() - offset - holder->pos().y());
        }
        if (!isReachable)
            cut += named + " (past the end of its scroll view)";
        else if (rect.bottom() > screen.height() + Tolerance)
            cut += named + " (below the window)";
    }
    return cut;
}

/// Opens and closes a page under every kind of reply. With QUORIN_SHOTS set it writes a screenshot of each
/// page, and with QUORIN_SHOTS_ALL one for each kind of reply too.
class Sweep : public AppTest, public testing::WithParamInterface<SweptPage> {
protected:
    void visit(const QString& replies, bool waitsForReplies = true)
    {
        SCOPED_TRACE(replies.toStdString());
        openPage();
        if (waitsForReplies) {
            advance(Patience);
            takeShot(replies);
            pullDown();
            drag({187, 560}, {187, 120});
            advance(Patience);
            EXPECT_FALSE(isBusy()) << "the page stays busy: " << texts().join(" | ");
        }
        closePage();
        sandbox.restore();
        advance(Patience);
        EXPECT_FALSE(isBusy());
        EXPECT_FALSE(window().overlays()->hitTest(Screen::Bounds.center()))
            << "left up: " << texts().join(" | ");
    }

protected:
    void openPage()
    {
        if (const auto tab = GetParam().tab) {
            restart();
            shell::tabs().select(*tab);
            settle();
        } else {
            push(GetParam().make());
        }
    }

    /// As a user would: what the page has put up must give way to Escape.
    void closePage()
    {
        constexpr int MostPresses = 4;
        const auto isCovered = [this] { return window().overlays()->hitTest(Screen::Bounds.center()); };
        for (int presses = 0; presses < MostPresses && (depth() > 0 || isCovered()); ++presses)
            back();
        EXPECT_EQ(depth(), 0) << texts().join(" | ");
        shell::tabs().jumpHome();
    }

    bool isBusy()
    {
        return std::ranges::any_of(window().findChildren<QWidget*>(), [](const QWidget* widget) {
            const auto* header = dynamic_cast<const RefreshHeader*>(widget);
            return widget->isVisible()
                   && (dynamic_cast<const Spinner*>(widget) || (header && header->isLoading()));
        });
    }

    void takeShot(const QString& replies)
    {
        const QString name = QString::fromStdString(GetParam().name);
        if (replies == "normal")
            shot(name);
        else if (qEnvironmentVariableIsSet("QUORIN_SHOTS_ALL"))
            shot(name + '.' + replies);
    }
};

TEST_P(Sweep, ShowsAllThatItHolds)
{
    logIn();
    openPage();
    advance(Patience);
    EXPECT_THAT(textsOutOfReach(window()), testing::IsEmpty());
}

TEST_P(Sweep, SurvivesEveryReply)
{
    logIn();
    visit("normal");
    for (const auto& [name, distortion] : distortions()) {
        sandbox.distortResults(distortion);
        visit(name);
    }
    sandbox.fail(sandbox.everyPath, 500);
    visit("500");
    sandbox.stall(sandbox.everyPath);
    visit("left early", false);
}

INSTANTIATE_TEST_SUITE_P(, Sweep, testing::ValuesIn(sweptPages()),
                         [](const auto& test) { return test.param.name; });

using SweepTable = PageTest;

TEST_F(SweepTable, HoldsEveryRegisteredPageAndNoOther)
{
    // A route that opens several kinds of page is swept once for each.
    std::vector<std::string> swept;
    for (const SweptPage& page : sweptPages())
        if (std::ranges::find(swept, page.route.name()) == swept.end())
            swept.push_back(page.route.name());
    std::vector<std::string> registered;
    for (const std::type_index route : routes::registered())
        registered.push_back(route.name());
    EXPECT_THAT(swept, testing::UnorderedElementsAreArray(registered));
}

} // namespace
