#pragma once
// The scripts' way to the crash-report SDK, which this platform does not have.

class BuglyUtil {
public:
    BuglyUtil() = delete;

    static void init();
};
