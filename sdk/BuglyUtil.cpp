#include "BuglyUtil.h"

// No crash-report SDK on this platform: nothing to start.
void BuglyUtil::init() {}
