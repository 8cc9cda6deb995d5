#pragma once
// The host's logging category; the core's warnings are written through it.
#include <QLoggingCategory>

namespace dovrika::app {

Q_DECLARE_LOGGING_CATEGORY(hostLog)

// Routes the core's log sink to hostLog.
void routeCoreLogToQt();

}  // namespace dovrika::app
