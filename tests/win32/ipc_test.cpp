// Window messages between two real processes.
#include <windows.h>

#include <win32/messaging.h>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "ipc.h"
#include "env_scope.h"
#include "temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

// SW_WIN32_PEER names the program to run; the first of the given arguments selects the part it
// plays, such as "listen" or "send".
std::unique_ptr<swtest::ChildProcess> startPeer(const std::vector<std::string>& args) {
  swtest::ChildProcess::Options options;
  options.args = {SW_WIN32_PEER};
  options.args.insert(options.args.end(), args.begin(), args.end());
  return std::make_unique<swtest::ChildProcess>(options);
}

// The peer prints its window handle as a decimal number at the very start of its output. Returns
// null when no line comes within 10 seconds or the output starts with something else, so callers
// must check before they send.
HWND peerWindow(swtest::ChildProcess& peer) {
  if (!peer.waitForOutput("\n", 10000)) return nullptr;
  unsigned long number = 0;
  if (std::sscanf(peer.output().c_str(), "hwnd=%lu", &number) != 1) return nullptr;
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(number));
}

std::string hex(const std::vector<unsigned char>& bytes) {
  std::string out;
  // Room for two digits and the NUL that snprintf adds.
  char byte[3];
  for (unsigned char b : bytes) {
    std::snprintf(byte, sizeof byte, "%02x", b);
    out += byte;
  }
  return out;
}

// The launcher message of the 2144 platform: kind, then a UTF-16 token and zeros, 2056 bytes.
std::vector<unsigned char> launcherPayload(int32_t kind, const std::u16string& token) {
  // The zeros behind the token also end it. 2056 - 4 bytes leave room for at most 1026 units, and
  // the copy does not check this, so tokens must stay short.
  std::vector<unsigned char> payload(2056, 0);
  std::memcpy(payload.data(), &kind, 4);
  std::memcpy(payload.data() + 4, token.data(), token.size() * 2);
  return payload;
}

TEST(Win32Ipc, CopyDataReachesAnotherProcessByteForByte) {
  auto peer = startPeer({"listen", "0x5a5a"});
  HWND target = peerWindow(*peer);
  ASSERT_NE(target, nullptr) << peer->output();
  EXPECT_FALSE(IsWindow(target));  // not one of ours

  // The token holds a quote and a character outside ASCII. The byte run of the next line fills
  // 1000 to 1255, well behind it.
  std::vector<unsigned char> payload = launcherPayload(2, u"a\"\u672c");
  for (int i = 0; i < 256; ++i) payload[1000 + i] = static_cast<unsigned char>(i);  // every byte value
  COPYDATASTRUCT copy{2, static_cast<DWORD>(payload.size()), payload.data()};
  // The result is the number the peer was started with, so it proves that the reply came from the
  // peer's window procedure and not from a default.
  EXPECT_EQ(SendMessageW(target, WM_COPYDATA, 1234, reinterpret_cast<LPARAM>(&copy)), 0x5a5a);
  ASSERT_TRUE(peer->waitForOutput("copydata", 5000));
  EXPECT_NE(peer->output().find("copydata wParam=1234 dwData=2 cbData=2056 bytes=" + hex(payload) + "\n"),
            std::string::npos);

  // No data at all must arrive as a null pointer with size 0, not as a pointer to an empty block.
  COPYDATASTRUCT empty{1, 0, nullptr};
  EXPECT_EQ(SendMessageW(target, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&empty)), 0x5a5a);
  // The negative lParam shows that the sign survives the way to the other process.
  EXPECT_TRUE(PostMessageW(target, WM_USER + 5, 42, -7));
  ASSERT_TRUE(peer->waitForOutput("user wParam=42 lParam=-7", 5000));
  // The empty copy data was answered before the post was made, so its line is already there once
  // the posted message has been printed.
  EXPECT_NE(peer->output().find("dwData=1 cbData=0 bytes=null"), std::string::npos);
  // Copy data cannot be posted: the structure belongs to the sender and is only valid while the
  // sender waits.
  EXPECT_FALSE(PostMessageW(target, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&empty)));

  // WM_CLOSE passed to DefWindowProcW destroys the window; its socket goes with it.
  const std::string socket = win32::socketFolder() + "/" + std::to_string(reinterpret_cast<uintptr_t>(target));
  EXPECT_EQ(access(socket.c_str(), F_OK), 0);
  SendMessageW(target, WM_CLOSE, 0, 0);
  EXPECT_EQ(peer->wait(10000), std::optional<int>(0)) << peer->output();
  EXPECT_NE(access(socket.c_str(), F_OK), 0);
  // With the window gone, a send returns 0 like any other failure.
  EXPECT_EQ(SendMessageW(target, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy)), 0);
}

