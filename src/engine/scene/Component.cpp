/*
 * Passes a component's requests on to its scene: switching goes to activation, routines to the
 * scheduler, and injection to the nearest root. These paths go through owner_ and scene_, which
 * are set at attachment, so the component must be attached first.
 */
#include "engine/scene/Component.h"

#include <typeinfo>

#include "engine/di/Injectable.h"
#include "engine/di/InjectionRoot.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/util/TypeName.h"

namespace engine {

bool Component::IsDestroying() const { return destroying_ || owner_->IsDestroying(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the scene is called, because ActivateComponent reads it and stops short of
    // OnEnable while it is false.
    enabled_ = enabled;
    if (enabled)
        scene().ActivateComponent(*this);
    else
        scene().DeactivateComponent(*this);
}

void Component::StartRoutine(Routine routine) {
    if (IsDestroying()) return;  // it would never be resumed
    if (!owner_->activeInHierarchy()) {
        Log::Warning("StartRoutine: \"" + owner_->name + "\" is inactive, the " + TypeName() +
                     " routine was not started; activate the object first");
        return;
    }
    scene().routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { scene().routines().StopAll(*this); }

// Component is polymorphic, so typeid gives the object's real class, not Component.
std::string Component::TypeName() const { return DemangledName(typeid(*this)); }

void Component::RequestInjection() {
    auto* target = dynamic_cast<Injectable*>(this);
    if (!target) {
        Log::Warning("RequestInjection: " + TypeName() + " on \"" + owner_->name +
                     "\" is not Injectable; derive it from engine::Injectable");
        return;
    }
    // The nearest object wins, and within one object the root attached first. Activity is not
    // checked, so a root on an inactive object serves too.
    for (GameObject* o = owner_; o; o = o->parent()) {
        for (auto& c : o->components()) {
            if (auto* root = dynamic_cast<InjectionRoot*>(c.get())) {
                root->InjectInto(*target);
                return;
            }
        }
    }
    if (InjectionRoot* root = scene().injectionRoot()) {
        root->InjectInto(*target);
        return;
    }
    Log::Warning("RequestInjection: no injection root for " + TypeName() + " on \"" + owner_->name +
                 "\"; put an InjectionRoot component above it or call scene.SetInjectionRoot");
}

}  // namespace engine
