// Random play: a seeded player taps, drags, types, presses back, leaves and comes back, relaunches,
// moves the calendar on and loses the network. Whatever it does, the game must not fault, no
// balance may go below zero, and the main menu must stay within reach.
//
// LUMO_MONKEY_SEEDS and LUMO_MONKEY_MINUTES lengthen the run (scripts/monkey sets them).
#include <cstdlib>
#include <random>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/core/date_time.h"
#include "engine/core/faults.h"
#include "engine/io/network.h"

namespace lumo {
namespace {

constexpr int kFps = 20;
constexpr double kScreenWidth = 540, kScreenHeight = 960;

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
  return std::ranges::count(names, name) > 0;
}

/// Every member whose name mentions coins or gems, wherever it is in the record.
void CollectBalances(const Json& value, std::string_view name, std::vector<std::string>& negative) {
  if (value.IsObject()) {
    for (const auto& [key, member] : value.AsObject()) CollectBalances(member, key, negative);
  } else if (value.IsArray()) {
    for (const Json& member : value.AsArray()) CollectBalances(member, name, negative);
  } else if (value.IsNumber() && value.AsDouble() < 0) {
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.find("coin") != std::string::npos || lower.find("gem") != std::string::npos) {
      negative.push_back(fmt::format("{} = {}", name, value.AsDouble()));
    }
  }
}

class Monkey {
 public:
  Monkey(uint64_t seed, bool adsFill)
      : m_random(seed),
        m_driver(DriveOptions{.fps = kFps, .seed = seed, .adsFill = adsFill, .afterFrame = [this] {
                                CheckFrame();
                              }}) {}

  ~Monkey() { Network::SetOffline(false); }

  /// Acts at random for that many seconds of game time.
  void Play(double seconds) {
    const double end = m_elapsed + seconds;
    while (m_elapsed < end && m_problems.empty()) Act();
  }

  /// Backs out the way a player would, and says whether the menu came to show.
  bool ReturnToMenu() {
    ReleaseAll();
    Network::SetOffline(false);
    if (m_paused) Toggle();
    // Long enough to sit out a whole song: a first-time player reaches the menu through one.
    for (int attempt = 0; attempt < 600; ++attempt) {
      if (AtMenu()) return true;
      // A full-screen ad is waited out; its close button comes when it may be used.
      if (!ClickWanted() && m_driver.State()["ad"].IsNull()) m_driver.Back();
      Step(1);
    }
    return AtMenu();
  }

  const std::vector<std::string>& Problems() const { return m_problems; }
  /// The latest actions, and where they left the game.
  std::string Trail() const {
    const Json state = m_driver.State();
    std::vector<std::string> buttons;
    for (const Driver::Widget& widget : m_driver.Widgets()) {
      if (widget.interactable) buttons.push_back(widget.name);
    }
    return fmt::format("{}\nscreens {} ad {} song {}\nbuttons {}", fmt::join(m_trail, " "),
                       state["screens"].Dump(), state["ad"].Dump(), state["song"].Dump(),
                       fmt::join(buttons, " "));
  }

