/*
 * Checks when components get their callbacks and what survives destruction and scene changes.
 * Recorder components append "tag:Callback" to one shared list, which the fixture empties before
 * each test and tests empty again between steps, so that an expectation covers one step only. Some
 * effects come at once, inside the call that causes them; others appear only after Frames has
 * stepped the engine, which is why many checks stand on both sides of a Frames call. Other tests
 * read objects, load operations or the sprite cache directly.
 */
#include <string>
#include <vector>

#include "platform/sprites.h"
#include "tests/platform/engine_fixture.h"

using namespace Velmora;
using Velmora::Testing::EngineTest;

namespace {
std::vector<std::string> events;

struct Recorder : Component {
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    std::string tag;
    void Awake() override { events.push_back(tag + ":Awake"); }
    void OnEnable() override { events.push_back(tag + ":OnEnable"); }
    void Start() override { events.push_back(tag + ":Start"); }
    void Update() override { events.push_back(tag + ":Update"); }
    void OnDisable() override { events.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { events.push_back(tag + ":OnDestroy"); }
};

Recorder* Add(GameObject* o, const std::string& tag) {
    return o->AddComponent<Recorder>(tag);  // the tag is there before Awake
}

class Lifecycle : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the base reset, so callbacks fired by that reset or by the previous test's
        // teardown cannot leak into this one.
        events.clear();
    }
};
}  // namespace

TEST_F(Lifecycle, RunsInOrderAndDestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* o = GameObject::Create("o");
    Add(o, "a");
    // Both callbacks fire inside AddComponent, before any frame. Start waits for the first frame,
    // where it precedes Update and runs once.
    EXPECT_EQ(events, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update"}));
    events.clear();
    GameObject::Destroy(o);
    EXPECT_TRUE(events.empty()) << "nothing happens before the frame ends";
    Frames(1);
    // The object still gets its Update in the frame that destroys it, and is disabled before
    // OnDestroy.
    EXPECT_EQ(events, (std::vector<std::string>{"a:Update", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(World::ComponentCount(), 0);
}

TEST_F(Lifecycle, BuildersSetFieldsBeforeAwake) {
    struct Reads : Component {
        int value = 0, seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    Reads* r = nullptr;
    // Awake is held back until the builder returns. The start value of -1 tells the failures
    // apart: -1 means Awake never ran, 0 that it ran before the field was set.
    Instantiate([&](Transform* parent) {
        GameObject* o = GameObject::Create("o", parent);
        r = o->AddComponent<Reads>();
        r->value = 7;
        return o;
    });
    EXPECT_EQ(r->seenInAwake, 7);
}

TEST_F(Lifecycle, DeactivationCascadesAndInactiveObjectsWakeOnFirstActivation) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->transform);
    GameObject* grandchild = GameObject::Create("grandchild", &child->transform);
    Add(root, "r");
    Add(grandchild, "g");
    child->SetActive(false);
    EXPECT_FALSE(grandchild->activeInHierarchy());
    Recorder* late = Add(grandchild, "late");  // on an inactive object: no Awake yet
    // The child carries no recorder, yet switching it off disables the grandchild's component at
    // once.
    EXPECT_EQ(events,
              (std::vector<std::string>{"r:Awake", "r:OnEnable", "g:Awake", "g:OnEnable", "g:OnDisable"}));
    events.clear();
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"r:Start", "r:Update"}))
        << "inactive components neither start nor update";
    events.clear();
    child->SetActive(true);
    // Activation also acts at once. The first component has been awake before and is only enabled
    // again, while the late one gets its postponed Awake first.
    EXPECT_EQ(events, (std::vector<std::string>{"g:OnEnable", "late:Awake", "late:OnEnable"}));
    events.clear();
    Frames(1);
    // Pending Starts all run before the first Update, so "late" starts ahead of the root's Update.
    // The root does not start twice.
    EXPECT_EQ(events,
              (std::vector<std::string>{"g:Start", "late:Start", "r:Update", "g:Update", "late:Update"}));
    events.clear();
    // Disabled on its own first, the late component gets no second OnDisable when the root goes
    // inactive.
    late->SetEnabled(false);
    root->SetActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"late:OnDisable", "r:OnDisable", "g:OnDisable"}));
}

TEST_F(Lifecycle, DestroyingAParentDestroysItsSubtreeAndOnlyOnce) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->transform);
    Add(child, "c");
    // The token expires with the object, so its end can be checked without touching a dangling
    // pointer.
    std::weak_ptr<void> childAlive = child->AliveToken();
    // The child is now due twice, by itself and as part of the root's subtree, but may be
    // destroyed only once.
    GameObject::Destroy(child);
    GameObject::Destroy(root);
    Frames(1);
    EXPECT_TRUE(childAlive.expired());
    EXPECT_EQ(std::count(events.begin(), events.end(), "c:OnDestroy"), 1);
    EXPECT_TRUE(World::Roots().empty());
}

