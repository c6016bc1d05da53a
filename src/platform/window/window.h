#pragma once
// The desktop window (GLFW): a resizable window with an OpenGL ES 3.0 context, keys and the
// mouse fed to the engine's input (the left button is the pointer, y growing upwards, in
// framebuffer pixels), F11 switching fullscreen, and the requests the front answers: pause
// (Escape, or the window losing focus) and mute (M).
//
// Contexts are tried in this order: OpenGL ES 3.0 through the native context API (GLX on X11,
// much faster than EGL under a virtual display), OpenGL ES 3.0 through EGL, desktop OpenGL 3.3.

#include <functional>
#include <string>

#include "platform/input/input.h"

struct GLFWwindow;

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

  bool shouldClose() const;
  void pollEvents();
  void swapBuffers();
  int framebufferWidth() const;
  int framebufferHeight() const;
  bool desktopGl() const { return desktopGl_; }
  const std::string& contextName() const { return contextName_; }
  bool fullscreen() const;
  void toggleFullscreen();

  // What the front does on Escape or loss of focus, and on M.
  std::function<void()> onPauseRequest;
  std::function<void()> onMuteToggle;

 private:
  static Window& of(GLFWwindow* window);
  static void keyEvent(GLFWwindow* window, int key, int scancode, int action, int mods);
  static void buttonEvent(GLFWwindow* window, int button, int action, int mods);
  static void cursorEvent(GLFWwindow* window, double x, double y);
  static void focusEvent(GLFWwindow* window, int focused);
  bool createWindow(const WindowSetup& setup, std::string& error);
  // The cursor's window coordinates in framebuffer pixels, y up.
  Vec2 toPointer(double x, double y) const;

  GLFWwindow* window_ = nullptr;
  Input* input_ = nullptr;
  bool desktopGl_ = false;
  std::string contextName_;
  Vec2 pointer_{0, 0};
  bool pointerDown_ = false;
  int windowedX_ = 0, windowedY_ = 0, windowedWidth_ = 0, windowedHeight_ = 0;
};

}  // namespace plat
