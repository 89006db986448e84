// Holds the data tables, and refreshes them from the network by version.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/singleton_mono.h"
#include "content/config_base.h"
#include "engine/core/text.h"

namespace lumo {

struct ConfigData {
  /// The name of the shipped table's text asset, and of the cached copies of newer ones.
  std::string textAsset;
  std::shared_ptr<ConfigTable> config;
  std::string iOSCloudUrl;
  std::string androidCloudUrl;
  /// The shipped table's version. A negative one is never refreshed.
  int versionNum = 0;

  const std::string& cloudUrl() const { return androidCloudUrl; }
};

struct QRDConfigData {
  std::shared_ptr<ConfigTable> config;
};

/// A table that is replaced stays alive, so pointers to tables and records last as long as this.
class ConfigManagerBase : public framework::SingletonMono<ConfigManagerBase> {
 public:
  bool isUsingCloud = false;
  /// Bypasses the cache.
  bool isForceDownload = false;
  std::string playListID;
  /// A table's slot number is its position here.
  std::vector<ConfigData> listCofData;
  std::string destPath = "Scripts";
  std::string destName = "ConfigName";
  /// The refresh has finished, or was skipped.
  bool isInitial = false;

  virtual Routine InitConfig();

  /// The first table of that class, or null.
  template <class TCollection>
  TCollection* GetConfig() const {
    return GetConfig<TCollection>(SlotOf<TCollection>());
  }
  template <class TCollection>
  TCollection* GetConfig(int id) const {
    if (id < 0 || id >= std::ssize(listCofData)) return nullptr;
    return dynamic_cast<TCollection*>(listCofData[id].config.get());
  }

  /// Replaces the first table of that class, if there is one.
  template <class TCollection>
  void SetConfig(std::shared_ptr<TCollection> newConfig) {
    SetConfig(SlotOf<TCollection>(), std::move(newConfig));
  }
  template <class TCollection>
  void SetConfig(int id, std::shared_ptr<TCollection> newConfig) {
    if (!GetConfig<TCollection>(id)) return;
    m_replaced.push_back(std::exchange(listCofData[id].config, std::move(newConfig)));
  }

 private:
  template <class TCollection>
  int SlotOf() const {
    int id = 0;
    while (id < std::ssize(listCofData) && !GetConfig<TCollection>(id)) ++id;
    return id;
  }

  Routine Refresh(int id);

  std::vector<std::shared_ptr<ConfigTable>> m_replaced;
};

class ConfigManager : public ConfigManagerBase {
 public:
  /// For callers that cannot do without the table: throws if it is missing.
  template <class TCollection>
  static const TCollection& Require() {
    const TCollection* table = instance()->GetConfig<TCollection>();
    if (!table) throw std::runtime_error("There is no " + text::TypeName(typeid(TCollection)));
    return *table;
  }
};

}  // namespace lumo
