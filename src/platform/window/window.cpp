/*
 * Opens a GLFW window with the first GL context kind that works and turns GLFW's callbacks into
 * calls on the Input. GLFW knows only plain functions, so each event callback finds its Window
 * again through the window's user pointer. The callbacks run from pollEvents; they keep the
 * framebuffer size, window size and pointer position up to date, and the getters and button events
 * read those stored values. Everything after open relies on open having returned true, since
 * window_ stays null otherwise.
 */
#include "platform/window/window.h"

#include <GLFW/glfw3.h>

#include "platform/window/key_map.h"

namespace plat {

namespace {

// GLFW's calls report failure only by their return value; the reason comes through the error
// callback. It is copied because GLFW keeps the description valid only during that callback.
std::string lastGlfwError;

void recordError(int, const char* description) {
  lastGlfwError = description;
}

struct ContextKind {
  const char* name;
  int api;
  int creationApi;
  int major, minor;
};

const ContextKind kContexts[] = {
    {"OpenGL ES 3.0 (native)", GLFW_OPENGL_ES_API, GLFW_NATIVE_CONTEXT_API, 3, 0},
    {"OpenGL ES 3.0 (EGL)", GLFW_OPENGL_ES_API, GLFW_EGL_CONTEXT_API, 3, 0},
    {"OpenGL 3.3", GLFW_OPENGL_API, GLFW_NATIVE_CONTEXT_API, 3, 3},
};

}  // namespace

// The window goes before the library that owns it. glfwTerminate also runs when open failed or was
// never called; GLFW then has nothing to shut down.
Window::~Window() {
  if (window_) glfwDestroyWindow(window_);
  glfwTerminate();
}

bool Window::open(const WindowSetup& setup, Input& input, std::string& error) {
  input_ = &input;
  // Set before glfwInit, which GLFW allows, so that a failure to start is recorded too.
  glfwSetErrorCallback(recordError);
  if (!glfwInit()) {
    error = "cannot open a window: " + (lastGlfwError.empty() ? "no display" : lastGlfwError);
    return false;
  }
  if (!createWindow(setup, error)) return false;
  // This must come before events are handled: each callback dereferences the user pointer through
  // of().
  glfwSetWindowUserPointer(window_, this);
  glfwSetKeyCallback(window_, keyEvent);
  glfwSetMouseButtonCallback(window_, buttonEvent);
  glfwSetCursorPosCallback(window_, cursorEvent);
  glfwSetWindowFocusCallback(window_, focusEvent);
  glfwSetFramebufferSizeCallback(window_, framebufferEvent);
  glfwSetWindowSizeCallback(window_, windowSizeEvent);
  // The size callbacks report changes only, so the starting sizes are read here once. Without this
  // they would stay 0 x 0 until the first resize.
  glfwGetFramebufferSize(window_, &framebuffer_.width, &framebuffer_.height);
  glfwGetWindowSize(window_, &windowSize_.width, &windowSize_.height);
  glfwMakeContextCurrent(window_);
  // The swap interval belongs to the current context, so the context is made current first.
  glfwSwapInterval(1);
  return true;
}

bool Window::createWindow(const WindowSetup& setup, std::string& error) {
  for (const ContextKind& kind : kContexts) {
    // Hints stay set from one glfwCreateWindow to the next; the reset lets each attempt begin from
    // the defaults.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);  // the game draws nothing through a stencil
    glfwWindowHint(GLFW_CLIENT_API, kind.api);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, kind.creationApi);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, kind.major);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, kind.minor);
    if (kind.api == GLFW_OPENGL_API) {
      glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
      glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    }
    window_ = glfwCreateWindow(setup.width, setup.height, setup.title.c_str(), nullptr, nullptr);
    if (window_) {
      desktopGl_ = kind.api == GLFW_OPENGL_API;
      contextName_ = kind.name;
      return true;
    }
  }
  error = "cannot create an OpenGL ES 3.0 or OpenGL 3.3 context: " + lastGlfwError;
  return false;
}

double Window::time() const {
  return glfwGetTime();
}

