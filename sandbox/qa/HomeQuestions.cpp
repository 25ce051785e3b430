#include "sandbox/qa/QaState.h"

namespace sandbox {
namespace {

/// The home page features questions that are on the question pages too, as they stand now.
const Topic homeQuestions([](Server& server) {
    server.on("V2.0/helpTalk/talk_list_home.json", [](Request& r) {
        QJsonArray rows;
        for (const QJsonValue featured : r.list("qa/home-questions.json")) {
            const QJsonObject question = qa::questions(r).find("id", featured["id"]);
            if (question.isEmpty() || qa::isDeleted(question))
                continue;
            rows << QJsonObject{{"id", QString::number(question["id"].toInteger())},
                                {"content", question["content"]},
                                {"topic", question["topic"]},
                                {"img_url", question["imgList"].toArray().at(0)["img_url"]},
                                {"reward_score", question["reward_score"]},
                                {"reply_count", question["reply_count"]}};
        }
        return ok(rows);
    });
});

} // namespace
} // namespace sandbox
