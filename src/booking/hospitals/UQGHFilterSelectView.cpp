#include "booking/hospitals/UQGHFilterSelectView.h"

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

struct Level {
    const char* name;
    const char* code;
};

constexpr std::array Levels{Level{"不限", ""}, Level{"三级甲等", "1"}, Level{"三级乙等", "2"}};

constexpr qreal ItemInset = 10;
constexpr qreal TitleWidth = 160;
constexpr qreal TitleHeight = 18;
constexpr qreal ButtonTop = 32;
constexpr qreal ButtonHeight = 26;
/// The buttons are laid out as if there were four, so that each keeps its width.
constexpr int ButtonColumns = 4;

/// The title with the chosen level's name, over a button for each level.
class UQGHFilterSelectViewItem : public View {
public:
    static constexpr qreal Height = 70;

    UQGHFilterSelectViewItem(const Frame& frame, int chosenOption) : View(frame)
    {
        constexpr qreal Gap = ItemInset;
        constexpr qreal ButtonWidth = (Screen::Width - (ButtonColumns + 1) * Gap) / ButtonColumns;
        for (int option = 0; option < std::ssize(Levels); ++option) {
            auto* button =
                add<Button>({Gap + (ButtonWidth + Gap) * option, ButtonTop, ButtonWidth, ButtonHeight},
                            Levels[option].name, TextStyle{.size = Theme::BodySize, .color = Qt::black});
            button->setBackgroundPicture("lable_grey_n");
            button->setBackgroundPicture("lable_biue_n", Button::Selected);
            button->setTitleColor(Qt::white, Button::Selected);
            button->setOnTap({this, [this, option] {
                                  showChoice(option);
                                  didSelect(option);
                              }});
            arrayButton << button;
        }
        showChoice(chosenOption);
    }

    Callback<int> didSelect;

private:
    void showChoice(int chosen)
    {
        titleLabel->setPieces({{"医院等级:"}, {Levels.at(chosen).name, {.color = Theme::Blue}}});
        for (int option = 0; option < arrayButton.size(); ++option)
            arrayButton[option]->setSelected(option == chosen);
    }

    Label* const titleLabel = add<Label>({ItemInset, ItemInset, TitleWidth, TitleHeight}, "",
                                         TextStyle{.size = Theme::CaptionSize});
    QList<Button*> arrayButton;
};

} // namespace

UQGHFilterSelectView::UQGHFilterSelectView(int chosenOption, Callback<int> filterDidSelected)
    : Popup(Entrance::FromBottom, 0.5)
{
    placeCard({Screen::Width, UQGHFilterSelectViewItem::Height});
    auto* levels = card()->add<UQGHFilterSelectViewItem>(card()->bounds(), chosenOption);
    levels->didSelect = {this, [this, filterDidSelected](int option) {
                             filterDidSelected(option);
                             dismiss();
                         }};
}

QString UQGHFilterSelectView::levelCode(int option)
{
    return Levels.at(option).code;
}
