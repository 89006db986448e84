// Remote configuration: defaults, a fetch of remote values, and their activation.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace lumo {

class WebRequest;

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

/// How a fetch or an activation ended, as a task reports it.
struct ServiceTask {
  bool completed = false;
  bool cancelled = false;
  bool faulted = false;
};

struct RemoteConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  std::chrono::system_clock::time_point fetchTime;
  std::chrono::system_clock::time_point throttledEndTime;
};

struct RemoteConfigSettings {
  uint64_t fetchTimeoutInMilliseconds = 30000;
  uint64_t minimumFetchInternalInMilliseconds = 12 * 3600 * 1000;
};

/// The local form takes the remote document from the URL in the setting "remoteConfig.url", an
/// object of key to value; without one, a fetch brings nothing and the defaults stay. A fetched
/// document is kept in the data folder and serves again while younger than the fetch's expiry.
/// One that is malformed, not an object, or later than "remoteConfig.timeoutSeconds" fails the
/// fetch. Completions run on the services' worker; values may be read from any thread.
class RemoteConfigService {
 public:
  static RemoteConfigService& Current();

  /// The values of a remote document; nothing unless it is an object of keys to values. Those
  /// that are not strings are kept as JSON text, and nulls are left out.
  static std::optional<std::map<std::string, std::string>> ReadDocument(std::string_view text);

  /// Values are kept as text. Main thread only.
  void SetDefaults(const Json& object);
  RemoteConfigSettings ConfigSettings() const;
  void SetConfigSettings(RemoteConfigSettings settings);

  /// Any thread. The fetch begins at the next Pump.
  void FetchAsync(std::chrono::duration<double> cacheExpiry, std::function<void(ServiceTask)> done);
  /// Makes the fetched values the active ones.
  void ActivateAsync(std::function<void(ServiceTask)> done);
  RemoteConfigInfo Info() const;

  std::optional<std::string> ActiveValue(const std::string& key) const;
  std::optional<std::string> DefaultValue(const std::string& key) const;
  /// Every key that has a value, active or default, in order.
  std::vector<std::string> Keys() const;

  /// Main thread, every frame while something may be fetching: starts and watches the transfer.
  void Pump();

  ~RemoteConfigService();

 private:
  struct Fetch {
    std::chrono::duration<double> expiry;
    std::function<void(ServiceTask)> done;
  };
  using Values = std::map<std::string, std::string>;

  void CheckCache(Fetch fetch, std::filesystem::path cache, std::string url);
  void Finish(Fetch fetch, std::string body, std::string error, std::filesystem::path cache);
  void Complete(Fetch& fetch, std::optional<Values> values);

  mutable std::mutex m_mutex;
  Values m_defaults, m_fetched, m_active;
  RemoteConfigInfo m_info;
  RemoteConfigSettings m_settings;
  std::optional<Fetch> m_pending;
  std::optional<Fetch> m_awaitingHttp;
  std::string m_url;

  // Main thread only.
  std::shared_ptr<WebRequest> m_request;
  std::optional<Fetch> m_inFlight;
  double m_deadline = 0;
  std::filesystem::path m_cache;
};

}  // namespace lumo
