#include "platform/http_request.h"

namespace latchkey::platform {
namespace {

constexpr long kTimeoutSeconds = 5;

/// Ends the transfer at the page's first bytes. HEAD would do, but not every server knows it.
std::size_t refuse_body(char*, std::size_t, std::size_t, void*) { return 0; }

}  // namespace

HttpRequest::HttpRequest(const std::string& address) {
  CURL* const transfer = transfer_.get();
  curl_easy_setopt(transfer, CURLOPT_URL, address.c_str());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, refuse_body);
  curl_easy_setopt(transfer, CURLOPT_TIMEOUT, kTimeoutSeconds);
  // Or else giving up would wait for a name server that does not answer.
  curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
  curl_multi_add_handle(driver_.get(), transfer);
}

HttpRequest::~HttpRequest() { curl_multi_remove_handle(driver_.get(), transfer_.get()); }

std::optional<bool> HttpRequest::outcome(std::chrono::milliseconds patience) {
  int running = 0;
  curl_multi_poll(driver_.get(), nullptr, 0, int(patience.count()), nullptr);
  curl_multi_perform(driver_.get(), &running);
  if (running) return std::nullopt;
  long status = 0;
  curl_easy_getinfo(transfer_.get(), CURLINFO_RESPONSE_CODE, &status);
  return status >= 200 && status < 400;
}

}  // namespace latchkey::platform
