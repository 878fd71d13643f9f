/*
 * Answers short text queries about the running game with JSON: its state, where objects sit on the
 * page, what can be tapped, stored preferences and the robot's next move. velmora_query passes the
 * text to Answer, which splits it at the first colon, picks a branch by command and argument, and
 * turns the json that comes back into a string. Queries that report positions build one ToPage
 * each, so all coordinates within such an answer use the same canvas box and scale. The "move"
 * query depends on a callback that SetMoveSource must have stored beforehand.
 */
#include "platform/web_query.h"

#include <cmath>
#include <deque>
#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/preferences.h"
#include "platform/render.h"
#include "platform/robot.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "platform/world.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// clang-format off
EM_JS(void, velmora_query_canvas_box, (double* out), {
    var canvas = Module.canvas || document.getElementById("canvas");
    var box = canvas ? canvas.getBoundingClientRect() : { left: 0, top: 0, width: 0, height: 0 };
    HEAPF64[(out >> 3) + 0] = box.left;
    HEAPF64[(out >> 3) + 1] = box.top;
    HEAPF64[(out >> 3) + 2] = box.width;
    HEAPF64[(out >> 3) + 3] = box.height;
});
// 0 no audio, 1 suspended, 2 running, 3 closed.
EM_JS(int, velmora_query_audio_state, (), {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return 0;
    return context.state === "running" ? 2 : context.state === "suspended" ? 1 : 3;
});
// clang-format on
#endif

