#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QStringList>

#include <optional>

/// How the medication server writes a day and a time of day.
inline constexpr char MedicationDayFormat[] = "yyyyMMdd";
inline constexpr char DoseTimeFormat[] = "HH:mm";

/// A dose time on a day; invalid when the text is no time of day.
QDateTime doseMoment(QDate day, const QString& timing);
/// "每天" or "隔天" for one or two days between doses, and otherwise nothing.
QString frequencyDayString(int frequencyDay);
/// "08:00（每天）".
QString doseTitle(const QString& timing, int frequencyDay);

/// One dose of one day.
struct UQMedicinalPunchModel {
    enum class State { Coming, Due, Punched, Missed };

    int ID = 0;
    bool isPunched = false;
    int frequencyDay = 0;
    QString timing;

    static UQMedicinalPunchModel from(const QJsonValue& json);
    /// A dose is due, and can be punched, for ten minutes from its time.
    State state(QDate day, const QDateTime& now) const;
};

/// Marks the dose with this id as punched, if the list has it.
void markPunched(QList<UQMedicinalPunchModel>& doses, qint64 doseId);

/// The doses of one day of a plan's record.
struct UQMedicinalPunchDay {
    QDate day; ///< invalid when the server wrote none
    QList<UQMedicinalPunchModel> doses;

    static UQMedicinalPunchDay from(const QJsonValue& json);
};

/// What the server knows of a drug's bar or supervision code.
struct UQDrugLookup {
    bool isFound = false;
    QString drugName;

    /// A drug was found, and it has a name.
    bool found() const { return isFound && !drugName.isEmpty(); }
    static UQDrugLookup from(const QJsonValue& json);
};

/// How often a drug is taken, and at what times.
struct UQMRFrequencyModel {
    int ID = 0;
    QString typeName;
    QStringList timings;
    int frequencyDay = 0;

    static UQMRFrequencyModel from(const QJsonValue& json);
};

/// A medication plan.
struct UQMedicinalModel {
    int ID = 0;
    QString drugName;
    QString specfication;                   ///< the drug's precautions
    QList<UQMedicinalPunchModel> punchList; ///< today's doses
    int remainDay = 0;
    QString endDate; ///< the last day; empty for no end
    QString drugCode;
    int ufrequencyday = 0;  ///< days between dose days
    QString nextRemindTime; ///< the next dose day; empty when there is none
    QStringList utiming;
    std::optional<UQMRFrequencyModel> frequencyModel;
    bool hasRing = false;
    bool hasShake = false;
    int notFinishedPunch = 0;
    int finishedPunch = 0;

    static UQMedicinalModel from(const QJsonValue& json);
};
