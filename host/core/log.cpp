// The one sink of the core's warnings.
#include "core/log.h"

#include <mutex>
#include <utility>

namespace dovrika::core {
namespace {

std::mutex sinkMutex;
LogSink& currentSink() {
  static LogSink sink;
  return sink;
}

}  // namespace

LogSink setLogSink(LogSink sink) {
  std::lock_guard lock(sinkMutex);
  return std::exchange(currentSink(), std::move(sink));
}

void logWarning(std::string_view line) {
  std::lock_guard lock(sinkMutex);
  if (currentSink()) currentSink()(line);
}

}  // namespace dovrika::core
