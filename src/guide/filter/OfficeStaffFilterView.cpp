#include "guide/filter/OfficeStaffFilterView.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "platform/pictures/Pictures.h"
#include "ui/Theme.h"

#include <QPainter>

namespace {

constexpr qreal ArrowSize = 15;
/// Between a section's name and its arrow, and the room the name leaves for both.
constexpr qreal ArrowGap = 2;
constexpr qreal ArrowRoom = ArrowSize + 12;
/// The lines between the sections stop short of the bar's edges by this much.
constexpr qreal DividerInset = 12;

} // namespace

class OfficeStaffFilterView::Section : public View {
public:
    explicit Section(const Frame& frame)
        : View(frame), label(add<Label>(bounds(), QString(), TextStyle{.size = Theme::BodySize}))
    {
    }

    void setText(const QString& text)
    {
        label->setText(text);
        label->fitWidth(frame().width() - ArrowRoom);
        label->setLeft((frame().width() - label->frame().width() - ArrowSize) / 2);
        update();
    }

    void setOpen(bool open)
    {
        label->setTextColor(open ? Theme::Blue : Theme::Text);
        const qreal target = open ? 180 : 0;
        if (target == angle && !turning.isRunning())
            return;
        turning.start(500ms, {this, [this, from = angle, target](qreal progress) {
                                  angle = std::lerp(from, target, progress);
                                  update();
                              }});
    }

protected:
    void draw(QPainter& painter) override
    {
        painter.translate(label->right() + ArrowGap + ArrowSize / 2, bounds().center().y());
        painter.rotate(angle);
        Art::paintGlyph(painter, centered({ArrowSize, ArrowSize}, {}), "expand_more", Theme::HintText);
    }

private:
    Label* const label;
    qreal angle = 0;
    Animation turning;
};

OfficeStaffFilterView::OfficeStaffFilterView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    const qreal width = frame.width() / 3;
    qreal left = 0;
    for (const auto& [section, name] : {std::pair{FilterSection::Department, "选择科室"},
                                        {FilterSection::City, "选择城市"},
                                        {FilterSection::Hospital, "选择医院"}}) {
        Section* view = sections[section] = add<Section>({left, 0, width, frame.height()});
        view->setAccessibleName(name);
        view->setOnTap({this, [this, section] { onSelect(section); }});
        if (left > 0)
            add<Hairline>({left, DividerInset, Hairline::Thickness, frame.height() - 2 * DividerInset});
        left += width;
    }
    add<Hairline>({0, frame.height() - Hairline::Thickness, frame.width(), Hairline::Thickness});
}

void OfficeStaffFilterView::setText(FilterSection section, const QString& text)
{
    sections.at(section)->setText(text);
}

void OfficeStaffFilterView::transformIcon(std::optional<FilterSection> open)
{
    for (const auto& [section, view] : sections)
        view->setOpen(section == open);
}
