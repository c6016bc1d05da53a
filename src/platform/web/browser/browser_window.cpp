// The window in the browser: the page's canvas (#canvas) with a WebGL2 context, fed by the page's
// keyboard, mouse and touch events through emscripten's html5 callbacks, which carry the
// positions as they were at the event. The canvas is laid out by the page (it fills the screen);
// this keeps its drawing buffer at that size times the device pixel ratio, at most 2.
//
// Positions: the canvas sits at the page's top-left corner, so the events' client coordinates are
// canvas coordinates, in CSS pixels.

#include <algorithm>
#include <cmath>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/web/dom_keys.h"
#include "platform/window/window.h"

namespace plat {

namespace {

const char* const kCanvas = "#canvas";

// Fullscreen of the whole page, asked from inside a gesture's event handler (the only place a
// browser grants it); a browser that refuses or lacks it leaves the page as it is.
EM_JS(void, requestPageFullscreen, (), {
  var page = document.documentElement;
  var request = page.requestFullscreen || page.webkitRequestFullscreen;
  if (!request || document.fullscreenElement || document.webkitFullscreenElement) return;
  try {
    var asked = request.call(page, {'navigationUI' : 'hide'});
    if (asked && asked.catch) asked.catch(function(){});
  } catch (e) {
  }
});

// Browsers keep a page's audio contexts suspended until a gesture: each gesture resumes those of
// OpenAL that are still suspended (the first one starts the sound).
EM_JS(void, resumeSound, (), {
  if (typeof AL == 'undefined' || !AL.contexts) return;
  for (var id in AL.contexts) {
    var context = AL.contexts[id];
    if (context && context.audioCtx && context.audioCtx.state == 'suspended')
      context.audioCtx.resume().catch(function(){});
  }
});

// The CSS safe-area inset of an edge (0 left, 1 top, 2 right, 3 bottom), read from a fixed element
// padded by env(safe-area-inset-*) whenever the page's size has changed since the last reading.
// clang-format off
EM_JS(double, safeAreaInsetCss, (int edge), {
  var size = innerWidth + 'x' + innerHeight;
  if (!Module.safeArea || Module.safeArea.size != size) {
    var probe = Module.safeAreaProbe;
    if (!probe) {
      probe = Module.safeAreaProbe = document.createElement('div');
      probe.style.cssText = 'position:fixed;left:0;top:0;visibility:hidden;pointer-events:none;' +
          'padding:env(safe-area-inset-top) env(safe-area-inset-right) ' +
          'env(safe-area-inset-bottom) env(safe-area-inset-left)';
      document.body.appendChild(probe);
    }
    var style = getComputedStyle(probe);
    var edges = [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom];
    Module.safeArea = {size: size, insets: edges.map(function(value) {
      return parseFloat(value) || 0;
    })};
  }
  return Module.safeArea.insets[edge];
});
// clang-format on

// Marks the first frame on the page's timeline (performance.getEntriesByName) and tells the page.
EM_JS(void, markFirstFrame, (), {
  if (typeof performance != 'undefined' && performance.mark)
    performance.mark('tilerunner-first-frame');
  if (Module['onFirstFrame']) Module['onFirstFrame']();
});

PagePointer::Phase touchPhase(int type) {
  switch (type) {
    case EMSCRIPTEN_EVENT_TOUCHSTART:
      return PagePointer::Phase::Start;
    case EMSCRIPTEN_EVENT_TOUCHMOVE:
      return PagePointer::Phase::Move;
    case EMSCRIPTEN_EVENT_TOUCHEND:
      return PagePointer::Phase::End;
    default:
      return PagePointer::Phase::Cancel;
  }
}

}  // namespace

Window::~Window() {
  emscripten_html5_remove_all_event_listeners();
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

bool Window::open(const WindowSetup& setup, Input& input, std::string& error) {
  input_ = &input;
  pointer_.emplace(input);
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  context_ = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context_ <= 0) {
    error = "this browser cannot draw WebGL2 on the page's canvas";
    return false;
  }
  emscripten_webgl_make_context_current(context_);
  contextName_ = "WebGL2";
  emscripten_set_window_title(setup.title.c_str());
  fitCanvas();
  listen();
  return true;
}

void Window::listen() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, keyEvent);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, keyEvent);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, mouseEvent);
  // Moves and the release are followed beyond the canvas, so that a drag that leaves it ends.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, mouseEvent);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, mouseEvent);
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, touchEvent);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, touchEvent);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, touchEvent);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, touchEvent);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, visibilityEvent);
  emscripten_set_webglcontextlost_callback(kCanvas, this, EM_TRUE, contextLostEvent);
  emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_TRUE, contextRestoredEvent);
}

void Window::fitCanvas() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  const CanvasGeometry fitted =
      CanvasGeometry::fit(cssWidth, cssHeight, emscripten_get_device_pixel_ratio());
  if (fitted.pixelWidth != canvas_.pixelWidth || fitted.pixelHeight != canvas_.pixelHeight)
    emscripten_set_canvas_element_size(kCanvas, fitted.pixelWidth, fitted.pixelHeight);
  canvas_ = fitted;
}