// Filled by recordingProc and shared by the tests that use it, so each of them clears it first.
std::vector<std::string> received;
// Turns the bytes into text during the call, because the copy data is valid only until the
// procedure returns. The 99 travels back as the sender's result.
LRESULT CALLBACK recordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COPYDATA) {
    const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    const auto* bytes = static_cast<const unsigned char*>(copy->lpData);
    received.push_back(std::to_string(wParam) + " " + std::to_string(copy->dwData) + " " +
                       hex(std::vector<unsigned char>(bytes, bytes + copy->cbData)));
    return 99;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

TEST(Win32Ipc, AnotherProcessReachesOurWindowThroughThePump) {
  received.clear();
  HWND ours = win32::createMessageWindow(recordingProc);
  ASSERT_NE(ours, nullptr);
  auto peer = startPeer({"send", std::to_string(reinterpret_cast<uintptr_t>(ours)), "7", "00ff104a"});
  // Requests from other processes are handled while this thread pumps, so the test pumps in slices
  // of 50 ms until the message is there or 10 seconds have passed.
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (received.empty() && Clock::now() < deadline) win32::runMessageLoopFor(50);
  // In order: the wParam the peer uses, the dwData and the bytes. The data starts with 00 to show
  // that it is not treated as text.
  ASSERT_EQ(received, std::vector<std::string>{"77 7 00ff104a"});
  EXPECT_EQ(peer->wait(10000), std::optional<int>(0));
  EXPECT_NE(peer->output().find("result=99"), std::string::npos) << peer->output();
  EXPECT_TRUE(DestroyWindow(ours));
}

// Messages go only between processes of one user, both ways. The other user's side is played by
// the peer with another effective user id (needs root).
TEST(Win32Ipc, TakesNoMessageFromAnotherUser) {
  received.clear();
  HWND ours = win32::createMessageWindow(recordingProc);
  ASSERT_NE(ours, nullptr);
  auto peer = startPeer({"other-send", std::to_string(reinterpret_cast<uintptr_t>(ours)), "1", "6869"});
  // Nothing is expected to arrive here, so the loop runs until the peer has ended rather than
  // until something is received.
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (peer->running() && Clock::now() < deadline) win32::runMessageLoopFor(50);
  const auto code = peer->wait(1000);
  // Destroyed before the skip below, which leaves the test at once.
  DestroyWindow(ours);
  // Exit code 77 is the peer's way to say that it could not change its user.
  if (code == std::optional<int>(77)) GTEST_SKIP() << "cannot act as another user here";
  EXPECT_EQ(code, std::optional<int>(0)) << peer->output();
  EXPECT_NE(peer->output().find("result=0"), std::string::npos) << peer->output();
  EXPECT_TRUE(received.empty());
}

TEST(Win32Ipc, SendsNothingToAnotherUsersListener) {
  auto peer = startPeer({"other-listen"});
  HWND target = peerWindow(*peer);
  // Only a missing handle together with exit code 77 means a skip; a peer that failed in another
  // way goes on to the assertion below.
  if (!target && peer->wait(5000) == std::optional<int>(77)) GTEST_SKIP() << "cannot act as another user here";
  ASSERT_NE(target, nullptr) << peer->output();
  std::vector<unsigned char> payload = launcherPayload(2, u"secret");
  COPYDATASTRUCT copy{2, static_cast<DWORD>(payload.size()), payload.data()};
  win32::setSendMessageTimeout(500);
  // Cleared so that the error checked below can only come from this send.
  SetLastError(0);
  EXPECT_EQ(SendMessageW(target, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy)), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  // Puts the usual 5 seconds back for the tests that follow.
  win32::setSendMessageTimeout(5000);
  EXPECT_EQ(peer->wait(10000), std::optional<int>(0)) << peer->output();
  // The listener reports how much it read: the sender must find out who is listening before it
  // writes any of the payload.
  EXPECT_NE(peer->output().find("bytes=0\n"), std::string::npos) << peer->output();
}

// A socket under a name that no window may have; it must never see a connection.
class Trap {
 public:
  // The old name is removed first, since bind fails on a path that exists. If bind or listen
  // fails, bound() stays false and the test can tell a trap that is not set from one that nobody
  // touched.
  explicit Trap(const std::string& name) : path_(win32::socketFolder() + "/" + name) {
    fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
    unlink(path_.c_str());
    bound_ = bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(fd_, 4) == 0;
  }
  // Closing a Unix socket leaves its name in the folder, so it is removed separately.
  ~Trap() {
    close(fd_);
    unlink(path_.c_str());
  }
  bool bound() const { return bound_; }
  // A listening socket becomes readable when a connection waits to be accepted. Nothing here
  // accepts, so an earlier connection still shows; the timeout of 0 makes this a check without
  // waiting.
  bool connected() const {
    pollfd p{fd_, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
  }

 private:
  std::string path_;
  int fd_ = -1;
  bool bound_ = false;
};

TEST(Win32Ipc, RefusesHandlesThatNameNoWindow) {
  // The names are what special handles look like as decimal numbers: null, HWND_BROADCAST
  // (0xFFFF), -1 in 32 bits and -2 in 64 bits. A sender that built a path from such a handle would
  // reach one of these sockets.
  Trap zero("0"), broadcast("65535"), minusOne("4294967295"), minusTwo("18446744073709551614");
  ASSERT_TRUE(zero.bound() && broadcast.bound() && minusOne.bound());
  std::vector<unsigned char> payload = launcherPayload(1, u"t");
  COPYDATASTRUCT copy{1, static_cast<DWORD>(payload.size()), payload.data()};
  const LPARAM lParam = reinterpret_cast<LPARAM>(&copy);
  // Negative handles come in both widths: the topmost values and -5 are extended to the full
  // pointer size, while 0xFFFFFFFF is -1 cut to 32 bits.
  for (HWND hwnd : {HWND(nullptr), HWND_BROADCAST, HWND_TOPMOST, HWND_NOTOPMOST,
                    reinterpret_cast<HWND>(static_cast<uintptr_t>(0xFFFFFFFFu)),
                    reinterpret_cast<HWND>(static_cast<intptr_t>(static_cast<int32_t>(-5)))}) {
    EXPECT_EQ(SendMessageW(hwnd, WM_COPYDATA, 0, lParam), 0);
    EXPECT_FALSE(PostMessageW(hwnd, WM_USER, 0, 0));
  }
  // Looked at after all sends and posts, as a result of 0 alone does not show whether a connection
  // was made.
  EXPECT_FALSE(zero.connected());
  EXPECT_FALSE(broadcast.connected());
  EXPECT_FALSE(minusOne.connected());
  EXPECT_FALSE(minusTwo.connected());
  // A well-formed handle with no window behind it fails at once.
  EXPECT_EQ(SendMessageW(reinterpret_cast<HWND>(uintptr_t{0x7FFFFFFE}), WM_COPYDATA, 0, lParam), 0);
}

TEST(Win32Ipc, GivesUpWhenThePeerDoesNotAnswerAndExitRemovesItsSocket) {
  auto peer = startPeer({"silent"});
  HWND target = peerWindow(*peer);
  ASSERT_NE(target, nullptr) << peer->output();
  std::vector<unsigned char> payload = launcherPayload(1, u"t");
  COPYDATASTRUCT copy{1, static_cast<DWORD>(payload.size()), payload.data()};
  // Short, so that the test need not sit out the usual wait.
  win32::setSendMessageTimeout(300);
  const auto start = Clock::now();
  EXPECT_EQ(SendMessageW(target, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy)), 0);
  const auto waited = Clock::now() - start;
  // Restored before the checks, so the usual wait is back whatever their outcome.
  win32::setSendMessageTimeout(5000);
  // The lower limit shows that the sender did wait for an answer instead of failing at once; 250
  // leaves some slack below the 300 ms that were set.
  EXPECT_GE(waited, std::chrono::milliseconds(250));
  EXPECT_LT(waited, std::chrono::seconds(4));  // well before the 5 s default

  const std::string socket = win32::socketFolder() + "/" + std::to_string(reinterpret_cast<uintptr_t>(target));
  EXPECT_EQ(access(socket.c_str(), F_OK), 0);
  // The peer ends by itself and is not killed, so its own cleanup at exit has to remove the
  // socket.
  EXPECT_EQ(peer->wait(10000), std::optional<int>(0));
  EXPECT_NE(access(socket.c_str(), F_OK), 0);
}

// Message numbers in the order in which countingProc got them; shared, so each test that reads it
// clears it first.
std::vector<UINT> delivered;
LRESULT CALLBACK countingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  delivered.push_back(msg);
  // Logged before the choice, so messages left to the default handling, such as WM_DESTROY, are in
  // the list too.
  return msg == WM_USER ? 5 : DefWindowProcW(hwnd, msg, wParam, lParam);
}

