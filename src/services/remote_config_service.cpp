#include "services/remote_config_service.h"

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/settings.h"
#include "engine/io/web_request.h"
#include "services/sdk_worker.h"

namespace lumo {
namespace {

using Clock = std::chrono::system_clock;

std::string AsText(const Json& value) {
  if (value.IsString()) return value.AsString();
  return value.Dump();
}

std::optional<std::map<std::string, std::string>> ValuesOf(const Json& document) {
  if (!document.IsObject()) return std::nullopt;
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : document.AsObject()) {
    if (!value.IsNull()) values[key] = AsText(value);
  }
  return values;
}

}  // namespace

std::optional<std::map<std::string, std::string>> RemoteConfigService::ReadDocument(
    std::string_view text) {
  try {
    return ValuesOf(Json::Parse(text));
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

RemoteConfigService& RemoteConfigService::Current() { return PerRun<RemoteConfigService>(); }

// Its jobs hold it, so none may be left when it goes.
RemoteConfigService::~RemoteConfigService() { SdkWorker::Drain(); }

void RemoteConfigService::SetDefaults(const Json& object) {
  Values defaults = ValuesOf(object).value_or(Values());
  const std::lock_guard lock(m_mutex);
  m_defaults = std::move(defaults);
}

RemoteConfigSettings RemoteConfigService::ConfigSettings() const {
  const std::lock_guard lock(m_mutex);
  return m_settings;
}

void RemoteConfigService::SetConfigSettings(RemoteConfigSettings settings) {
  const std::lock_guard lock(m_mutex);
  m_settings = settings;
}

void RemoteConfigService::FetchAsync(std::chrono::duration<double> cacheExpiry,
                                     std::function<void(ServiceTask)> done) {
  const std::lock_guard lock(m_mutex);
  m_info.lastFetchStatus = LastFetchStatus::Pending;
  m_pending = Fetch{cacheExpiry, std::move(done)};
}

void RemoteConfigService::ActivateAsync(std::function<void(ServiceTask)> done) {
  SdkWorker::Post([this, done = std::move(done)] {
    {
      const std::lock_guard lock(m_mutex);
      m_active = m_fetched;
    }
    done(ServiceTask{.completed = true});
  });
}

RemoteConfigInfo RemoteConfigService::Info() const {
  const std::lock_guard lock(m_mutex);
  return m_info;
}

std::optional<std::string> RemoteConfigService::ActiveValue(const std::string& key) const {
  const std::lock_guard lock(m_mutex);
  const auto found = m_active.find(key);
  if (found == m_active.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> RemoteConfigService::DefaultValue(const std::string& key) const {
  const std::lock_guard lock(m_mutex);
  const auto found = m_defaults.find(key);
  if (found == m_defaults.end()) return std::nullopt;
  return found->second;
}

std::vector<std::string> RemoteConfigService::Keys() const {
  const std::lock_guard lock(m_mutex);
  std::map<std::string, bool> keys;
  for (const auto& [key, value] : m_defaults) keys[key] = true;
  for (const auto& [key, value] : m_active) keys[key] = true;
  std::vector<std::string> list;
  for (const auto& [key, value] : keys) list.push_back(key);
  return list;
}

void RemoteConfigService::Pump() {
  std::optional<Fetch> starting, forHttp;
  {
    const std::lock_guard lock(m_mutex);
    starting.swap(m_pending);
    forHttp.swap(m_awaitingHttp);
  }
  if (starting) {
    std::filesystem::path cache;
    try {
      cache = Paths::Data() / "remote_config.json";
    } catch (const std::exception&) {
      // No data folder: nothing is kept between launches.
    }
    m_cache = cache;
    std::string url = Settings::String("remoteConfig.url");
    SdkWorker::Post([this, fetch = std::move(*starting), cache, url]() mutable {
      CheckCache(std::move(fetch), cache, url);
    });
  }
  if (forHttp) {
    m_request = WebRequest::Get(m_url);
    m_deadline = Time::Real() + Settings::Float("remoteConfig.timeoutSeconds", 3);
    m_inFlight = std::move(forHttp);
  }
  if (!m_inFlight) return;
  const bool late = Time::Real() >= m_deadline;
  if (!m_request->IsDone() && !late) return;
  std::string body = m_request->Succeeded() ? m_request->Bytes() : std::string();
  std::string error = m_request->IsDone() ? m_request->Error() : "no answer in time";
  m_request.reset();
  SdkWorker::Post([this, fetch = std::move(*m_inFlight), body = std::move(body),
                   error = std::move(error), cache = m_cache]() mutable {
    Finish(std::move(fetch), std::move(body), std::move(error), cache);
  });
  m_inFlight.reset();
}

void RemoteConfigService::CheckCache(Fetch fetch, std::filesystem::path cache, std::string url) {
  if (!cache.empty()) {
    if (const auto text = files::Read(cache)) {
      try {
        const Json kept = Json::Parse(*text);
        // A time that is not in the past, the clock having been put back or the copy damaged,
        // would keep the copy fresh for ever; such a copy is fetched again.
        const int64_t seconds = kept["fetchTime"].AsInt();
        const auto now = Clock::now();
        const int64_t nowSeconds =
            std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
        const Clock::time_point fetched{
            std::chrono::seconds(std::clamp(seconds, int64_t{0}, nowSeconds))};
        const auto values = ValuesOf(kept["values"]);
        if (values && seconds >= 0 && seconds <= nowSeconds && now - fetched < fetch.expiry) {
          {
            const std::lock_guard lock(m_mutex);
            m_info.fetchTime = fetched;
          }
          return Complete(fetch, values);
        }
      } catch (const JsonError&) {
        // A damaged copy is fetched again.
      }
    }
  }
  if (url.empty()) {
    {
      const std::lock_guard lock(m_mutex);
      m_info.fetchTime = Clock::now();
    }
    return Complete(fetch, Values{});
  }
  const std::lock_guard lock(m_mutex);
  m_url = std::move(url);
  m_awaitingHttp = std::move(fetch);
}

void RemoteConfigService::Finish(Fetch fetch, std::string body, std::string error,
                                 std::filesystem::path cache) {
  if (!error.empty()) {
    Log::Warning("The remote configuration could not be fetched: {}", error);
    return Complete(fetch, std::nullopt);
  }
  auto values = ReadDocument(files::WithoutByteOrderMark(body));
  if (!values) {
    Log::Warning("The remote configuration is not an object of values; it is ignored");
    return Complete(fetch, std::nullopt);
  }
  if (!cache.empty()) {
    Json kept = Json::Object{};
    kept.Set(
        "fetchTime",
        std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()).count());
    Json document = Json::Object{};
    for (const auto& [key, value] : *values) document.Set(key, value);
    kept.Set("values", std::move(document));
    files::Write(cache, kept.Dump());
  }
  {
    const std::lock_guard lock(m_mutex);
    m_info.fetchTime = Clock::now();
  }
  Complete(fetch, std::move(values));
}

void RemoteConfigService::Complete(Fetch& fetch, std::optional<Values> values) {
  {
    const std::lock_guard lock(m_mutex);
    if (values) {
      m_fetched = std::move(*values);
      m_info.lastFetchStatus = LastFetchStatus::Success;
    } else {
      m_info.lastFetchStatus = LastFetchStatus::Failure;
      m_info.lastFetchFailureReason = FetchFailureReason::Error;
    }
  }
  fetch.done(values ? ServiceTask{.completed = true} : ServiceTask{.faulted = true});
}

}  // namespace lumo
