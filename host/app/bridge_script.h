#pragma once
// The script the page gets before any of its own: the web channel's client, then the bridge
// (bridge_script.js, compiled in) called with the bridge's limits.
#include <QString>

#include "core/result.h"

namespace dovrika::app {

// Where Qt WebChannel keeps its client script among the program's resources.
inline constexpr char kChannelScriptPath[] = ":/qtwebchannel/qwebchannel.js";

// The whole script; a failure names the script that could not be read, and is logged.
core::Result<QString> bridgeScriptSource(const QString& channelScriptPath = QString::fromLatin1(kChannelScriptPath));

}  // namespace dovrika::app
