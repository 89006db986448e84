/*
 * Draws debug controls with ImGui and hands their triangles to the engine's own draw list. The
 * first control of a frame opens an ImGui frame through Context::Begin, later ones join it, and
 * Flush closes it and copies the result. Context is kept per run and creates the ImGui state and
 * font texture on first use. Controls and ImGui count y down from the top, while input and the
 * draw list count it up, so y is flipped on the way in and on the way out.
 */
#include "engine/ui/overlay.h"

#include <utility>

#include <imgui.h>

#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/render/draw_list.h"

namespace lumo::ui {
namespace {

constexpr ImGuiWindowFlags kBareWindow =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav;
constexpr Vec2 kColumnButton{170, 28};
/// Dims a background, so that white text reads on any of them.
constexpr Color kShade{0.45f, 0.45f, 0.45f, 0.85f};

ImVec2 ToIm(Vec2 point) { return {point.x, point.y}; }
ImU32 ToIm(Color color) { return ImGui::GetColorU32({color.r, color.g, color.b, color.a}); }

class Context {
 public:
  ~Context() {
    if (m_context) ImGui::DestroyContext(m_context);
  }

  /// Starts the frame, unless it has begun.
  void Begin() {
    if (std::exchange(m_inFrame, true)) return;
    if (!m_context) Create();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ToIm(Screen::Size());
    // ImGui asserts that the time step is above zero.
    io.DeltaTime = std::max(Time::RealDelta(), 1e-4f);
    // At a screen height of 1080, a pointer at y 1000 becomes 80.
    io.MousePos = {Input::PointerPosition().x, Screen::Height() - Input::PointerPosition().y};
    io.MouseDown[0] = Input::PointerHeld() || Input::PointerPressed();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    // This window covers the screen and holds the controls drawn outside Overlay::Window. It stays
    // behind the others when clicked.
    ImGui::Begin(
        "Screen", nullptr,
        kBareWindow | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoBringToFrontOnFocus);
  }

  void End(DrawList& list) {
    if (!std::exchange(m_inFrame, false)) return;
    columnButtons = 0;
    ImGui::End();
    ImGui::Render();
    list.SetView(Mat4(1));
    const ImDrawData& data = *ImGui::GetDrawData();
    for (int i = 0; i < data.CmdListsCount; ++i) Copy(*data.CmdLists[i], list);
  }

  int columnButtons = 0;

 private:
  void Create() {
    m_context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving its settings to a file.
    io.IniFilename = nullptr;
    ImGui::GetStyle().WindowPadding = {0, 0};
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    Bitmap bitmap({width, height});
    for (int y = 0; y < height; ++y) {
      // White with the coverage as alpha, so that vertex colours tint the glyphs. ImGui's atlas
      // also has a white spot for solid shapes, so one texture serves both.
      for (int x = 0; x < width; ++x) bitmap.At(x, y) = {255, 255, 255, *coverage++};
    }
    m_font = std::make_shared<Texture>(std::move(bitmap));
  }

  void Copy(const ImDrawList& source, DrawList& list) const {
    const float height = Screen::Height();
    std::vector<Vertex> vertices;
    for (const ImDrawVert& vertex : source.VtxBuffer) {
      const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
      vertices.push_back({{vertex.pos.x, height - vertex.pos.y},
                          Pixel::From({color.x, color.y, color.z, color.w}),
                          {vertex.uv.x, vertex.uv.y}});
    }
    const std::vector<int> indices(source.IdxBuffer.begin(), source.IdxBuffer.end());
    for (const ImDrawCmd& command : source.CmdBuffer) {
      const ImVec4 clip = command.ClipRect;
      // The flip swaps the edges: clip.w, the bottom for ImGui, becomes the lower y. At a height
      // of 1080, 100 to 300 becomes 780 to 980.
      list.PushClip(Rect::FromCorners({clip.x, height - clip.w}, {clip.z, height - clip.y}));
      // Indices count from the start of this list's vertices. ImGui gives a command its own vertex
      // offset just for backends that set a flag for it, which Create does not.
      list.AddTriangles(m_font, Mat4(1), vertices,
                        std::span(indices).subspan(command.IdxOffset, command.ElemCount));
      list.PopClip();
    }
  }

