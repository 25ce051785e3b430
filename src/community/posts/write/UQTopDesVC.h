#pragma once

#include "community/posts/write/ComposePage.h"
#include "routes/PostsRoutes.h"

class TextView;

/// A circle manager gives the reason for pinning a post to the top of the circle.
class UQTopDesVC : public ComposePage {
public:
    explicit UQTopDesVC(const routes::PinPost& route) : opened(route) {}

    static constexpr int LeastReason = 20;

protected:
    void viewDidLoad() override;

private:
    void post();

    const routes::PinPost opened;
    TextView* textView = nullptr;
    QString typed;
};