TEST(Win32Messages, SentAtOncePostedOnThePump) {
  delivered.clear();
  HWND hwnd = win32::createMessageWindow(countingProc);
  ASSERT_NE(hwnd, nullptr);
  // A send within the process calls the procedure directly and returns its 5; no pump is needed.
  EXPECT_EQ(SendMessageW(hwnd, WM_USER, 0, 0), 5);
  EXPECT_TRUE(PostMessageW(hwnd, WM_USER + 1, 0, 0));
  // The posted message is queued but not yet delivered.
  EXPECT_EQ(delivered, std::vector<UINT>{WM_USER});
  win32::pumpMessages();
  EXPECT_EQ(delivered, (std::vector<UINT>{WM_USER, WM_USER + 1}));

  // A message posted to a window destroyed before the pump is dropped.
  EXPECT_TRUE(PostMessageW(hwnd, WM_USER + 2, 0, 0));
  const std::string socket = win32::socketFolder() + "/" + std::to_string(reinterpret_cast<uintptr_t>(hwnd));
  EXPECT_EQ(access(socket.c_str(), F_OK), 0);
  EXPECT_TRUE(DestroyWindow(hwnd));
  EXPECT_NE(access(socket.c_str(), F_OK), 0);
  // The handle no longer names a window, so a second destroy fails.
  EXPECT_FALSE(DestroyWindow(hwnd));
  win32::pumpMessages();
  // WM_DESTROY came from DestroyWindow itself; WM_USER + 2 is absent although it was posted
  // earlier.
  EXPECT_EQ(delivered, (std::vector<UINT>{WM_USER, WM_USER + 1, WM_DESTROY}));
}

