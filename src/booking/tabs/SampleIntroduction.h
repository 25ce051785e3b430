#pragma once

#include <QString>

/// The fixed texts of the introduction views that are given no doctor.
namespace SampleIntroduction {

inline const QString Speciality =
    QStringLiteral("擅   长:顀你顶起栽霜期塔顶霜期霜期地基本面霜期地asdf基本面霜期");
inline const QString History =
    QStringLiteral("从事内科临床、教学和科研工作二十余年，对常见病、多发病及疑难危重症的诊治有丰富经验，"
                   "曾多次赴外地医院进修学习，重视慢性病患者的长期随访与健康指导。")
        .repeated(3);

} // namespace SampleIntroduction
