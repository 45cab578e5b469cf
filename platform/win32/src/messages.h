// The queue of messages waiting for the main thread: posted ones and other processes' requests.
#pragma once

#include "ipc.h"

namespace win32::detail {

// Called by listener threads; pumpMessages delivers and answers it.
void queueRemoteRequest(RemoteRequest request);

}  // namespace win32::detail
