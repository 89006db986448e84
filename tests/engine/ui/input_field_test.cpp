/*
 * Types into text fields through the input feed or directly, and checks the text, the focus and
 * what listeners hear.
 */
#include <gtest/gtest.h>

#include "engine/host/input_feed.h"
#include "scene/kit/controls.h"
#include "support/ui_scene.h"

namespace lumo::ui {
namespace {

TEST(InputField, TakesValidatedTypingWhileItHasTheFocus) {
  UiScene scene;
  auto field = kit::TextField(scene.root, "Name");
  field->maxLength = 4;
  // The validator does the insertion itself and moves the caret past the new character; nullopt
  // refuses the character.
  field->validator = [](std::u32string& text, int& caret,
                        char32_t typed) -> std::optional<char32_t> {
    if (typed == U'-') return std::nullopt;
    text.insert(caret++, 1, typed);
    return typed;
  };
  std::string heard;
  field->sig_onValueChanged.Connect(*field, [&](std::string text) { heard = text; });
  const auto type = [&](std::string_view text) {
    InputFeed::Current().Type(text);
    scene.Frame();
  };

  // The field has no focus yet, so this text must not reach it.
  type("x");
  EXPECT_TRUE(field->placeholder->IsActive());
  scene.Tap(field.Object());
  type("Zo-ë and more");
  // The dash is refused and does not count towards the limit of 4. The ë counts as one character
  // although UTF-8 gives it two bytes.
  EXPECT_EQ(heard, "Zoë ");
  EXPECT_FALSE(field->placeholder->IsActive());

  // Left puts the caret before the final space, so Backspace removes the ë and the next character
  // lands in its place.
  InputFeed::Current().PressEditKey(EditKey::Left);
  InputFeed::Current().PressEditKey(EditKey::Backspace);
  scene.Frame();
  type("e");
  EXPECT_EQ(field->label->GetText(), "Zoe ");

  scene.Tap({10, 10});
  EXPECT_FALSE(Input::IsTextEntry());
  field->Focus();
  // Destroying a field that has the focus must end text entry too, and later typing must find no
  // field.
  field.Object().DestroyNow();
  EXPECT_FALSE(Input::IsTextEntry());
  type("x");
}

TEST(InputField, AListenerMayRewriteTheText) {
  UiScene scene;
  auto field = kit::TextField(scene.root, "");
  field->sig_onValueChanged.Connect(*field, [&](std::string text) {
    std::erase(text, '!');
    field->SetText(text);
  });
  field->Type("a!b!!c");
  EXPECT_EQ(field->GetText(), "abc");
}

}  // namespace
}  // namespace lumo::ui
