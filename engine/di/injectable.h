#pragma once

namespace engine::di {

class Resolver;

// A scene component whose dependencies a scope fills when it is built and the component's object is on
// the scope's inject list. There is no field reflection, so each class says what it takes.
class Injectable {
 public:
  virtual ~Injectable() = default;
  virtual void Inject(Resolver& resolver) = 0;
};

// Objects the container creates get Inject called when they have it; they need not derive from
// Injectable.
template <class T>
concept HasInject = requires(T& t, Resolver& r) {
  t.Inject(r);
};

}  // namespace engine::di
