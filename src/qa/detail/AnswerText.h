#pragma once

#include "platform/controls/Label.h"

/// An answer's text as it shows in a list: "@name:" in blue before the comment when it replies to someone.
QList<Label::Piece> answerPieces(const QString& reNickName, const QString& comment);
/// The same text without its colours, for measuring.
QString answerText(const QString& reNickName, const QString& comment);
