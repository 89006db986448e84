// The light handles that templates are written in.
//
//   screen.m_title = kit::Label(root, "Skins", kit::kTitle).Anchor(ui::kTop).At(0, -40);
#pragma once

#include "engine/object/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace lumo::ui {

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

template <class T>
class Widget;
using Node = Widget<RectTransform>;

/// An object with a rectangle, and one component of it, which `->` reaches. It converts to a Node,
/// and to a Ref to the component, the rectangle or the object. It is for building, not for keeping.
template <class T>
class Widget {
 public:
  explicit Widget(T& component)
      : m_component(&component), m_rect(&RectTransform::Of(component.Object())) {}
  Widget(SceneObject& object) requires std::same_as<T, RectTransform>
      : Widget(RectTransform::Of(object)) {}
  template <class U>
  requires std::same_as<T, RectTransform> Widget(const Widget<U>& other)
      : Widget(other.GetRect()) {}

  T* operator->() const { return m_component; }
  T& operator*() const { return *m_component; }
  SceneObject& Object() const { return m_rect->Object(); }
  RectTransform& GetRect() const { return *m_rect; }

  operator Ref<SceneObject>() const { return Object(); }
  template <class U>
  requires std::derived_from<T, U> || std::same_as<U, RectTransform>
  operator Ref<U>() const {
    if constexpr (std::derived_from<T, U>) {
      return m_component;
    } else {
      return m_rect;
    }
  }

  /// In the middle of this one, with no size.
  Node Child(std::string name) const { return Object().AddChild(std::move(name)); }
  /// A node built earlier, by its path. Throws if there is none.
  Node Find(std::string_view path) const { return *Ref<SceneObject>(Object().Find(path)); }
  template <class U, class... Args>
  U& Add(Args&&... args) const {
    return Object().template Add<U>(std::forward<Args>(args)...);
  }
  /// Adds a component, and goes on as its widget.
  template <class U, class... Args>
  Widget<U> With(Args&&... args) const {
    return Widget<U>(Add<U>(std::forward<Args>(args)...));
  }

  /// Pins the same point of this rectangle and of its parent together.
  Widget Anchor(Vec2 point) const { return Anchors(point, point).Pivot(point); }
  Widget Anchors(Vec2 min, Vec2 max) const { return m_rect->SetAnchors(min, max), *this; }
  Widget Pivot(Vec2 point) const { return m_rect->SetPivot(point), *this; }
  /// From the anchor; y is up.
  Widget At(float x, float y) const { return m_rect->SetAnchoredPosition({x, y}), *this; }
  Widget Size(float width, float height) const { return Width(width).Height(height); }
  Widget Size(float side) const { return Size(side, side); }
  Widget Width(float width) const { return m_rect->SetSize(kHorizontal, width), *this; }
  Widget Height(float height) const { return m_rect->SetSize(kVertical, height), *this; }

  /// Fills the parent, less these margins.
  Widget Stretch(float left, float top, float right, float bottom) const {
    m_rect->SetAnchors(Vec2(0), Vec2(1));
    m_rect->SetOffsets({left, bottom}, {-right, -top});
    return *this;
  }
  Widget Stretch(float margin = 0) const { return Stretch(margin, margin, margin, margin); }
  /// As wide as the parent, less these margins; the height and the vertical anchors stay.
  Widget StretchAcross(float left, float right) const {
    m_rect->SetAnchors({0, m_rect->AnchorMin().y}, {1, m_rect->AnchorMax().y});
    m_rect->SetOffsets({left, m_rect->OffsetMin().y}, {-right, m_rect->OffsetMax().y});
    return *this;
  }
  Widget StretchAcross(float margin = 0) const { return StretchAcross(margin, margin); }

  Widget Scale(float scale) const { return Object().GetTransform().SetLocalScale(scale), *this; }
  /// Anticlockwise.
  Widget Rotate(float degrees) const {
    return Object().GetTransform().SetLocalEuler({0, 0, degrees}), *this;
  }
  Widget Named(std::string name) const { return Object().SetName(std::move(name)), *this; }
  Widget Hidden() const { return Object().SetActive(false), *this; }

 private:
  T* m_component;
  RectTransform* m_rect;
};

/// What a control does, for as long as its owner lives, and the name that its object takes.
struct Binding {
  std::string name;
  Owner owner;
  Action action;
};

}  // namespace lumo::ui

/// Binds a method of a component, with any fixed arguments.
#define BIND(component, method, ...)          \
  (::lumo::ui::Binding{#method, &(component), \
                       [=, bound = &(component)] { bound->method(__VA_ARGS__); }})
