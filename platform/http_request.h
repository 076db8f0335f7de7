#pragma once

#include <curl/curl.h>

#include <chrono>
#include <optional>
#include <string>

#include "runtime/cairo_handles.h"

namespace latchkey::platform {

/// Asks a web address whether it is there, without waiting for the answer or fetching the page.
class HttpRequest {
 public:
  explicit HttpRequest(const std::string& address);
  ~HttpRequest();

  /// Whether the address answered with anything but an error; nothing while that is still open.
  /// Waits no longer than it is told to.
  std::optional<bool> outcome(std::chrono::milliseconds patience);

 private:
  std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>> driver_{curl_multi_init()};
  std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> transfer_{curl_easy_init()};
};

}  // namespace latchkey::platform
