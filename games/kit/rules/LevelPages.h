#pragma once
// Level select pages (chapters, stages): which page opens, how many there are, which levels a page
// shows, and the page buttons that wrap around. Each game keeps its own rule for the page count
// and for a starting page past the last one; the arithmetic lives here once.
namespace Velmora::Kit {

struct PageRule {
    // How `levels` levels make pages of `perPage`: rounded up (a short last page) or down (the
    // levels past the last full page cannot be picked).
    enum class Count { RoundUp, RoundDown } count = Count::RoundUp;
    // A highest level past the last page opens the last page (true) or that empty page (false).
    bool clampStart = true;
};

struct LevelPages {
    int perPage = 0;
    int pages = 0;    // 0 without buttons
    int current = 0;  // from 0
    int levels = 0;   // levels offered

    // The page that holds `reached` (the highest level reached, from 1).
    static LevelPages Open(int perPage, int levels, int reached, PageRule rule);

    // Wrap around; nothing without pages.
    void Next();
    void Previous();

    // The level of button `index` (from 0) on the current page, and whether it is offered.
    int LevelAt(int index) const { return perPage * current + index + 1; }
    bool Offered(int index) const { return LevelAt(index) <= levels; }
    int FirstLevel() const { return LevelAt(0); }
    // The last level offered on the current page (the page's end or the last level).
    int LastLevel() const;
};

}  // namespace Velmora::Kit
