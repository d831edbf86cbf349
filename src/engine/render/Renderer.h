#pragma once
// What the backend draws with; the engine calls Render once per frame, after the routines.
namespace engine {

class Scene;

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void Render(const Scene& scene) = 0;
};

// Headless: draws nothing.
class NullRenderer final : public Renderer {
  public:
    void Render(const Scene& /*scene*/) override {}
};

}  // namespace engine
