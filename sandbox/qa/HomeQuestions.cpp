#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

const Topic homeQuestions([](Server& server) {
    server.serve("V2.0/helpTalk/talk_list_home.json", "qa/home-questions.json");
});

} // namespace
} // namespace sandbox
