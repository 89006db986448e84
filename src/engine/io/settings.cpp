#include "engine/io/settings.h"

#include "engine/core/log.h"
#include "engine/core/record.h"
#include "engine/core/run.h"
#include "engine/core/text.h"
#include "engine/io/assets.h"

namespace lumo {

namespace {

struct Document {
  bool loaded = false;
  Json root;
  Json::Object overrides;
};

Json With(Json parent, std::string_view path, const Json& value) {
  if (!parent.IsObject()) parent = Json::Object();
  const size_t dot = path.find('.');
  const std::string_view key = path.substr(0, dot);
  parent.Set(key, dot == path.npos ? value : With(parent[key], path.substr(dot + 1), value));
  return parent;
}

template <class T>
T Read(std::string_view path, T fallback) {
  const Json& json = Settings::Get(path);
  if (json.IsNull()) return fallback;
  try {
    return FromJson<T>(json);
  } catch (const JsonError& error) {
    Log::Warning("The setting {} is ignored: {}", path, error.what());
    return fallback;
  }
}

}  // namespace

void Settings::Load() {
  Document& document = PerRun<Document>();
  document.loaded = true;
  document.root = Json::Parse(Assets::Text("settings.json").value_or("{}"));
  for (const auto& [path, value] : document.overrides) {
    document.root = With(document.root, path, value);
  }
}

const Json& Settings::Get(std::string_view path) {
  const Document& document = PerRun<Document>();
  if (!document.loaded) Load();
  const Json* json = &document.root;
  for (const std::string_view key : text::Split(path, '.')) json = &(*json)[key];
  return *json;
}

bool Settings::Bool(std::string_view path, bool fallback) { return Read(path, fallback); }
int Settings::Int(std::string_view path, int fallback) { return Read(path, fallback); }
float Settings::Float(std::string_view path, float fallback) { return Read(path, fallback); }

std::string Settings::String(std::string_view path, std::string fallback) {
  return Read(path, std::move(fallback));
}

std::vector<std::string> Settings::Strings(std::string_view path,
                                           std::vector<std::string> fallback) {
  return Read(path, std::move(fallback));
}

void Settings::Override(std::string_view path, Json value) {
  Document& document = PerRun<Document>();
  document.root = With(document.root, path, value);
  document.overrides.emplace_back(path, std::move(value));
}

}  // namespace lumo
