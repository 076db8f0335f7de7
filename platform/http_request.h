#pragma once

#include <curl/curl.h>

#include <chrono>
#include <optional>
#include <string>

namespace latchkey::platform {

/// Asks a web address whether it is there, without waiting for the answer or fetching the page.
class HttpRequest {
 public:
  /// Whether libcurl can be had. It is loaded for the first request, not with the program.
  static bool possible();

  explicit HttpRequest(const std::string& address);
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;
  ~HttpRequest();

  /// Whether the address answered with anything but an error; nothing while that is still open.
  /// Waits no longer than it is told to.
  std::optional<bool> outcome(std::chrono::milliseconds patience);

 private:
  CURLM* const driver_;
  CURL* const transfer_;
};

}  // namespace latchkey::platform
