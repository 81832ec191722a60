#pragma once

#include "core/utility/SoleInstance.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace brannoch {

/// The engines history: the studio's own game engines one at a time, newest first when it opens, with their
/// levels, graphics technologies, supported features and the games made with them. It is no app of its own: the
/// "History" app's menu leads to it, and it plays the apps' transitions itself. One lives in the game scene.
class EnginesHistory : public SoleInstance<EnginesHistory, "an engines history"> {
public:
    /// One half of a row: an icon and a text.
    struct Entry {
        std::string icon;
        std::string text;
    };
    /// A row of two entries; the right one is missing at the end of an odd list.
    struct Row {
        Entry left;
        std::optional<Entry> right;
    };

    /// What the info area shows of one engine.
    struct Info {
        std::string title;
        std::string counter;
        std::string releaseDateText;
        /// Coding, graphics, optimisation and usability, counted from 1.
        std::array<std::string, 4> basicTechnologiesTexts;
        std::vector<Row> graphicsTechnologiesRows;
        bool supportedFeaturesShown = false;
        std::vector<Row> supportedFeaturesRows;
        bool releasedGamesShown = false;
        std::string releasedGamesText;
        std::vector<Row> gamesReleasedRows;
    };

    EnginesHistory();
    ~EnginesHistory();

    /// At least one engine has been built.
    static bool Available();
    /// Opens on the newest engine; false when there is none.
    bool OpenEnginesHistory();
    /// Shows the engine of that index; false, and nothing changes, for an index out of range.
    bool EngineListValueChanged(int id);
    int Selected() const { return _selected; }
    bool InstantChange() const { return _instantChange; }

    static Info ShowEngineInfo(int id);
    /// Pairs the entries two by two, left then right.
    static std::vector<Row> Rows(const std::vector<Entry>& entries);

private:
    int _selected = -1;
    bool _engineSelected = false;
    bool _instantChange = false;
};

} // namespace brannoch