double Window::time() const {
  return emscripten_get_now() / 1000;
}

bool Window::shouldClose() const {
  return false;  // a page runs until it is left
}

void Window::pollEvents() {
  // The events themselves arrive between frames; the layout may have changed since the last one
  // (rotation, fullscreen, a resized browser window).
  fitCanvas();
}

void Window::swapBuffers() {
  // The browser shows the drawing buffer when the frame's callback returns.
  if (framesShown_++ == 0) markFirstFrame();
}

int Window::framebufferWidth() const {
  return canvas_.pixelWidth;
}

int Window::framebufferHeight() const {
  return canvas_.pixelHeight;
}

ScreenInsets Window::safeArea() const {
  // The page's safe-area insets in CSS pixels, to the drawing buffer's pixels.
  const double perCss = canvas_.pixelWidth / std::max(canvas_.cssWidth, 1.0);
  auto pixels = [perCss](int edge) {
    return static_cast<float>(std::lround(safeAreaInsetCss(edge) * perCss));
  };
  return {pixels(0), pixels(1), pixels(2), pixels(3)};
}

bool Window::fullscreen() const {
  EmscriptenFullscreenChangeEvent status;
  return emscripten_get_fullscreen_status(&status) == EMSCRIPTEN_RESULT_SUCCESS &&
         status.isFullscreen;
}

void Window::toggleFullscreen() {
  if (fullscreen()) {
    emscripten_exit_fullscreen();
  } else {
    requestPageFullscreen();
  }
}

EM_BOOL Window::keyEvent(int type, const EmscriptenKeyboardEvent* event, void* data) {
  Window& self = *static_cast<Window*>(data);
  const Key key = keyFromDomCode(event->code);
  if (type == EMSCRIPTEN_EVENT_KEYUP) {
    self.input_->releaseKey(key);
    return EM_FALSE;
  }
  resumeSound();
  if (event->repeat || self.contextLost_) return EM_FALSE;
  self.input_->pressKey(key);
  if (key == Key::Escape && self.onPauseRequest) self.onPauseRequest();
  if (key == Key::M && self.onMuteToggle) self.onMuteToggle();
  if (key == Key::F11) {
    self.toggleFullscreen();
    return EM_TRUE;  // instead of the browser's own fullscreen
  }
  return EM_FALSE;
}

EM_BOOL Window::mouseEvent(int type, const EmscriptenMouseEvent* event, void* data) {
  Window& self = *static_cast<Window*>(data);
  const Vec2 at = self.canvas_.toPointer(event->clientX, event->clientY);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      resumeSound();
      if (event->button != 0 || self.contextLost_) return EM_FALSE;
      self.pointer_->mouseDown(at);
      return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      if (event->button == 0) self.pointer_->mouseUp(at);
      return EM_FALSE;
    default:
      self.pointer_->mouseMove(at);
      return EM_FALSE;
  }
}

// Returning true keeps the browser from scrolling, zooming and making mouse events of the touch.
EM_BOOL Window::touchEvent(int type, const EmscriptenTouchEvent* event, void* data) {
  Window& self = *static_cast<Window*>(data);
  const PagePointer::Phase phase = touchPhase(type);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& finger = event->touches[i];
    // Nothing goes down on a dead canvas; what was down may still lift.
    if (!finger.isChanged || (phase == PagePointer::Phase::Start && self.contextLost_)) continue;
    self.pointer_->touch(phase, finger.identifier,
                         self.canvas_.toPointer(finger.clientX, finger.clientY));
  }
  // The end of a touch is the gesture browsers accept for fullscreen and sound.
  if (type == EMSCRIPTEN_EVENT_TOUCHEND) {
    resumeSound();
    if (!self.touched_) requestPageFullscreen();
    self.touched_ = true;
  }
  return EM_TRUE;
}

EM_BOOL Window::visibilityEvent(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
  Window& self = *static_cast<Window*>(data);
  if (event->hidden && self.onPauseRequest) self.onPauseRequest();
  return EM_FALSE;
}

// Returning true tells the browser that the page will make its resources again, without which
// the context never comes back.
EM_BOOL Window::contextLostEvent(int, const void*, void* data) {
  Window& self = *static_cast<Window*>(data);
  self.contextLost_ = true;
  if (self.onPauseRequest) self.onPauseRequest();
  if (self.onContextLost) self.onContextLost();
  return EM_TRUE;
}

EM_BOOL Window::contextRestoredEvent(int, const void*, void* data) {
  Window& self = *static_cast<Window*>(data);
  emscripten_webgl_make_context_current(self.context_);
  self.contextLost_ = false;
  if (self.onContextRestored) self.onContextRestored();
  return EM_TRUE;
}

}  // namespace plat
