#pragma once
// Whole-file writes that a crash cannot leave half done, and folder creation.
#include <filesystem>
#include <string_view>

#include "core/result.h"

namespace dovrika::core {

// Creates the folder with every missing parent, below a drive or shared folder that must be there.
Status ensureDirectory(const std::filesystem::path& folder);

// Writes the file under a temporary name in the same folder, flushes it and renames it over
// the target, so that the target is always either the old or the new content.
Status replaceFileContent(const std::filesystem::path& target, std::string_view content);

// Removes temporary files a crashed write of ours left in the folder. Fresh ones are kept:
// another instance may be writing them right now.
void removeLeftoverTemporaries(const std::filesystem::path& folder);

// True for the names of our temporary files; no file of the application has such a name.
bool isTemporaryName(std::string_view name);

// A new name for the temporary file of a write of `target`, in the target's folder.
std::filesystem::path temporaryPathFor(const std::filesystem::path& target);

}  // namespace dovrika::core
