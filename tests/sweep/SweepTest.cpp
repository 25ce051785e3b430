#include "platform/controls/Spinner.h"
#include "support/Distortions.h"
#include "support/app/AppTest.h"
#include "sweep/PageTable.h"
#include "ui/lists/RefreshHeader.h"

namespace {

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

private:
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
