#include "app/guides/UQGuidePagesVC.h"

#include "Common/cache/LocalData.h"
#include "Common/store/ObjectStore.h"
#include "app/guides/PicturePages.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/PageDots.h"
#include "platform/core/Runtime.h"
#include "platform/pages/Window.h"
#include "ui/Theme.h"

namespace {

constexpr auto CompletedVersionKey = "kappGuidNed";
constexpr Frame EnterButtonFrame{(Screen::Width - 190) / 2, Screen::Height - 80 - 40, 190, 40};

} // namespace

bool UQGuidePagesVC::needShowGuidePages()
{
    // A damaged store that was set aside took the record of the guide with it, but the user is no newcomer.
    if (shared<ObjectStore>().beganAfresh())
        markAsCompleted();
    return PublicConfig::getDataServicesByLocalData(CompletedVersionKey).toString() != appVersion();
}

void UQGuidePagesVC::markAsCompleted()
{
    PublicConfig::updateDataServicesToLocalData(appVersion(), CompletedVersionKey);
}

void UQGuidePagesVC::viewDidLoad()
{
    setBackgroundColor(Qt::white);
    Window::current().setStatusBarHidden(true);

    const QStringList pictures{"guide1", "guide2", "guide3", "guide4"};
    auto* pages = add<PicturePages>(bounds(), pictures);
    pages->lastPage()
        ->add<Button>(EnterButtonFrame, "立即体验", Theme::ActionTitle)
        ->filled(Theme::Blue, 20)
        ->setOnTap({this, &UQGuidePagesVC::joinBtnClick});

    auto* dots = add<PageDots>({0, Screen::Height - 52, Screen::Width, 20}, int(pictures.size()));
    dots->setColors(0xd9e0e6, Theme::Blue);
    dots->setInteractive(false);
    pages->didScroll.connect({this, [pages, dots] { dots->setCurrentPage(pages->currentPage()); }});
}

void UQGuidePagesVC::joinBtnClick()
{
    markAsCompleted();
    completeBlock();
}
