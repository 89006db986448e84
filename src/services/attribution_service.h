// The install-attribution service: started with a developer key, it sends named events.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace lumo {

/// Main thread only. The local form writes sink "attribution", and keeps the key only in memory.
class AttributionService {
 public:
  static AttributionService& Current();

  void InitSdk(std::string devKey, std::string appId);
  void SetCustomerUserId(std::string_view id) { m_customerUserId = id; }
  void StartSdk() { m_started = true; }
  void SendEvent(std::string_view name, const std::map<std::string, std::string>& values);
  /// Empty until the service has started.
  std::string AttributionId() const;

  bool IsInitialised() const { return !m_devKey.empty(); }
  bool IsStarted() const { return m_started; }
  const std::string& AppId() const { return m_appId; }
  const std::string& CustomerUserId() const { return m_customerUserId; }

 private:
  std::string m_devKey, m_appId, m_customerUserId;
  bool m_started = false;
};

}  // namespace lumo
