#include "home/prompt/PromptRecords.h"

#include "Common/json/Readers.h"

NetStatusPrompt NetStatusPrompt::from(const QJsonObject& prompt)
{
    return {NetPrompt(intForKey(prompt, "type")), UQstringForKey(prompt, "title")};
}
