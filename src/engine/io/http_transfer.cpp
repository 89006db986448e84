/*
 * Holds the settings and the result of one HTTP GET while curl carries it out. The constructor
 * reads the limits, Configure puts them on a handle, Receive collects the body as it arrives, and
 * Finish turns the outcome into an error text. The finished flag is set last and hands the body
 * and error to the reader, who must wait for it. The transfer has to outlive its handle, which
 * holds pointers to it.
 */
#include "engine/io/http_transfer.h"

#include <algorithm>
#include <cstdlib>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"

namespace lumo {

namespace {

constexpr int kStallSeconds = 20;
constexpr long kStallBytesPerSecond = 32;
constexpr long kMaxRedirects = 8;
constexpr const char* kProtocols = "http,https";

// The list given to curl replaces its own reading of no_proxy, so the user's hosts are added to
// the local ones. A lone "*" is passed on as it is, because curl takes it as a wildcard only when
// it stands alone.
std::string HostsWithoutProxy() {
  const char* own = std::getenv("no_proxy");
  if (!own) own = std::getenv("NO_PROXY");
  if (own && std::string_view(own) == "*") return own;
  return fmt::format("localhost,127.0.0.1,127.0.0.0/8,::1,{}", own ? own : "");
}

int ReportProgress(void* progress, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  // The total is 0 while the length is unknown, and the progress then stays as it was. With 50 of
  // 200 bytes it becomes 0.25.
  if (total > 0) {
    *static_cast<std::atomic<float>*>(progress) =
        std::min(1.0f, static_cast<float>(received) / static_cast<float>(total));
  }
  // Any other value could make curl abort the transfer.
  return 0;
}

}  // namespace

HttpTransfer::HttpTransfer(const std::string& url)
    : m_url(text::Replace(url, " ", "%20")),
      m_hostsWithoutProxy(HostsWithoutProxy()),
      m_maxBytes(std::max(1, Settings::Int("network.maxResponseBytes", files::kMaxBytes))),
      m_stallSeconds(std::max(1, Settings::Int("network.stallSeconds", kStallSeconds))) {}

void HttpTransfer::Configure(void* handle) {
  curl_easy_setopt(handle, CURLOPT_URL, m_url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
  // Redirects are held to the same protocols as the first address.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(handle, CURLOPT_NOPROXY, m_hostsWithoutProxy.c_str());
  // Keeps curl from using signals for its timeouts, which do not suit a program with several
  // threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, m_stallSeconds);
  // There is no limit on the whole time: a transfer fails only after staying below the lowest
  // speed for this long, so a slow but steady one can finish.
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, m_stallSeconds);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &ReportProgress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &m_progress);
  // curl calls the progress function only when this is off.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
}

size_t HttpTransfer::Receive(char* bytes, size_t size, size_t count, void* transfer) {
  auto& self = *static_cast<HttpTransfer*>(transfer);
  // The body never exceeds the limit, so the subtraction cannot wrap; a body of exactly the limit
  // is accepted. Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which
  // Finish reports as too large.
  if (size * count > self.m_maxBytes - self.m_body.size()) return 0;
  self.m_body.append(bytes, size * count);
  return size * count;
}

void HttpTransfer::Finish(void* handle, int code) {
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  if (code == CURLE_WRITE_ERROR) {
    m_error = "The response is too large";
  } else if (code != CURLE_OK) {
    // A failed transfer comes before the status, which may be 0 if no response arrived.
    m_error = curl_easy_strerror(static_cast<CURLcode>(code));
  } else if (status / 100 != 2) {
    m_error = fmt::format("HTTP {}", status);
  }
  m_finished = true;
}

}  // namespace lumo
