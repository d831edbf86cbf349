#pragma once
// Something that receives services from a Container: Inject fills its service fields
// (container.Get<T>() or container.Fill(field)), then OnInject runs.
namespace engine {

class Container;

class Injectable {
  public:
    virtual ~Injectable() = default;
    virtual void Inject(Container& /*container*/) {}
    virtual void OnInject() {}
};

}  // namespace engine
