#pragma once

#include "community/posts/write/ComposePage.h"
#include "routes/PostsRoutes.h"

class TextView;

/// Answers, on a page of its own, a reply that the user has received about a post.
class UQRemarkTalkingVC : public ComposePage {
public:
    explicit UQRemarkTalkingVC(const routes::ReplyToMessage& route) : msg(route) {}

protected:
    void viewDidLoad() override;

private:
    bool hasMessage() const { return msg.tieziId != 0; }
    void post();

    const routes::ReplyToMessage msg;
    TextView* textView = nullptr;
};