// A request straight on the socket, in the layer's wire format: magic, target, message, flags
// (1 data follows, 2 posted), wParam, lParam, dwData, cbData, then the data.
std::vector<unsigned char> wireRequest(HWND target, UINT msg, uint32_t flags, uint64_t lParam,
                                       const std::vector<unsigned char>& data) {
  // The header takes 44 bytes: four fields of 4, then three of 8 from offsets 16, 24 and 32, then
  // the size at 40. wParam at 16 and dwData at 32 are left 0.
  std::vector<unsigned char> request(44, 0);
  // Writes the low byte first: 0x1234 in 8 bytes is 34 12 and six zeros.
  const auto put = [&](size_t at, uint64_t value, int size) {
    for (int i = 0; i < size; ++i) request[at + i] = static_cast<unsigned char>(value >> (8 * i));
  };
  std::memcpy(request.data(), "SWM1", 4);
  put(4, reinterpret_cast<uintptr_t>(target), 4);
  put(8, msg, 4);
  // The flags are taken as given and not worked out from the data, so that a test can build a
  // request that contradicts itself.
  put(12, flags, 4);
  put(24, lParam, 8);
  put(40, data.size(), 4);
  request.insert(request.end(), data.begin(), data.end());
  return request;
}

// Sends the request while pumping; true when a reply came back.
bool sendRaw(HWND target, const std::vector<unsigned char>& request) {
  const std::string path = win32::socketFolder() + "/" + std::to_string(reinterpret_cast<uintptr_t>(target));
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  bool replied = false;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
    // Both ends live in this thread: the listener answers only while the pump runs, so waiting in
    // recv straight away would block the very reply it waits for. poll also returns when the other
    // end hangs up, which ends the loop early for a dropped request.
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    pollfd p{fd, POLLIN, 0};
    while (poll(&p, 1, 0) == 0 && Clock::now() < deadline) win32::runMessageLoopFor(20);
    unsigned char reply[12];
    // A full reply has 12 bytes. A connection closed without an answer gives fewer, and so false.
    replied = recv(fd, reply, sizeof reply, MSG_WAITALL) == 12;
  }
  close(fd);
  return replied;
}

