#pragma once
// Whole-file writes that a crash cannot leave half done, and folder creation.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/result.h"

namespace dovrika::core {

// Creates the folder with every missing parent, below a drive or shared folder that must be there.
Status ensureDirectory(const std::filesystem::path& folder);

// Who writes a temporary file: the instance of one data directory on one computer, which the
// one-window guard makes the only one. A backup folder may be shared by several.
std::string temporaryOwnerOf(const std::filesystem::path& dataDirectory);

// Writes the file under a temporary name in the same folder, flushes it and renames it over
// the target, so that the target is always either the old or the new content. The name carries
// the owner and this run of the program.
Status replaceFileContent(const std::filesystem::path& target, std::string_view content, std::string_view owner);

// Removes temporary files a crashed write of ours left in the folder. Fresh ones are kept:
// another instance may be writing them right now.
void removeLeftoverTemporaries(const std::filesystem::path& folder);

// At a start: removes the owner's temporary files of earlier runs, however fresh; nobody else
// writes them, and a copy killed midway leaves tens of megabytes.
void removeOwnEarlierTemporaries(const std::filesystem::path& folder, std::string_view owner);

// True for the names of our temporary files; no file of the application has such a name.
bool isTemporaryName(std::string_view name);

// A new name for the temporary file of a write of `target`, in the target's folder.
std::filesystem::path temporaryPathFor(const std::filesystem::path& target, std::string_view owner);

}  // namespace dovrika::core