bool Window::shouldClose() const {
  return glfwWindowShouldClose(window_);
}
void Window::pollEvents() {
  glfwPollEvents();
}
void Window::swapBuffers() {
  glfwSwapBuffers(window_);
}

int Window::framebufferWidth() const {
  return framebuffer_.width;
}

int Window::framebufferHeight() const {
  return framebuffer_.height;
}

ScreenInsets Window::safeArea() const {
  return {};
}

bool Window::fullscreen() const {
  return glfwGetWindowMonitor(window_) != nullptr;
}

void Window::toggleFullscreen() {
  if (fullscreen()) {
    // Without a monitor the window becomes an ordinary one again, at the position and size saved
    // on the way into fullscreen.
    glfwSetWindowMonitor(window_, nullptr, windowedX_, windowedY_, windowedWidth_, windowedHeight_,
                         0);
    return;
  }
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
  if (!mode) return;
  // Saved before the switch: afterwards GLFW would report the fullscreen rectangle, and there
  // would be nothing to go back to.
  glfwGetWindowPos(window_, &windowedX_, &windowedY_);
  glfwGetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  glfwSetWindowMonitor(window_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
}

Window& Window::of(GLFWwindow* window) {
  return *static_cast<Window*>(glfwGetWindowUserPointer(window));
}

void Window::keyEvent(GLFWwindow* window, int key, int, int action, int) {
  Window& self = of(window);
  // A held key counts as one press; repeats would otherwise switch fullscreen or mute back and
  // forth.
  if (action == GLFW_REPEAT) return;
  const Key k = keyFromGlfw(key);
  if (action == GLFW_PRESS) {
    self.input_->pressKey(k);
    if (k == Key::F11) self.toggleFullscreen();
    if (k == Key::Escape && self.onPauseRequest) self.onPauseRequest();
    if (k == Key::M && self.onMuteToggle) self.onMuteToggle();
  } else {
    self.input_->releaseKey(k);
  }
}

// Scales window coordinates to framebuffer pixels, then flips y. With a 1280 x 720 window and a
// 2560 x 1440 framebuffer, (100, 50) is scaled by 2 to (200, 100) and becomes (200, 1340). A
// window size of 0 uses a scale of 1, avoiding a division by zero.
Vec2 Window::toPointer(double x, double y) const {
  const int windowWidth = windowSize_.width, windowHeight = windowSize_.height;
  const float fbWidth = static_cast<float>(framebuffer_.width);
  const float fbHeight = static_cast<float>(framebuffer_.height);
  const float sx = windowWidth > 0 ? fbWidth / static_cast<float>(windowWidth) : 1;
  const float sy = windowHeight > 0 ? fbHeight / static_cast<float>(windowHeight) : 1;
  return {static_cast<float>(x) * sx, fbHeight - static_cast<float>(y) * sy};
}

// The pointer's position comes from the cursor events only: inside a button event GLFW may
// already report a newer cursor position than the events delivered so far.
void Window::cursorEvent(GLFWwindow* window, double x, double y) {
  Window& self = of(window);
  self.pointer_ = self.toPointer(x, y);
  self.input_->movePointer(self.pointer_);
}

void Window::buttonEvent(GLFWwindow* window, int button, int action, int) {
  Window& self = of(window);
  if (button != GLFW_MOUSE_BUTTON_LEFT) return;
  // pointerDown_ pairs the events: a second press, or a release with no press before it, does not
  // reach the input.
  if (action == GLFW_PRESS && !self.pointerDown_) {
    self.pointerDown_ = true;
    self.input_->pressPointer(self.pointer_);
  } else if (action == GLFW_RELEASE && self.pointerDown_) {
    self.pointerDown_ = false;
    self.input_->releasePointer(self.pointer_);
  }
}

void Window::framebufferEvent(GLFWwindow* window, int width, int height) {
  of(window).framebuffer_ = {width, height};
}

void Window::windowSizeEvent(GLFWwindow* window, int width, int height) {
  of(window).windowSize_ = {width, height};
}

void Window::focusEvent(GLFWwindow* window, int focused) {
  // GLFW itself releases the keys and buttons held when the focus goes.
  Window& self = of(window);
  if (!focused && self.onPauseRequest) self.onPauseRequest();
}

}  // namespace plat
