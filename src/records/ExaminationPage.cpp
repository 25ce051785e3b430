#include "records/ExaminationPage.h"

#include "platform/clients/Analytics.h"
#include "routes/RecordsRoutes.h"
#include "services/LoginGate.h"

void ExaminationPage::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("检查项目");
    setRightBy(Picture::glyph(0xE683, 23, Theme::SecondaryText), "我的提醒",
               {this, &ExaminationPage::onShowRemind});
}

void ExaminationPage::onShowRemind()
{
    Analytics::event("jcxmwdtxdj", "“检查项目”我的提醒点击量");
    PublicConfig::authenticateRun(
        {this, [this] { routes::push(routes::ExaminationReminders{}, navigationController()); }}, Action());
}
