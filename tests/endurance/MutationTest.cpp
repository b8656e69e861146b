/*
 * Feeds damaged charts, saved entries and scenes to the running game, round after round. Damage
 * comes in two kinds: Mutate spoils the raw text or bytes, which a parser may already refuse,
 * while MutateOneValue keeps the document well formed and reaches the code behind the parser. Each
 * test also counts the mutants that got through, since a run in which all were refused would prove
 * little.
 */
#include <nlohmann/json.hpp>
#include <random>

#include "battle/judge/JudgeIndex.h"
#include "charts/notes/MusicConfigReader.h"
#include "endurance/Rounds.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Includes.h"
#include "engine/assets/SceneFile.h"
#include "engine/scene/World.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/DataObject.h"
#include "support/GameTest.h"

// Damaged files may be refused, but must never crash, hang or trip a sanitizer.

namespace GameLogic {
namespace {

class MutationTest : public GameTest {
protected:
    MutationTest() { StartGame(); }
    // Refused mutants may leave errors in the log, which are taken here before the base class is
    // torn down.
    ~MutationTest() override { TakeErrors(); }

    // `limit` must not be zero, as it is the divisor.
    std::size_t Below(std::size_t limit) { return m_Random() % limit; }

    /// A few bytes changed, or stretches dropped, repeated or replaced by awkward texts.
    std::string Mutate(std::string text) {
        const char* const awkward[] = {"\n#BPM 1e-30\n",  "\n#00102:1e30\n", "\n#00154:0F\n#99954:0F\n",
                                       "\n#00003:01\n",   "99999999999",     "-1",
                                       "\xff\xff\xff\xff"};
        // One to four edits. An erase can use up the whole text, and the next Below(text.size())
        // would then divide by zero, hence the check for empty.
        for (std::size_t edits = 1 + Below(4); edits > 0 && !text.empty(); --edits) {
            const std::size_t place = Below(text.size());
            switch (Below(5)) {
                case 0:
                    text.erase(place, Below(40));
                    break;
                case 1:
                    // substr makes a copy first, so the text can be inserted into itself. It also
                    // stops at the end of the text if fewer bytes are left than asked for.
                    text.insert(place, text.substr(Below(text.size()), Below(200)));
                    break;
                case 2:
                    text.insert(place, awkward[Below(std::size(awkward))]);
                    break;
                case 3:
                    text[place] = text[Below(text.size())];
                    break;
                default:
                    text[place] = static_cast<char>(m_Random());
            }
        }
        return text;
    }

    /// One value of the document replaced, so that the damage gets past the parser.
    Json MutateOneValue(Json document) {
        static const Json awkward = Json::parse(R"([null, 0, -1, 1e30, 2147483647, "", "..", true, [], {}, [[]]])");
        std::vector<Json*> values{&document};
        // Collects the document and all values nested in it. The loop goes by index because
        // push_back may move the vector's storage; the values pointed to stay in place, as the
        // document isn't changed until the end.
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!values[i]->is_structured())
                continue;
            for (Json& inner : *values[i])
                values.push_back(&inner);
        }
        // Half the time an awkward value, otherwise one from elsewhere in the document, which is
        // plausible in itself but in the wrong place. It is a copy, because the value overwritten
        // next may contain the one it came from.
        const Json replacement = Below(2) ? awkward[Below(awkward.size())] : *values[Below(values.size())];
        *values[Below(values.size())] = replacement;
        return document;
    }

private:
    // The fixed seed starts each test on the same random sequence, so a failing round can be
    // repeated.
    std::mt19937 m_Random{1};
};

} // namespace

TEST_F(MutationTest, AChart) {
    const std::string chart = ReadFile("content/map/lantern_run_map1.bms");
    MusicConfigReader& converter = MusicConfigReader::Instance();
    int convertedCount = 0;
    for (int round = Rounds(60); round > 0; --round) {
        converter.bms = iBMSCManager::Parse("mutant", Mutate(chart), true);
        const JudgeIndex index(converter.GetData("mutant"));
        convertedCount += converter.GetDataCount() > 0;
    }
    EXPECT_GT(convertedCount, 0);
}

TEST_F(MutationTest, ASavedEntry) {
    Play("raise GM/AddExp 250");
    const Ref<SingletonDataObject> account = DataManager::instance().Item("Account");
    const Bytes saved = account->ToBytes();
    const Fields sound = account->fields();
    int loadedCount = 0;
    for (int round = Rounds(300); round > 0; --round) {
        const std::string scrambled = Mutate({saved.begin(), saved.end()});
        // Odd rounds load scrambled bytes, even rounds valid CBOR with one wrong value.
        const Bytes mutant = round % 2 ? Bytes(scrambled.begin(), scrambled.end())
                                       : Json::to_cbor(MutateOneValue(ParseCbor(saved, "saved")));
        loadedCount += Guarded("Loading", [&] { account->LoadFromBytes(mutant); });
        // A wrong value may load without complaint and only do harm when a variable is worked out
        // from it, so all of them are read.
        for (const std::string& path : DataManager::instance().GetUids())
            Guarded("Reading", [&] { DataManager::instance().GetVariable(path)->result(); });
        // Puts the fields back, so that damage doesn't pile up from round to round.
        account->fields() = sound;
    }
    EXPECT_GT(loadedCount, 0);
}

TEST_F(MutationTest, AScene) {
    const std::string text = ReadFile("content/AssetBundles/welcome/Welcome.scene.json");
    const Json expanded = ExpandIncludes(ParseJson(text, "original"), "original");
    int builtCount = 0;
    for (int round = Rounds(100); round > 0; --round) {
        const Ref<SceneRequest> request = World::ChangeScene("Mutant", [&] {
            // Every fourth round spoils the text of the file, the others one value of the expanded
            // document, where values that came from includes can be hit too. The lambda refers to
            // `round`, so it has to run during the wait below.
            return BuildScene(round % 4 ? MutateOneValue(expanded) : ParseJson(Mutate(text), "mutant"), "mutant");
        });
        Play("wait 0.05");
        builtCount += !request->hasFailed;
    }
    EXPECT_GT(builtCount, 0);
}

} // namespace GameLogic
