#include "services/house_ad_presenter.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/host/application.h"
#include "engine/io/settings.h"

namespace lumo {

HouseAdPresenter& HouseAdPresenter::Current() { return PerRun<HouseAdPresenter>(); }

AdFill HouseAdPresenter::DefaultFill() {
  return Settings::Bool("ads.fill", true) ? AdFill::Fill : AdFill::None;
}

bool HouseAdPresenter::Present(HouseAdKind kind, std::string network, Handlers handlers) {
  if (m_showing) return false;
  m_showing = kind;
  m_network = std::move(network);
  m_shownAt = m_now;
  m_handlers = std::move(handlers);
  Application::SetPaused(PauseReason::FullScreenAd, true);
  // Networks report the opening and the impression once the ad is on screen.
  if (auto opened = m_handlers.opened) opened();
  if (auto impression = m_handlers.impression) impression();
  return true;
}

void HouseAdPresenter::Close() {
  if (!m_showing) return;
  Finish(*m_showing == HouseAdKind::Rewarded && m_now - m_shownAt >= kRewardedSeconds);
}

int HouseAdPresenter::SecondsLeft() const {
  if (!m_showing) return 0;
  const double length = *m_showing == HouseAdKind::Rewarded ? kRewardedSeconds : kShortAdSeconds;
  return std::max(0, static_cast<int>(std::ceil(length - (m_now - m_shownAt))));
}

void HouseAdPresenter::ShowBanner(std::string network, bool top) {
  m_bannerShown = true;
  m_bannerTop = top;
  m_bannerNetwork = std::move(network);
}

void HouseAdPresenter::After(double seconds, std::function<void()> action) {
  m_pending.push_back({m_now + seconds, std::move(action)});
}

void HouseAdPresenter::Update(double realSeconds) {
  m_now += realSeconds;
  // An action may queue more, so the due ones are taken out first.
  std::vector<Pending> due;
  std::erase_if(m_pending, [&](Pending& pending) {
    if (pending.due > m_now + 1e-9) return false;
    due.push_back(std::move(pending));
    return true;
  });
  for (auto& pending : due) pending.action();

  if (!m_showing) return;
  const double shown = m_now - m_shownAt;
  if (*m_showing == HouseAdKind::Rewarded ? shown >= kRewardedSeconds - 1e-9
                                          : shown >= kShortAdSeconds - 1e-9) {
    Finish(*m_showing == HouseAdKind::Rewarded);
  }
}

void HouseAdPresenter::Finish(bool rewarded) {
  Handlers handlers = std::move(m_handlers);
  m_handlers = {};
  m_showing.reset();
  if (rewarded && handlers.rewarded) handlers.rewarded();
  // The application resumes, and its resume hooks run, before the network reports the close.
  Application::SetPaused(PauseReason::FullScreenAd, false);
  if (handlers.closed) handlers.closed();
}

}  // namespace lumo
