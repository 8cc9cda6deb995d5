#pragma once
// Failures the host swallows on purpose still leave a line: the core hands them to one sink,
// which the application routes to its logging category and a test may capture.
#include <functional>
#include <string_view>

namespace dovrika::core {

using LogSink = std::function<void(std::string_view line)>;

// Installs the sink (an empty one drops the lines) and answers the one it replaces.
LogSink setLogSink(LogSink sink);

// A failure that does not end the command, with what was being done when it happened.
void logWarning(std::string_view line);

}  // namespace dovrika::core
