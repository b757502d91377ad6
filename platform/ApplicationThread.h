// Work only the application's thread may do (make a widget), asked for by another thread,
// which waits for it. The application's thread does it as it answers its events; while
// it waits in WaitOnApplicationThread, it is woken for the work at once.
#pragma once

#include <chrono>
#include <functional>

namespace rgr {

// `work` on the application's thread (at once, when called there); what it throws is
// thrown here.
void DoOnApplicationThread(const std::function<void()>& work);

// On the application's thread: returns after `longest`, or sooner when another thread
// asks for work or calls WakeApplicationThread.
void WaitOnApplicationThread(std::chrono::milliseconds longest);
void WakeApplicationThread();

}  // namespace rgr
