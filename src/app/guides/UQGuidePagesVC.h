#pragma once

#include "platform/pages/Page.h"

/// Four pictures that introduce the application, at the first start of each version.
class UQGuidePagesVC : public Page {
public:
    explicit UQGuidePagesVC(Action completeBlock) : completeBlock(std::move(completeBlock)) {}

    static bool needShowGuidePages();
    static void markAsCompleted();

protected:
    void viewDidLoad() override;

private:
    void joinBtnClick();

    const Action completeBlock;
};
