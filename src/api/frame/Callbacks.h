#pragma once

#include "Common/http/RequestError.h"
#include "models/Records.h"
#include "platform/core/Callback.h"
#include "platform/core/Runtime.h"

#include <QJsonArray>

// The success callbacks of server calls, beside OnReply.

using OnList = Callback<const QJsonArray&>;
using OnFlag = Callback<bool>;
using OnText = Callback<const QString&>;

template <class Record>
using OnRecord = Callback<const Record&>;

template <class Record>
using OnRecords = Callback<const QList<Record>&>;
