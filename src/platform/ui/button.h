#pragma once
// A retained button. What a click does is data: a list of bindings, each naming a scene object, a
// component type on it (as the data files name it) and an operation of that type (its method
// table), with an optional argument written as text and read as the operation's argument kind.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/texture.h"

namespace plat {

class Object;

struct ButtonBinding {
  Handle<Object> target;
  std::string component;
  std::string method;
  std::string argument;  // empty for operations without one

  template <class V>
  void fields(V& v) {
    v("target", target);
    v("component", component);
    v("method", method);
    v("argument", argument);
  }
};

class Button : public Component {
 public:
  static constexpr bool kIsInterfaceElement = true;
  bool interactable = true;
  std::vector<ButtonBinding> onClick;
  const Texture* texture = nullptr;
  Color color{1, 1, 1, 1};
  Rect rect;  // reference canvas units

  // Whether a press reaches it now: it is live and interactable, and every panel group on its
  // object or above it is interactable and catches the pointer.
  bool takesInput() const;
  // A completed press: runs the bindings in order when the button takes input. Returns whether it
  // did. A binding that names nothing callable is logged as an error and skipped.
  bool click();

  template <class V>
  void fields(V& v) {
    v("interactable", interactable);
    v("onClick", onClick);
    v("texture", texture);
    v("color", color);
    v("rect", rect);
  }
};

}  // namespace plat