 private:
  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(m_random);
  }
  Vec2 Point() {
    return {static_cast<float>(Uniform(0, kScreenWidth)),
            static_cast<float>(Uniform(0, kScreenHeight))};
  }
  int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

  void Step(double seconds) {
    for (long left = std::max(1L, std::lround(seconds * kFps)); left > 0; --left) {
      m_driver.Frame();
      m_elapsed += 1.0 / kFps;
    }
  }

  void Note(std::string what) {
    // Only the latest actions help to read a failure.
    if (m_trail.size() > 80) m_trail.erase(m_trail.begin());
    m_trail.push_back(fmt::format("{:.1f}:{}", m_elapsed, what));
  }

  void Act() {
    const int roll = Below(100);
    if (roll < 45) {
      TapWidget();
    } else if (roll < 55) {
      TapAnywhere();
    } else if (roll < 62) {
      Drag();
    } else if (roll < 72) {
      Lanes();
    } else if (roll < 76) {
      Note("back");
      m_driver.Back();
    } else if (roll < 79) {
      TypeText();
    } else if (roll < 83) {
      Toggle();
    } else if (roll < 86) {
      Note(Network::IsOffline() ? "online" : "offline");
      Network::SetOffline(!Network::IsOffline());
    } else if (roll < 88) {
      JumpDate();
    } else if (roll < 90) {
      Relaunch();
    }
    Step(Uniform(0.05, roll >= 95 ? 6.0 : 1.0));
    NoteScreens();
  }

  void NoteScreens() {
    std::string screens = m_driver.State()["screens"].Dump();
    if (screens == m_screens) return;
    m_screens = std::move(screens);
    Note(m_screens);
  }

  void TapWidget() {
    std::vector<Driver::Widget> widgets = m_driver.Widgets();
    std::erase_if(widgets, [](const Driver::Widget& widget) { return !widget.interactable; });
    if (widgets.empty()) return TapAnywhere();
    const Driver::Widget& widget = widgets[Below(static_cast<int>(widgets.size()))];
    Note("tap " + widget.name);
    Touch(widget.rect.Center());
  }

  void TapAnywhere() {
    const Vec2 point = Point();
    Note(fmt::format("tap@{:.0f},{:.0f}", point.x, point.y));
    Touch(point);
  }

  void Touch(Vec2 point) {
    m_driver.TouchDown(kFinger, point);
    Step(Uniform(0.05, 0.3));
    m_driver.TouchUp(kFinger, point);
  }

  void Drag() {
    Vec2 point = Point();
    const Vec2 move{static_cast<float>(Uniform(-300, 300)), static_cast<float>(Uniform(-500, 500))};
    Note("drag");
    m_driver.TouchDown(kFinger, point);
    for (int i = 0; i < 6; ++i) {
      Step(0.05);
      point += move / 6.0f;
      m_driver.TouchMove(kFinger, point);
    }
    m_driver.TouchUp(kFinger, point);
  }

  void Lanes() {
    Note("lanes");
    for (int press = Below(12) + 1; press > 0; --press) {
      const auto lane = static_cast<LaneKey>(Below(4));
      m_driver.KeyDown(lane);
      Step(Uniform(0.05, 0.6));
      m_driver.KeyUp(lane);
      Step(Uniform(0.05, 0.3));
    }
  }

  void TypeText() {
    static constexpr std::array kTexts{"a",
                                       "Lumo 7",
                                       "",
                                       "\xc3\xa9t\xc3\xa9",
                                       "\xf0\x9f\x8e\xb5",
                                       "0123456789012345678901234567890123456789",
                                       "'; --",
                                       "\n"};
    Note("type");
    m_driver.Type(kTexts[Below(static_cast<int>(kTexts.size()))]);
  }

  void Toggle() {
    Note(m_paused ? "resume" : "pause");
    m_paused ? m_driver.Resume() : m_driver.Pause();
    m_paused = !m_paused;
  }

  void JumpDate() {
    const double seconds = Uniform(-3600, 3 * 86400);
    Note(fmt::format("date{:+.0f}", seconds));
    DateTime::SetNow(DateTime::Now().PlusSeconds(seconds));
  }

  void Relaunch() {
    ReleaseAll();
    const bool kill = Below(2) == 0;
    const double later = Below(3) == 0 ? Uniform(86400, 3 * 86400) : Uniform(0, 600);
    Note(fmt::format("{}+{:.0f}", kill ? "kill" : "relaunch", later));
    CheckFaults();
    m_driver.Relaunch(later, kill ? Driver::Exit::Kill : Driver::Exit::Quit);
    m_paused = false;
    m_faultsSeen = 0;  // Each run counts its own.
  }

  void ReleaseAll() {
    for (int lane = 0; lane < 4; ++lane) m_driver.KeyUp(static_cast<LaneKey>(lane));
  }

  /// The buttons that lead towards the menu, by a part of their names.
  static constexpr std::array<std::string_view, 8> kWaysOut{
      "Close",       "NoThanks",           "Home",         "EditorBinding_OK",
      "PvPContinue", "StartCountDownSong", "ReturnToHome", "OnCancel"};

  /// Taps a button that leads towards the menu.
  bool ClickWanted() {
    for (const Driver::Widget& widget : m_driver.Widgets()) {
      if (!widget.interactable || std::ranges::none_of(kWaysOut, [&](std::string_view way) {
            return widget.name.find(way) != std::string::npos;
          })) {
        continue;
      }
      try {
        m_driver.Click(widget.name);
      } catch (const DriveError&) {
        continue;  // Covered by something else, or not the one of that name that is in view.
      }
      Note("then " + widget.name);
      return true;
    }
    return false;
  }

  bool AtMenu() const {
    const Json state = m_driver.State();
    std::vector<std::string> screens;
    for (const Json& screen : state["screens"].AsArray()) screens.push_back(screen.AsString());
    return state["ad"].IsNull() && Contains(screens, "UIMainMenu") &&
           !Contains(screens, "UIGameplay") && !Contains(screens, "UIDailyReward");
  }

  void CheckFaults() {
    if (Faults::Count() > m_faultsSeen) {
      m_problems.push_back(fmt::format("fault at {:.1f} s: {}", m_elapsed, Faults::Last()));
    }
    m_faultsSeen = Faults::Count();
  }

  void CheckFrame() {
    CheckFaults();
    std::vector<std::string> negative;
    CollectBalances(m_driver.State()["record"], "", negative);
    for (const std::string& balance : negative) {
      m_problems.push_back(fmt::format("negative balance at {:.1f} s: {}", m_elapsed, balance));
    }
  }

  static constexpr int kFinger = 3;
  std::mt19937_64 m_random;
  Driver m_driver;
  double m_elapsed = 0;
  bool m_paused = false;
  int m_faultsSeen = 0;
  std::vector<std::string> m_problems;
  std::vector<std::string> m_trail;
  std::string m_screens;
};

TEST(Monkey, RandomPlayNeverFaultsAndAlwaysFindsTheMenu) {
  const int seeds = FromEnvironment("LUMO_MONKEY_SEEDS", 3);
  const double minutes = FromEnvironment("LUMO_MONKEY_MINUTES", 0);
  const int firstSeed = FromEnvironment("LUMO_MONKEY_FIRST_SEED", 1);
  for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    Monkey monkey(seed, seed % 2 == 1);
    // A short run is a few episodes of a minute each; a long one, a ten-minute run in episodes.
    const int episodes = minutes > 0 ? static_cast<int>(minutes) : 2;
    for (int episode = 0; episode < episodes && monkey.Problems().empty(); ++episode) {
      monkey.Play(60);
      if (!monkey.ReturnToMenu()) {
        ADD_FAILURE() << "no way back to the menu; latest: " << monkey.Trail();
        break;
      }
    }
    for (const std::string& problem : monkey.Problems()) {
      ADD_FAILURE() << problem << "\nlatest: " << monkey.Trail();
    }
    // A long run is read as it goes.
    if (minutes > 0) fmt::print("seed {} played\n", seed), std::fflush(stdout);
  }
}

}  // namespace
}  // namespace lumo
