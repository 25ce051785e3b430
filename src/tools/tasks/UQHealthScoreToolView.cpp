#include "tools/tasks/UQHealthScoreToolView.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/scroll/GridView.h"
#include "ui/Theme.h"

namespace {

constexpr qreal IconSide = 50;
constexpr qreal IconLeft = 13;
constexpr qreal TextGap = 12;
constexpr QColor IconGround = Theme::GroupedBackground;
constexpr QColor Divider = Theme::LightLine;
constexpr qreal Deceleration = 0.5;

class UQHealthScoreToolCell : public View {
public:
    explicit UQHealthScoreToolCell(const Frame& frame) : View(frame)
    {
        const qreal top = (frame.height() - IconSide) / 2;
        iconImageView = add<ImageView>({IconLeft, top, IconSide, IconSide});
        iconImageView->setBackgroundColor(IconGround);
        iconImageView->setCornerRadius(IconSide / 2);
        const qreal left = IconLeft + IconSide + TextGap;
        nameLabel = add<Label>({left, top, frame.width() - left - 8, 22}, QString(),
                               TextStyle{.size = Theme::HeadingSize});
        desLabel = add<Label>({left, top + 22 + 6, frame.width() - left - 8, 16}, QString(),
                              TextStyle{.size = Theme::CaptionSize, .color = Theme::SecondaryText});
    }

    void fillCellWithValue(const AwardEntry& tool)
    {
        iconImageView->setImageWithURL(tool.img_url);
        nameLabel->setText(tool.name);
        desLabel->setText(tool.desc);
    }

private:
    ImageView* iconImageView;
    Label* nameLabel;
    Label* desLabel;
};

} // namespace

UQHealthScoreToolView::UQHealthScoreToolView(const Frame& frame)
    : View(frame), collectionView(add<GridView>(bounds()))
{
    collectionView->showsScrollIndicator = false;
    collectionView->decelerationRate = Deceleration;
    collectionView->itemSize = {frame.width() / 2, ItemHeight};
    collectionView->rowCount = [this](int) { return int(datas.size()); };
    collectionView->rowFor = [this](RowIndex index) {
        auto* cell = collectionView->reuse<UQHealthScoreToolCell>();
        cell->fillCellWithValue(datas[index.row]);
        return cell;
    };
    collectionView->onSelect = {this, [this](RowIndex index) { didSelectedIndex(index.row); }};
    const qreal middle = frame.height() / 2;
    add<Hairline>({0, middle, frame.width(), 0.5}, Divider)->setInteractive(false);
    add<Hairline>({frame.width() / 2, 0, 0.5, frame.height() - 20}, Divider)->setInteractive(false);
}

void UQHealthScoreToolView::fillViewWithValue(const QList<AwardEntry>& tools)
{
    datas = tools;
    collectionView->reloadData();
}
