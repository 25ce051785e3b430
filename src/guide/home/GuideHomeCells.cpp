#include "guide/home/GuideHomeCells.h"

#include "platform/view/Screen.h"
#include "ui/Theme.h"

namespace {

constexpr qreal IconLeft = 30;
constexpr qreal IconSize = 36;
constexpr qreal TitleLeft = 78;
constexpr qreal TitleRight = 6;

/// The blue mark before a heading, and the heading's text beside it.
constexpr qreal MarkWidth = 3;
constexpr qreal MarkHeight = 14;
constexpr qreal HeadingLeft = 26;

constexpr qreal NoGuidePictureTop = 60;

} // namespace

MedicalGuideCollectionCell::MedicalGuideCollectionCell(const Frame& frame)
    : View(frame),
      imgIcon(add<ImageView>({IconLeft, (Height - IconSize) / 2, IconSize, IconSize})),
      lblTitle(add<Label>({TitleLeft, 0, frame.width() - TitleLeft - TitleRight, Height}, QString(),
                          TextStyle{.size = Theme::LeadSize, .lines = 2}))
{
    setBackgroundColor(Qt::white);
}

void MedicalGuideCollectionCell::setData(const MedicalGuideHomeCategoryModel& category)
{
    imgIcon->setImageWithURL(category.category_imgurl);
    lblTitle->setText(category.category_name);
    lblTitle->setTextColor(category.category_type ? Theme::Text : Theme::Placeholder);
}

MedicalGuideReusableView::MedicalGuideReusableView(const Frame& frame)
    : Label(frame, {}, {.size = Theme::LeadSize, .bold = true})
{
    setBackgroundColor(Qt::white);
    setInsets({HeadingLeft, 0, Screen::SideMargin, 0});
    View* mark = add<View>({Screen::SideMargin, (Height - MarkHeight) / 2, MarkWidth, MarkHeight});
    mark->setBackgroundColor(Theme::Blue);
    mark->setCornerRadius(MarkWidth / 2);
}

MedicalGuideErrorCell::MedicalGuideErrorCell(const Frame& frame) : OfficeErrorEmptyView(frame)
{
    setPictureTop(NoGuidePictureTop);
    setContents("hospital_no", "该院暂无就医指南");
}
