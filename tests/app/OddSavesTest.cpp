#include <functional>
#include <nlohmann/json.hpp>

#include "engine/assets/Preferences.h"
#include "foundation/data/DataManager.h"
#include "foundation/utils/JsonUtils.h"
#include "support/GameTest.h"

// Saves that a player edited by hand, or that damage left readable: each costs at most the field that is odd.

namespace GameLogic {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Edits a field as it is saved: a literal with its holder, {"kind": "Constance", "value": {"kind": …, "result": …}}.
using Edit = std::function<void(Json& field)>;

Edit Result(Json result) {
    return [result](Json& field) { field["value"]["result"] = result; };
}

Edit Holder(std::string_view kind, Json result) {
    return [kind, result](Json& field) { field["value"] = {{"kind", kind}, {"result", result}}; };
}

/// A literal where the game keeps none.
Edit Literal(std::string_view kind, Json result) {
    return [kind, result](Json& field) {
        field = {{"kind", "Constance"}, {"value", {{"kind", kind}, {"result", result}}}};
    };
}

Edit RenameTheFirstTemplate(std::string_view uid) {
    return [uid](Json& field) { field["value"]["result"]["items"][0]["uid"] = uid; };
}

class OddSavesTest : public GameTest {
protected:
    OddSavesTest() {
        KeepSaves();
        Play("until clickable BtnStart\nset Account/IsNew false\nraise Game/Save\nwait 0.1");
        StopGame();
        m_Player = ReadSaves();
    }

    std::map<std::string, std::string> ReadSaves() const {
        Preferences preferences;
        preferences.Open(m_Options.game.savesFolder);
        std::map<std::string, std::string> entries;
        for (const char* key : {"Account", "GameConfig"})
            entries[key] = preferences.GetString(key);
        return entries;
    }

    /// The player as they were, but for one field.
    void WriteSaves(std::string_view path, const Edit& edit) const {
        Preferences preferences;
        preferences.Open(m_Options.game.savesFolder);
        for (const auto& [key, entry] : m_Player) {
            const Bytes bytes = JsonUtils::Deserialize<Bytes>(entry);
            Json saved = ParseCbor(bytes, key);
            if (path.starts_with(key + '/'))
                edit(saved[std::string(path.substr(key.size() + 1))]);
            preferences.SetString(key, JsonUtils::Serialize(Json::to_cbor(saved)));
        }
        preferences.Flush();
    }

    std::vector<std::string> TakeWarnings() {
        std::vector<std::string> warnings;
        for (const std::string& line : TakeOutput()) {
            if (line.find(R"("log":"warning")") != std::string::npos)
                warnings.push_back(line);
        }
        return warnings;
    }

private:
    std::map<std::string, std::string> m_Player;
};

TEST_F(OddSavesTest, AnOddFieldFallsBackWithOneWarningAndPlayGoesOn) {
    const struct {
        std::string_view path;
        Edit edit;
        std::string_view expected;
        bool isWarned;
    } cases[] = {
        {"Account/SelectedRoleIndex", Result(42), "0", true},
        {"Account/SelectedRoleIndex", Result(-1), "0", true},
        {"Account/SelectedRoleIndex", Holder("Values::String", "two"), "0", true},
        {"Account/SelectedElfinIndex", Result(42), "-1", true},
        {"Account/SelectedElfinIndex", Result(3), "3", false},
        {"Account/SelectedAlbumIndex", Result(-3), "0", true},
        {"Account/SelectedMusicIndex", Result(42), "0", true},
        {"Account/SelectedDifficulty", Result(9), "1", true},
        {"GameConfig/Offset", Result("abc"), "0", true},
        {"GameConfig/Offset", Holder("Values::String", "abc"), "0", true},
        {"GameConfig/Offset", Result(12.5), "12.5", false},
        {"GameConfig/Offset", Holder("Values::Integer", 30), "30", false},
        {"Account/Exp", Holder("Values::Float", 150.5), "150", false},
        {"Account/Level", Literal("Values::Integer", 99), "1", true},
        {"Account/Messages", Holder("Values::String", "none"), "[]", true},
        {"Account/UnlockAlbums", Result({{"kind", "TextList"}, {"items", {"first"}}}), "[0]", true},
        {"Account/Items", RenameTheFirstTemplate("Itex"),
         R"([{"type": "loading", "index": 0, "count": 2, "new": false, "lockNew": false, "chipAmount": 2,)"
         R"( "rarity": null, "isUnlock": true, "isSkin": false}])",
         true},
    };
    for (const auto& [path, edit, expected, isWarned] : cases) {
        SCOPED_TRACE(testing::Message() << path << ", to be " << expected);
        WriteSaves(path, edit);
        TakeOutput();
        StartGame();
        EXPECT_NO_THROW(Play(fmt::format("wait 0.1\nexpect {} {}", path, expected)));
        const std::vector<std::string> warnings = TakeWarnings();
        if (isWarned)
            EXPECT_THAT(warnings, ElementsAre(HasSubstr(path)));
        else
            EXPECT_THAT(warnings, IsEmpty());

        // Into a battle whose clock runs; the fixture fails on any error logged on the way.
        EXPECT_NO_THROW(
            Play("until clickable BtnStart\nclick BtnStart\nuntil clickable BtnEnter\n"
                 "raise Game/BattleStart\nuntil scene GameMain\nat 2000"));
        StopGame();
    }
}

} // namespace
} // namespace GameLogic
