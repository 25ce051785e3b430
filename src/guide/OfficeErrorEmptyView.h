#pragma once

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// A picture over the words that say what a list of the guide lacks.
class OfficeErrorEmptyView : public View {
public:
    explicit OfficeErrorEmptyView(const Frame& frame);

    void setNoCityGuide() { setContents("city_no", "该市暂无就医指南医院"); }
    void setNoCity() { setContents("city_no", "该市暂无该科室医生，请选择其他城市"); }
    void setNoHospital() { setContents("hospital_no", "该院暂无该科室医生，请选择其他医院"); }
    void setNoGoodDept() { setContents("hospital_no", "该科室暂无全国好评医院"); }
    void setPictureTop(qreal top);

protected:
    void setContents(const Picture& picture, const QString& text);

private:
    ImageView* const imgIcon;
    Label* const lblTitle;
};
