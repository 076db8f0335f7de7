/*
 * Runs one HTTP transfer through libcurl's multi interface, so that the caller can look at it in
 * steps. The library is loaded at run time into one table of functions shared by all requests. Ask
 * possible() before making a request, since the constructor calls straight through that table.
 */
#include "platform/http_request.h"

#include "platform/shared_library.h"

namespace latchkey::platform {
namespace {

constexpr long kTimeoutSeconds = 5;

/// The functions of libcurl that a request uses.
struct Curl {
  Curl() {
    library.find(multi_init, "curl_multi_init");
    library.find(multi_cleanup, "curl_multi_cleanup");
    library.find(add_handle, "curl_multi_add_handle");
    library.find(remove_handle, "curl_multi_remove_handle");
    library.find(poll, "curl_multi_poll");
    library.find(perform, "curl_multi_perform");
    library.find(easy_init, "curl_easy_init");
    library.find(easy_cleanup, "curl_easy_cleanup");
    library.find(setopt, "curl_easy_setopt");
    library.find(getinfo, "curl_easy_getinfo");
  }

  SharedLibrary library{"libcurl.so.4"};
  // decltype takes the signatures from curl's header without using the functions themselves, so
  // the program need not link to the library.
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_multi_add_handle) add_handle;
  decltype(&curl_multi_remove_handle) remove_handle;
  decltype(&curl_multi_poll) poll;
  decltype(&curl_multi_perform) perform;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_setopt) setopt;
  decltype(&curl_easy_getinfo) getinfo;
};

Curl& curl() {
  static Curl loaded;
  return loaded;
}

/// Ends the transfer at the page's first bytes. HEAD would do, but not every server knows it.
std::size_t refuse_body(char*, std::size_t, std::size_t, void*) { return 0; }

}  // namespace

bool HttpRequest::possible() { return curl().library.complete(); }

HttpRequest::HttpRequest(const std::string& address)
    : driver_(curl().multi_init()), transfer_(curl().easy_init()) {
  curl().setopt(transfer_, CURLOPT_URL, address.c_str());
  // Keeps curl to the web, even if it was built with other schemes such as file or ftp.
  curl().setopt(transfer_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl().setopt(transfer_, CURLOPT_WRITEFUNCTION, refuse_body);
  // Limits the whole transfer, not only the connecting.
  curl().setopt(transfer_, CURLOPT_TIMEOUT, kTimeoutSeconds);
  // Or else giving up would wait for a name server that does not answer.
  curl().setopt(transfer_, CURLOPT_QUICK_EXIT, 1L);
  curl().add_handle(driver_, transfer_);
}

HttpRequest::~HttpRequest() {
  // The transfer has to leave the driver before either of them is cleaned up.
  curl().remove_handle(driver_, transfer_);
  curl().easy_cleanup(transfer_);
  curl().multi_cleanup(driver_);
}

std::optional<bool> HttpRequest::outcome(std::chrono::milliseconds patience) {
  int running = 0;
  // Sleeps until the transfer has something to do or the patience runs out; perform then moves it
  // on without blocking.
  curl().poll(driver_, nullptr, 0, int(patience.count()), nullptr);
  curl().perform(driver_, &running);
  if (running) return std::nullopt;
  // Refusing the body makes curl report a write error even for a good page, so the status code
  // decides instead. It stays 0 if no answer came, which counts as false. Redirects are not
  // followed: 301 gives true, 404 gives false.
  long status = 0;
  curl().getinfo(transfer_, CURLINFO_RESPONSE_CODE, &status);
  return status >= 200 && status < 400;
}

}  // namespace latchkey::platform
