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

/// The title with the chosen level's name, over a button for each level.
class UQGHFilterSelectViewItem : public View {
public:
    static constexpr qreal Height = 70;

    UQGHFilterSelectViewItem(const Frame& frame, int chosenOption) : View(frame)
    {
        constexpr qreal Gap = 10;
        constexpr qreal ButtonWidth = (Screen::Width - 5 * Gap) / 4;
        for (int option = 0; option < std::ssize(Levels); ++option) {
            auto* button =
                add<Button>({Gap + (ButtonWidth + Gap) * option, 32, ButtonWidth, 26}, Levels[option].name,
                            TextStyle{.size = Theme::BodySize, .color = Qt::black});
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

    Label* const titleLabel = add<Label>({10, 10, 160, 18}, "", TextStyle{.size = Theme::CaptionSize});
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