namespace Velmora::WebQuery {
namespace {

using nlohmann::json;

// Keeps one decimal: 12.34 becomes 123.4, rounds to 123 and comes back as 12.3.
double Round1(double v) {
    return std::round(v * 10.0) / 10.0;
}

json Pair(double a, double b) {
    return json::array({Round1(a), Round1(b)});
}

// Screen pixels (origin lower-left) -> page CSS pixels (origin top-left).
struct ToPage {
    // The box must stay declared before sx and sy, since members are initialised in declaration
    // order and both scales read it. A canvas 540 CSS pixels wide showing 1080 screen pixels gives
    // sx = 0.5. A screen size of 0 gives a scale of 0 instead of a division by zero.
    PageBox box = CurrentPageBox();
    double sx = Screen::width > 0 ? box.width / Screen::width : 0;
    double sy = Screen::height > 0 ? box.height / Screen::height : 0;
    // Screen y grows upwards and page y downwards, hence the flip: on a 1920 high screen, y = 1920
    // lands on box.top and y = 0 on the canvas' lower edge.
    json Point(Vec2 p) const { return Pair(box.left + p.x * sx, box.top + (Screen::height - p.y) * sy); }
    json Size(double w, double h) const { return Pair(w * sx, h * sy); }
};

// Picks the best available idea of where the object is: the rect for UI, the drawn bounds for a
// sprite when there is a main camera, otherwise the bare position. In the last case there is no
// extent, so "pageSize" is left out. "screen" and "page" give the same centre in the two
// coordinate systems.
json Describe(const GameObject& object, const ToPage& page) {
    json out = {{"name", object.name}, {"found", true}};
    Vec2 centre{};
    bool hasSize = false;
    double w = 0, h = 0;
    if (object.transform.isRect) {
        Vec2 corners[4];
        UI::ScreenCorners(object.transform, corners);
        // The corners may belong to a rotated rect, so the size is that of the upright box around
        // all four. Starting from the first corner avoids made-up initial limits.
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const Vec2& c : corners) {
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        centre = UI::ScreenCenter(object.transform);
        hasSize = true;
        w = maxX - minX;
        h = maxY - minY;
    } else if (const auto* sprite = object.GetComponent<SpriteRenderer>(); sprite && Camera::main) {
        RectF b = sprite->bounds();
        Vec2 lo = Robot::ScreenOfWorld({b.x, b.y});
        Vec2 hi = Robot::ScreenOfWorld({b.x + b.w, b.y + b.h});
        // What is drawn, not the transform: a sprite may hang off its position (a car whose
        // position is the corner of its first cell).
        centre = (lo + hi) * 0.5f;
        hasSize = true;
        // The absolute value keeps the size positive whichever way round the two projected corners
        // fall.
        w = std::abs(hi.x - lo.x);
        h = std::abs(hi.y - lo.y);
    } else {
        Vec3 p = object.transform.position();
        centre = Robot::ScreenOfWorld({p.x, p.y});
    }
    // World objects also report their position, which can differ from the centre of the drawn
    // sprite given in "page".
    if (!object.transform.isRect) {
        Vec3 p = object.transform.position();
        out["origin"] = page.Point(Robot::ScreenOfWorld({p.x, p.y}));
    }
    out["screen"] = Pair(centre.x, centre.y);
    out["page"] = page.Point(centre);
    if (hasSize) out["pageSize"] = page.Size(w, h);
    if (const auto* text = object.GetComponent<Text>()) out["text"] = text->text;
    return out;
}

json NotFound(const std::string& name) {
    return {{"name", name}, {"found", false}};
}

// "Canvas/Popup/OkButton": where an element sits, for telling a game's buttons from an overlay's.
std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    for (Transform* t = object.transform.parent(); t; t = t->parent())
        path = t->gameObject->name + "/" + path;
    return path;
}

// Walks the hierarchy breadth first, so parents are listed before their children. An inactive
// object is never queued, which drops its whole subtree too. An empty prefix matches every name.
json AllWithPrefix(const std::string& prefix, const ToPage& page) {
    json list = json::array();
    std::deque<Transform*> open;
    for (GameObject* root : World::Roots())
        if (root->activeInHierarchy()) open.push_back(&root->transform);
    while (!open.empty()) {
        Transform* t = open.front();
        open.pop_front();
        // Compares only the first prefix.size() characters: "Car" matches "Car 1" and "Cart". A
        // name shorter than the prefix compares unequal.
        if (t->gameObject->name.compare(0, prefix.size(), prefix) == 0) {
            json entry = Describe(*t->gameObject, page);
            entry["path"] = PathOf(*t->gameObject);
            list.push_back(std::move(entry));
        }
        for (Transform* child : t->children())
            if (child->gameObject->activeInHierarchy()) open.push_back(child);
    }
    return {{"prefix", prefix}, {"objects", std::move(list)}};
}

// Every active UI element that takes taps (buttons, game cards, popup veils).
json Tappables(const ToPage& page) {
    json list = json::array();
    std::deque<Transform*> open;
    for (GameObject* root : World::Roots())
        if (root->activeInHierarchy()) open.push_back(&root->transform);
    while (!open.empty()) {
        Transform* t = open.front();
        open.pop_front();
        GameObject* o = t->gameObject;
        if (t->isRect) {
            // Asks each component for its handler mask rather than looking for Button, so other
            // click handlers are found too. The break keeps an object with several of them to a
            // single entry.
            for (Component* c : o->GetComponents<Component>()) {
                if (c->isActiveAndEnabled() && (c->PointerHandlerMask() & kHandlesClick)) {
                    const auto* button = o->GetComponent<Button>();
                    json entry = Describe(*o, page);
                    entry["path"] = PathOf(*o);
                    // A handler without a Button beside it has no such flag to read and counts as
                    // interactable.
                    entry["interactable"] = !button || button->interactable;
                    list.push_back(std::move(entry));
                    break;
                }
            }
        }
        for (Transform* child : t->children())
            if (child->gameObject->activeInHierarchy()) open.push_back(child);
    }
    return {{"tappables", std::move(list)}};
}

const char* AudioState() {
#ifdef __EMSCRIPTEN__
    switch (velmora_query_audio_state()) {
        case 1:
            return "suspended";
        case 2:
            return "running";
        case 3:
            return "closed";
        default:
            return "none";
    }
#else
    return "none";
#endif
}

json State() {
    PageBox box = CurrentPageBox();
    // "logicMs" keeps two decimals: 0.01234 s times 10000 is 123.4, which Round1 leaves alone, and
    // dividing by 10 gives 12.34 ms.
    return {{"scene", SceneManager::ActiveSceneName()},
            {"frame", Time::frameCount},
            {"time", Round1(Time::unscaledTime)},
            {"paused", Application::isPaused},
            {"logicMs", Round1(Engine::lastLogicSeconds() * 10000.0) / 10.0},
            {"screen", {{"width", Screen::width}, {"height", Screen::height}, {"dpi", Screen::dpiScale}}},
            {"page",
             {{"left", Round1(box.left)},
              {"top", Round1(box.top)},
              {"width", Round1(box.width)},
              {"height", Round1(box.height)}}},
            {"audio", AudioState()}};
}

// A function-local static is built on first use, so the source can be set even during another
// file's static initialisation. The reference lets SetMoveSource assign to it.
std::function<Robot::NextMove()>& MoveSource() {
    static std::function<Robot::NextMove()> source;
    return source;
}

json Move(const ToPage& page) {
    // Calling an empty std::function would throw, so a missing source is answered here with the
    // same three keys as a real move.
    if (!MoveSource())
        return {{"state", "none"}, {"why", "no robot in this build"}, {"gestures", json::array()}};
    const Robot::NextMove move = MoveSource()();
    // Indexed by the numeric value of move.state, so the names must stay in the order of that
    // enum, and a new state needs an entry here.
    static const char* const kStates[] = {"wait", "play", "won"};
    json gestures = json::array();
    for (const Robot::Gesture& g : move.gestures) {
        json points = json::array();
        for (Vec2 p : g.points) points.push_back(page.Point(p));
        // The points are already in page pixels, so the step length is converted as well; being a
        // single number, it uses the horizontal scale.
        gestures.push_back({{"kind", g.kind},
                            {"page", std::move(points)},
                            {"steps", g.steps},
                            {"stepPage", Round1(g.stepPixels * page.sx)},
                            {"hold", g.holdFrames}});
    }
    return {{"state", kStates[static_cast<int>(move.state)]},
            {"why", move.why},
            {"gestures", std::move(gestures)}};
}

// "object:Car 1" -> {"object", "Car 1"}; no colon: the whole text is the command.
std::pair<std::string, std::string> Split(const std::string& what) {
    // Only the first colon splits, so "pref:a:b" asks for the key "a:b".
    size_t colon = what.find(':');
    if (colon == std::string::npos) return {what, ""};
    return {what.substr(0, colon), what.substr(colon + 1)};
}

}  // namespace