  ImGuiContext* m_context = nullptr;
  TexturePtr m_font;
  bool m_inFrame = false;
};

/// Begins a control, and gives its rectangle on the screen.
Rect Locate(const Rect& rect) {
  PerRun<Context>().Begin();
  ImGui::SetCursorPos(ToIm(rect.Min()));
  // Turns a place in the current window into one on the screen: (10, 10) in a window at (50, 20)
  // gives (60, 30).
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  return {origin.x, origin.y, rect.width, std::max(rect.height, 2.0f)};
}

/// Controls are told apart by where they stand, since their texts change and repeat.
bool Touchable(const Rect& area, int id) {
  ImGui::PushID(id);
  // ImGui asserts on a button without a size, hence at least 1 each way.
  const bool clicked = ImGui::InvisibleButton("", ToIm(glm::max(area.Size(), Vec2(1))));
  ImGui::PopID();
  return clicked;
}

// Places on the screen get different ids while x stays within 0 to 16383. A control that moves
// gets a new id, and so loses a press in progress.
int PlaceId(const Rect& rect) { return RoundToInt(rect.y) * 16384 + RoundToInt(rect.x); }

void FillRect(const Rect& area, Color color) {
  ImGui::GetWindowDrawList()->AddRectFilled(ToIm(area.Min()), ToIm(area.Max()), ToIm(color), 3);
}

}  // namespace

void Overlay::Label(const Rect& rect, std::string_view text, const OverlayLabelStyle& style) {
  const Rect area = Locate(rect);
  if (text.empty()) return;
  const char *begin = text.data(), *end = begin + text.size();
  const ImVec2 measured = ImGui::GetFont()->CalcTextSizeA(style.size, FLT_MAX, 0, begin, end);
  // A long text shrinks, rather than being cut off.
  const float fit = std::min(1.0f, area.width / std::max(measured.x, 1.0f));
  const Vec2 size = Vec2(measured.x, measured.y) * fit;
  const Vec2 corner = style.centered ? area.Center() - size / 2.0f : area.Min();
  ImGui::GetWindowDrawList()->AddText(nullptr, style.size * fit, ToIm(corner), ToIm(style.color),
                                      begin, end);
}

void Overlay::Box(const Rect& rect, std::string_view text, Color background) {
  FillRect(Locate(rect), background * kShade);
  Label(rect, text, {.centered = true});
}

bool Overlay::Button(const Rect& rect, std::string_view text, Color background) {
  // Must come before the colour is chosen, because IsItemActive asks about the last item
  // submitted.
  const bool clicked = Touchable(Locate(rect), PlaceId(rect));
  Box(rect, text, ImGui::IsItemActive() ? Lerp(background, kBlack, 0.4f) : background);
  return clicked;
}

bool Overlay::Button(std::string_view text) {
  // Each button takes 28 + 4 pixels, so the third stands at 4 + 2 * 32 = 68. End sets the count
  // back to 0.
  const float top = 4 + PerRun<Context>().columnButtons++ * (kColumnButton.y + 4);
  return Button({4, top, kColumnButton.x, kColumnButton.y}, text);
}

float Overlay::Slider(const Rect& rect, float value, float min, float max, Color background) {
  const Rect area = Locate(rect);
  Touchable(area, PlaceId(rect));
  if (ImGui::IsItemActive()) {
    // From 0 to 10 on a track that starts at 100 and is 200 wide, a pointer at 150 gives 0.25, so
    // 2.5.
    value = Lerp(min, max, Clamp01((ImGui::GetMousePos().x - area.x) / area.width));
  }
  // Clamped for drawing alone: a value outside the range is returned as it came unless the slider
  // is held.
  const float share = max > min ? Clamp01((value - min) / (max - min)) : 0;
  FillRect({area.x, area.y + 4, area.width, 8}, background * kShade);
  FillRect({area.x + share * area.width - 5, area.y, 10, 16}, kWhite);
  return value;
}

Rect Overlay::Window(int id, const Rect& rect, Color tint, bool draggable, const Action& contents) {
  PerRun<Context>().Begin();
  // Set on every call, so a dragged window moves only if the caller passes the returned rectangle
  // back in.
  ImGui::SetNextWindowPos(ToIm(rect.Min()));
  ImGui::SetNextWindowSize(ToIm(rect.Size()));
  ImGui::Begin(("Window" + std::to_string(id)).c_str(), nullptr,
               kBareWindow | ImGuiWindowFlags_NoBackground);
  FillRect(rect, tint * kShade);
  Faults::Guard("an overlay window", contents);
  Rect moved = rect;
  if (draggable) {
    // Follows the contents, since ImGui lets the item submitted first take the press: controls
    // inside still work, and the rest of the window drags.
    Touchable(Locate({0, 0, rect.width, rect.height}), -1);
    // Leaves out the first frame of a press, whose delta can hold the pointer's jump to where a
    // finger landed.
    if (ImGui::IsItemActive() && !ImGui::IsItemActivated()) {
      moved.x += ImGui::GetIO().MouseDelta.x;
      moved.y += ImGui::GetIO().MouseDelta.y;
    }
  }
  ImGui::End();
  return moved;
}

void Overlay::Flush(DrawList& list) { PerRun<Context>().End(list); }

}  // namespace lumo::ui
