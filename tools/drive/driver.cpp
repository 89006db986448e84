/*
 * Owns one headless host per launch and carries the options and data folder from one launch to the
 * next. Input calls only fill the input feed; time passes in Frame(seconds), which Step, StepUntil
 * and Click all go through, so that draining the services, recording audio and calling afterFrame
 * happen for each of those frames. Callers' points are counted from the top left and are converted
 * on the way in, while Click works in the engine's own screen coordinates throughout.
 */
#include "drive/driver.h"

#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "drive/game_probe.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/host/input_feed.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/object/scene.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_frame.h"
#include "scene/game_scene.h"
#include "services/sdk_worker.h"

namespace lumo {
namespace {

using Source = InputFeed::Source;

// TouchDown takes an int, so no finger of a caller can have this id and a click cannot disturb a
// touch that is being held.
constexpr Source kClickFinger{Source::Kind::Finger, std::numeric_limits<int64_t>::max()};

// The key itself is the id, so a release finds its own press while other lane keys stay down.
Source KeySource(LaneKey key) { return {Source::Kind::Key, static_cast<int>(key)}; }

std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "lumo-drive-XXXXXX";
  // mkdtemp replaces the X's in place, which is why it needs a writable string.
  if (!mkdtemp(pattern.data())) throw DriveError("cannot make a temporary data folder");
  return pattern;
}

Rect ToDisplay(const Rect& rect) {
  // The y axis flips between the two systems, so the top left corner on the display comes from the
  // rectangle's greatest y.
  return Rect::FromCorners(Screen::ToDisplay({rect.x, rect.Max().y}),
                           Screen::ToDisplay({rect.Max().x, rect.y}));
}

ui::VisibleObject FindVisible(std::string_view name, int index) {
  std::vector<ui::VisibleObject> found = ui::VisibleObjects();
  std::erase_if(found, [&](const auto& visible) { return visible.object->Name() != name; });
  if (index < 0 || index >= std::ssize(found)) {
    throw DriveError(fmt::format("{} {} is missing: {} visible", name, index, found.size()));
  }
  // Top edges are rounded so that a row with tiny differences in height still reads from left to
  // right: tops of 800.2 at x 300 and 799.8 at x 100 both count as 800, and the one at x 100 comes
  // first. Full ties keep the order in which they were listed.
  std::ranges::stable_sort(found, {}, [](const ui::VisibleObject& visible) {
    return std::pair(-RoundToInt(visible.rect.Max().y), visible.rect.x);
  });
  return found[index];
}

// Checks that a touch at the point would reach the object, so that a click fails with a reason
// instead of landing elsewhere.
void RequireTouchable(const SceneObject& object, Vec2 point) {
  const auto* control = object.GetInParents<ui::Selectable>();
  if (control && !control->IsInteractable()) {
    throw DriveError(fmt::format("{} is not interactable", object.Name()));
  }
  const SceneObject* hit = ui::Raycast(point);
  if (!hit) throw DriveError(fmt::format("{} takes no touches", object.Name()));
  // A label on a button counts as the button, since both lead to the same control. Without the
  // test for null, two objects that have no control would also compare equal.
  const bool sameControl = control && hit->GetInParents<ui::Selectable>() == control;
  if (!sameControl && !hit->IsUnder(object)) {
    throw DriveError(fmt::format("{} is covered by {}", object.Name(), hit->Name()));
  }
}

std::string FirstText(const SceneObject& object) {
  const std::vector<ui::Text*> texts = object.GetAllInChildren<ui::Text>(false);
  return texts.empty() ? "" : texts.front()->GetText();
}

}  // namespace

