#include "engine/io/preferences.h"

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/io/preference_file.h"

namespace lumo {

namespace fs = std::filesystem;

namespace {

struct Store {
  fs::path file;
  PreferenceFile::Values values;
  bool changed = false;
};

template <class T>
T Read(std::string_view key, T fallback) {
  const auto& values = PerRun<Store>().values;
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, PreferenceFile::Value value) {
  Store& store = PerRun<Store>();
  const auto [entry, added] = store.values.try_emplace(std::string(key));
  store.changed |= added || entry->second != value;
  entry->second = std::move(value);
}

fs::path SetAside(const fs::path& file) {
  fs::path aside = file.string() + ".damaged";
  for (int copy = 2; fs::exists(aside); ++copy) {
    aside = fmt::format("{}.damaged{}", file.string(), copy);
  }
  fs::rename(file, aside);
  return aside;
}

PreferenceFile::Values ReadOrSetAside(const fs::path& file) {
  try {
    return PreferenceFile(file).Read();
  } catch (const PreferenceFile::Error& error) {
    if (!error.damaged) throw;
    Log::Error("The preferences are damaged ({}), and are set aside as {}", error.what(),
               SetAside(file).string());
    return {};
  }
}

}  // namespace

bool Preferences::Open(const fs::path& file) {
  Store& store = PerRun<Store>();
  try {
    store.values.merge(ReadOrSetAside(file));
    store.file = file;
    return true;
  } catch (const std::runtime_error& error) {
    Log::Error("Cannot open the preferences in {}: {}", file.string(), error.what());
    return false;
  }
}

bool Preferences::Flush() {
  Store& store = PerRun<Store>();
  if (store.file.empty() || !store.changed) return true;
  try {
    PreferenceFile(store.file).Write(store.values);
    store.changed = false;
    return true;
  } catch (const PreferenceFile::Error& error) {
    Log::Error("Cannot save the preferences in {}: {}", store.file.string(), error.what());
    return false;
  }
}

bool Preferences::Has(std::string_view key) { return PerRun<Store>().values.contains(key); }

Json Preferences::Get(std::string_view key) {
  const auto& values = PerRun<Store>().values;
  const auto found = values.find(key);
  if (found == values.end()) return {};
  return std::visit([](const auto& value) { return Json(value); }, found->second);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) {
  return Read(key, std::move(fallback));
}
int Preferences::GetInt(std::string_view key, int fallback) { return Read(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Read(key, fallback); }

void Preferences::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::Delete(std::string_view key) {
  Store& store = PerRun<Store>();
  store.changed |= store.values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
  Store& store = PerRun<Store>();
  store.values.clear();
  store.changed = true;
}

}  // namespace lumo
