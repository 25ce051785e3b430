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

QList<UQServiceModel> entriesOf(const QJsonValue& result, const QString& key, const QString& level)
{
    auto entries = recordsFrom<UQServiceModel>(result[key]);
    for (UQServiceModel& entry : entries) {
        entry.map_id = longForKey(result, "map_id");
        entry.station_id = UQstringForKey(result, "station_id");
        entry.circle_id = UQstringForKey(result, "circle_id");
        entry.level = level;
    }
    return entries;
}

} // namespace

UQHomeHealthView::UQHomeHealthView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    request();
}

void UQHomeHealthView::request()
{
    const auto answered = [this](const QJsonValue& result) { fill(result, UQstringForKey(result, "level")); };
    UQHomeRequest::getServiceAllServiceSuccess({this, answered}, {this, [this] { reloadData({}); }});
}

void UQHomeHealthView::initArrayData()
{
    // Only a granted reply is ever kept.
    if (const QJsonValue kept = HTTPRequest::getDataServicesByLocalData(); kept.isObject())
        fill(resultOf(kept), {});
}

void UQHomeHealthView::jumpgw()
{
    if (!jump_url.isEmpty())
        PublicConfig::jumpWebView(jump_url, titleName);
}

void UQHomeHealthView::fill(const QJsonValue& result, const QString& level)
{
    jump_url = UQstringForKey(result, "web_site_url");
    titleName = UQstringForKey(result, "title");

    QList<UQHomeFindHealthModel> groups;
    if (const auto green = entriesOf(result, "greenService", level); !green.isEmpty()) {
        if (titleName.size() > LongestName)
            titleName = titleName.left(LongestName) + "...";
        if (!titleName.isEmpty())
            onHospitalName(titleName);
        groups.append({"本院绿色通道", green});
    }
    if (const auto network = entriesOf(result, "netService", level); !network.isEmpty())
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
