#pragma once

#include "models/MedicationRecords.h"

/// A moment at which one or more plans have a dose.
struct DoseFire {
    QDateTime moment;
    QString timing;
    bool isLast = false; ///< a plan ends with it
    bool hasRing = false;
    bool hasShake = false;
};

/// The next few doses of the plans, earliest first: up to seven for each dose time, fewer when there are
/// many, but always the next one. Doses at the same moment share a fire.
QList<DoseFire> comingDoses(const QList<UQMedicinalModel>& plans, const QDateTime& now);
