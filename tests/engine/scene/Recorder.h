/*
 * Lets scene tests check the order of lifecycle hooks. Components given the same journal append
 * "tag:hook" entries to it, so the order holds across objects as well as within one. The two
 * update hooks are also counted, for tests that need only the number.
 */
#pragma once
// A component that writes each hook it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
  public:
    // Stores the journal's address, so the journal must outlive the component, up to and including
    // its OnDestroy entry.
    Recorder(Journal& journal, std::string tag) : journal_(&journal), tag_(std::move(tag)) {}

    std::string tag() const { return tag_; }
    int updates = 0;
    int fixedUpdates = 0;

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        ++fixedUpdates;
        Note("FixedUpdate");
    }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    // A component tagged "a" that wakes up adds "a:Awake".
    void Note(const char* hook) { journal_->push_back(tag_ + ":" + hook); }
    Journal* journal_;
    std::string tag_;
};

}  // namespace enginetest
