/*
 * Plays the source side of an XDND drag on a connection of its own. dropFiles turns the paths into
 * a URI list, owns the drag selection through a small window that is never mapped, and announces
 * the drag with enter and position messages. An event loop then waits for the target's status,
 * sends the drop, serves the target's requests for the data and waits for the finish. The source
 * window must own the selection before the first message goes out, because the target fetches the
 * data from that owner.
 */
#include "x_drop_source.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace swtest {

namespace {

const long kXdndVersion = 5;

// Atoms are numbered by each X server, so they are looked up per connection and handed to the
// helpers.
struct Atoms
{
    Atom enter, position, status, drop, finished, selection, actionCopy, uriList;
};

// "file://" and the path with every byte but the unreserved ones and '/' as %XX.
std::string fileUri(const std::string& path)
{
    std::string uri = "file://";
    // The unsigned type matters: as a negative char, byte 0xE5 would be formatted as FFFFFFE5 and
    // cut off by the buffer. Here it gives "%E5", which with its NUL fills the four bytes exactly;
    // a space gives "%20".
    for (unsigned char c : path)
    {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain)
        {
            uri.push_back(static_cast<char>(c));
            continue;
        }
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", c);
        uri += escaped;
    }
    return uri;
}

// Format 32 data is passed to Xlib as longs, whatever their width. With an empty event mask the
// server delivers the event to the client that created the window.
void sendClientMessage(Display* display, Window to, Atom type, const long (&data)[5])
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.display = display;
    event.xclient.window = to;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    for (int i = 0; i < 5; ++i)
        event.xclient.data.l[i] = data[i];
    XSendEvent(display, to, False, NoEventMask, &event);
    XFlush(display);
}

// Answers a request for the dragged data with the URI list.
void answerSelectionRequest(Display* display, const XSelectionRequestEvent& request, const Atoms& atoms,
                            const std::string& uriList)
{
    XEvent reply = {};
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    // A property of None tells the requestor that the conversion was refused. It is replaced only
    // after the data has been stored, so the notification never names a property that was not
    // written.
    reply.xselection.property = None;
    if (request.selection == atoms.selection && request.target == atoms.uriList && request.property != None)
    {
        XChangeProperty(display, request.requestor, request.property, atoms.uriList, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(uriList.data()), static_cast<int>(uriList.size()));
        reply.xselection.property = request.property;
    }
    XSendEvent(display, request.requestor, False, NoEventMask, &reply);
    XFlush(display);
}

} // namespace

bool dropFiles(const std::string& displayName, unsigned long target, const std::vector<std::string>& paths, int timeoutMs,
               std::string* error)
{
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display)
    {
        *error = "cannot open display " + displayName;
        return false;
    }
    const Atoms atoms = {XInternAtom(display, "XdndEnter", False),    XInternAtom(display, "XdndPosition", False),
                         XInternAtom(display, "XdndStatus", False),   XInternAtom(display, "XdndDrop", False),
                         XInternAtom(display, "XdndFinished", False), XInternAtom(display, "XdndSelection", False),
                         XInternAtom(display, "XdndActionCopy", False), XInternAtom(display, "text/uri-list", False)};
    std::string uriList;
    for (const std::string& path : paths)
        uriList += fileUri(path) + "\r\n";

    // The drag source: a window of our own that owns the drag selection and hears the answers.
    const Window root = DefaultRootWindow(display);
    const Window source = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    // Ownership makes the server send the target's SelectionRequest events to this window, where
    // the loop below answers them.
    XSetSelectionOwner(display, atoms.selection, source, CurrentTime);

    Window child = 0;
    int rootX = 0, rootY = 0;
    XWindowAttributes attributes = {};
    XGetWindowAttributes(display, target, &attributes);
    // XdndPosition carries root coordinates, so the middle of the target is translated. They are
    // packed as x in the high 16 bits and y in the low: 320,240 becomes 320 * 65536 + 240 =
    // 20971760.
    XTranslateCoordinates(display, target, root, attributes.width / 2, attributes.height / 2, &rootX, &rootY, &child);

    const long source32 = static_cast<long>(source);
    // The version sits in the top byte, 5 << 24 = 0x05000000. Bit 0 stays clear, which says that
    // the types are all listed in the message itself.
    sendClientMessage(display, target, atoms.enter, {source32, kXdndVersion << 24, static_cast<long>(atoms.uriList), 0, 0});
    sendClientMessage(display, target, atoms.position,
                      {source32, 0, (static_cast<long>(rootX) << 16) | rootY, CurrentTime, static_cast<long>(atoms.actionCopy)});

    enum class Stage { WaitingForStatus, Dropped, Finished } stage = Stage::WaitingForStatus;
    *error = "no XdndStatus from the target";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (stage != Stage::Finished && std::chrono::steady_clock::now() < deadline)
    {
        // XNextEvent blocks on an empty queue, which would keep the deadline from being checked.
        if (!XPending(display))
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionRequest)
        {
            // Requests are answered at any stage, since a target may read the data before or after
            // the drop.
            answerSelectionRequest(display, event.xselectionrequest, atoms, uriList);
            continue;
        }
        if (event.type != ClientMessage)
            continue;
        if (event.xclient.message_type == atoms.status && stage == Stage::WaitingForStatus)
        {
            // Bit 0 of the status says whether the target would accept a drop here. Later status
            // messages are ignored, so the drop is sent only once.
            if (!(event.xclient.data.l[1] & 1))
            {
                *error = "the target refused the drop";
                break;
            }
            sendClientMessage(display, target, atoms.drop, {source32, 0, CurrentTime, 0, 0});
            stage = Stage::Dropped;
            *error = "no XdndFinished from the target";
        }
        else if (event.xclient.message_type == atoms.finished && stage == Stage::Dropped)
        {
            stage = Stage::Finished;
            if (!(event.xclient.data.l[1] & 1))
                *error = "the target finished without taking the drop";
            else
                error->clear();
        }
    }
    XDestroyWindow(display, source);
    XCloseDisplay(display);
    // The error text is set ahead of each wait, so a timeout already has its message; only an
    // accepted finish clears it.
    return stage == Stage::Finished && error->empty();
}

} // namespace swtest