Driver::Scratch::~Scratch() {
  std::error_code ignored;
  // The folder is set only when the driver made it; a data folder given by the caller is left in
  // place. The host is declared after the scratch folder and so is destroyed before it.
  if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

Driver::Driver(DriveOptions options) : m_options(std::move(options)) {
  // Stored in the options too, so that a relaunch opens the same folder.
  if (DataDir().empty()) m_options.host.dataDir = m_scratch.folder = MakeTemporaryFolder();
  Launch();
}

Driver::~Driver() {
  // The host is null if a relaunch failed while making the new one.
  if (m_host) Quit();
}

// The scene is loaded last because building it may already use the random seed, the clock, the
// preferences and the settings.
void Driver::Launch() {
  m_host = std::make_unique<HeadlessHost>(m_options.host);
  m_audio.clear();
  Random::Seed(m_options.seed);
  DateTime::SetNow(m_options.now);
  for (const auto& [key, value] : m_options.preferences) Preferences::SetString(key, value);
  Preferences::Flush();
  // Stored once only: at a relaunch they would overwrite what the earlier run saved.
  m_options.preferences.clear();
  probe::Configure(m_options);
  if (m_options.prepare) m_options.prepare();
  m_host->Load(m_options.scene ? m_options.scene : BuildGameScene);
}

void Driver::Relaunch(double secondsLater, Exit exit) {
  // Read while the old host still exists. With 90 s on the clock and secondsLater at 60, a start
  // at 09:00:00 becomes 09:02:30.
  m_options.now = m_options.now.PlusSeconds(Time::Real() + secondsLater);
  if (exit == Exit::Quit) Quit();
  // Assigning the new host in Launch would build it before the old one was destroyed, and the two
  // would overlap.
  m_host.reset();
  Launch();
}

void Driver::Frame(double seconds) {
  // The local services answer between frames, so that the same commands give the same replies.
  SdkWorker::Drain();
  m_host->Frame(seconds);
  if (m_options.recordAudio) {
    m_audio.insert(m_audio.end(), m_host->FrameAudio().begin(), m_host->FrameAudio().end());
  }
  // Comes last, so a check sees the finished frame and its audio.
  if (m_options.afterFrame) m_options.afterFrame();
}

void Driver::Step(double seconds) {
  for (long left = std::max(1L, std::lround(seconds * m_options.fps)); left > 0; --left) Frame();
}

void Driver::Wait(std::string_view screen, double seconds) {
  if (!StepUntil([&] { return std::ranges::count(probe::Screens(), screen) > 0; }, seconds)) {
    throw DriveError(fmt::format("{} was not shown within {} s; shown: [{}]", screen, seconds,
                                 fmt::join(probe::Screens(), ", ")));
  }
}

bool Driver::StepUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last. One second at 60 fps
  // allows 60 frames and 61 tests; zero seconds allows one test and no frame.
  for (long left = std::lround(seconds * m_options.fps); !condition(); --left) {
    if (left <= 0) return false;
    Frame();
  }
  return true;
}

void Driver::Click(std::string_view name, int index) {
  const auto [object, rect] = FindVisible(name, index);
  RequireTouchable(*object, rect.Center());
  // Press and release get a frame each, both using the rectangle found before the first.
  InputFeed::Current().Press(kClickFinger, rect.Center());
  Frame();
  InputFeed::Current().Release(kClickFinger);
  Frame();
}

void Driver::TouchDown(int finger, Vec2 point) {
  InputFeed::Current().Press({Source::Kind::Finger, finger}, Screen::FromDisplay(point));
}

void Driver::TouchMove(int finger, Vec2 point) {
  InputFeed::Current().Move({Source::Kind::Finger, finger}, Screen::FromDisplay(point));
}

void Driver::TouchUp(int finger, Vec2 point) {
  // Release takes no point, so the finger is moved there first.
  TouchMove(finger, point);
  InputFeed::Current().Release({Source::Kind::Finger, finger});
}

void Driver::KeyDown(LaneKey key) { InputFeed::Current().PressLaneKey(KeySource(key), key); }

void Driver::KeyUp(LaneKey key) { InputFeed::Current().Release(KeySource(key)); }

void Driver::Back() { InputFeed::Current().PressBack(); }

void Driver::Type(std::string_view text) { InputFeed::Current().Type(text); }

void Driver::Shot(const std::filesystem::path& file) {
  if (!files::Write(std::filesystem::absolute(file), Screenshot().EncodePng())) {
    throw DriveError("cannot write " + file.string());
  }
}

std::vector<Driver::Widget> Driver::Widgets() const {
  std::vector<Widget> widgets;
  for (const auto& [object, rect] : ui::VisibleObjects()) {
    const auto* control = object->Get<ui::Selectable>();
    const auto* text = object->Get<ui::Text>();
    // A control is listed even without text, but a disabled text only if it is also a control.
    if (!control && !(text && text->IsEnabled())) continue;
    widgets.push_back({object->Name(), FirstText(*object), ToDisplay(rect),
                       control && control->IsInteractable()});
  }
  return widgets;
}

Json Driver::State() const {
  const std::vector<std::string> screens = probe::Screens();
  return Json::Object{
      {"time", Time::Real()},      {"screens", Json::Array(screens.begin(), screens.end())},
      {"ad", probe::Ad()},         {"objects", Scene::Current().ObjectCount()},
      {"faults", Faults::Count()}, {"record", probe::Record()},
      {"song", probe::Song()}};
}

}  // namespace lumo
