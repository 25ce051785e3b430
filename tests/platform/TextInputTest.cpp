#include "platform/controls/TextField.h"
#include "platform/controls/TextView.h"
#include "support/ScreenTest.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextEdit>

using testing::ElementsAre;

namespace {

TEST(TextLimit, RemovesWholeCharactersBeforeTheCursor)
{
    struct Case {
        qsizetype limit;
        EditedText entered;
        EditedText kept;
    };
    for (const Case& each : std::initializer_list<Case>{
             {3, {"abc", 3}, {"abc", 3}},
             {10, {"0123XYZ45678", 7}, {"0123X45678", 5}},
             {3, {"ab😀", 4}, {"ab", 2}},
             {3, {"😀ab", 2}, {"ab", 0}},
             {3, {"Xabcdef", 1}, {"abc", 0}},
         }) {
        const EditedText kept = limitedTo(each.limit, each.entered);
        EXPECT_EQ(kept.text, each.kept.text);
        EXPECT_EQ(kept.cursor, each.kept.cursor) << each.entered.text.toStdString();
    }
}

TEST(TextLimit, CountsTheCharactersThatAPersonSees)
{
    struct Case {
        QString text;
        qsizetype length;
        QString visible;
    };
    const QString zeroWidth = QString(QChar(0x200B));
    const QString family = QString::fromUtf8("👨‍👩‍👧");
    for (const Case& each : std::initializer_list<Case>{
             {"五个字了啊", 5, "五个字了啊"},
             {"👍👍👍", 3, "👍👍👍"},
             {family + family, 2, family + family},
             {QString::fromUtf8("e\u0301"), 1, QString::fromUtf8("e\u0301")},
             {"  a b \n", 3, "a b"},
             {zeroWidth.repeated(6), 0, ""},
             {" " + zeroWidth + "\n" + QChar(0xFEFF) + QChar(0x3164), 0, ""},
             {zeroWidth + "好" + zeroWidth + "的" + zeroWidth, 2, "好" + zeroWidth + "的"},
         }) {
        EXPECT_EQ(visibleLength(each.text), each.length) << each.text.toStdString();
        EXPECT_EQ(visibleText(each.text), each.visible) << each.text.toStdString();
    }
}

/// The first and last column of an image that hold ink of some kind.
struct Columns {
    int first = -1;
    int last = -1;
};

Columns columnsWith(const QImage& image, const std::function<bool(QColor)>& ink)
{
    Columns found;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (ink(image.pixelColor(x, y))) {
                found.first = found.first < 0 ? x : found.first;
                found.last = x;
                break;
            }
        }
    }
    return found;
}

QImage rendered(QWidget& widget, qreal ratio)
{
    QImage image(widget.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        widget.render(&painter);
    }
    return image;
}

class TextInputs : public ScreenTest {
protected:
    struct Form : Page {
        void goBack() override { ++escapes; }
        int escapes = 0;
    };

    void didLaunch() override
    {
        window().setRootPage(page = new Form);
        field = page->add<TextField>({20, 40, 300, 40}, "请输入昵称");
        view = page->add<TextView>({20, 100, 300, 100}, "请输入意见");
        for (TextInput* input : both()) {
            input->setBorder(Qt::lightGray);
            input->onChange = {&owner, [this](const QString& text) { changes << text; }};
        }
    }

    std::array<TextInput*, 2> both() const { return {field, view}; }

    static void compose(const QString& preedit, const QString& commit = {})
    {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit);
        QCoreApplication::sendEvent(QApplication::focusWidget(), &event);
    }

    Form* page = nullptr;
    TextField* field = nullptr;
    TextView* view = nullptr;
    QStringList changes;
};

TEST_F(TextInputs, LimitHoldsUnderTypingAndPasting)
{
    shot("inputs-empty");
    for (TextInput* input : both()) {
        int reached = 0;
        input->setMaxLength(4);
        input->onLimitReached = {&owner, [&] { ++reached; }};
        type(input->placeholder(), "abc");
        key("Left");
        QApplication::clipboard()->setText("一二三");
        key("Ctrl+V");
        EXPECT_EQ(input->text(), "ab一c");
        EXPECT_EQ(input->cursorPosition(), 3);
        type("x");
        EXPECT_EQ(input->text(), "ab一c");
        EXPECT_EQ(reached, 2);
    }
    shot("inputs-filled");
}

