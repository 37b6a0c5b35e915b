// The window-message numbers, command codes and notifications the shell acts on. They are
// the Windows values; the Windows build checks each against the system headers. The input
// messages are the ones the input state reads.
#pragma once

#include "gui/window_messages.h"

namespace ShellMessage {
inline constexpr unsigned Destroy = 0x0002;
inline constexpr unsigned Paint = 0x000F;
inline constexpr unsigned Close = 0x0010;
inline constexpr unsigned Quit = 0x0012;
inline constexpr unsigned EraseBackground = 0x0014;
inline constexpr unsigned WindowPosChanging = 0x0046;
inline constexpr unsigned NcActivate = 0x0086;
inline constexpr unsigned KeyDown = kWmKeyDown;
inline constexpr unsigned KeyUp = kWmKeyUp;
inline constexpr unsigned Char = kWmChar;
inline constexpr unsigned Command = 0x0111;
inline constexpr unsigned SysCommand = 0x0112;
inline constexpr unsigned MouseMove = kWmMouseMove;
inline constexpr unsigned LButtonDown = kWmLButtonDown;
inline constexpr unsigned LButtonUp = kWmLButtonUp;
inline constexpr unsigned RButtonDown = kWmRButtonDown;
inline constexpr unsigned RButtonUp = kWmRButtonUp;
inline constexpr unsigned MButtonDown = kWmMButtonDown;
inline constexpr unsigned MButtonUp = kWmMButtonUp;
inline constexpr unsigned MouseWheel = kWmMouseWheel;
inline constexpr unsigned PowerBroadcast = 0x0218;
// Posted to the main thread to wake the message loop after a request flag was set.
inline constexpr unsigned RequestPending = 0x0405;
}  // namespace ShellMessage

namespace SysCommandCode {
inline constexpr unsigned Mask = 0xFFF0;
inline constexpr unsigned Maximise = 0xF030;
inline constexpr unsigned KeyMenu = 0xF100;
}  // namespace SysCommandCode

namespace PowerEvent {
inline constexpr unsigned Suspend = 4;
inline constexpr unsigned ResumeCritical = 6;
inline constexpr unsigned ResumeSuspend = 7;
inline constexpr unsigned ResumeAutomatic = 0x12;
}  // namespace PowerEvent

// WM_COMMAND from the accelerator table: high word 1, low word this id (Alt+Enter).
inline constexpr unsigned kAcceleratorSource = 1;
inline constexpr unsigned kToggleFullScreenCommand = 32772;
