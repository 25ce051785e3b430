#include "info/search/UQModuleSearchResultVC.h"

#include "Common/shell/Services.h"
#include "api/ModuleCalls.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/scroll/ListView.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

namespace {

class UQModuleSearchResultCell : public View {
public:
    static constexpr qreal Height = 65;

    explicit UQModuleSearchResultCell(const Frame& frame) : View(frame) { setBackgroundColor(Qt::white); }

    void showModule(const UQHomeModuleModel& module, const QString& keyword)
    {
        iconImageView->setImageWithURL(module.imgUrl, ComponentsFactory::drawOriginalImage({40, 40}));
        nameLabel->setText(module.name);
        if (const qsizetype start = module.name.indexOf(keyword); start >= 0 && !keyword.isEmpty())
            nameLabel->emphasize(start, keyword.size(), {.color = Theme::Blue});
    }

private:
    ImageView* const iconImageView = add<ImageView>({15, 12, 40, 40});
    Label* const nameLabel =
        add<Label>({68, 0, Screen::Width - 83, Height}, "", TextStyle{.size = Theme::HeadingSize});
};

} // namespace

void UQModuleSearchResultVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("搜索结果");

    using Cell = UQModuleSearchResultCell;
    auto* list = add<ListView>(Screen::BelowNavBar);
    list->setBackgroundColor(0xf0eff4);
    list->showsScrollIndicator = false;
    list->rowHeight = Cell::Height;
    list->bind<Cell>(
        modules.items(),
        [this](Cell& cell, const UQHomeModuleModel& module) { cell.showModule(module, searchKey); },
        {this, [](const UQHomeModuleModel& module) { shell::services().btnClick(module.serviceEntry()); }});

    modules.attach(
        list,
        {.paging = {.end = ListEnd::SinglePage}, .emptyText = "暂无搜索结果", .header = RefreshLook::None},
        [this](const PageLoad<UQHomeModuleModel>& page) { request(page); });
    modules.refresh();
}

void UQModuleSearchResultVC::request(const PageLoad<UQHomeModuleModel>& page)
{
    UQHomeRequest::findModuleWithKey(searchKey, page.success, page.failure);
}
