#include "scene/kit/kit.h"
#include "scene/screens/screen_order.h"
#include "scene/screens/song_templates.h"
#include "screens/tr_loading_animation_for_text.h"
#include "screens/ui_loading.h"
#include "screens/widgets/tr_branching_activator.h"

namespace lumo {

void BuildLoading(SceneObject& root) {
  auto& screen = root.Add<UILoading>();
  const ui::Node page = kit::Screen(root, screen_order::kLoading);
  kit::TitlePicture(page);

  const ui::Node progress = page.Child("Progress").Anchor(ui::kBottom).At(0, 130);
  screen.slider = kit::Bar(progress).Size(400, 24);
  screen.slider->SetRange(0, 100);
  screen.m_percentageText =
      kit::Label(progress, "0%", kit::kBody, HAlign::Right).Width(100).At(146, 36);
  auto& caption = kit::Label(progress, "", kit::kQuiet, HAlign::Left)
                      .Width(280)
                      .At(-56, 36)
                      .Add<TR_LoadingAnimationForText>();
  caption.m_loadingTextFormat = {"Loading", "Loading.", "Loading..", "Loading..."};

  screen.m_branches = root.Add<TR_BranchingActivator>();
  screen.m_branches->m_config.pairs = {{static_cast<int>(PlayMode::NormalMode), {progress}},
                                       {static_cast<int>(PlayMode::PvPMode), {progress}}};
}

}  // namespace lumo
