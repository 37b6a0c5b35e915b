// OpenGL renderer through WGL (run under Wine on a virtual display): the pixel format it
// asks for, and the reference scenes drawn in a real window matching the offscreen result.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "gl_scene.h"
#include "render/opengl/opengl_renderer.h"
#include "render/opengl/win32/wgl_context.h"

namespace {
// The context reaches the window through the testWindow callback, so setting gTestWindow controls
// which window it gets.
HWND gTestWindow = nullptr;
WindowHandle testWindow() { return gTestWindow; }
bool trueColourDisplay() { return false; }

// Dispatches every queued message, so window creation and repaints are handled before the test
// goes on.
void pumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

HWND createTestWindow() {
    WNDCLASSA wc = {};
    // CS_OWNDC gives the window its own device context, which keeps its state between GetDC calls.
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "CorvanelGlTest";
    RegisterClassA(&wc);
    RECT rc{0, 0, kSceneWidth, kSceneHeight};
    // Grows the rectangle by the window frame, so the client area is exactly the scene size.
    AdjustWindowRect(&rc, WS_OVERLAPPEDWINDOW, FALSE);
    HWND w = CreateWindowA(wc.lpszClassName, "OpenGL renderer test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                           rc.right - rc.left, rc.bottom - rc.top, nullptr, nullptr, wc.hInstance, nullptr);
    if (w) UpdateWindow(w);
    pumpMessages();
    return w;
}
}  // namespace

TEST(WglPixelFormat, AsksForDoubleBufferedRgbaWithSixteenDepthBits) {
    for (bool sixteen : {false, true}) {
        const PIXELFORMATDESCRIPTOR pfd = describePixelFormat(sixteen);
        // 40 is sizeof(PIXELFORMATDESCRIPTOR).
        EXPECT_EQ(pfd.nSize, 40);
        EXPECT_EQ(pfd.nVersion, 1);
        EXPECT_EQ(pfd.dwFlags, 0x25u);
        EXPECT_EQ(pfd.iPixelType, PFD_TYPE_RGBA);
        // Only the colour depth depends on sixteen; depth stays at 16 bits and no alpha bits are
        // requested.
        EXPECT_EQ(pfd.cColorBits, sixteen ? 16 : 24);
        EXPECT_EQ(pfd.cDepthBits, 16);
        EXPECT_EQ(pfd.cAlphaBits, 0);
    }
}

// With no window, device creation and frames fail, while releasing the device that never came up
// still succeeds.
TEST(WglRenderer, NoWindowMeansNoDevice) {
    gTestWindow = nullptr;
    OpenGLRenderer r(kSceneWidth, kSceneHeight, std::make_unique<WglContext>(testWindow, trueColourDisplay));
    EXPECT_FALSE(r.createDevice());
    EXPECT_FALSE(r.beginFrame(nullptr, 0, 0));
    EXPECT_TRUE(r.releaseDevice());
}

TEST(WglRenderer, ReferenceScenesMatchTheOffscreenRendering) {
    gTestWindow = createTestWindow();
    ASSERT_NE(gTestWindow, nullptr);
    gBlendModeState = 0;
    {
        OpenGLRenderer r(kSceneWidth, kSceneHeight, std::make_unique<WglContext>(testWindow, trueColourDisplay));
        ASSERT_TRUE(r.createDevice());
        {
            // The textures are scoped to end before releaseDevice.
            SceneTextures textures;
            for (const Scene& scene : referenceScenes()) {
                // Each scene is drawn on the real window and checked by the same compareScene used
                // offscreen.
                beginSceneFrame(r, gTestWindow);
                scene.draw(r, textures);
                const std::vector<uint32_t> target = readTarget();
                EXPECT_TRUE(r.endFrame());
                EXPECT_EQ(compareScene(scene, target), "");
                // Messages are pumped between frames so the window keeps being serviced.
                pumpMessages();
            }
        }
        EXPECT_TRUE(r.releaseDevice());
        // The window keeps its pixel format: a second device on it must still come up.
        ASSERT_TRUE(r.createDevice());
        EXPECT_TRUE(r.releaseDevice());
    }
    DestroyWindow(gTestWindow);
    gTestWindow = nullptr;
}
