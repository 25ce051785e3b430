#include "qa/detail/AnswerText.h"

#include "ui/Theme.h"

QList<Label::Piece> answerPieces(const QString& reNickName, const QString& comment)
{
    if (reNickName.isEmpty())
        return {{comment}};
    return {{'@' + reNickName + ':', {.color = Theme::Blue}}, {comment}};
}

QString answerText(const QString& reNickName, const QString& comment)
{
    return reNickName.isEmpty() ? comment : '@' + reNickName + ':' + comment;
}
