/*
 * Checks that memory released to the pool is handed out again by size class, and that scene
 * objects built in such memory still count as new ones. The tests move from bare Allocate and
 * Release pairs, through pooled containers freed on another thread, to a component destroyed and
 * made again in a Scene. The pool is static and shared by the tests, so they compare addresses and
 * byte counts taken within one test and expect no absolute figures.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/util/BlockPool.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

using engine::BlockPool;

TEST(BlockPool, ReusesReleasedBlocksOfTheSameSizeClassAndKeepsLargeOnesOnTheHeap) {
    void* a = BlockPool::Allocate(40);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % BlockPool::kStep, 0u);
    BlockPool::Release(a, 40);
    void* b = BlockPool::Allocate(33);  // the same 48-byte class
    EXPECT_EQ(a, b);
    void* c = BlockPool::Allocate(49);  // the next class: another block
    EXPECT_NE(b, c);
    BlockPool::Release(b, 33);
    BlockPool::Release(c, 49);

    // The count is taken right before the large request, so blocks reserved above can't disturb
    // it. One byte over kLargest must leave it unchanged.
    const std::size_t reserved = BlockPool::ReservedBytes();
    void* big = BlockPool::Allocate(BlockPool::kLargest + 1);
    EXPECT_EQ(BlockPool::ReservedBytes(), reserved);
    BlockPool::Release(big, BlockPool::kLargest + 1);
}

TEST(BlockPool, PooledContainersGrowAndAcceptBlocksFromOtherThreads) {
    engine::PooledVector<std::string> names;
    for (int i = 0; i < 1000; ++i)
        names.push_back("a name longer than the short buffer " + std::to_string(i));
    EXPECT_EQ(names[999], "a name longer than the short buffer 999");
    engine::PooledString text = "characters/prefub/Doctor";
    // The 24 characters outgrow a string's usual short buffer, so the text owns a block taken on
    // this thread. The move hands it to the other thread, where shrink_to_fit gives it back, as
    // clear alone keeps the capacity.
    std::thread([moved = std::move(text)]() mutable {
        moved.clear();
        moved.shrink_to_fit();
    }).join();
    names.clear();
    names.shrink_to_fit();

#if defined(__SANITIZE_ADDRESS__)
    void* p = BlockPool::Allocate(64);
    BlockPool::Release(p, 64);
    EXPECT_TRUE(__asan_address_is_poisoned(p));  // a use after release is still caught
    // Handing the block out again must also lift the poison, or its new owner's first access would
    // be reported.
    EXPECT_EQ(BlockPool::Allocate(64), p);
    EXPECT_FALSE(__asan_address_is_poisoned(p));
    BlockPool::Release(p, 64);
#endif
}

// The defaults 7 and 0 are what a new object must show. The test writes 99 into the first one, so
// leftover memory would be noticed.
struct Counter : engine::Component {
    int value = 7;
    int awakes = 0;
    void Awake() override { ++awakes; }
};

// An object made in the memory of a destroyed one is a new object: fresh fields, its own hooks
// and id, and the old handle no longer resolves.
TEST(BlockPool, AnObjectInRecycledMemoryIsNewAndOldHandlesDie) {
    engine::Scene scene;
    engine::GameObject* first = scene.CreateGameObject("first");
    Counter* old = first->AddComponent<Counter>();
    old->value = 99;
    const auto oldHandle = engine::HandleOf(old);
    const engine::ObjectId oldId = old->id();
    scene.Destroy(first);
    scene.FlushDestroyed();
    // Checked while nothing lives in the freed memory, and again below once a new Counter stands
    // at the same address.
    EXPECT_EQ(scene.Resolve(oldHandle), nullptr);

    Counter* fresh = scene.CreateGameObject("second")->AddComponent<Counter>();
    EXPECT_EQ(static_cast<void*>(fresh), static_cast<void*>(old));  // the same memory...
    EXPECT_EQ(fresh->value, 7);                                     // ...but a new object
    EXPECT_EQ(fresh->awakes, 1);
    EXPECT_NE(fresh->id(), oldId);
    EXPECT_EQ(scene.Resolve(oldHandle), nullptr);
    EXPECT_EQ(scene.Resolve(engine::HandleOf(fresh)), fresh);
}

}  // namespace
