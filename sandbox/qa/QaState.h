#pragma once

#include "sandbox/server/Server.h"

// What the question pages share: the questions, their answers, and who is who among the people in them.
namespace sandbox::qa {

Table questions(Request& r);
Table answers(Request& r);

/// The question, or a refusal with code 20037 when there is none or it was withdrawn.
QJsonObject questionOrRefuse(Request& r, const QString& id);
bool isDeleted(const QJsonObject& question);

/// The id of the person who wrote a question or an answer. The sample data names the sample account by its
/// phone, since accounts get their ids when they are made.
QString authorOf(Request& r, const QJsonObject& row);
/// The name that the author of a question or an answer goes by now: an account's current nickname, as a
/// server joins it, or else the one that the sample row gives.
QString nameOf(Request& r, const QJsonObject& row);
/// The caller's id, or empty for a visitor.
QString viewer(Request& r);

/// A question as lists give it, with its latest answer.
QJsonObject listed(Request& r, QJsonObject question);
/// An answer as the caller sees it: with the caller's own like.
QJsonObject served(Request& r, QJsonObject answer);

/// The request's "pageSize", or 10 when it sends none.
int pageSize(Request& r);
/// The rows that come after the one with this id; all of them for an empty id or "0".
QJsonArray after(const QJsonArray& rows, const QString& anchor, int size);

} // namespace sandbox::qa
