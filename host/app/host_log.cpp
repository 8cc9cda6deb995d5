/*
 * Defines the logging categories and passes each line from the core's log sink to hostLog as a
 * warning.
 */
#include "host_log.h"

#include <string>

#include "core/log.h"

namespace dovrika::app {

Q_LOGGING_CATEGORY(hostLog, "dovrika.host")
Q_LOGGING_CATEGORY(dialogLog, "dovrika.dialogs", QtInfoMsg)

void routeCoreLogToQt() {
  core::setLogSink([](std::string_view line) {
    qCWarning(hostLog).noquote() << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  });
}

}  // namespace dovrika::app
