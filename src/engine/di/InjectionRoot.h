#pragma once
// Answers injection requests sent up the object hierarchy (Component::RequestInjection).
namespace engine {

class Injectable;

class InjectionRoot {
  public:
    virtual ~InjectionRoot() = default;
    virtual void InjectInto(Injectable& target) = 0;
};

}  // namespace engine
