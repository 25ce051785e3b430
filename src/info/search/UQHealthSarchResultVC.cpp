#include "info/search/UQHealthSarchResultVC.h"

#include "Common/http/Address.h"
#include "Common/json/Readers.h"
#include "ads/views/UQAdvCell.h"
#include "api/HealthInfoCalls.h"
#include "guide/channel/UQHospitalViewCell.h"
#include "info/search/KeywordRow.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/scroll/ListView.h"
#include "services/PageJumps.h"
#include "ui/Theme.h"
#include "ui/cards/UQHomeHealTipView.h"

namespace {

constexpr qreal EntryHeight = 44;
constexpr qreal HeaderHeight = 50;
constexpr qreal HeaderGap = 14;
constexpr qreal BandHeight = HeaderHeight - HeaderGap;
constexpr qreal MoreWidth = 80;
constexpr qreal AccentWidth = 60;
constexpr qreal NoSpace = 0.1;
/// The advertising network's place for the banner under the results.
constexpr auto BannerPlace = "ad_network_search_banner";

struct EntryRow : KeywordRow {
    explicit EntryRow(const Frame& frame) : KeywordRow(frame, {.textSize = Theme::LeadSize}) {}
};

struct SectionLook {
    QString title;
    QString more;
};

/// A section's title on a white band, with its "more" button and the accent under the title.
class SectionHeader : public View {
public:
    explicit SectionHeader(const Frame& frame) : View(frame)
    {
        const qreal W = frame.width();
        auto* band = add<View>({0, HeaderGap, W, BandHeight});
        band->setBackgroundColor(Qt::white);
        title = band->add<Label>({10, 0, 120, BandHeight}, "",
                                 TextStyle{.size = Theme::LeadSize, .color = Theme::Blue});
        more = band->add<Button>({W - MoreWidth, 0, MoreWidth, BandHeight}, "",
                                 TextStyle{.size = Theme::BodySize, .color = Theme::Blue});
        band->add<Hairline>({0, BandHeight - 1, W, 1}, Theme::PaleLine);
        band->add<Hairline>({0, BandHeight - 1, AccentWidth, 1}, Theme::Blue);
    }

    void show(const SectionLook& look, const Action& showMore)
    {
        title->setText(look.title);
        more->setTitle(look.more);
        more->setOnTap(showMore);
    }

private:
    Label* title;
    Button* more;
};

SectionLook lookOf(int section)
{
    switch (section) {
    case 0:
        return {"医院", "更多医院>"};
    case 1:
        return {"疾病百科", "更多症状>"};
    default:
        return {"相关文章", "更多文章>"};
    }
}

} // namespace

void UQHealthSarchResultVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("搜索结果");
    uqBgView()->setBackgroundColor(Theme::GroupedBackground);

    m_tableView = add<ListView>(Screen::BelowNavBar);
    m_tableView->setBackgroundColor(Theme::GroupedBackground);
    m_tableView->showsSeparators = false;
    m_tableView->sectionCount = [] { return int(SectionCount); };
    m_tableView->rowCount = [this](int section) { return rowsIn(section); };
    m_tableView->heightFor = [](RowIndex index) {
        switch (index.section) {
        case Hospitals:
            return UQHospitalViewCell::Height;
        case Entries:
            return EntryHeight;
        case Articles:
            return UQHomeHealTipView::Height;
        default:
            return UQAdvCell::getCellHeight();
        }
    };
    m_tableView->rowFor = [this](RowIndex index) { return rowAt(index); };
    m_tableView->headerHeightFor = [this](int section) {
        return section != Banner && rowsIn(section) > 0 ? HeaderHeight : NoSpace;
    };
    m_tableView->headerFor = [this](int section) { return headerOf(section); };
    m_tableView->canSelect = [](RowIndex index) { return index.section != Banner; };
    m_tableView->onSelect = {this, &UQHealthSarchResultVC::open};
    request();
}

void UQHealthSarchResultVC::request()
{
    const auto answered = [this](const HealthSearchFindings& found) {
        zzArray = found.entries;
        loadSuccess = true;
        wzArray = found.articles;
        yyArray = found.hospitals;
        m_tableView->reloadData();
    };
    HTTPRequest::getSearchHealthBy(search.keyword, search.fromHome ? "home" : "health", {this, answered}, {});
}

int UQHealthSarchResultVC::rowsIn(int section) const
{
    switch (section) {
    case Hospitals:
        return int(yyArray.size());
    case Entries:
        return int(zzArray.size());
    case Articles:
        return int(wzArray.size());
    default:
        return loadSuccess ? 1 : 0;
    }
}

View* UQHealthSarchResultVC::rowAt(RowIndex index)
{
    switch (index.section) {
    case Hospitals: {
        auto* cell = m_tableView->reuse<UQHospitalViewCell>();
        cell->updateByData(yyArray[index.row], search.keyword);
        return cell;
    }
    case Entries: {
        auto* row = m_tableView->reuse<EntryRow>();
        row->show(zzArray[index.row].title, search.keyword);
        return row;
    }
    case Articles: {
        auto* card = m_tableView->reuse<UQHomeHealTipView>();
        card->setBackgroundColor(Qt::white); // the card is drawn on home's white list
        card->setData(wzArray[index.row], search.keyword);
        return card;
    }
    default:
        if (!banner) {
            banner = m_tableView->keep<UQAdvCell>({0, 0, Screen::Width, UQAdvCell::getCellHeight()});
            banner->setAdSetId(configuredKey(BannerPlace));
        }
        return banner;
    }
}

View* UQHealthSarchResultVC::headerOf(int section)
{
    if (section == Banner || rowsIn(section) == 0)
        return nullptr;
    auto* header = m_tableView->reuse<SectionHeader>();
    header->show(lookOf(section), {this, [this, section] { showMore(Section(section)); }});
    return header;
}

void UQHealthSarchResultVC::showMore(Section section)
{
    using Kind = routes::HealthSearch::Kind;
    if (section == Hospitals)
        routes::push(routes::SearchResults{.kind = Kind::Hospitals, .searchKey = search.keyword});
    else if (section == Entries)
        routes::push(routes::SymptomEncyclopedia{});
    else if (section == Articles)
        routes::push(routes::SearchResults{.kind = Kind::News, .searchKey = search.keyword});
}

void UQHealthSarchResultVC::open(RowIndex index)
{
    if (index.section == Hospitals) {
        const UQHOspitalInfoNewModel& hospital = yyArray[index.row];
        PublicConfig::jumpWebView(hospital.h5_url, hospital.name);
    } else if (index.section == Entries) {
        const UQHealthSearchCommonModel& entry = zzArray[index.row];
        PublicConfig::jumphealInfoFor(entry.Id, entry.title);
    } else if (index.section == Articles) {
        const UQHealthHomeModel& article = wzArray[index.row];
        PublicConfig::jumpWebView(article.h5_url, article.title, false);
    }
}
