// One line of text that the player types.
#pragma once

#include <functional>
#include <string>

#include "engine/host/input.h"
#include "engine/ui/selectable.h"

namespace lumo::ui {

class Text;

class InputField final : public Selectable {
 public:
  /// Puts a typed character into the text itself, moves the caret and returns the character; or
  /// refuses it by returning nothing.
  using Validator =
      std::function<std::optional<char32_t>(std::u32string& text, int& caret, char32_t typed)>;

  /// Aligned to the left. The caret is a child of it, anchored to its left edge.
  Ref<Text> label;
  Ref<RectTransform> caret;
  Ref<SceneObject> placeholder;
  Validator validator;
  /// In characters; 0 for no limit.
  int maxLength = 0;
  /// Raised by typing and by SetText alike.
  Signal<std::string> sig_onValueChanged;

  std::string GetText() const;
  void SetText(std::string_view text);
  int CaretPosition() const { return m_caret; }

  /// The field that typing goes to, or null.
  static InputField* Focused();
  bool IsFocused() const { return Focused() == this; }
  void Focus();
  void Blur();

  void Type(std::string_view text);
  void Edit(EditKey key);

  void OnEnable() override { ShowText(); }
  void OnDisable() override;
  void OnLateFrame() override;
  void OnPointerClick(const PointerEvent&) override;

 private:
  void Commit(std::u32string text, int caretPosition);
  void ShowText() const;

  std::u32string m_text;
  int m_caret = 0;
  double m_blinkStart = 0;
};

}  // namespace lumo::ui
