/*
 * Finds the size and the words with which a text fits its rectangle. Fitted tries the full size,
 * then the smaller steps, and then lets Shorten cut the text at the smallest. The result stays in
 * m_fit for drawing and for the Shown queries until the rectangle's size changes or Invalidate
 * drops it, so whatever affects the layout must call that.
 */
#include "engine/ui/text.h"

#include "engine/core/text.h"
#include "engine/object/transform.h"

namespace lumo::ui {
namespace {

/// Few sizes, because each has its own rasterised glyphs.
constexpr float kShrinkSteps[] = {0.92f, 0.84f, 0.76f, 0.68f};
// An excess of up to this much still counts as fitting.
constexpr float kSlack = 0.5f;

}  // namespace

void Text::SetText(std::string_view text) {
  if (text == m_text) return;
  m_text = text;
  Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
  m_style = style;
  color = style.color;
  Invalidate();
}

void Text::SetWrap(bool wrap) {
  m_wrap = wrap;
  Invalidate();
}

float Text::PreferredSize(Axis axis) {
  if (axis == kHorizontal) return PreferredWidth();
  return Measure(m_text, m_style.size, GetRect().Size().x).y;
}

void Text::Paint(DrawList& list, const Rect& rect, Color tint) {
  if (m_text.empty()) return;
  const Fit& fit = Fitted();
  // The outline shrinks with the letters: 3 at size 24 becomes 2.28 at 0.76 of it.
  const float outline = m_style.outline * fit.size / m_style.size;
  fit.layout.Draw(list, GetTransform().Matrix(), rect,
                  {tint, horizontal, vertical, outline, m_style.outlineColor});
}

TextLayout Text::Lay(std::string_view text, float size, float wrapWidth) const {
  const float wrapAt = m_wrap && wrapWidth > 0 ? wrapWidth + kSlack : 0;
  return {text, {.weight = m_style.weight, .size = size, .wrapWidth = wrapAt}};
}

Vec2 Text::Measure(std::string_view text, float size, float wrapWidth) const {
  return Lay(text, size, wrapWidth).Size();
}

bool Text::Overflows(const Fit& fit) const {
  const Vec2 excess = fit.layout.Size() - fit.box;
  // A single line is never too tall, whatever the height of the box.
  const bool tooTall = m_wrap && fit.box.y > 0 && fit.layout.LineCount() > 1 && excess.y > kSlack;
  return tooTall || (fit.box.x > 0 && excess.x > kSlack);
}

void Text::Shorten(Fit& fit) const {
  // Cut by code points, so that no UTF-8 sequence is split.
  const std::u32string whole = text::DecodeUtf8(m_text);
  const auto keep = [&](size_t length) {
    fit.text = std::string(text::Trim(text::EncodeUtf8(whole.substr(0, length)))) + "...";
    fit.layout = Lay(fit.text, fit.size, fit.box.x);
  };
  // A binary search: the whole is known to overflow, and length 0 is taken to fit without a test.
  size_t fits = 0, tooLong = whole.size();
  while (fits + 1 < tooLong) {
    const size_t middle = (fits + tooLong) / 2;
    keep(middle);
    (Overflows(fit) ? tooLong : fits) = middle;
  }
  // The last length tried may have been too long, so the best one is laid out again.
  keep(fits);
}

const Text::Fit& Text::Fitted() {
  const Vec2 box = GetRect().Size();
  if (m_fit && m_fit->box == box) return *m_fit;
  Fit fit{box, m_text, m_style.size, Lay(m_text, m_style.size, box.x)};
  for (const float step : kShrinkSteps) {
    if (!Overflows(fit)) break;
    fit.size = m_style.size * step;
    fit.layout = Lay(m_text, fit.size, box.x);
  }
  if (Overflows(fit)) Shorten(fit);
  return m_fit.emplace(std::move(fit));
}

void Text::Invalidate() {
  m_fit.reset();
  // The preferred size may have changed along with the text.
  MarkLayoutForRebuild(Object());
}

}  // namespace lumo::ui
