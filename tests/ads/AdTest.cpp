#include "ads/AdTest.h"

namespace {

/// The size that each kind of place asks for, and the size of its view.
std::pair<QSizeF, QSizeF> sizesOf(AdKind kind)
{
    switch (kind) {
    case AdKind::Splash:
        return {{720, 1280}, {375, 579}};
    case AdKind::Popup:
        return {{512, 768}, {256, 384}};
    case AdKind::InFeed:
        return {{300, 200}, {375, 88}};
    default:
        return {{600, 100}, {375, 78}};
    }
}

} // namespace

void AdTest::didLaunch()
{
    PageTest::didLaunch();
    routes::add<routes::Web>([this](const routes::Web& route) {
        webPages << route;
        return new Page;
    });
    page = push(new Page);
    page->setBackgroundColor(Qt::white);
}

UQAdvModel AdTest::entry(AdPartner partner, const QString& seat) const
{
    const QString code = QString::number(int(partner));
    UQAdvModel record{.ad_type = code,
                      .Id = code,
                      .show_url = tracker("slot/show"),
                      .click_url = tracker("slot/click"),
                      .ad_seat_id = seat,
                      .ad_vert_id = code,
                      .position_id = "somewhere"};
    if (partner == AdPartner::Own) {
        record.pic = sandbox.address() + "/pictures/banner/own";
        record.type = "0";
        record.url = "https://ads.example/own";
    }
    return record;
}

void AdTest::walk(AdKind kind, const QList<UQAdvModel>& entries)
{
    routes::mainNav()->popTo(page, false);
    page->removeAllSubviews();
    settle();
    sandbox.clearRequests();
    webPages.clear();
    shownEntry.reset();
    emptyWalks = 0;

    tool = std::make_unique<UQAdvModelTool>(kind);
    tool->onSuccess = {&owner, [this](View* view, const AdEntryPtr& filled) {
                           shownView = page->addSubview(view);
                           shownView->setTop(Screen::StatusBarHeight);
                           shownEntry = filled;
                       }};
    tool->onNoAd = {&owner, [this] { ++emptyWalks; }};
    tool->requestByAdvModelArray(entries, sizesOf(kind).first, sizesOf(kind).second);
    settle();
}

QStringList AdTest::logs() const
{
    QStringList lines;
    for (const auto& request : sandbox.requests("data/adlog.json"))
        lines << request["ad_id"] + ':' + request["data_type"];
    lines.sort();
    return lines;
}

QStringList AdTest::pings() const
{
    QStringList paths;
    for (const auto& request : sandbox.requests()) {
        if (request.path.startsWith("track/"))
            paths << request.path.section('/', 1);
    }
    paths.sort();
    return paths;
}
