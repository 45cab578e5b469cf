// The listener side of the messages between processes: any bytes a same-user peer may write,
// cut into pieces where the input says, must end in a whole request, a refusal or a wait for
// more, the same for every cut, and a request never holds more than what arrived.
#include <windows.h>

#include <vector>

#include "fuzz_support.h"
#include "ipc.h"

using win32::detail::RequestReader;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    // The first byte: the piece length (1 to 64) of the second reading.
    const size_t piece = data[0] % 64 + 1;
    const uint8_t* wire = data + 1;
    const size_t length = size - 1;
    const uint32_t handle = 4242;

    RequestReader whole(handle);
    const RequestReader::State state = whole.feed(wire, length);
    RequestReader cut(handle);
    RequestReader::State cutState = RequestReader::State::Reading;
    for (size_t at = 0; at < length; at += piece)
        cutState = cut.feed(wire + at, std::min(piece, length - at));
    fuzz::require(state == cutState, "the cut does not change the outcome");
    fuzz::require(whole.request().bytes.size() <= length, "a request holds only what arrived");
    if (state == RequestReader::State::Complete) {
        const win32::detail::RemoteRequest& request = whole.request();
        fuzz::require(request.bytes == cut.request().bytes && request.msg == cut.request().msg,
                      "the same request either way");
        fuzz::require(request.copyData == (request.msg == WM_COPYDATA), "data comes only with WM_COPYDATA");
        fuzz::require(request.copyData || request.bytes.empty(), "no data without WM_COPYDATA");
        fuzz::require(length == 44 + request.bytes.size(), "a whole request is its header and its data");
    }
    return 0;
}