// A procedure only ever gets WM_COPYDATA with a structure the layer built from the bytes, and the
// bytes only with WM_COPYDATA: a request that mixes the two is dropped unanswered.
TEST(Win32Ipc, DropsARequestWhoseDataDoesNotFitItsMessage) {
  delivered.clear();
  HWND ours = win32::createMessageWindow(countingProc);
  ASSERT_NE(ours, nullptr);
  EXPECT_FALSE(sendRaw(ours, wireRequest(ours, WM_COPYDATA, 0, 0x1234, {})));  // lParam would be a pointer
  // The reverse case: four bytes of data and the data flag on a message that carries none.
  EXPECT_FALSE(sendRaw(ours, wireRequest(ours, WM_USER, 1, 0, {1, 2, 3, 4})));
  // No reply is not enough; the procedure must not have been called either.
  EXPECT_TRUE(delivered.empty());
  // The same requests, well formed, are delivered.
  EXPECT_TRUE(sendRaw(ours, wireRequest(ours, WM_COPYDATA, 1, 0, {1, 2, 3, 4})));
  EXPECT_TRUE(sendRaw(ours, wireRequest(ours, WM_USER, 0, 0x1234, {})));
  EXPECT_EQ(delivered, (std::vector<UINT>{WM_COPYDATA, WM_USER}));
  DestroyWindow(ours);
}

// Peers that connect and then say nothing (or only part of a header) hold up no one: a real
// request that comes after them is answered within the sender's usual wait.
TEST(Win32Ipc, IdlePeersStallNoOtherRequest) {
  delivered.clear();
  HWND ours = win32::createMessageWindow(countingProc);
  ASSERT_NE(ours, nullptr);
  const std::string path = win32::socketFolder() + "/" + std::to_string(reinterpret_cast<uintptr_t>(ours));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  const std::vector<unsigned char> request = wireRequest(ours, WM_COPYDATA, 1, 0, {1, 2, 3, 4});
  std::vector<int> idle;
  // Four idle peers: one sends nothing, one 10 bytes of the header, one the whole header of 44
  // without the 4 bytes it announces, and one again nothing.
  for (size_t sent : {size_t{0}, size_t{10}, size_t{44}, size_t{0}}) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    // Succeeds without pumping, since the system queues connections until the listener accepts
    // them.
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(write(fd, request.data(), sent), static_cast<ssize_t>(sent));
    idle.push_back(fd);
  }
  // Connects behind the four idle peers, which all stay open until the end of the test.
  EXPECT_TRUE(sendRaw(ours, request));
  EXPECT_TRUE(sendRaw(ours, wireRequest(ours, WM_USER, 0, 7, {})));
  // Only the two complete requests were delivered; the header without its data must not reach the
  // procedure.
  EXPECT_EQ(delivered, (std::vector<UINT>{WM_COPYDATA, WM_USER}));
  for (int fd : idle) close(fd);
  EXPECT_TRUE(DestroyWindow(ours));
}

