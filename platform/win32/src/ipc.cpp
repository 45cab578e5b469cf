// Unix-socket transport of window messages between this user's processes.
#include "ipc.h"

#include <win32/messaging.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "messages.h"
#include "window_registry.h"

namespace win32 {
namespace {

// Carries window messages over Unix stream sockets, one named socket for each listening window. A
// sender connects to the target's name, writes one request and, unless it is posting, waits for
// the reply. On the other side a listener's own thread gathers requests through poll, checks them
// with a RequestReader and queues the whole ones for the main thread, whose result goes back
// through answer. The connection's descriptor changes owner on the way: the listener holds it
// until the request is queued, then the request holds it until it is answered. Both ends check
// that the peer runs under the same user id.
std::atomic<unsigned> sendTimeoutMs{5000};

using Clock = std::chrono::steady_clock;

// Wire format, little-endian. Request: magic, target, message, flags, wParam, lParam, dwData,
// cbData (kRequestHeaderSize bytes), then cbData bytes. Reply: magic, LRESULT.
constexpr char kRequestMagic[4] = {'S', 'W', 'M', '1'};
constexpr char kReplyMagic[4] = {'S', 'W', 'R', '1'};
// Four bytes of magic and eight of result: 4 + 8 = 12.
constexpr size_t kReplySize = 12;
constexpr uint32_t kFlagCopyData = 1;
constexpr uint32_t kFlagPosted = 2;
// A peer that says it sends more than this is dropped rather than believed.
constexpr uint32_t kMaxCopyDataBytes = 64u << 20;
// How long a listener waits for a connected peer to finish its request; peers are served side by
// side, so an idle one delays nobody else.
constexpr int kRequestReadTimeoutMs = 2000;
// Connections whose request is still arriving; past this the oldest is dropped.
constexpr size_t kMaxPendingPeers = 32;

// Puts the lowest byte first whatever the machine's byte order: 0x01020304 becomes 04 03 02 01.
void put32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void put64(unsigned char* p, uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
// Starts from the highest byte, so each shift makes room for the next lower one: 04 03 02 01 reads
// back as 0x01020304.
uint32_t get32(const unsigned char* p) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}
uint64_t get64(const unsigned char* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// Rounds down to whole milliseconds, so 0.9 ms counts as 0. A passed deadline also gives 0,
// because poll would take a negative number as a wait without end.
int remainingMs(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Reads or writes exactly `size` bytes before the deadline on a non-blocking socket.
bool readAll(int fd, unsigned char* data, size_t size, Clock::time_point deadline) {
  // recv is tried before the clock is looked at, so bytes that are already here are taken even
  // after the deadline; only an empty socket is waited on.
  while (size > 0) {
    ssize_t n = recv(fd, data, size, 0);
    if (n > 0) {
      data += n, size -= static_cast<size_t>(n);
      continue;
    }
    if (n == 0) return false;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    pollfd p{fd, POLLIN, 0};
    int left = remainingMs(deadline);
    if (left == 0 || poll(&p, 1, left) <= 0) return false;
  }
  return true;
}

bool writeAll(int fd, const unsigned char* data, size_t size, Clock::time_point deadline) {
  while (size > 0) {
    // MSG_NOSIGNAL turns a write to a closed connection into an EPIPE error; without it the
    // default SIGPIPE would end the process.
    ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
    if (n > 0) {
      data += n, size -= static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
    pollfd p{fd, POLLOUT, 0};
    int left = remainingMs(deadline);
    if (left == 0 || poll(&p, 1, left) <= 0) return false;
  }
  return true;
}

// The user id comes from the kernel, not from anything the peer sends. A failed query counts as a
// stranger.
bool peerIsUs(int fd) {
  ucred cred{};
  socklen_t length = sizeof cred;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) == 0 && cred.uid == getuid();
}

bool socketAddress(uint32_t handle, sockaddr_un* address, std::string* path) {
  const std::string folder = socketFolder();
  if (folder.empty()) return false;
  *path = folder + "/" + std::to_string(handle);
  // sun_path must also hold the terminating zero, so a path exactly as long as the array is
  // already too long.
  if (path->size() >= sizeof address->sun_path) return false;
  std::memset(address, 0, sizeof *address);
  address->sun_family = AF_UNIX;
  std::memcpy(address->sun_path, path->c_str(), path->size() + 1);
  return true;
}

bool folderIsPrivate(const std::string& folder, uid_t uid) {
  struct stat st {};
  // lstat does not follow a symbolic link, so a link to a proper folder is turned down. The mask
  // covers the group and other bits: 0700 & 077 is 0 and passes, 0750 & 077 is 050 and fails.
  return lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid &&
         (st.st_mode & 077) == 0;
}

}  // namespace

// A send reads this once, when it sets its deadline, so a change leaves sends in progress alone.
void setSendMessageTimeout(unsigned milliseconds) { sendTimeoutMs = milliseconds; }
unsigned sendMessageTimeout() { return sendTimeoutMs; }

// Prefers the user's runtime folder and falls back to a name under /tmp that contains the user id.
// The folder is checked on each call, also when mkdir finds it there already, since someone else
// may have made it. An empty result makes socketAddress fail, and with it both listening and
// sending.
std::string socketFolder() {
  const uid_t uid = getuid();
  std::string folder;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat st {};
  if (runtime && runtime[0] == '/' && stat(runtime, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid)
    folder = std::string(runtime) + "/stonewake-win32";
  else
    folder = "/tmp/stonewake-win32-" + std::to_string(uid);
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return "";
  if (!folderIsPrivate(folder, uid)) {
    static std::atomic<bool> warned{false};
    // exchange returns the old value, so one failing call in the process prints and later ones
    // stay quiet, whatever thread they are on.
    if (!warned.exchange(true))
      std::fprintf(stderr, "win32: not using %s for window messages: not a folder of ours with mode 0700\n",
                   folder.c_str());
    return "";
  }
  return folder;
}

namespace detail {

// Whether someone still listens on the socket at `address`; false for one left behind.
bool someoneListens(const sockaddr_un& address) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  // With no socket to probe with, the name counts as in use, so that open does not unlink it.
  if (fd < 0) return true;
  // The probe sends nothing. A live listener sees a peer that hangs up before its request and
  // drops it in readPeer.
  const int status = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  // Just these two errors count as nobody listening. Others, such as EAGAIN from a full backlog,
  // leave the name in place.
  const bool refused = status != 0 && (errno == ECONNREFUSED || errno == ENOENT);
  close(fd);
  return !refused;
}

std::unique_ptr<Listener> Listener::open(uint32_t handle, ListenResult* result) {
  *result = ListenResult::Unavailable;
  sockaddr_un address{};
  std::string path;
  if (!socketAddress(handle, &address, &path)) return nullptr;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return nullptr;
  bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (!bound && errno == EADDRINUSE && !someoneListens(address)) {
    // Left behind by a process that was killed: the name is free again.
    unlink(path.c_str());
    bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  if (!bound) {
    if (errno == EADDRINUSE) *result = ListenResult::NameTaken;
    close(fd);
    return nullptr;
  }
  chmod(path.c_str(), 0600);
  if (listen(fd, 16) != 0) {
    close(fd);
    unlink(path.c_str());
    return nullptr;
  }
  std::unique_ptr<Listener> listener(new Listener(handle, fd, path));
  // The constructor got no pipe and started no thread. Returning destroys the listener, which
  // closes the socket and removes its name.
  if (listener->wake_[0] < 0) return nullptr;
  *result = ListenResult::Listening;
  return listener;
}

Listener::Listener(uint32_t handle, int fd, std::string path)
    : handle_(handle), fd_(fd), path_(std::move(path)) {
  // run polls the read end, so the pipe must exist before the thread starts. On failure the -1
  // values tell open to give up and the destructor to skip both ends.
  if (pipe2(wake_, O_CLOEXEC) != 0) {
    wake_[0] = wake_[1] = -1;
    return;
  }
  thread_ = std::thread([this] { run(); });
}

Listener::~Listener() {
  if (thread_.joinable()) {
    const char stop = 1;
    // One byte makes wake_[0] readable and ends the poll in run, even one without a timeout. The
    // join must come before the closing below, because the thread uses the same descriptors and
    // peers_.
    ssize_t n = write(wake_[1], &stop, 1);
    (void)n;
    thread_.join();
  }
  for (const Peer& peer : peers_) close(peer.fd);
  for (int fd : {wake_[0], wake_[1], fd_})
    if (fd >= 0) close(fd);
  unlink(path_.c_str());
}

RequestReader::State RequestReader::feed(const unsigned char* data, size_t size) {
  while (size > 0 && state_ == State::Reading) {
    // The header may arrive in pieces, so it is collected before anything in it is read. With
    // chunks of 30 and 20 bytes, the first leaves headerUsed_ at 30; the second gives 14 to reach
    // 44, and its last 6 go on as data.
    if (headerUsed_ < sizeof header_) {
      const size_t n = std::min(size, sizeof header_ - headerUsed_);
      std::memcpy(header_ + headerUsed_, data, n);
      headerUsed_ += n, data += n, size -= n;
      if (headerUsed_ < sizeof header_) break;
      if (std::memcmp(header_, kRequestMagic, 4) != 0 || get32(header_ + 4) != handle_) {
        state_ = State::Refused;
        break;
      }
      request_.handle = handle_;
      request_.msg = get32(header_ + 8);
      const uint32_t flags = get32(header_ + 12);
      request_.wParam = static_cast<WPARAM>(get64(header_ + 16));
      request_.lParam = static_cast<LPARAM>(get64(header_ + 24));
      request_.copyData = (flags & kFlagCopyData) != 0;
      request_.posted = (flags & kFlagPosted) != 0;
      request_.dwData = static_cast<ULONG_PTR>(get64(header_ + 32));
      dataSize_ = get32(header_ + 40);
      // WM_COPYDATA comes with its bytes and nothing else does: a procedure must never take a
      // number from the wire for a COPYDATASTRUCT pointer.
      if (dataSize_ > kMaxCopyDataBytes || request_.copyData != (request_.msg == WM_COPYDATA) ||
          (!request_.copyData && dataSize_ != 0)) {
        state_ = State::Refused;
        break;
      }
      // Without data the request is whole here, and the loop ends; bytes still left in the chunk
      // then turn it into a refusal below.
      if (dataSize_ == 0) state_ = State::Complete;
      continue;
    }
    // Takes no more than the announced size, so `bytes` can't outgrow dataSize_ and the
    // subtraction can't wrap.
    const size_t n = std::min<size_t>(size, dataSize_ - request_.bytes.size());
    request_.bytes.insert(request_.bytes.end(), data, data + n);
    data += n, size -= n;
    if (request_.bytes.size() == dataSize_) state_ = State::Complete;
  }
  if (size > 0) state_ = State::Refused;  // more than the request: not a peer of ours
  return state_;
}

void Listener::run() {
  for (;;) {
    // Rebuilt each round because peers come and go: slot 0 is the wake pipe, slot 1 the listening
    // socket, and peer i sits in slot i + 2.
    std::vector<pollfd> fds = {{wake_[0], POLLIN, 0}, {fd_, POLLIN, 0}};
    int timeout = -1;
    for (const Peer& peer : peers_) {
      fds.push_back({peer.fd, POLLIN, 0});
      const int left = remainingMs(peer.deadline);
      // poll sleeps until the nearest deadline: peers with 1500 and 300 ms left give 300. With no
      // peers it stays -1 and waits without limit.
      if (timeout < 0 || left < timeout) timeout = left;
    }
    if (poll(fds.data(), fds.size(), timeout) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[0].revents) return;  // shutting down: the destructor closes what is left
    // Peers first (their places in `fds` follow `peers_`), then new ones.
    std::vector<Peer> still;
    for (size_t i = 0; i < peers_.size(); ++i) {
      Peer& peer = peers_[i];
      const bool ready = fds[i + 2].revents != 0;
      // A peer with something to read is served even if its deadline has just passed. readPeer has
      // dealt with the descriptor when it returns false, so only the idle case closes it here.
      if (ready ? readPeer(peer) : remainingMs(peer.deadline) > 0)
        still.push_back(std::move(peer));
      else if (!ready)
        close(peer.fd);  // idle past its deadline
    }
    peers_ = std::move(still);
    // Accepting comes last because it changes peers_, which would no longer match the slots in
    // `fds`.
    if (fds[1].revents & POLLIN) acceptPeers();
  }
}

void Listener::acceptPeers() {
  for (;;) {
    // The listening socket is non-blocking, so one wake-up takes in all waiting connections and
    // stops when accept4 has no more.
    int connection = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (connection < 0) return;
    if (!peerIsUs(connection)) {  // another user's process: dropped unread
      close(connection);
      continue;
    }
    if (peers_.size() >= kMaxPendingPeers) {
      close(peers_.front().fd);
      peers_.erase(peers_.begin());
    }
    peers_.push_back({connection, Clock::now() + std::chrono::milliseconds(kRequestReadTimeoutMs),
                      RequestReader(handle_)});
  }
}

bool Listener::readPeer(Peer& peer) {
  unsigned char chunk[65536];
  for (;;) {
    const ssize_t n = recv(peer.fd, chunk, sizeof chunk, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;  // the rest is still coming
    // A peer that hangs up (or fails) before its request is whole is dropped.
    const RequestReader::State state =
        n > 0 ? peer.reader.feed(chunk, static_cast<size_t>(n)) : RequestReader::State::Refused;
    if (state == RequestReader::State::Reading) continue;
    if (state == RequestReader::State::Complete) {
      // The descriptor now belongs to the request, and answer closes it. Returning false takes the
      // peer out of peers_, so the listener does not close it a second time.
      RemoteRequest request = std::move(peer.reader.request());
      request.connection = peer.fd;
      queueRemoteRequest(std::move(request));
    } else {
      close(peer.fd);
    }
    return false;
  }
}

void answer(RemoteRequest& request, LRESULT result) {
  // A request that was already answered has -1 here, so a second call does nothing.
  if (request.connection < 0) return;
  if (!request.posted) {
    unsigned char reply[kReplySize];
    std::memcpy(reply, kReplyMagic, 4);
    put64(reply + 4, static_cast<uint64_t>(result));
    // The reply fits the socket buffer; a peer that gave up simply misses it.
    ssize_t n = send(request.connection, reply, sizeof reply, MSG_NOSIGNAL | MSG_DONTWAIT);
    (void)n;
  }
  close(request.connection);
  request.connection = -1;
}

// One deadline covers connecting, writing and waiting for the reply, so a slow step leaves less
// time for the next. On success *ok is set; a result of 0 alone says nothing, since a window may
// well answer 0.
LRESULT sendToOtherProcess(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool post, bool* ok) {
  *ok = false;
  if (!isWindowHandleNumber(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  const uint32_t handle = handleNumber(hwnd);
  const COPYDATASTRUCT* copy = nullptr;
  if (msg == WM_COPYDATA) {
    copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    // Checked before connecting. The size limit is the one the listener applies, so a larger block
    // would be refused there anyway.
    if (!copy || (copy->cbData > 0 && !copy->lpData) || copy->cbData > kMaxCopyDataBytes) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
  }
  sockaddr_un address{};
  std::string path;
  if (!socketAddress(handle, &address, &path)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  const auto deadline = Clock::now() + std::chrono::milliseconds(sendMessageTimeout());
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return 0;
  // Closes the socket on every return below, whether the message got through or not.
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};

  // A full backlog refuses with EAGAIN; try again until the deadline.
  while (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    if (errno == EINTR) continue;
    if (errno != EAGAIN || remainingMs(deadline) == 0) {
      SetLastError(errno == EAGAIN ? ERROR_TIMEOUT : ERROR_INVALID_WINDOW_HANDLE);
      return 0;
    }
    // poll without descriptors is just a 5 ms sleep between attempts.
    poll(nullptr, 0, 5);
  }
  if (!peerIsUs(fd)) {  // a socket of another user's: nothing is sent to it
    SetLastError(ERROR_ACCESS_DENIED);
    return 0;
  }

  // The offsets must match those in RequestReader::feed: 4 target, 8 message, 12 flags, 16 wParam,
  // 24 lParam, 32 dwData, 40 cbData, and data from 44 on.
  std::vector<unsigned char> request(kRequestHeaderSize);
  std::memcpy(request.data(), kRequestMagic, 4);
  put32(&request[4], handle);
  put32(&request[8], msg);
  put32(&request[12], (copy ? kFlagCopyData : 0) | (post ? kFlagPosted : 0));
  put64(&request[16], static_cast<uint64_t>(wParam));
  put64(&request[24], copy ? 0 : static_cast<uint64_t>(lParam));  // never a pointer
  put64(&request[32], copy ? static_cast<uint64_t>(copy->dwData) : 0);
  put32(&request[40], copy ? copy->cbData : 0);
  if (copy && copy->cbData > 0) {
    const auto* bytes = static_cast<const unsigned char*>(copy->lpData);
    request.insert(request.end(), bytes, bytes + copy->cbData);
  }
  if (!writeAll(fd, request.data(), request.size(), deadline)) {
    SetLastError(ERROR_TIMEOUT);
    return 0;
  }
  // The listener closes a posted request without replying, so success means that the bytes were
  // written, not that the window has handled them.
  if (post) {
    *ok = true;
    return 0;
  }
  unsigned char reply[kReplySize];
  if (!readAll(fd, reply, sizeof reply, deadline) || std::memcmp(reply, kReplyMagic, 4) != 0) {
    SetLastError(ERROR_TIMEOUT);
    return 0;
  }
  *ok = true;
  return static_cast<LRESULT>(get64(reply + 4));
}

}  // namespace detail
}  // namespace win32
