#pragma once

// The frame loop. The host owns the loop itself and calls Run once a frame; so does a test.
//
// A frame, in order: the clock; Input; tasks whose wait is over; OnStarted; OnFrame; delayed calls,
// routines and Tweens; OnAnimate; OnLateFrame; Layout; Draw; BeforeGui, OnGui and AfterGui;
// end-of-frame routines; deferred destruction.

#include "engine/base/event.h"

namespace Engine::Frame {

// Where the engine's other parts and the host join in.
enum class Stage { Input, Tweens, Layout, Draw, BeforeGui, AfterGui, Quitting, Shutdown };

Event<>& On(Stage stage);

// `seconds` is the real time since the frame before. Not to be called from inside a frame.
void Run(double seconds);

// Raises Quitting, destroys every object, raises Shutdown, drops every waiting task and sets the
// clock back to zero. The engine can be used again afterwards.
void Shutdown();

}  // namespace Engine::Frame
