#pragma once

#include <QString>

namespace PublicConfig {

/// Eleven digits that begin with 1.
bool isMobileNumber(const QString& text);
bool isValidateEmail(const QString& text);
/// Only the digits 0 to 9; the empty text passes.
bool isNumber(const QString& text);
/// An 18-character identity-card number with the right check character. Region and birthday are not checked.
bool checkIdentityCardNo(const QString& text);
bool stringContainsEmoji(const QString& text);

} // namespace PublicConfig

/// Only ASCII letters, digits, Chinese characters, "-" and "_", and at least one.
bool validateNickName(const QString& text);
/// Digits of any script, with at most one run of white space among them.
bool isAllNumber(const QString& text);
/// The loose test: more than ten characters that pass isAllNumber.
bool validateMobile(const QString& text);
