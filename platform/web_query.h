#pragma once
// A read-only window into the running app for the browser test and the page's benchmarks: the
// page calls velmora_query(what) and gets one JSON object back. It only reports; it never moves,
// taps or changes anything, so whatever a test does next still goes through the real input path.
//
//   "state"              {"scene", "frame", "time", "paused", "logicMs" (the engine's own work in
//                         the last frame, without drawing), "screen": {width, height, dpi},
//                         "page": {left, top, width, height}, "audio"}
//   "object:NAME"        the first active object of that name (breadth-first), see below
//   "objects:PREFIX"     {"objects": [...]}: every active object whose name starts with PREFIX, each
//                         with its "path"
//   "tappables"          {"tappables": [...]}: every active UI element that takes taps, each with
//                         "interactable" (false for a disabled button) and "path" ("Canvas/Bar/Home")
//   "pref:KEY"           {"key", "has", "int"}: an integer of the preferences store
//   "prefstring:KEY"     {"key", "has", "string"}
//   "move"               the robot player's next move in the game on screen, as data: {"state":
//                         "play" | "wait" | "won" | "none" (no robot in this build), "why" (what a
//                         wait is for), "gestures": [{"kind", "page": [[x, y], ...], "steps",
//                         "stepPage", "hold"}]}: press on the first point, move through the others
//                         (`steps` frames a leg, or legs of at most `stepPage` page pixels a frame
//                         when 0), hold `hold` frames, release. Once won, the tap on Next.
//
// An object is {"name", "found", "screen": [x, y], "page": [x, y], "pageSize": [w, h], "origin",
// "text"}:
// the centre of its rect or of its drawn sprite (else its position) in screen pixels (origin lower-left, y
// up) and in CSS pixels of the page (origin top-left, y down: where a touch must land), the size of its rect
// or sprite on the page when it has one, the page point of a world object's own position ("origin"), and the
// string of its Text when it has one. Anything else answers {"error": "..."}.
#include <functional>
#include <string>

#include "platform/robot.h"

namespace Velmora::WebQuery {

// Where the drawing sits on the page, in CSS pixels. The web build reads the canvas' box; the
// desktop maps window points one to one.
struct PageBox {
    double left = 0, top = 0, width = 0, height = 0;
};
PageBox CurrentPageBox();

std::string Answer(const std::string& what);

// Where "move" comes from: the app hands in the robot of whichever game is on screen.
void SetMoveSource(std::function<Robot::NextMove()> source);

}  // namespace Velmora::WebQuery

// The page's entry point (exported by the web build). The text stays valid until the next call.
extern "C" const char* velmora_query(const char* what);
