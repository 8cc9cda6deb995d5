/*
 * Fills the tests' settings from environment variables, leaving those that are not set without a
 * value.
 */
#include "test_seams.h"

#include <QtGlobal>

namespace dovrika::app {
namespace {

std::optional<QString> seam(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  return qEnvironmentVariable(name);
}

}  // namespace

TestSeams TestSeams::fromEnvironment() {
  // Filled by position: the order must follow the fields of TestSeams, whose equal types hide a
  // swap.
  return TestSeams{seam("DOVRIKA_TEST_SAVE_PATH"),     seam("DOVRIKA_TEST_FOLDER"),
                   seam("DOVRIKA_TEST_MESSAGE_ANSWER"), seam("DOVRIKA_TEST_DIALOG_LOG"),
                   seam("DOVRIKA_TEST_OPEN_FOLDER_LOG"), seam("DOVRIKA_TEST_DOWNLOAD_DIR"),
                   seam("DOVRIKA_TEST_PRINT_PDF")};
}

}  // namespace dovrika::app
