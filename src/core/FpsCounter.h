#pragma once

#include "core/Prelude.h"

// Shows the frame rate in the top left corner, in debug mode.
class FpsCounter : public Script {
  void OnFrame() override {
    constexpr double m_UpdateShowDeltaTime = 0.01;
    ++m_FrameUpdate;
    const double elapsed = Clock::Real() - m_LastUpdateShowTime;
    if (elapsed < m_UpdateShowDeltaTime) return;
    m_FPS = static_cast<float>(std::exchange(m_FrameUpdate, 0) / elapsed);
    label_->SetText(fmt::format("FPS: {}", std::lround(m_FPS)));
    m_LastUpdateShowTime = Clock::Real();
  }

  WIDGET_AT(Text, label_, ".");
  float m_FPS = 0;
  int m_FrameUpdate = 0;
  double m_LastUpdateShowTime = 0;
};
