#include "engine/io/settings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/faults.h"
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

constexpr size_t kShownLength = 40;

const Json& Root() {
  const Document& document = PerRun<Document>();
  if (!document.loaded) Settings::Load();
  return document.root;
}

/// The values at `path` below `json`, with their full keys.
void Collect(const Json& json, std::string_view path, const std::string& key,
             std::vector<std::pair<std::string, const Json*>>& found) {
  if (json.IsNull()) return;
  if (path.empty()) {
    found.emplace_back(key, &json);
    return;
  }
  const size_t dot = path.find('.');
  const std::string_view head = path.substr(0, dot);
  const std::string_view rest = dot == path.npos ? "" : path.substr(dot + 1);
  const auto below = [&](std::string_view name) {
    return key.empty() ? std::string(name) : key + "." + std::string(name);
  };
  if (head != "*") {
    Collect(json[head], rest, below(head), found);
  } else if (json.IsObject()) {
    for (const auto& [name, value] : json.AsObject()) Collect(value, rest, below(name), found);
  }
}

std::string Describe(const Settings::Rule& rule) {
  using Kind = Settings::Kind;
  switch (rule.kind) {
    case Kind::Flag:
      return "true or false";
    case Kind::WholeNumber:
      return fmt::format("a whole number from {} to {}", rule.min, rule.max);
    case Kind::Number:
      return fmt::format("a number from {:.3g} to {:.3g}", rule.min, rule.max);
    case Kind::Text:
      return "a text in quotes";
    case Kind::Texts:
      return "a list of texts in quotes";
    case Kind::Section:
      return "an object of settings in braces";
  }
  return {};
}

bool InRange(const Json& json, const Settings::Rule& rule) {
  const double value = json.AsDouble();
  return value >= rule.min && value <= rule.max;
}

bool Fits(const Json& json, const Settings::Rule& rule) {
  using Kind = Settings::Kind;
  switch (rule.kind) {
    case Kind::Flag:
      return json.IsBool();
    case Kind::WholeNumber:
      return json.IsNumber() && std::trunc(json.AsDouble()) == json.AsDouble() &&
             InRange(json, rule);
    case Kind::Number:
      return json.IsNumber() && InRange(json, rule);
    case Kind::Text:
      return json.IsString();
    case Kind::Texts:
      return json.IsArray() && std::ranges::all_of(json.AsArray(), &Json::IsString);
    case Kind::Section:
      return json.IsObject();
  }
  return false;
}

}  // namespace

Settings::Rule Settings::WholeNumber(std::string path) {
  return {std::move(path), Kind::WholeNumber, std::numeric_limits<int>::min(),
          std::numeric_limits<int>::max()};
}

void Settings::Check(std::span<const Rule> rules) {
  const Json& root = Root();
  for (const Rule& rule : rules) {
    std::vector<std::pair<std::string, const Json*>> found;
    Collect(root, rule.path, "", found);
    for (const auto& [key, value] : found) {
      if (Fits(*value, rule)) continue;
      // Enough of the value to find it by.
      std::string shown = value->Dump();
      if (shown.size() > kShownLength) shown.replace(kShownLength - 3, shown.npos, "...");
      Faults::Fatal(fmt::format("{}: {} must be {}, not {}", Assets::Path("settings.json").string(),
                                key, Describe(rule), shown));
    }
  }
}

void Settings::Load() {
  Document& document = PerRun<Document>();
  document.loaded = true;
  document.root = Json::Parse(Assets::Text("settings.json").value_or("{}"));
  for (const auto& [path, value] : document.overrides) {
    document.root = With(document.root, path, value);
  }
}

const Json& Settings::Get(std::string_view path) {
  const Json* json = &Root();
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
