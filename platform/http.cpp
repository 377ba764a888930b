/*
 * Runs requests on one curl multi handle, moved on by Poll. Send wraps a request in a Transfer and
 * returns its call; Poll drives the transfers, copies each finished outcome into its call and
 * destroys the Transfer. A Transfer holds its call weakly, so once the caller lets go, the next
 * Poll drops the exchange.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <list>

namespace Platform {
namespace {

constexpr std::size_t kLargestAnswerBytes = 8 << 20;
constexpr long kMostRedirects = 5;

// One exchange, on the multi handle for as long as it lives.
class Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, std::weak_ptr<HttpCall> call)
        : _multi(multi), _call(std::move(call)) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // An https request may not be redirected down to http, while an http one may move up to
        // https.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
        // Only a bare GET follows a redirect, so that no key or payload reaches a host it was not meant for.
        Set(CURLOPT_FOLLOWLOCATION, long{request.method == "GET" && request.headers.empty()});
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Curl takes 0 as no limit, so a timeout that rounds down to 0, such as 0.0004 s, becomes
        // 1 ms.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // Giving up must not wait for a name look-up that hangs.
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (request.method != "GET") {
            Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
            // The size comes before the copy: curl copies that many bytes, and without it would
            // stop at the first zero byte. A copy is needed because the request may be gone by the
            // next Poll.
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        for (const auto& [name, value] : request.headers)
            _headers = curl_slist_append(_headers, (name + ": " + value).c_str());
        Set(CURLOPT_HTTPHEADER, _headers);
        curl_multi_add_handle(_multi, _easy);
    }

    // Curl holds `this` for Receive, so a Transfer must stay at one address, as it does in a
    // std::list.
    Transfer(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    CURL* Handle() const { return _easy; }
    bool IsAbandoned() const { return _call.expired(); }

    void Finish(CURLcode result) {
        // Relies on Poll having just removed the abandoned transfers: the pointer is not tested
        // for null.
        const std::shared_ptr<HttpCall> call = _call.lock();
        call->isDone = true;
        // An answer such as 404 is still CURLE_OK: it sets status and body and leaves error empty.
        if (result != CURLE_OK) {
            call->error = curl_easy_strerror(result);
            return;
        }
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        call->status = static_cast<int>(status);
        call->body = std::move(_received);
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_easy, option, value);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& received = static_cast<Transfer*>(transfer)->_received;
        received.append(bytes, count);
        // Returning another count than the one given makes curl end the transfer with an error, so
        // an answer past 8 MiB fails and its bytes are discarded.
        return received.size() <= kLargestAnswerBytes ? count : 0;
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::weak_ptr<HttpCall> _call;
    std::string _received;
};

bool HasLineBreak(const std::pair<std::string, std::string>& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

} // namespace

struct Http::State {
    // Declared before the transfers so that it is destroyed after them: their destructors still
    // use it.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::list<Transfer> transfers;
};

Http::Http() {
    [[maybe_unused]] static const CURLcode kOnce = curl_global_init(CURL_GLOBAL_DEFAULT);
    _state = std::make_unique<State>();
}

Http::~Http() = default;

std::shared_ptr<const HttpCall> Http::Send(const HttpRequest& request) {
    if (std::ranges::any_of(request.headers, HasLineBreak))
        return std::make_shared<HttpCall>(HttpCall{.isDone = true, .error = "A header holds a line break"});
    auto call = std::make_shared<HttpCall>();
    _state->transfers.emplace_back(_state->multi.get(), request, call);
    return call;
}

bool Http::IsNetworkReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    bool isReachable = false;
    for (const ifaddrs* link = first; link; link = link->ifa_next)
        isReachable |= (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(first);
    return isReachable;
}

void Http::Poll() {
    std::list<Transfer>& transfers = _state->transfers;
    transfers.remove_if(std::mem_fn(&Transfer::IsAbandoned));
    if (transfers.empty())
        return;

    int count = 0;
    curl_multi_perform(_state->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_state->multi.get(), &count)) {
        const auto transfer = std::ranges::find(transfers, message->easy_handle, &Transfer::Handle);
        // The result is read before the erase, which takes the handle off the multi handle and so
        // invalidates the message.
        transfer->Finish(message->data.result);
        transfers.erase(transfer);
    }
}

bool Http::IsBusy() const {
    return !_state->transfers.empty();
}

} // namespace Platform
