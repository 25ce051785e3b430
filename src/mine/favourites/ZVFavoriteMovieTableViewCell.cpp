#include "mine/favourites/ZVFavoriteMovieTableViewCell.h"

#include "models/ZVFavoriteModels.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal CoverTop = 15;
constexpr qreal CoverWidth = 90;
constexpr qreal CoverHeight = 120;
constexpr qreal TextLeft = Screen::SideMargin + CoverWidth + 12;
constexpr qreal TextWidth = Screen::Width - TextLeft - Screen::SideMargin;
constexpr qreal SpeedMarkWidth = 36;
constexpr qreal SpeedMarkHeight = 18;
constexpr qreal KilobytesInMegabyte = 1024;

QString sizeOf(const ZVFavoriteMovieModel& movie)
{
    if (movie.file_totalsize <= 0)
        return {};
    const int episodes = std::max(movie.episode_available, 1);
    return QString("%1M/集").arg(movie.file_totalsize / episodes / KilobytesInMegabyte, 0, 'f', 1);
}

} // namespace

ZVFavoriteMovieTableViewCell::ZVFavoriteMovieTableViewCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    cover = add<ImageView>({Screen::SideMargin, CoverTop, CoverWidth, CoverHeight});
    cover->setBackgroundColor(Theme::PaleBlue);
    speedMark =
        cover->add<Label>({0, 0, SpeedMarkWidth, SpeedMarkHeight}, "加速",
                          TextStyle{.size = Theme::MinorSize, .color = Qt::white, .align = Qt::AlignCenter});
    speedMark->setBackgroundColor(Theme::Orange);
    titleLabel = add<Label>({TextLeft, CoverTop, TextWidth, 22}, "", TextStyle{.size = Theme::HeadingSize});
    tagsLabel = add<Label>({TextLeft, CoverTop + 30, TextWidth, 18}, "",
                           TextStyle{.size = Theme::CaptionSize, .color = Theme::Blue});
    remarkLabel =
        add<Label>({TextLeft, CoverTop + 54, TextWidth, 40}, "",
                   TextStyle{.size = Theme::FootnoteSize, .color = Theme::SecondaryText, .lines = 2});
    sizeLabel = add<Label>({TextLeft, CoverTop + CoverHeight - 18, TextWidth, 18}, "",
                           TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText});
    add<Hairline>({0, Height - Hairline::Thickness, Screen::Width, Hairline::Thickness}, Theme::LightLine);
}

void ZVFavoriteMovieTableViewCell::setCellContent(const ZVFavoriteMovieModel& movie)
{
    cover->setImageWithURL(movie.img_url.isEmpty() ? QString() : movie.img_url + "!thumb2");
    speedMark->setVisible(movie.is_speed == 1);
    titleLabel->setText(movie.product_name);
    QStringList tags;
    for (const ZVFavoriteTagModel& tag : movie.tag)
        tags << tag.tag_name;
    tagsLabel->setText(tags.join("  "));
    remarkLabel->setText(movie.editor_remark);
    sizeLabel->setText(sizeOf(movie));
}
