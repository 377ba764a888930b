/*
 * Checks the dictionary in which game objects keep their own data between runs. Data goes through
 * two stages: Save asks the collected holders to put their values into the dictionary, and
 * SaveToSaveStore writes the dictionary to the store. Reading back runs the other way, with
 * LoadFromSaveStore first and then Load or a typed lookup by key. Holders take part only after
 * SetReferences has collected them, so it has to be called again whenever the set of holders
 * changes.
 */
#include "framework/core/saves/extra_data_handler.h"

#include "engine/scene/object.h"
#include "framework/core/saves/save_file_handler.h"
#include "tests/support/settings_world.h"

#include <gmock/gmock.h>

namespace {

using namespace VornikStudio;
using testing::Contains;
using testing::HasSubstr;

// Differs from CowData in its field names, which lets the tests ask for one record type where the
// other was saved.
struct GateData {
    int paid = 0;
    std::string note;

    void Describe(Fields& fields) { fields("paid", paid)("note", note); }
};

struct CowData {
    int model = 0;

    void Describe(Fields& fields) { fields("model", model); }
};

// Keeps what it was given under its own key.
class Holder : public Engine::Component, public ISavableExtraData {
public:
    void SaveExtraData() override { Shared<ExtraDataHandler>().SaveExtraData(key, GateData{paid}); }
    void LoadExtraData() override {
        // When nothing is stored under the key, paid keeps the value it had.
        if (const std::optional<GateData> data = Shared<ExtraDataHandler>().LoadExtraData<GateData>(key))
            paid = data->paid;
    }

    std::string key;
    int paid = 0;
};

// The members are built in order, the world before the handler, and both before the constructor
// body runs CheckMigration.
class ExtraDataHandlerTest : public testing::Test {
protected:
    ExtraDataHandlerTest() { SaveFileHandler::CheckMigration(); }

    static Holder& AddHolder(std::string key, int paid) {
        Holder& holder = Engine::Object::Create(key).Add<Holder>();
        holder.key = std::move(key);
        holder.paid = paid;
        return holder;
    }

    // The dictionary as the next run of the game would find it.
    static std::unique_ptr<ExtraDataHandler> NextRun() {
        // A second handler shares no memory with the first, so whatever it finds must have gone
        // through the store. Values saved but not yet written with SaveToSaveStore are not seen
        // here.
        auto next = std::make_unique<ExtraDataHandler>();
        next->LoadFromSaveStore();
        return next;
    }

    Testing::SettingsWorld world;
    ExtraDataHandler& handler = Shared<ExtraDataHandler>();
};

TEST_F(ExtraDataHandlerTest, ValuesComeBackFromTheStoreAsTheTypesTheyWereSavedAs) {
    EXPECT_FALSE(NextRun()->LoadExtraData<GateData>("gate"));

    const Platform::DateTime claimed = Platform::SimulatedClock::kDefaultStart;
    handler.SaveExtraData("is_open", true);
    handler.SaveExtraData("level", 4);
    handler.SaveExtraData("land", std::string("Plommiland"));
    handler.SaveExtraData("claimed", claimed);
    handler.SaveExtraData("gate", GateData{.paid = 120, .note = "half"});
    handler.SaveToSaveStore();

    const std::unique_ptr<ExtraDataHandler> next = NextRun();
    EXPECT_EQ(next->LoadExtraData<bool>("is_open"), true);
    EXPECT_EQ(next->LoadExtraData<int>("level"), 4);
    EXPECT_EQ(next->LoadExtraData<std::string>("land"), "Plommiland");
    EXPECT_EQ(next->LoadExtraData<Platform::DateTime>("claimed"), claimed);
    const std::optional<GateData> gate = next->LoadExtraData<GateData>("gate");
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->paid, 120);
    EXPECT_EQ(gate->note, "half");
}

