#include "framework/net/HTTPSocket.h"

#include <curl/curl.h>
#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/Yield.h"

namespace fw {

namespace {

using Clock = std::chrono::steady_clock;

// How long one wait for socket activity lasts, and so how often the yield
// point runs while a Get waits.
constexpr int kPollMilliseconds = 20;
// curl's own connect limit, made long enough to leave the idle time-out in charge.
constexpr long kConnectLimitSeconds = 365L * 24 * 3600;
// Bytes curl reads per call: large replies come in fewer, larger pieces.
constexpr long kReceiveBufferBytes = 256L * 1024;
// A Content-Length beyond this is not trusted for reserving memory up front.
constexpr curl_off_t kMaxReserve = curl_off_t{1} << 30;
// Without a trusted Content-Length the body is gathered in pieces of this
// size and joined once at the end: growing one buffer by doubling would hold
// the old and the new copy at once, three times the bytes received.
constexpr size_t kPieceBytes = size_t{4} << 20;
// A body handed back is kept from this size on (see HTTPSocket::Recycle).
constexpr size_t kKeptBodyBytes = size_t{256} << 10;

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14
#endif

// Fresh room of a large body is made resident ahead of the bytes, this much
// at a time: one call instead of a page fault every 4 kB, which on a virtual
// machine dominate the time of a large reply.
constexpr size_t kPopulateBytes = size_t{4} << 20;

// Reserves fresh room for `bytes` of a body and offers the room of a large
// one for transparent huge pages. On a virtual machine the first write to
// each 4 kB page costs the host a fault even after the kernel has made the
// page resident: 100 MB took 0.17-0.40 s to fill in 4 kB pages and 0.01 s
// in huge ones, and a day of 1 Hz records receives 138 MB. Only advice:
// where the kernel has no huge page to hand it uses ordinary ones.
void ReserveFresh(std::string& text, size_t bytes) {
  text.reserve(bytes);
  constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
  if (text.capacity() < kPopulateBytes) return;
  const auto begin = reinterpret_cast<uintptr_t>(text.data());
  const uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t last = (begin + text.capacity()) & ~(kHugePage - 1);
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

// Makes the room of `text` up to `end` bytes from its start resident, from
// `populated` on, in steps of kPopulateBytes; returns how far it now is.
// Only advice: the text works the same when the kernel declines.
size_t PopulateAhead(std::string& text, size_t populated, size_t end) {
  constexpr uintptr_t kPage = 4096;
  if (end <= populated || populated >= text.capacity()) return populated;
  const size_t to = std::min(text.capacity(), std::max(end, populated + kPopulateBytes));
  const auto begin = reinterpret_cast<uintptr_t>(text.data());
  // Whole pages only: the page of the first byte was touched by the reservation's bookkeeping.
  const uintptr_t first = (begin + populated + kPage - 1) & ~(kPage - 1);
  const uintptr_t last = (begin + to) & ~(kPage - 1);
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
  return to;
}

// A piece of a body whose length was not announced, in memory of its own
// from the system, which it hands back as soon as the piece has been joined
// into the whole body: freed heap memory would stay with the process, and
// the pieces and the whole body would then take twice the reply.
class Piece {
 public:
  Piece() = default;
  // Room of kPieceBytes from the system; none (Made() is false) when the
  // system has no room left.
  static Piece Make() {
    Piece piece;
    void* room = mmap(nullptr, kPieceBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room != MAP_FAILED) piece.data_ = static_cast<char*>(room);
    return piece;
  }
  Piece(Piece&& other) noexcept : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
  Piece& operator=(Piece&& other) noexcept {
    if (this != &other) {
      Release();
      data_ = std::exchange(other.data_, nullptr);
      size_ = std::exchange(other.size_, 0);
    }
    return *this;
  }
  ~Piece() { Release(); }

  bool Made() const { return data_ != nullptr; }
  // Takes as many of the bytes as fit; returns how many.
  size_t Append(const char* bytes, size_t count) {
    const size_t taken = std::min(count, kPieceBytes - size_);
    std::memcpy(data_ + size_, bytes, taken);
    size_ += taken;
    return taken;
  }
  std::string_view Text() const { return {data_, size_}; }
  void Release() {
    if (data_ != nullptr) munmap(data_, kPieceBytes);
    data_ = nullptr;
    size_ = 0;
  }

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
};

// The body handed back last (HTTPSocket::Recycle), waiting for a Get it fits.
class SpareBody {
 public:
  // A small body is not worth keeping: the heap serves its like again
  // without fresh memory.
  void Keep(std::string&& body) {
    if (body.capacity() < kKeptBodyBytes || body.capacity() > static_cast<size_t>(kMaxReserve)) return;
    std::string old = std::move(body);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      text_.swap(old);
    }
  }
  // The kept body, emptied, when `length` bytes fit in it and fill at least
  // half of it; else an empty text.
  std::string TakeFor(size_t length) {
    std::string taken;
    std::lock_guard<std::mutex> lock(mutex_);
    if (length <= text_.capacity() && length >= text_.capacity() / 2) {
      taken.swap(text_);
      taken.clear();
    }
    return taken;
  }
  // The kept body, emptied, whatever its size; else an empty text.
  std::string TakeAny() {
    std::string taken;
    std::lock_guard<std::mutex> lock(mutex_);
    taken.swap(text_);
    taken.clear();
    return taken;
  }

 private:
  std::mutex mutex_;
  std::string text_;
};

SpareBody& Spare() {
  static SpareBody* spare = new SpareBody;  // never destroyed: Gets may run while the program ends
  return *spare;
}

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Splits "scheme://authority/target" into the origin curl connects to and the
// request target sent as it is. False for a URL curl should not be given.
bool SplitURL(const std::string& url, std::string& origin, std::string& target) {
  std::size_t scheme = url.find("://");
  if (scheme == std::string::npos) return false;
  std::size_t slash = url.find_first_of("/?", scheme + 3);
  if (slash == std::string::npos) slash = url.size();
  origin.assign(url, 0, slash);
  origin.push_back('/');
  target.clear();
  if (slash == url.size() || url[slash] == '?') target.push_back('/');
  target.append(url, slash, std::string::npos);
  // Blanks and control characters would break the request line.
  for (unsigned char c : url) {
    if (c <= ' ' || c == 0x7F) return false;
  }
  return true;
}

}  // namespace

// One Get: its curl handles (released however the Get ends, an exception
// from an event handler included), the body so far and the time of the last
// sign of progress, reached from curl's callbacks.
struct HTTPSocket::Transfer {
  Transfer(HTTPSocket* owner, const std::string& origin, const std::string& target)
      : socket(owner), easy(curl_easy_init()), multi(curl_multi_init()) {
    socket->busy_ = true;
    socket->closeRequested_ = false;
    curl_easy_setopt(easy, CURLOPT_URL, origin.c_str());
    curl_easy_setopt(easy, CURLOPT_REQUEST_TARGET, target.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_PROXY, "");  // never through a proxy of the environment
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectLimitSeconds);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &Transfer::OnConnected);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, this);
    curl_multi_add_handle(multi, easy);
  }
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    socket->connected_ = false;
    socket->busy_ = false;
    socket->closeRequested_ = false;
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Runs the transfer until it ends; returns why (kNoError: the whole reply).
  int32_t Run(int32_t timeoutSeconds) {
    const auto idleLimit = std::chrono::seconds(timeoutSeconds);
    const auto start = Clock::now();
    auto lastYield = start;
    while (true) {
      int running = 0;
      curl_multi_perform(multi, &running);
      int queued = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        if (tooLarge) return kReplyTooLarge;
        return msg->data.result == CURLE_OK && headersComplete ? kNoError : kLostConnection;
      }
      if (running == 0) return kLostConnection;
      ShowArrived();
      if (socket->closeRequested_) return kClosed;
      if (timeoutSeconds >= 1) {
        auto now = Clock::now();
        if (now - lastActivity >= idleLimit || now - start >= idleLimit + FlowAllowance()) return kTimedOut;
      }
      curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
      if (socket->Yield && Clock::now() - lastYield >= std::chrono::milliseconds(kPollMilliseconds)) {
        lastYield = Clock::now();
        // Event handlers may Close this socket here; a program that quits
        // leaves no reply worth waiting for.
        if (!YieldWhileWaiting()) return kClosed;
      }
    }
  }

  // Hands the body so far to the socket's WhileReceiving when more of it has
  // come: only for a reply that announced its length, received into one room.
  void ShowArrived() {
    if (!socket->WhileReceiving || tooLarge || received == shown || announced == 0) return;
    shown = received;
    socket->WhileReceiving(whole, announced);
  }

  // The time a reply flowing at the socket's minimum rate needs for what has
  // come so far; unbounded when no minimum rate is set.
  Clock::duration FlowAllowance() const {
    if (socket->MinimumBytesPerSecond <= 0) return Clock::duration::max() / 2;
    const double seconds = static_cast<double>(received) / static_cast<double>(socket->MinimumBytesPerSecond);
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  }

  // The body as one text. Pieces are joined into room made resident only
  // a little ahead of them, and each is handed back once it is in: the
  // reply is held about once, not twice.
  std::string TakeBody() {
    if (tooLarge) return {};
    if (announced != 0) return std::move(whole);
    if (pieces.empty()) {
      if (whole.size() >= whole.capacity() / 2) return std::move(whole);
      // A small reply in the large room of a body handed back: the room
      // waits for a reply it fits.
      std::string body(whole);
      Spare().Keep(std::move(whole));
      return body;
    }
    std::string body;
    ReserveFresh(body, received);
    size_t ready = PopulateAhead(body, 0, whole.size());
    body += whole;
    std::string().swap(whole);
    for (Piece& piece : pieces) {
      ready = PopulateAhead(body, ready, body.size() + piece.Text().size());
      body += piece.Text();
      piece.Release();
    }
    return body;
  }

  int32_t StatusCode() const {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int32_t>(status);
  }

  // At the first bytes of the body: the whole announced body's room at once
  // when its Content-Length can be trusted. Else the room of a body handed
  // back, which would otherwise lie idle beside the new reply, and pieces
  // beyond it.
  void StartBody() {
    started = true;
    curl_off_t length = -1;
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length <= 0 ||
        length > kMaxReserve) {
      whole = Spare().TakeAny();
      return;
    }
    announced = static_cast<size_t>(length);
    whole = Spare().TakeFor(announced);
    // A body handed back is resident already.
    populated = whole.capacity();
    if (whole.capacity() < announced) {
      ReserveFresh(whole, announced);
      populated = 0;
    }
  }

  // Adds the bytes to the body; false when the system has no room left for them.
  bool Take(const char* data, size_t bytes) {
    if (!started) StartBody();
    if (announced != 0) {
      populated = PopulateAhead(whole, populated, whole.size() + bytes);
      whole.append(data, bytes);
      return true;
    }
    if (pieces.empty() && whole.capacity() - whole.size() >= bytes) {
      whole.append(data, bytes);
      return true;
    }
    while (bytes > 0) {
      if (pieces.empty() || pieces.back().Text().size() == kPieceBytes) {
        pieces.push_back(Piece::Make());
        if (!pieces.back().Made()) return false;
      }
      const size_t taken = pieces.back().Append(data, bytes);
      data += taken;
      bytes -= taken;
    }
    return true;
  }

  // False when the reply, announced or received, outgrows the socket's bound.
  bool WithinBound(size_t more) const {
    const int64_t bound = socket->MaxReplyBytes;
    if (bound <= 0) return true;
    curl_off_t length = -1;
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > bound) {
      return false;
    }
    return received + more <= static_cast<uint64_t>(bound);
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const size_t bytes = size * count;
    if (!t->WithinBound(bytes) || !t->Take(data, bytes)) {
      t->tooLarge = true;
      t->pieces.clear();
      std::string().swap(t->whole);
      return CURL_WRITEFUNC_ERROR;
    }
    t->received += bytes;
    t->lastActivity = Clock::now();
    return bytes;
  }
  // A header block is complete with its empty line; a new status line (an
  // interim 1xx reply) starts another.
  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const std::string_view line(data, size * count);
    if (line == "\r\n" || line == "\n") {
      t->headersComplete = true;
    } else if (line.starts_with("HTTP/")) {
      t->headersComplete = false;
    }
    t->lastActivity = Clock::now();
    return size * count;
  }
  static int OnConnected(void* self, char*, char*, int, int) {
    auto* t = static_cast<Transfer*>(self);
    t->socket->connected_ = true;
    t->lastActivity = Clock::now();
    return CURL_PREREQFUNC_OK;
  }

  HTTPSocket* socket;
  CURL* easy;
  CURLM* multi;
  std::string whole;          // the body, or its beginning when pieces follow
  std::vector<Piece> pieces;  // the rest of a body whose length was not announced
  bool started = false;       // the first bytes of the body have come
  uint64_t received = 0;
  uint64_t shown = 0;    // bytes handed to WhileReceiving so far
  size_t announced = 0;  // the trusted Content-Length, 0 without one
  size_t populated = 0;  // bytes of the announced body's room made resident
  bool headersComplete = false;
  bool tooLarge = false;
  Clock::time_point lastActivity = Clock::now();
};

HTTPSocket::HTTPSocket() { InitCurlOnce(); }

HTTPSocket::~HTTPSocket() = default;

void HTTPSocket::Recycle(std::string&& body) { Spare().Keep(std::move(body)); }

void HTTPSocket::Abort() { Close(); }

void HTTPSocket::Disconnect() { Close(); }

void HTTPSocket::Close() {
  // Only marks the request: the waiting Get notices it after the yield point
  // returns and tears the transfer down itself.
  if (busy_) closeRequested_ = true;
}

std::string HTTPSocket::Get(const std::string& url, int32_t timeoutSeconds) {
  statusCode_ = 0;
  lastError_ = kNoError;
  std::string origin, target;
  if (busy_ || !SplitURL(url, origin, target)) {
    lastError_ = kInvalidURL;
    return {};
  }
  Transfer transfer(this, origin, target);
  lastError_ = transfer.Run(timeoutSeconds);
  statusCode_ = transfer.StatusCode();
  return transfer.TakeBody();
}

}  // namespace fw
