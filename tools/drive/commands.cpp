/*
 * Turns one line of text into a call on the driver and a JSON reply. RunCommand takes the first
 * word, finds its handler in kCommands and passes it a Call, from which the handler reads its
 * remaining words in order and to which it adds any results. Failures travel as exceptions up to
 * RunCommand, which drops the partly filled reply and builds an error reply instead. What the
 * driver did before the failure is not undone.
 */
#include "drive/commands.h"

#include <map>

#include <fmt/format.h>

#include "drive/driver.h"
#include "engine/core/text.h"
#include "engine/io/preferences.h"

namespace lumo {
namespace {

constexpr double kMaxSeconds = 3600;

/// The words of a command, taken from the front.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : m_rest(line) {}

  bool IsEmpty() const { return text::Trim(m_rest).empty(); }

  // Takes one separator along with the word, so Rest() keeps any further spaces: after "type", the
  // line "type  hi" leaves " hi".
  std::string_view Word() {
    if (IsEmpty()) throw DriveError("the command is incomplete");
    m_rest.remove_prefix(m_rest.find_first_not_of(" \t"));
    const std::string_view word = m_rest.substr(0, m_rest.find_first_of(" \t"));
    // The last word has no separator after it, and remove_prefix must not go past the end: for a
    // final "1" this removes min(2, 1) = 1 character.
    m_rest.remove_prefix(std::min(word.size() + 1, m_rest.size()));
    return word;
  }
  std::string_view Rest() {
    // Tests the raw text, not the trimmed text, so that a lone space still counts as something to
    // type.
    if (m_rest.empty()) throw DriveError("the command is incomplete");
    return std::exchange(m_rest, {});
  }
  template <class T>
  T Number() {
    const std::string_view word = Word();
    const std::optional<T> number = text::Parse<T>(word);
    // Infinity and NaN are refused here, so the range check in Seconds() only meets finite values.
    if (!number || !std::isfinite(*number)) throw DriveError(fmt::format("bad number: {}", word));
    return *number;
  }
  double Seconds() {
    const double seconds = Number<double>();
    if (seconds >= 0 && seconds <= kMaxSeconds) return seconds;
    throw DriveError(fmt::format("seconds run from 0 to {}", kMaxSeconds));
  }
  /// The next word's place among `choices`.
  int OneOf(std::initializer_list<std::string_view> choices) {
    const auto found = std::ranges::find(choices, Word());
    if (found != choices.end()) return found - choices.begin();
    throw DriveError(fmt::format("expected one of: {}", fmt::join(choices, ", ")));
  }

 private:
  std::string_view m_rest;
};

// What one command works with. The reply starts out as a success, so a handler with nothing to
// report leaves it alone.
struct Call {
  Driver& driver;
  Arguments arguments;
  Json reply = Json::Object{{"ok", true}};
};

void Wait(Call& call) {
  const std::string_view screen = call.arguments.Word();
  call.arguments.IsEmpty() ? call.driver.Wait(screen)
                           : call.driver.Wait(screen, call.arguments.Seconds());
}

// A name may hold spaces; a last word that is a number is the index.
void Click(Call& call) {
  const std::string_view rest = text::Trim(call.arguments.Rest());
  const size_t space = rest.rfind(' ');
  const auto index = space == rest.npos ? std::nullopt : text::Parse<int>(rest.substr(space));
  // Without an index the first match is meant, so "click Nowhere" fails as "Nowhere 0 is missing".
  call.driver.Click(index ? text::Trim(rest.substr(0, space)) : rest, index.value_or(0));
}

void SendTouch(Call& call) {
  // In the same order as the words below, which pick the entry.
  constexpr std::array kActions{&Driver::TouchDown, &Driver::TouchMove, &Driver::TouchUp};
  const int action = call.arguments.OneOf({"down", "move", "up"});
  const int finger = call.arguments.Number<int>();
  // Braces evaluate from left to right, so x is read before y.
  const Vec2 point{call.arguments.Number<float>(), call.arguments.Number<float>()};
  (call.driver.*kActions[action])(finger, point);
}

void SendKey(Call& call) {
  constexpr int kBack = 4;
  const bool down = call.arguments.OneOf({"down", "up"}) == 0;
  // The first four places are cast straight to LaneKey; "back" has to stay at kBack.
  const int key = call.arguments.OneOf({"left", "down", "up", "right", "back"});
  if (key != kBack) {
    down ? call.driver.KeyDown(LaneKey{key}) : call.driver.KeyUp(LaneKey{key});
  } else if (down) {
    call.driver.Back();
  }
}

void Quit(Call& call) {
  if (!call.driver.Quit()) throw DriveError("the preferences could not be saved");
}

void ListWidgets(Call& call) {
  Json::Array widgets;
  for (const auto& [name, text, rect, interactable] : call.driver.Widgets()) {
    const Json::Array box{RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width),
                          RoundToInt(rect.height)};
    widgets.push_back(Json::Object{
        {"name", name}, {"text", text}, {"rect", box}, {"interactable", interactable}});
  }
  call.reply.Set("widgets", std::move(widgets));
}

void ReportState(Call& call) {
  const Json state = call.driver.State();
  // The state's entries go beside "ok" in the reply, not into an object of their own.
  for (const auto& [key, value] : state.AsObject()) call.reply.Set(key, value);
}

const std::map<std::string_view, void (*)(Call&)> kCommands = {
    {"step", [](Call& call) { call.driver.Step(call.arguments.Seconds()); }},
    {"frame", [](Call& call) { call.driver.Frame(call.arguments.Seconds()); }},
    {"wait", Wait},
    {"click", Click},
    {"touch", SendTouch},
    {"key", SendKey},
    {"type", [](Call& call) { call.driver.Type(call.arguments.Rest()); }},
    {"pause", [](Call& call) { call.driver.Pause(); }},
    {"resume", [](Call& call) { call.driver.Resume(); }},
    {"quit", Quit},
    {"shot", [](Call& call) { call.driver.Shot(text::Trim(call.arguments.Rest())); }},
    {"pref",
     [](Call& call) {
       call.reply.Set("value", Preferences::Get(text::Trim(call.arguments.Rest())));
     }},
    {"ui", ListWidgets},
    {"state", ReportState},
};

}  // namespace

// The try covers the whole body, so a standard exception from a library becomes a reply just as a
// DriveError does.
Json RunCommand(Driver& driver, std::string_view line) try {
  Call call{driver, Arguments(text::Trim(line, "\r\n"))};
  const std::string_view name = call.arguments.Word();
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw DriveError(fmt::format("unknown command: {}", name));
  command->second(call);
  return call.reply;
} catch (const std::exception& error) {
  return Json::Object{{"ok", false}, {"error", error.what()}};
}

}  // namespace lumo
