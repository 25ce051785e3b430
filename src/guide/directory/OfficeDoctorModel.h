#pragma once

#include "Common/json/Readers.h"

/// One doctor of the directory.
struct OfficeDoctorModel {
    QString doctor_name;
    QString hospital_name;
    QString doctor_head_img;
    QString doctor_title;
    QString goodat_desc;
    QString dept;
    QString visit_time;
    /// The address of the doctor's web page.
    QString doctor_detail;

    static OfficeDoctorModel from(const QJsonValue& json)
    {
        return {.doctor_name = UQstringForKey(json, "doctor_name"),
                .hospital_name = UQstringForKey(json, "hospital_name"),
                .doctor_head_img = UQstringForKey(json, "doctor_head_img"),
                .doctor_title = UQstringForKey(json, "doctor_title"),
                .goodat_desc = UQstringForKey(json, "goodat_desc"),
                .dept = UQstringForKey(json, "dept"),
                .visit_time = UQstringForKey(json, "visit_time"),
                .doctor_detail = UQstringForKey(json, "doctor_detail")};
    }
};
