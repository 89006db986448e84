/*
 * Fetches URLs with a curl multi handle on its own thread and hands the results back on the main
 * thread. Get queues a transfer with Loop::Add and records the call; the loop configures it,
 * carries it out and calls Finish; a later Deliver sees that and runs the completion. Both sides
 * share the transfer, whose atomic flags carry the news between them. The mutex guards only the
 * arrivals, as the running transfers belong to the loop's thread.
 */
#include "engine/io/http_client.h"

#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "engine/io/network.h"

namespace lumo {

class HttpClient::Loop {
 public:
  Loop() {
    // A static, so that curl's global set-up runs once, however many loops are made.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
    m_thread = std::jthread([this](std::stop_token stop) { Run(stop); });
  }
  ~Loop() {
    m_thread.request_stop();
    // Cuts the poll short so that the join is quick. The thread drops its handles before it ends,
    // and only then may the multi handle be cleaned up.
    Wake();
    m_thread.join();
    curl_multi_cleanup(m_multi);
  }

  void Add(std::shared_ptr<HttpTransfer> transfer) {
    const std::lock_guard lock(m_mutex);
    m_arrivals.push_back(std::move(transfer));
    Wake();
  }
  void Wake() { curl_multi_wakeup(m_multi); }

 private:
  static constexpr int kPollMilliseconds = 1000;

  void Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
      StartArrivals();
      DropAbandoned();
      int count = 0;
      curl_multi_perform(m_multi, &count);
      while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
        // Finish still reads from the handle, so it comes before Drop, which frees the handle and
        // makes the message invalid.
        m_running.at(message->easy_handle)->Finish(message->easy_handle, message->data.result);
        Drop(message->easy_handle);
      }
      // Sleeps until a socket is ready, a wake-up comes or a second has passed. A wake-up sent
      // before the poll begins makes it return at once, so no arrival is missed.
      curl_multi_poll(m_multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    while (!m_running.empty()) Drop(m_running.begin()->first);
  }

  void StartArrivals() {
    const std::lock_guard lock(m_mutex);
    for (auto& transfer : std::exchange(m_arrivals, {})) {
      CURL* handle = curl_easy_init();
      transfer->Configure(handle);
      if (curl_multi_add_handle(m_multi, handle) == CURLM_OK) {
        m_running.emplace(handle, std::move(transfer));
      } else {
        // Finished with an error, so that Deliver still has something to report to the caller.
        transfer->Finish(handle, CURLE_FAILED_INIT);
        curl_easy_cleanup(handle);
      }
    }
  }

  void DropAbandoned() {
    for (auto next = m_running.begin(); next != m_running.end();) {
      // Steps on before Drop erases the entry.
      const auto& [handle, transfer] = *next++;
      if (transfer->IsAbandoned()) Drop(handle);
    }
  }

  void Drop(CURL* handle) {
    // curl wants a handle taken out of the multi handle before its cleanup. The map entry goes
    // last because the handle points into the transfer that it keeps alive.
    curl_multi_remove_handle(m_multi, handle);
    curl_easy_cleanup(handle);
    m_running.erase(handle);
  }

  CURLM* m_multi = nullptr;
  std::mutex m_mutex;
  std::vector<std::shared_ptr<HttpTransfer>> m_arrivals;
  std::map<CURL*, std::shared_ptr<HttpTransfer>> m_running;
  std::jthread m_thread;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

std::shared_ptr<HttpTransfer> HttpClient::Get(const std::string& url, Completion done) {
  auto transfer = std::make_shared<HttpTransfer>(url);
  const bool online = !Network::IsOffline();
  if (online) {
    if (!m_loop) m_loop = std::make_unique<Loop>();
    m_loop->Add(transfer);
  }
  // An offline call is recorded too, so its failure arrives in Deliver and not inside Get.
  m_calls.push_back({transfer, std::move(done), online});
  return transfer;
}

void HttpClient::Deliver() {
  for (auto next = m_calls.begin(); next != m_calls.end();) {
    // Steps on before the call is erased. As this is a list, the iterators stay valid when a
    // completion calls Get.
    const auto call = next++;
    HttpTransfer& transfer = *call->transfer;
    if (transfer.IsAbandoned()) {
      // Lets the loop drop the transfer now, not after the rest of its poll.
      if (m_loop) m_loop->Wake();
    } else if (!call->started || Network::IsOffline()) {
      transfer.Abandon();
      call->done({}, "The device is offline");
    } else if (transfer.IsFinished()) {
      call->done(transfer.TakeBody(), transfer.Error());
    } else {
      continue;
    }
    m_calls.erase(call);
  }
}

}  // namespace lumo
