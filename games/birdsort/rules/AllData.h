#pragma once
// Bird Sort's own save record, kept as one JSON text under "ALLDATA", and the second record read
// from "ALLDATA2". Plain code: DataPlayer (the scene side) stores what these functions write.
#include <optional>
#include <string>
#include <string_view>

struct AllData {
    int coin = 0;
    int level = 1;
    int keyLamp = 2;
    int vib = 1;
    int sfx = 1;
    int music = 1;
    float timeStart = 0;
    bool canShowRate = true;
    bool wasUseFirstBranch = false;
    bool wasFirstGame = true;
    bool wasPassMaxLevel = false;
    int MAXLEVEL = 250;

    bool operator==(const AllData&) const = default;
};

struct AllData2 {
    int MaxLevel = 300;
};

// A stored record: keys missing from the text read as 0 or false (not as the fresh-install
// defaults above). nullopt, with the reason in `error`, when the text is not such a record.
std::optional<AllData> ParseAllData(std::string_view text, std::string* error = nullptr);
std::optional<AllData2> ParseAllData2(std::string_view text, std::string* error = nullptr);

// The record as stored: every field, keys in declaration order.
std::string ToJsonText(const AllData& data);
