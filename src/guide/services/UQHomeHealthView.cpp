#include "guide/services/UQHomeHealthView.h"

#include "Common/json/Readers.h"
#include "api/HomeCalls.h"
#include "api/HospitalCalls.h"
#include "guide/services/UQHomeHealthItemView.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "platform/scroll/ScrollView.h"
#include "services/PageJumps.h"
#include "ui/Theme.h"

namespace {

constexpr qreal RowHeight = 113;
/// Four icons leave room for a glimpse of a fifth.
constexpr qreal IconWidth = (Screen::Width - 40) / 4;
/// The icons stand below the group's name.
constexpr qreal IconsTop = 33;
constexpr Frame GroupNameFrame{12, 10, 160, 18};
constexpr qreal LineThickness = 1;
constexpr qreal BottomGap = 10;
constexpr int LongestName = 12;

} // namespace

UQHomeHealthView::UQHomeHealthView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    request();
}

void UQHomeHealthView::request()
{
    const auto answered = [this](const HospitalServices& services) { fill(services, services.level); };
    UQHomeRequest::getServiceAllServiceSuccess({this, answered}, {this, [this] { reloadData({}); }});
}

void UQHomeHealthView::initArrayData()
{
    // Only a granted reply is ever kept.
    if (const QJsonValue kept = HTTPRequest::getDataServicesByLocalData(); kept.isObject())
        fill(HospitalServices::from(resultOf(kept)), {});
}

void UQHomeHealthView::jumpgw()
{
    if (!jump_url.isEmpty())
        PublicConfig::jumpWebView(jump_url, titleName);
}

void UQHomeHealthView::fill(const HospitalServices& services, const QString& level)
{
    jump_url = services.siteAddress;
    titleName = services.title;

    const auto withLevel = [&level](QList<UQServiceModel> entries) {
        for (UQServiceModel& entry : entries)
            entry.level = level;
        return entries;
    };
    QList<UQHomeFindHealthModel> groups;
    if (const auto green = withLevel(services.greenService); !green.isEmpty()) {
        if (titleName.size() > LongestName)
            titleName = titleName.left(LongestName) + "...";
        if (!titleName.isEmpty())
            onHospitalName(titleName);
        groups.append({"本院绿色通道", green});
    }
    if (const auto network = withLevel(services.netService); !network.isEmpty())
        groups.append({"本院网络服务", network});
    reloadData(groups);
}

void UQHomeHealthView::reloadData(const QList<UQHomeFindHealthModel>& groups)
{
    removeAllSubviews();
    qreal top = 0;
    for (const UQHomeFindHealthModel& group : groups) {
        if (top > 0)
            add<Hairline>({0, top - LineThickness, frame().width(), LineThickness}, Theme::PaleLine);
        addRow(group, top);
        top += RowHeight;
    }
    setHeight(groups.isEmpty() ? 0 : top + BottomGap);
    setHidden(groups.isEmpty());
    onLayoutHeight(frame().height());
}

void UQHomeHealthView::addRow(const UQHomeFindHealthModel& group, qreal top)
{
    auto* row = add<ScrollView>({0, top, frame().width(), RowHeight});
    row->showsScrollIndicator = false;
    qreal left = 0;
    for (const UQServiceModel& entry : group.items)
        left =
            row->add<UQHomeHealthItemView>({left, IconsTop, IconWidth, RowHeight - IconsTop}, entry)->right();
    row->setContentWidth(left);
    add<Label>(GroupNameFrame.translated(0, top), group.name,
               TextStyle{.size = Theme::BodySize, .color = Theme::Blue});
}