TEST_F(TextInputs, CaretStandsBesideThePlaceholder)
{
    QStyleHints& hints = *QGuiApplication::styleHints();
    const auto restoreFlashing =
        qScopeGuard([&hints, time = hints.cursorFlashTime()] { hints.setCursorFlashTime(time); });
    hints.setCursorFlashTime(0); // a caret that does not blink
    auto* right = page->add<TextField>({20, 220, 300, 40}, "药品名称", TextStyle{.align = Qt::AlignRight});

    for (TextInput* input : std::initializer_list<TextInput*>{field, view, right}) {
        input->setPlaceholderColor(Qt::red);
        tap(input->placeholder());
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage image = rendered(*input, ratio);
            const Columns caret = columnsWith(image, [](QColor pixel) { return pixel.value() < 100; });
            const Columns placeholder = columnsWith(
                image, [](QColor pixel) { return pixel.red() - std::max(pixel.green(), pixel.blue()) > 60; });
            ASSERT_GE(caret.first, 0);
            ASSERT_GE(placeholder.first, 0);
            // At least a point of white between them.
            EXPECT_TRUE(caret.last + ratio < placeholder.first || placeholder.last + ratio < caret.first)
                << input->placeholder().toStdString() << " at " << ratio << ": caret " << caret.first << "-"
                << caret.last << ", placeholder " << placeholder.first << "-" << placeholder.last;
        }
    }
    shot("inputs-caret");
}

TEST_F(TextInputs, CompositionIsLeftAloneUntilItIsCommitted)
{
    for (TextInput* input : both()) {
        changes.clear();
        input->setMaxLength(3);
        tap(input->placeholder());
        compose("shen ti jian kang");
        compose("jian kang", "身体");
        EXPECT_TRUE(changes.isEmpty());
        compose({}, "健康");
        EXPECT_THAT(changes, ElementsAre("身体健"));
        EXPECT_EQ(input->text(), "身体健");
    }
}

TEST_F(TextInputs, FiltersKeepOutWhatIsNotWanted)
{
    field->setDigitsOnly(true);
    field->setFilter([](const QString& proposed) { return !proposed.startsWith('0'); });
    type("请输入昵称", "0a1二2");
    EXPECT_THAT(changes, ElementsAre("1", "12"));

    field->setText("0 x");
    EXPECT_EQ(field->text(), "0 x");
    EXPECT_EQ(changes.size(), 2);
}

TEST_F(TextInputs, PasswordIsNeverShownAndCanBeCleared)
{
    field->setSecure(true);
    field->setShowsClearButton(true);
    type("请输入昵称", "secret");
    EXPECT_FALSE(showsNow("secret"));
    // The dots stand as close as on a phone, not a character's width apart.
    const auto* line = field->findChild<QLineEdit*>();
    EXPECT_LT(QFontMetricsF(line->font()).horizontalAdvance(line->displayText()),
              6 * line->font().pixelSize() * 0.6);
    shot("inputs-password");
    tap("清除文本");
    EXPECT_EQ(changes.last(), "");
    EXPECT_TRUE(field->isEditing());
    EXPECT_FALSE(canTap("清除文本"));
}

TEST_F(TextInputs, ReturnEscapeAndHidingDoWhatAPhoneWould)
{
    type("请输入意见", "a");
    key("Return");
    back();
    EXPECT_EQ(view->text(), "a\n");

    int ended = 0;
    field->onEndEditing = {&owner, [&] { ++ended; }};
    tap("请输入昵称");
    back();
    EXPECT_EQ(page->escapes, 2);
    key("Return");
    EXPECT_EQ(ended, 1);

    field->beginEditing();
    field->hide();
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(view->isEditing());
}

TEST_F(TextInputs, ALongTextMeasuresItsHeightAndScrollsUnderTheFinger)
{
    QStringList lines;
    for (int line = 1; line <= 12; ++line)
        lines << QString("第%1行意见").arg(line);
    view->setText(lines.join('\n'));
    settle();
    EXPECT_GT(view->contentHeight(), 12 * 14);

    const QScrollBar* scrolled = view->findChild<QTextEdit*>()->verticalScrollBar();
    drag({170, 180}, {170, 120});
    const int reached = scrolled->value();
    EXPECT_GT(reached, 40);
    drag({60, 150}, {280, 150});
    EXPECT_EQ(scrolled->value(), reached);
    drag({170, 110}, {170, 190});
    EXPECT_EQ(scrolled->value(), 0);
}

} // namespace
