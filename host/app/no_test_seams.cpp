// The installed program's seams: none. It never looks at the environment for them, so no
// variable can answer a question in the office's place; test_seams.cpp is the testable one's.
#include "test_seams.h"

namespace dovrika::app {

TestSeams TestSeams::fromEnvironment() { return {}; }

}  // namespace dovrika::app
