#pragma once
// The host's logging categories; the core's warnings are written through hostLog.
#include <QLoggingCategory>

namespace dovrika::app {

Q_DECLARE_LOGGING_CATEGORY(hostLog)
// Which dialogs were put on screen (their titles, never their texts); quiet unless asked for
// with QT_LOGGING_RULES="dovrika.dialogs.debug=true".
Q_DECLARE_LOGGING_CATEGORY(dialogLog)

// Routes the core's log sink to hostLog.
void routeCoreLogToQt();

}  // namespace dovrika::app
