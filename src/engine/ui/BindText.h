#pragma once
// Shows a view-model's string property in a label, by binding name:
//
//   auto* coins = hud.CreateGameObject("Coins", hudRoot);
//   coins->AddComponent<LabelWidget>();
//   coins->AddComponent<BindText>("Player.CoinView");
//
// How the name is resolved and followed: BindMember.h, with the binders of the other widget
// members (sprites, colours, bars, shown or hidden objects).
#include <string>

#include "engine/ui/BindMember.h"
#include "engine/ui/Widget.h"

namespace engine {

class BindText : public BindMember {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    BindText() = default;
    explicit BindText(std::string bindingPath) : BindMember(std::move(bindingPath)) {}

    // The label written to; the object's own LabelWidget when left null (a copy finds its own).
    NotCopied<LabelWidget*> label;

  protected:
    void OnEnable() override;
    bool Show(BindableBase& member) override;
    const char* KindName() const override { return "a string property"; }
};

// A string property as the sprite of the object's SpriteWidget.
class BindSprite : public BindMember {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    BindSprite() = default;
    explicit BindSprite(std::string bindingPath) : BindMember(std::move(bindingPath)) {}

  protected:
    bool Show(BindableBase& member) override;
    const char* KindName() const override { return "a string property"; }
};

// A colour property as the colour of the object's LabelWidget, else its SpriteWidget.
class BindColor : public BindMember {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    BindColor() = default;
    explicit BindColor(std::string bindingPath) : BindMember(std::move(bindingPath)) {}

  protected:
    bool Show(BindableBase& member) override;
    const char* KindName() const override { return "a colour property"; }
};

// A float property as the fill (0..1) of the object's ProgressBar.
class BindFill : public BindMember {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    BindFill() = default;
    explicit BindFill(std::string bindingPath) : BindMember(std::move(bindingPath)) {}

  protected:
    bool Show(BindableBase& member) override;
    const char* KindName() const override { return "a float property"; }
};

// A bool property as whether the child object `child` (by name) is shown. It sits on the
// parent, which stays active, so that it keeps following while the child is hidden.
class BindActive : public BindMember {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    BindActive() = default;
    BindActive(std::string bindingPath, std::string childName)
        : BindMember(std::move(bindingPath)), child(std::move(childName)) {}

    std::string child;

  protected:
    bool Show(BindableBase& member) override;
    const char* KindName() const override { return "a bool property"; }
};

}  // namespace engine
