/*
 * Keeps one line of text as UTF-32, so that the caret and the length limit count code points, and
 * converts from and to UTF-8 at the edges. Typing, edit keys, SetText and Focus all end in Commit,
 * which clamps the caret, restarts the blink and, if the text differs, updates the label and
 * raises the signal. One pointer per run tells which field has the keyboard.
 */
#include "engine/ui/input_field.h"

#include "engine/core/run.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/object/scene_object.h"
#include "engine/ui/text.h"

namespace lumo::ui {
namespace {

constexpr double kBlinkPeriod = 1;

// A plain pointer: a Ref would already be empty when a destroyed field lets go of the keyboard.
struct Keyboard {
  InputField* focus = nullptr;
};

}  // namespace

std::string InputField::GetText() const { return text::EncodeUtf8(m_text); }

void InputField::SetText(std::string_view text) {
  std::u32string decoded = text::DecodeUtf8(text);
  if (maxLength > 0 && std::ssize(decoded) > maxLength) decoded.resize(maxLength);
  if (decoded == m_text) return;
  // The caret keeps its distance from the end: at 1 in a text of 3 that distance is 2, so a new
  // text of 5 puts it at 3.
  const int fromEnd = std::ssize(m_text) - m_caret;
  Commit(decoded, std::ssize(decoded) - fromEnd);
}

InputField* InputField::Focused() { return PerRun<Keyboard>().focus; }

void InputField::Focus() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  PerRun<Keyboard>().focus = this;
  Input::SetTextEntry(true);
  // The text is the same, so this just moves the caret to the end and starts it lit, without a
  // signal.
  Commit(m_text, std::ssize(m_text));
}

void InputField::Blur() {
  if (!IsFocused()) return;
  PerRun<Keyboard>().focus = nullptr;
  Input::SetTextEntry(false);
}

void InputField::Type(std::string_view text) {
  for (const char32_t typed : text::DecodeUtf8(text)) {
    if (typed < U' ' || (maxLength > 0 && std::ssize(m_text) >= maxLength)) continue;
    // Each character edits a copy, so one that the validator refuses leaves the field as it was.
    std::u32string edited = m_text;
    int position = m_caret;
    if (!validator) {
      edited.insert(position++, 1, typed);
    } else if (!validator(edited, position, typed)) {
      continue;
    }
    Commit(edited, position);
  }
}

void InputField::Edit(EditKey key) {
  std::u32string edited = m_text;
  switch (key) {
    case EditKey::Backspace:
      if (m_caret > 0) Commit(edited.erase(m_caret - 1, 1), m_caret - 1);
      return;
    case EditKey::Delete:
      return Commit(edited.erase(m_caret, 1), m_caret);
    case EditKey::Left:
      return Commit(edited, m_caret - 1);
    case EditKey::Right:
      return Commit(edited, m_caret + 1);
    case EditKey::Home:
      return Commit(edited, 0);
    case EditKey::End:
      return Commit(edited, std::ssize(edited));
    case EditKey::Enter:
      return Blur();
  }
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  Blur();
}

void InputField::OnLateFrame() {
  if (!caret || !label) return;
  const bool lit = std::fmod(Time::Real() - m_blinkStart, kBlinkPeriod) < kBlinkPeriod / 2;
  caret->Object().SetActive(IsFocused() && lit);
  if (!IsFocused()) return;
  const float x = label->ShownWidthOf(text::EncodeUtf8(m_text.substr(0, m_caret)));
  caret->SetAnchoredPosition({std::min(x, label->GetRect().Size().x), caret->AnchoredPosition().y});
}

void InputField::OnPointerClick(const PointerEvent&) { Focus(); }

void InputField::Commit(std::u32string text, int caretPosition) {
  // Callers may pass a caret out of range, as Left does with -1 at the start of the text.
  m_caret = std::clamp<int>(caretPosition, 0, std::ssize(text));
  m_blinkStart = Time::Real();
  if (text == m_text) return;
  m_text = std::move(text);
  ShowText();
  // Comes last, so that a listener that reads the field, or sets its text again, finds it up to
  // date.
  sig_onValueChanged.Emit(GetText());
}

void InputField::ShowText() const {
  if (label) label->SetText(GetText());
  if (placeholder) placeholder->SetActive(m_text.empty());
}

}  // namespace lumo::ui
