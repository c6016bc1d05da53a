#pragma once
// The game's window: an OpenGL ES 3.0 context, keys and the pointer fed to the engine's input
// (y growing upwards, in framebuffer pixels), F11 switching fullscreen, and the requests the
// front answers: pause (Escape, or the window losing focus) and mute (M).
//
// On the desktop (window.cpp, GLFW) it is a resizable window whose left mouse button is the
// pointer. Contexts are tried in this order: OpenGL ES 3.0 through the native context API (GLX on
// X11, much faster than EGL under a virtual display), OpenGL ES 3.0 through EGL, desktop OpenGL
// 3.3.
//
// In the browser (web/browser/browser_window.cpp) it is the page's canvas with a WebGL2 context,
// its drawing buffer kept at the canvas's laid-out size times the device pixel ratio (at most 2); a
// finger or the mouse is the pointer (PagePointer), and the page going hidden asks for a pause. The
// first touch asks for fullscreen, and any first gesture lets the sound start. A phone may take the
// WebGL context away (memory pressure, a long switch to another app): the loss asks for a pause,
// no key, button or finger goes down until the context is back, and its return is announced so
// that what lived on the GPU is made again.

#include <functional>
#include <string>

#include "platform/input/input.h"
#include "platform/ui/screen_layout.h"

#ifdef __EMSCRIPTEN__
#include <optional>

#include <emscripten/html5.h>

#include "platform/web/canvas_geometry.h"
#include "platform/web/page_pointer.h"
#else
struct GLFWwindow;
#endif

namespace plat {

struct WindowSetup {
  std::string title = "Tilerunner";
  int width = 1280;
  int height = 720;
};

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Opens the window, feeding `input`. False with the reason in `error` (no display, no context).
  bool open(const WindowSetup& setup, Input& input, std::string& error);

  // Seconds since some fixed moment before the window opened, from a steady clock.
  double time() const;
  bool shouldClose() const;
  void pollEvents();
  void swapBuffers();
  int framebufferWidth() const;
  int framebufferHeight() const;
  // The edges of the drawing buffer that the system's bars, notches or rounded corners cover, in
  // whole framebuffer pixels (none on the desktop).
  ScreenInsets safeArea() const;
  bool desktopGl() const { return desktopGl_; }
  const std::string& contextName() const { return contextName_; }
  bool fullscreen() const;
  void toggleFullscreen();

  // What the front does on Escape or loss of focus (or of the GL context), and on M.
  std::function<void()> onPauseRequest;
  std::function<void()> onMuteToggle;
  // The GL context was lost (never on the desktop): nothing can be drawn until it is restored,
  // empty, and shaders, buffers and textures are made again.
  std::function<void()> onContextLost;
  std::function<void()> onContextRestored;

 private:
#ifdef __EMSCRIPTEN__
  static EM_BOOL keyEvent(int type, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL mouseEvent(int type, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL touchEvent(int type, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL visibilityEvent(int type, const EmscriptenVisibilityChangeEvent* event,
                                 void* self);
  static EM_BOOL contextLostEvent(int type, const void* reserved, void* self);
  static EM_BOOL contextRestoredEvent(int type, const void* reserved, void* self);
  void listen();
  // Keeps the drawing buffer at the canvas's laid-out size times the device pixel ratio (at most
  // 2).
  void fitCanvas();

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  CanvasGeometry canvas_;
  std::optional<PagePointer> pointer_;
  bool touched_ = false;  // a finger has lifted from the canvas once (fullscreen was asked for)
  bool contextLost_ = false;
  int framesShown_ = 0;
#else
  static Window& of(GLFWwindow* window);
  static void keyEvent(GLFWwindow* window, int key, int scancode, int action, int mods);
  static void buttonEvent(GLFWwindow* window, int button, int action, int mods);
  static void cursorEvent(GLFWwindow* window, double x, double y);
  static void focusEvent(GLFWwindow* window, int focused);
  // Sizes are kept from GLFW's events: asking the X server for them costs a round trip.
  static void framebufferEvent(GLFWwindow* window, int width, int height);
  static void windowSizeEvent(GLFWwindow* window, int width, int height);
  bool createWindow(const WindowSetup& setup, std::string& error);
  // The cursor's window coordinates in framebuffer pixels, y up.
  Vec2 toPointer(double x, double y) const;

  struct Size {
    int width = 0, height = 0;
  };
  GLFWwindow* window_ = nullptr;
  Size framebuffer_, windowSize_;
  Vec2 pointer_{0, 0};
  bool pointerDown_ = false;
  int windowedX_ = 0, windowedY_ = 0, windowedWidth_ = 0, windowedHeight_ = 0;
#endif
  Input* input_ = nullptr;
  bool desktopGl_ = false;
  std::string contextName_;
};

}  // namespace plat
