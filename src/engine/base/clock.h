#pragma once

#include <chrono>
#include <cstdint>

// The engine's clock. It moves only at the start of a frame, by the step that the host passes to
// Frame::Run, so a test decides exactly what time it is. Main thread only.
namespace Engine::Time {

// Whole microseconds, so that three steps of 0.1 s end a wait of 0.3 s exactly.
using Duration = std::chrono::microseconds;

// Rounded to the nearest tick. A negative time or not-a-number gives zero; a huge one, centuries.
Duration FromSeconds(double seconds);

// Since start-up. Game time runs at Scale() times the speed of real time.
Duration GameClock();
Duration RealClock();

// The same, in seconds.
double GameTime();
double RealTime();

// The step of this frame, in seconds.
float DeltaTime();
float UnscaledDeltaTime();

// DeltaTime in ticks, to be added up without rounding.
Duration GameStep();

// 1 at first; 0 pauses game time. A change takes effect at the next frame.
float Scale();
void SetScale(float scale);

// The number of frames begun.
std::uint64_t FrameCount();

// For the frame loop.
void Advance(Duration step);
void Reset();

}  // namespace Engine::Time
