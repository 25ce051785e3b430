#include "home/page/DepartmentPill.h"

#include "models/UQDeptModel.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "routes/HomeRoutes.h"
#include "ui/Theme.h"

#include <QPainter>

namespace {

constexpr qreal Radius = 16;
constexpr int GlowReach = 10;
constexpr qreal GlowDrop = 2;
constexpr qreal Margin = GlowReach + GlowDrop;
constexpr qreal NameInset = 30;

} // namespace

DepartmentPill::DepartmentPill(const Frame& frame)
    : View(frame.adjusted(-Margin, -Margin, Margin, Margin)),
      pill(add<View>({{Margin, Margin}, frame.size()})),
      nameLabel(pill->add<Label>(
          pill->bounds().adjusted(NameInset, 0, -NameInset, 0), QString(),
          TextStyle{.size = Theme::LeadSize, .color = Theme::Blue, .bold = true, .align = Qt::AlignHCenter}))
{
    setPassesTouchesThrough(true);
    pill->setBackgroundColor(Qt::white);
    pill->setCornerRadius(Radius);
    pill->add<ImageView>({frame.width() - 30, 12, 12, 12}, Picture::glyph(0xE684, 12, 0xb2b2b2));
    pill->setOnTap({this, &DepartmentPill::jumpDepart});
}

void DepartmentPill::showFollowedDepartment()
{
    const auto department = followedDepartment();
    nameLabel->setText(department ? department->dept_name : "请选择科室");
}

void DepartmentPill::jumpDepart()
{
    Analytics::event("Homepage_Department_click", "首页科室点击量");
    routes::push(routes::ChooseFollowedDepartment{.selectChangeBlock = onChange});
}

void DepartmentPill::draw(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Faint layers that add up towards the pill.
    for (int reach = 1; reach <= GlowReach; ++reach) {
        painter.setBrush(QColor(0xc2, 0xdd, 0xf0, 4 * (GlowReach + 1 - reach)));
        const Frame layer = pill->frame().translated(0, GlowDrop).adjusted(-reach, -reach, reach, reach);
        painter.drawRoundedRect(layer, Radius + reach, Radius + reach);
    }
}