TEST_F(Lifecycle, TransformsComposeThroughParents) {
    GameObject* parent = GameObject::Create("p");
    parent->transform.SetPosition({2, 1, 0});
    parent->transform.localRotation = 90;
    parent->transform.localScale = {2, 2, 1};
    GameObject* child = GameObject::Create("c", &parent->transform);
    // Scale turns (1, 0) into (2, 0), the 90 degree rotation into (0, 2), and the parent's
    // position moves that to (2, 3).
    child->transform.SetLocalPosition({1, 0, 0});
    Vec3 p = child->transform.position();
    EXPECT_NEAR(p.x, 2, 1e-4);
    EXPECT_NEAR(p.y, 3, 1e-4);
    child->transform.SetParent(nullptr);  // world position stays
    EXPECT_NEAR(child->transform.position().y, 3, 1e-4);
    EXPECT_NEAR(child->transform.lossyScale().x, 2, 1e-4);
}

TEST_F(Lifecycle, SceneChangeKeepsOnlyPersistentObjects) {
    SceneRegistry::Register("A", [] { Add(GameObject::Create("inA"), "a"); });
    SceneRegistry::Register("B", [] { Add(GameObject::Create("inB"), "b"); });
    // Loads without waiting for a frame, unlike LoadScene below.
    ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
    GameObject* keep = GameObject::Create("keep");
    Add(keep, "k");
    GameObject::DontDestroyOnLoad(keep);
    events.clear();
    ASSERT_TRUE(SceneManager::LoadScene("B"));
    EXPECT_TRUE(events.empty()) << "the load waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
    EXPECT_NE(std::find(events.begin(), events.end(), "a:OnDestroy"), events.end());
    EXPECT_EQ(std::find(events.begin(), events.end(), "k:OnDestroy"), events.end());
    // The two roots are "keep" and "inB"; a third would mean that "inA" survived.
    EXPECT_EQ(World::Roots().size(), 2u);
}

TEST_F(Lifecycle, UnknownSceneIsReportedAndNothingChanges) {
    SceneRegistry::Register("A", [] { GameObject::Create("inA"); });
    SceneManager::LoadSceneNow("A");
    // An unknown name is refused in the call itself, without waiting for a frame.
    EXPECT_FALSE(SceneManager::LoadScene("Nope"));
    auto op = SceneManager::LoadSceneAsync("Nope");
    ASSERT_NE(op, nullptr);  // callers hold and poll it like any other
    op->allowSceneActivation = true;
    Frames(2);
    EXPECT_TRUE(op->failed);
    // A failed load never counts as done here, so a caller that polls isDone alone would go on
    // waiting.
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    EXPECT_EQ(World::Roots().size(), 1u);
}

TEST_F(Lifecycle, HeldAsyncActivationWaitsUntilReleased) {
    int built = 0;
    SceneRegistry::Register("Held", [&] { ++built; });
    auto op = SceneManager::LoadSceneAsync("Held");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    int completions = 0;
    op->completed = [&] { ++completions; };
    Frames(30);
    // While activation is held, progress stops at 0.9 and the scene's builder has not run, however
    // many frames pass.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(built, 0);
    op->allowSceneActivation = true;
    // One frame after the release is enough to build the scene, finish the progress and report
    // completion, each once.
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.f);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Held");
}

TEST_F(Lifecycle, SceneChangeReleasesTheArtOnlyTheOldSceneHeld) {
    auto paint = [](const std::string& key) {
        return Sprites::Paint(key, 4, 4, [](Painter& p) { p.Clear(Color::White()); });
    };
    SceneRegistry::Register("A", [&] {
        // The renderer is the only lasting owner of this sprite, so it should go when the scene's
        // object does.
        GameObject::Create("inA")->AddComponent<SpriteRenderer>()->sprite = paint("art/a");
        GameObject* keep = GameObject::Create("keep");
        keep->AddComponent<SpriteRenderer>()->sprite = paint("art/kept");
        GameObject::DontDestroyOnLoad(keep);
    });
    SceneRegistry::Register("B", [] {});
    ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
    SpritePtr held = paint("art/held");  // someone outside the scene keeps this one
    ASSERT_TRUE(SceneManager::LoadSceneNow("B"));
    // Find only looks the key up and does not paint, so null shows that the sprite has left the
    // cache.
    EXPECT_EQ(Sprites::Find("art/a"), nullptr) << "the gone scene's sprite is released";
    EXPECT_NE(Sprites::Find("art/kept"), nullptr) << "a persistent object's sprite stays";
    EXPECT_EQ(Sprites::Find("art/held"), held);
    EXPECT_NE(paint("art/a"), nullptr) << "painted again on the next use";
}
