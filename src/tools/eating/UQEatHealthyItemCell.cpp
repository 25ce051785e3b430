#include "tools/eating/UQEatHealthyItemCell.h"

#include "platform/clients/Analytics.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "services/PageJumps.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

namespace {

constexpr qreal Side = (Screen::Width - 20) * 0.5;
constexpr qreal Gap = 5;
constexpr qreal Left = 8;
constexpr qreal Top = 2;
constexpr qreal TextInset = 8;
constexpr qreal ShadeHeight = 48;
constexpr QColor Ground = Theme::GroupedBackground;

} // namespace

UQEatHealthyItemColumnView::UQEatHealthyItemColumnView(const Frame& frame)
    : View(frame), bgImageView(add<ImageView>(bounds(), Picture(), ContentMode::Fill))
{
    const qreal w = frame.width();
    const qreal h = frame.height();
    // Keeps the white words legible on a light picture.
    auto* shade = add<View>({0, h - ShadeHeight, w, ShadeHeight});
    shade->setBackgroundColor(QColor(0, 0, 0, 90));
    shade->setInteractive(false);
    titleLabel = add<Label>({TextInset, h - 36, w - 2 * TextInset, 16}, QString(),
                            TextStyle{.size = Theme::HeadingSize, .color = Qt::white});
    fTitleLabel = add<Label>({TextInset, h - 18, w - 2 * TextInset, 12}, QString(),
                             TextStyle{.size = Theme::CaptionSize, .color = Qt::white});
}

void UQEatHealthyItemColumnView::updateBydata(const UQEatHealthyItemModel& article)
{
    bgImageView->setImageWithURL(article.img_url, ComponentsFactory::drawOriginalWhiteImage(bounds().size()));
    titleLabel->setText(article.title);
    fTitleLabel->setText(article.content);
}

qreal UQEatHealthyItemCell::height()
{
    return (Screen::Width - 20) / 2 + Gap;
}

UQEatHealthyItemCell::UQEatHealthyItemCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Ground);
    for (int index = 0; index < 2; ++index) {
        auto* tile = add<UQEatHealthyItemColumnView>({(Side + Gap) * index + Left, Top, Side, Side});
        tile->setOnTap({this, [this, index] { viewClick(index); }});
        imgViewArray.append(tile);
    }
}

void UQEatHealthyItemCell::reloadData(const QList<UQEatHealthyItemModel>& articles)
{
    array = articles;
    for (int index = 0; index < imgViewArray.size(); ++index) {
        imgViewArray[index]->setVisible(index < array.size());
        if (index < array.size()) {
            imgViewArray[index]->updateBydata(array[index]);
            imgViewArray[index]->setAccessibleName(array[index].title);
        }
    }
}

void UQEatHealthyItemCell::viewClick(int index) const
{
    if (index >= array.size())
        return;
    Analytics::event("ccjknrxqdj", "吃出健康内容详情点击量");
    PublicConfig::jumpWebView(array[index].h5_url, array[index].title, false);
}
