// The window-message numbers, command codes and notifications the shell acts on. They are
// the Windows values; the Windows build checks each against the system headers.
#pragma once

namespace ShellMessage {
inline constexpr unsigned Destroy = 0x0002;
inline constexpr unsigned Paint = 0x000F;
inline constexpr unsigned Close = 0x0010;
inline constexpr unsigned Quit = 0x0012;
inline constexpr unsigned EraseBackground = 0x0014;
inline constexpr unsigned WindowPosChanging = 0x0046;
inline constexpr unsigned NcActivate = 0x0086;
inline constexpr unsigned KeyDown = 0x0100;
inline constexpr unsigned KeyUp = 0x0101;
inline constexpr unsigned Char = 0x0102;
inline constexpr unsigned Command = 0x0111;
inline constexpr unsigned SysCommand = 0x0112;
inline constexpr unsigned MouseMove = 0x0200;
inline constexpr unsigned LButtonDown = 0x0201;
inline constexpr unsigned LButtonUp = 0x0202;
inline constexpr unsigned RButtonDown = 0x0204;
inline constexpr unsigned RButtonUp = 0x0205;
inline constexpr unsigned MButtonDown = 0x0207;
inline constexpr unsigned MButtonUp = 0x0208;
inline constexpr unsigned MouseWheel = 0x020A;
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