PageBox CurrentPageBox() {
#ifdef __EMSCRIPTEN__
    double box[4] = {0, 0, 0, 0};
    // The script writes left, top, width and height into the array through this pointer, in the
    // order the return reads them.
    velmora_query_canvas_box(box);
    return {box[0], box[1], box[2], box[3]};
#else
    // Outside the browser the page is taken to start at 0,0 and to be the screen divided by the
    // dpi scale: 1080 pixels at a scale of 2 make 540. A scale of 0 or less counts as 1.
    float dpi = Screen::dpiScale > 0 ? Screen::dpiScale : 1.f;
    return {0, 0, Screen::width / dpi, Screen::height / dpi};
#endif
}

void SetMoveSource(std::function<Robot::NextMove()> source) {
    MoveSource() = std::move(source);
}

// Each branch also checks whether an argument is present, so "state:x" or a bare "object" ends in
// the error answer. "objects" accepts both forms, and without a prefix it lists every active
// object.
std::string Answer(const std::string& what) {
    auto [command, argument] = Split(what);
    json out;
    if (command == "state" && argument.empty()) {
        out = State();
    } else if (command == "object" && !argument.empty()) {
        GameObject* object = Robot::FindActive(argument);
        out = object ? Describe(*object, ToPage{}) : NotFound(argument);
    } else if (command == "objects") {
        out = AllWithPrefix(argument, ToPage{});
    } else if (command == "tappables" && argument.empty()) {
        out = Tappables(ToPage{});
    } else if (command == "pref" && !argument.empty()) {
        // "has" tells a stored 0 from a missing key, which also reports 0.
        bool has = PlayerPrefs::HasKey(argument);
        out = {{"key", argument}, {"has", has}, {"int", has ? PlayerPrefs::GetInt(argument) : 0}};
    } else if (command == "move" && argument.empty()) {
        out = Move(ToPage{});
    } else if (command == "prefstring" && !argument.empty()) {
        bool has = PlayerPrefs::HasKey(argument);
        out = {{"key", argument}, {"has", has}, {"string", has ? PlayerPrefs::GetString(argument) : ""}};
    } else {
        out = {{"error", "unknown query \"" + what + "\""}};
    }
    // Names and texts are ours, but a damaged byte must not make the page's JSON.parse throw.
    return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace Velmora::WebQuery

// The static string keeps the returned characters alive after the call. The next call overwrites
// them, so the caller must copy the answer first. A null query is treated as empty text and gets
// the unknown query error.
extern "C" const char* velmora_query(const char* what) {
    static std::string answer;
    answer = Velmora::WebQuery::Answer(what ? what : "");
    return answer.c_str();
}