TEST_F(ExtraDataHandlerTest, NumbersAndBoolsConvertButAnotherRecordTypeIsNotFound) {
    handler.SaveExtraData("zero", 0);
    handler.SaveExtraData("two", 2);
    handler.SaveExtraData("yes", true);
    handler.SaveExtraData("gate", GateData{.paid = 5});

    // The lookup gives an optional, and an empty one does not equal false, so this check tells a
    // stored 0 from a missing key.
    EXPECT_EQ(handler.LoadExtraData<bool>("zero"), false);
    EXPECT_EQ(handler.LoadExtraData<bool>("two"), true);
    EXPECT_EQ(handler.LoadExtraData<int>("yes"), 1);
    EXPECT_THAT(world.TakeWarnings(), testing::IsEmpty());

    // A value of the wrong type is reported as not found, with one warning for each of these three
    // lookups. The stored entry is not harmed: the last line still reads 5 from it.
    EXPECT_FALSE(handler.LoadExtraData<CowData>("gate"));
    EXPECT_FALSE(handler.LoadExtraData<bool>("gate"));
    EXPECT_FALSE(handler.LoadExtraData<GateData>("yes"));
    const std::vector<std::string> warnings = world.TakeWarnings();
    EXPECT_EQ(warnings.size(), 3u);
    EXPECT_THAT(warnings, Contains(HasSubstr("Load failed -- gate: Cannot cast")));
    EXPECT_EQ(handler.LoadExtraData<GateData>("gate")->paid, 5);
}

TEST_F(ExtraDataHandlerTest, HoldersSaveAndLoadOnlyOnceCollectedAndEntriesOfOtherLandsSurvive) {
    Holder& gate = AddHolder("gate", 30);
    Holder& hidden = AddHolder("hidden_gate", 40);
    hidden.GetObject().SetActive(false);

    // No holder has been collected yet, so Save leaves the dictionary without the gate, while Load
    // refuses to run at all.
    handler.Save();
    EXPECT_FALSE(handler.Contains("gate"));
    EXPECT_THROW(handler.Load(), std::logic_error);

    handler.SetReferences();
    handler.Save();
    // The amounts are cleared so that 30 and 40 can come back only from the dictionary. The second
    // holder is inactive, which shows that collecting must not skip hidden objects.
    gate.paid = hidden.paid = 0;
    handler.Load();
    EXPECT_EQ(gate.paid, 30);
    EXPECT_EQ(hidden.paid, 40);

    // The next land has holders of its own.
    gate.GetObject().Destroy();
    hidden.GetObject().Destroy();
    world.test.Step();
    AddHolder("cow_farm", 7);
    // The new holder is unknown until this call. Save then adds cow_farm beside the older entries
    // and must not rebuild the dictionary from the present holders, or the 30 and 40 of the
    // destroyed ones would be lost.
    handler.SetReferences();
    handler.Save();
    handler.SaveToSaveStore();

    const std::unique_ptr<ExtraDataHandler> next = NextRun();
    EXPECT_EQ(next->LoadExtraData<GateData>("gate")->paid, 30);
    EXPECT_EQ(next->LoadExtraData<GateData>("hidden_gate")->paid, 40);
    EXPECT_EQ(next->LoadExtraData<GateData>("cow_farm")->paid, 7);
}

TEST_F(ExtraDataHandlerTest, AnUnreadableDictionaryIsKeptAsideAndTheRunStartsEmpty) {
    handler.SaveExtraData("gate", GateData{.paid = 5});
    handler.SaveToSaveStore();
    auto& folder = world.test.host.Get<Platform::DataFolder>();
    folder.Write("SaveFile", "rubbish");
    // The backup has to be spoilt as well, so that no whole copy is left to read from.
    folder.Write("SaveFile.bak", "rubbish");

    EXPECT_FALSE(NextRun()->Contains("gate"));
    EXPECT_TRUE(folder.FileExists("SaveFile.1.damaged"));
    EXPECT_THAT(world.TakeWarnings(), Contains(HasSubstr("SaveFile")));

    // Here the store itself reads well, but the value under the key is a number. That too must
    // give an empty dictionary and a warning, not a failed start.
    Platform::Json notADictionary = 3;
    world.test.host.Get<Platform::SaveStore>().Save(ExtraDataHandler::kSaveKey, notADictionary);
    EXPECT_FALSE(NextRun()->Contains("gate"));
    EXPECT_THAT(world.TakeWarnings(), Contains(HasSubstr("expected a dictionary")));
}

} // namespace
