#include "plans/task/UQRecoveredPlanItemVC.h"

#include "api/RecoveryPlanCalls.h"
#include "platform/web/WebView.h"
#include "ui/overlays/Messages.h"

void UQRecoveredPlanItemVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "住院计划任务详情";
    setCurrentTitle("计划详情");
    webView = add<WebView>(Screen::BelowNavBar);
    webView->setBackgroundColor(Qt::white);
    webView->onLoadFail = {this, [this] { showError(webView->loadError(), this); }};
    if (taskID.isEmpty())
        return;
    showLoadingGif(this);
    UQRecoveredPlanRequest::getTaskDetailWithTaskID(taskID,
                                                    {this,
                                                     [this](const QString& html) {
                                                         hideAllHuds(this);
                                                         // No base address: relative links lead nowhere,
                                                         // and the page gets no bridge.
                                                         webView->loadHtml(html);
                                                     }},
                                                    {this, [this](const RequestError& error) {
                                                         hideAllHuds(this);
                                                         showError(error.message(), this);
                                                     }});
}
