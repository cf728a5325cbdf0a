// The pool of reusable objects: one free list per concrete class, last in first out.
#include <gtest/gtest.h>

#include "game/skill/RecyledObjectManager.h"

using namespace game;

namespace {

struct Spark : RecycledObject {
    int uses = 0;
    void destoryData() override {
        uses = -1;
        RecycledObject::destoryData();
    }
};
struct BigSpark : Spark {};

TEST(Pool, OneListPerConcreteClassLastInFirstOut) {
    auto a = RecyledObjectManager::New<Spark>();  // no list yet: made new
    auto b = RecyledObjectManager::New<Spark>();
    auto big = RecyledObjectManager::New<BigSpark>();
    a->initData();
    EXPECT_TRUE(a->enableType());
    Spark* pa = a.get();
    Spark* pb = b.get();
    BigSpark* pbig = big.get();
    RecyledObjectManager::Destory(std::move(a));
    EXPECT_FALSE(pa->enableType());
    EXPECT_EQ(pa->uses, -1);  // cleaned on its way back
    RecyledObjectManager::Destory(std::move(b));
    RecyledObjectManager::Destory(std::move(big));
    RecyledObjectManager::Destory(static_cast<RecycledObject*>(nullptr));  // nothing
    EXPECT_EQ(RecyledObjectManager::idleCount<Spark>(), 2u);
    EXPECT_EQ(RecyledObjectManager::idleCount<BigSpark>(), 1u);
    // A subclass object is never handed out for its base class.
    auto first = RecyledObjectManager::New<Spark>();
    auto second = RecyledObjectManager::New<Spark>();
    auto third = RecyledObjectManager::New<Spark>();  // the list is empty again: a new one
    EXPECT_EQ(first.get(), pb);
    EXPECT_EQ(second.get(), pa);
    EXPECT_NE(third.get(), pbig);
    auto bigAgain = RecyledObjectManager::New<BigSpark>();
    EXPECT_EQ(bigAgain.get(), pbig);
    first.reset();  // dropping a taken object gives it back
    EXPECT_EQ(RecyledObjectManager::idleCount<Spark>(), 1u);
    // A subclass object made outside the pool still goes to its own class's list.
    RecyledObjectManager::Destory(new BigSpark());
    EXPECT_EQ(RecyledObjectManager::idleCount<BigSpark>(), 1u);
}

}  // namespace