// What a same-user peer may write, fed to the listener's reader in one piece and byte by byte.
TEST(Win32Ipc, RequestReaderTakesOnlyWellFormedRequests) {
  using win32::detail::RequestReader;
  // The reader is given the number of its own window and compares it with the target in the
  // header, so the requests and the readers must agree on 4242.
  HWND target = reinterpret_cast<HWND>(uintptr_t{4242});
  const std::vector<unsigned char> good = wireRequest(target, WM_COPYDATA, 1, 0, {9, 8, 7});
  std::vector<unsigned char> withMore = good;
  withMore.push_back(0);
  std::vector<unsigned char> otherMagic = good;
  // Changes only the last character of the magic, so all four have to be compared.
  otherMagic[3] = '2';
  // The state is the one expected after the last byte. A header whose data is still to come is not
  // an error, but a single byte too many is.
  const struct {
    const char* what;
    std::vector<unsigned char> bytes;
    RequestReader::State state;
  } cases[] = {
      {"copy data", good, RequestReader::State::Complete},
      {"plain message", wireRequest(target, WM_USER, 2, 5, {}), RequestReader::State::Complete},
      {"header only so far", std::vector<unsigned char>(good.begin(), good.begin() + 44), RequestReader::State::Reading},
      {"bytes after the request", withMore, RequestReader::State::Refused},
      {"other magic", otherMagic, RequestReader::State::Refused},
      {"other window", wireRequest(reinterpret_cast<HWND>(uintptr_t{4243}), WM_USER, 0, 0, {}), RequestReader::State::Refused},
      {"data without copy data", wireRequest(target, WM_USER, 0, 0, {1}), RequestReader::State::Refused},
      {"copy data flag on another message", wireRequest(target, WM_USER, 1, 0, {}), RequestReader::State::Refused},
      {"copy data without the flag", wireRequest(target, WM_COPYDATA, 0, 0, {}), RequestReader::State::Refused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RequestReader whole(4242);
    EXPECT_EQ(whole.feed(c.bytes.data(), c.bytes.size()), c.state);
    RequestReader bytewise(4242);
    RequestReader::State state = RequestReader::State::Reading;
    // Only the last state is kept, so a reader that refuses halfway must go on refusing while the
    // remaining bytes come in.
    for (unsigned char byte : c.bytes) state = bytewise.feed(&byte, 1);
    EXPECT_EQ(state, c.state);
    // Only a complete request has contents worth comparing; the way the bytes were cut up must not
    // change them.
    if (c.state == RequestReader::State::Complete) {
      EXPECT_EQ(whole.request().bytes, bytewise.request().bytes);
    }
  }

  // A header that announces 64 MiB allocates only for the bytes that really came.
  std::vector<unsigned char> big = wireRequest(target, WM_COPYDATA, 1, 0, std::vector<unsigned char>(1000, 1));
  // Overwrites the size field: 64 MiB is 0x04000000, stored as 00 00 00 04 at offsets 40 to 43,
  // while only 1000 bytes follow.
  for (int i = 0; i < 4; ++i) big[40 + i] = static_cast<unsigned char>((64u << 20) >> (8 * i));
  RequestReader reader(4242);
  EXPECT_EQ(reader.feed(big.data(), big.size()), RequestReader::State::Reading);
  EXPECT_LT(reader.request().bytes.capacity(), size_t{1} << 20);
  // Makes the size 0x04010000, which is 64 KiB over the limit. Only the header is fed, so the
  // refusal rests on the announced size alone.
  big[42] = 1;  // 64 MiB and more: refused at once
  RequestReader over(4242);
  EXPECT_EQ(over.feed(big.data(), 44), RequestReader::State::Refused);
}

// The socket of a window whose process was killed stays behind; the next window of that handle
// takes the name over instead of being refused.
TEST(Win32Ipc, ASocketLeftByAKilledProcessIsReplaced) {
  auto peer = startPeer({"listen", "1"});
  HWND target = peerWindow(*peer);
  ASSERT_NE(target, nullptr) << peer->output();
  const uint32_t number = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(target));
  // A killed process cannot clean up, so the socket file stays. The wait makes sure that it is
  // really gone before the name is claimed.
  peer->kill();
  peer->wait(10000);
  const std::string socket = win32::socketFolder() + "/" + std::to_string(number);
  ASSERT_EQ(access(socket.c_str(), F_OK), 0);

  // Starts as a value the test does not expect, so a result that open did not set would be
  // noticed.
  win32::detail::ListenResult result = win32::detail::ListenResult::Unavailable;
  auto listener = win32::detail::Listener::open(number, &result);
  EXPECT_EQ(result, win32::detail::ListenResult::Listening);
  EXPECT_NE(listener, nullptr);
  // One that is alive keeps its name.
  win32::detail::ListenResult second = win32::detail::ListenResult::Unavailable;
  // Here the first listener still holds the name, so open returns null and must leave that socket
  // in place.
  EXPECT_EQ(win32::detail::Listener::open(number, &second), nullptr);
  EXPECT_EQ(second, win32::detail::ListenResult::NameTaken);
  // Releasing the listener removes its socket file.
  listener.reset();
  EXPECT_NE(access(socket.c_str(), F_OK), 0);
}

using win32test::EnvScope;

TEST(Win32Ipc, SocketFolderIsPrivateOrRefused) {
  swtest::TempDir runtime;
  // Declared after the folder, so the variable is put back before the folder object is destroyed.
  EnvScope scope("XDG_RUNTIME_DIR", runtime.path());
  const std::string folder = runtime.path() + "/stonewake-win32";
  // The call also creates the folder: the runtime folder is new, and the stat below must find it.
  EXPECT_EQ(win32::socketFolder(), folder);
  struct stat st {};
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // Opened up to others: not used, and a window then takes no messages from other processes.
  ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
  // The mode is checked again on this call, though the same folder was accepted a moment ago; an
  // empty string means that there is no usable folder.
  EXPECT_EQ(win32::socketFolder(), "");
  HWND hwnd = win32::createMessageWindow(countingProc);
  // The window is still created and works within the process; it just has no socket.
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(access((folder + "/" + std::to_string(reinterpret_cast<uintptr_t>(hwnd))).c_str(), F_OK), -1);
  DestroyWindow(hwnd);
  rmdir(folder.c_str());
}

}  // namespace
