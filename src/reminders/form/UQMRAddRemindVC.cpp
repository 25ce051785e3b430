#include "reminders/form/UQMRAddRemindVC.h"

#include "platform/controls/TextField.h"
#include "routes/RemindersRoutes.h"
#include "ui/Theme.h"

void UQMRAddRemindVC::viewDidLoad()
{
    PlanFormPage::viewDidLoad();
    analyticsName = "添加用药提醒";
    setCurrentTitle("添加用药提醒");
    medicinalModel.hasRing = true;
    medicinalModel.hasShake = true;
    setupDatas();
}

void UQMRAddRemindVC::addLeadingRows()
{
    beginSection();
    PlanRow* row = addRow("药品名称：");
    auto* scan = row->add<Button>({Screen::Width - 52, 0, 52, PlanRow::Height},
                                  Picture::glyph(0xE655, 25, Theme::IconGrey), "扫码");
    scan->setOnTap({this, &UQMRAddRemindVC::onScan});

    TextField* name = addNameField(*row, scan->left(), Qt::AlignLeft);
    name->setPlaceholder("用药提醒");
    name->setShowsClearButton(true);
}

void UQMRAddRemindVC::onScan()
{
    const auto found = [this](const QString& name, const QString& code) {
        medicinalModel.drugName = name;
        medicinalModel.drugCode = code;
        setupDatas();
    };
    routes::push(routes::ScanDrugCode{{this, found}}, navigationController());
}

void UQMRAddRemindVC::didSave()
{
    NavigationStack* stack = navigationController();
    if (Page* list = routes::find<routes::MedicationReminders>(stack))
        return stack->popTo(list);

    QList<Page*> pages = stack->pages();
    pages.removeIf([](const Page* page) {
        return page->route == typeid(routes::AddMedicationReminder)
               || page->route == typeid(routes::ScanDrugCode);
    });
    stack->setPages(pages << routes::make(routes::MedicationReminders{}));
}
