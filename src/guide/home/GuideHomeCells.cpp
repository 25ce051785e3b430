#include "guide/home/GuideHomeCells.h"

#include "ui/Theme.h"

MedicalGuideCollectionCell::MedicalGuideCollectionCell(const Frame& frame)
    : View(frame),
      imgIcon(add<ImageView>({30, (Height - 36) / 2, 36, 36})),
      lblTitle(add<Label>({78, 0, frame.width() - 84, Height}, QString(),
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
    setInsets({26, 0, 15, 0});
    View* mark = add<View>({15, (Height - 14) / 2, 3, 14});
    mark->setBackgroundColor(Theme::Blue);
    mark->setCornerRadius(1.5);
}

MedicalGuideErrorCell::MedicalGuideErrorCell(const Frame& frame) : OfficeErrorEmptyView(frame)
{
    setPictureTop(60);
    setContents("hospital_no", "该院暂无就医指南");
}
