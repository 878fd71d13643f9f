/*
 * Rewrites the stored recent-games string each time a game starts. The new order begins with that
 * game's index, and the old words are then read one by one and appended if they parse and differ
 * from it.
 */
#include "hub/GM_Controller.h"

#include <cstdlib>
#include <sstream>

#include "platform/log.h"
#include "platform/preferences.h"

using Velmora::PlayerPrefs;

int GM_Controller::GetIndexByGame(const std::string& name) {
    if (name == "Onestroke") return 0;
    if (name == "Sortball") return 1;
    if (name == "Unblock") return 7;
    if (name == "NumberConnect") return 8;
    if (name == "Tumbleway") return 9;
    return -1;
}

namespace {
// A whole decimal integer (optional minus sign) that fits an int.
bool ParseIndex(const std::string& word, int& out) {
    // Eleven characters are enough for "-2147483648" and keep the conversion below well inside a
    // long long, leaving the int range to be checked afterwards.
    if (word.empty() || word.size() > 11) return false;
    size_t i = word[0] == '-' ? 1 : 0;
    if (i == word.size()) return false;
    for (size_t k = i; k < word.size(); ++k)
        if (word[k] < '0' || word[k] > '9') return false;
    long long v = std::strtoll(word.c_str(), nullptr, 10);
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

void GM_Controller::SetEventRecentGame(const std::string& name) {
    std::string stored = PlayerPrefs::GetString(GM_ORDER);
    int index = GetIndexByGame(name);
    // With "7 1 8" stored, starting Sortball (1) gives "1 7 8". An unknown name goes in front as
    // -1, which the parser accepts on the next read.
    std::string order = std::to_string(index);
    std::istringstream words(stored);
    std::string word;
    while (words >> word) {
        int old = 0;
        if (!ParseIndex(word, old)) {
            Velmora::Log::Error("Error: recent-games order entry \"" + word + "\" is not a number; dropped");
            continue;
        }
        // Skips every old occurrence of the index, so the game now in front appears once.
        if (old == index) continue;
        order += " " + std::to_string(old);
    }
    PlayerPrefs::SetString(GM_ORDER, order);
}
