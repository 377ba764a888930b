/*
 * Writes small JSON and text files into temporary folders, opens them as content and checks what
 * loading makes of them. A handful of asset and component types, registered by the base fixture,
 * supply the fields that the files fill. The first tests cover plain assets and the exact wording
 * of mistakes; a derived fixture then adds a template and a scene, to follow references,
 * overrides, copies and event bindings into live objects. Content and scenes are shared, so a test
 * that needs other folders opens them itself, and one that needs scene objects loads the scene
 * first.
 */
#include "engine/content/content.h"

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Testing {
namespace {

using namespace Engine;
using ::testing::ElementsAre;

// An asset that can name another of its own type, which lets the tests build chains and circles of
// references. The id is required; the other fields keep their defaults when a file leaves them
// out.
struct Crop : Asset {
    std::string id;
    int price = 0;
    Color tint;
    Ref<Crop> next;

    void Describe(Fields& fields) override {
        // The check hands back a message, and an empty one means that nothing is wrong. It
        // compares addresses, so it catches a crop that names itself but not a longer circle such
        // as wheat to corn to wheat, which is allowed.
        fields.Required("id", id)("price", price)("tint", tint)("next", next).Check([this] {
            return next.Get() == this ? "a crop cannot follow itself" : "";
        });
    }
    // What is thrown here ends up as a mistake with the file's name in front but no field, as in
    // "crops/a.json: a price cannot be negative".
    void OnLoaded() override {
        if (price < 0)
            throw std::runtime_error("a price cannot be negative");
    }
};

// An asset made from the raw text of a file, with no fields to describe. The fixture ties it to
// the ending ".txt", and such assets are named with that ending, as in "notes/hello.txt".
struct Note : Asset {
    explicit Note(std::string text) : text(std::move(text)) {}
    std::string text;
};

// The usual target of references and events. It keeps each payload as std::any, because a binding
// may pass on the event's int or a string of its own, and the tests look at the type as well as
// the value.
struct Pile : Component {
    int size = 0;
    Ref<Object> sign;
    std::vector<std::any> received;

    void Describe(Fields& fields) override {
        fields("size", size, NumberRange{0, 100})("sign", sign);
        // Files bind events by this name, so renaming it breaks their "call" entries. The lambda
        // holds a bare pointer to this pile and must not be called after the pile is gone.
        fields.Method("Receive", [this](const std::any& payload) { received.push_back(payload); });
    }
};

// Gathers the kinds of reference that a file can express: a component, an asset, a template, a
// list of objects, a single object and an event with bindings. Leaving out the pile is a mistake;
// the rest may be missing.
struct Well : Component {
    float fillSeconds = 2;
    Ref<Pile> pile;
    Ref<Crop> crop;
    Template<Pile> spare;
    std::vector<Ref<Object>> slots;
    Ref<Object> farm;
    Event<int> onFilled;

    void Describe(Fields& fields) override {
        fields("fillSeconds", fillSeconds, NumberRange{0.5, 60}).Required("pile", pile)("crop", crop)("spare", spare);
        fields("slots", slots);
        fields("farm", farm)("onFilled", onFilled);
    }
};

// Counts its creation steps, which a prototype never gets.
struct Counter : Component {
    int created = 0;
    void OnCreate() override { ++created; }
};

// Registers the types before opening the folders, and opens them while they are still empty. Files
// that a test writes later are found without opening again.
class ContentTest : public ::testing::Test {
protected:
    ContentTest() {
        run.types.Add<Crop>();
        run.types.Add<Pile>();
        run.types.Add<Well>();
        run.types.Add<Counter>();
        // The factory takes over the file's text and returns an owned asset.
        run.types.AddFileAsset(".txt", [](std::string text) { return std::make_unique<Note>(std::move(text)); });
        Open();
    }

    // The parent folders come first, since a stream does not create them. The temporary stream
    // closes at the end of its statement, so the text is on disk before anything reads it.
    static void Write(const std::filesystem::path& folder, const std::string& file, std::string_view text) {
        std::filesystem::create_directories((folder / file).parent_path());
        std::ofstream(folder / file) << text;
    }
    void Write(const std::string& file, std::string_view text) { Write(base.Path(), file, text); }
    // Order matters: where both folders hold a file, the one from the later folder wins.
    void Open() { content().Open(run.types, {base.Path(), mod.Path()}); }

    static Content& content() { return Shared<Content>(); }

    // Throws on a missing object, so a wrong path ends the test with that path in the message
    // instead of a null dereference.
    static Object& Find(std::string_view path) {
        Object* found = FindObject(path);
        if (!found)
            throw std::runtime_error("no " + std::string(path));
        return *found;
    }

    // Members are destroyed in reverse order, so the world below goes before the folders do.
    TempFolder base, mod;
    TestWorld run;
};

constexpr std::string_view kPalette = R"({ "type": "Palette", "colors": { "cream": "#fff0d4" } })";

TEST_F(ContentTest, AssetsComeFromTheLastFolderThatHoldsTheirFile) {
    Write("palette.json", kPalette);
    Write("crops/wheat.json", R"(
        // Comments are allowed.
        { "type": "Crop", "id": "wheat", "price": 3, "tint": "cream@0.5", "next": "crops/more#corn" })");
    // The same path in the later folder replaces the whole file rather than merging with it: the
    // price becomes 5, and the tint of the first version does not carry over.
    Write(mod.Path(), "crops/wheat.json",
          R"({ "type": "Crop", "id": "wheat", "price": 5, "next": "crops/more#corn" })");
    // One file can hold several assets, each reached by the file's path, a "#" and its key.
    Write("crops/more.json", R"({ "assets": {
        "corn": { "type": "Crop", "id": "corn", "next": "crops/wheat" },
        "beet": { "type": "Crop", "id": "beet", "tint": "#10203040" } } })");
    Write("notes/hello.txt", "hello");

    Crop& wheat = LoadAsset<Crop>("crops/wheat");
    EXPECT_EQ(wheat.price, 5);
    // Loading a path twice gives the same object, which is what makes comparing assets by address
    // meaningful in the tests below.
    EXPECT_EQ(&LoadAsset<Crop>("crops/wheat"), &wheat);
    // Assets that name each other find each other.
    ASSERT_TRUE(wheat.next);
    EXPECT_EQ(wheat.next->Path(), "crops/more#corn");
    // Wheat names corn and corn names wheat, so the circle has to close on the object that is
    // already being loaded.
    EXPECT_EQ(wheat.next->next.Get(), &wheat);
    EXPECT_EQ(LoadAsset<Note>("notes/hello.txt").text, "hello");

    // The list is sorted by path, and wheat appears once although both folders hold it.
    EXPECT_THAT(content().List("crops"), ElementsAre("crops/more#beet", "crops/more#corn", "crops/wheat"));
    EXPECT_TRUE(content().Exists("crops/more#beet"));
    EXPECT_FALSE(content().Exists("crops/more#rye"));
    // A path that climbs out with ".." does not count as existing, even though its last part names
    // a real asset.
    EXPECT_FALSE(content().Exists("../crops/wheat"));

    EXPECT_EQ(content().FindColor("cream")->ToHex(), "#fff0d4ff");
    // The part after "@" is the opacity: 0.5 of 255 is 127.5, which rounds to 128, or 80 in hex.
    EXPECT_EQ(content().FindColor("cream@0.5")->ToHex(), "#fff0d480");
    EXPECT_EQ(LoadAsset<Crop>("crops/more#beet").tint.ToHex(), "#10203040");
    // In turn: a name the palette lacks, an opacity above 1, an opacity left empty, and a hex
    // colour with five digits.
    for (const std::string_view unknown : {"sky", "cream@2", "cream@", "#fff0d"})
        EXPECT_EQ(content().FindColor(unknown), std::nullopt) << unknown;

    try {
        LoadAsset<Note>("crops/wheat");
        ADD_FAILURE() << "a Crop was taken for a Note";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "crops/wheat: is a Crop, where a Note was expected");
    }
}

// Each case opens a fresh folder and compares the complete list of mistakes, so an extra, missing
// or reordered line fails as surely as a wrong word.
TEST_F(ContentTest, EveryMistakeIsOneLineThatNamesItsFileAndField) {
    // A template without mistakes, for the cases where the fault lies in the scene that uses it.
    // Its root needs the Pile child, and Sign is there as an object that has no Pile.
    const std::string_view well = R"({ "name": "Well", "components": { "Well": { "pile": "Pile" } },
                                       "children": [{ "name": "Pile", "components": { "Pile": {} } }, { "name": "Sign" }] })";
    // The files to write, as pairs of path and text, and the lines expected from checking them, in
    // order.
    struct Case {
        std::vector<std::pair<std::string, std::string_view>> files;
        std::vector<std::string> mistakes;
    };
    // Fields that the type describes are reported first, in the order it describes them, and
    // unknown names after them: "prize" stands before "price" in its file but comes second in the
    // list. A broken reference is reported in the file that makes it, while the target's own
    // mistake keeps its own line. In the parse error, column 9 is the closing brace: two spaces,
    // four characters of "id" in quotes, a colon and a space come before it.
    const Case cases[] = {
        {{{"crops/a.json", R"({ "type": "Grain" })"}}, {R"(crops/a.json: type: there is no asset type "Grain")"}},
        {{{"crops/a.json", R"({ "type": "Crop", "id": "a", "prize": 3, "price": "low" })"}},
         {R"(crops/a.json: price: expected a whole number, not "low")", "crops/a.json: prize: there is no such field"}},
        {{{"crops/a.json", R"({ "type": "Crop" })"}}, {"crops/a.json: id: is required"}},
        {{{"crops/a.json", R"({ "type": "Crop", "id": "a", "price": -1 })"}},
         {"crops/a.json: a price cannot be negative"}},
        {{{"crops/a.json", "{ \"type\": \"Crop\",\n  \"id\": }"}},
         {"crops/a.json: parse error at line 2, column 9: syntax error while parsing value - unexpected '}'; "
          "expected '[', '{', or a literal"}},
        {{{"crops/a.json", R"({ "type": "Crop", "id": "a", "next": "crops/none" })"}},
         {R"(crops/a.json: next: there is no asset "crops/none")"}},
        {{{"crops/a.json", R"({ "type": "Crop", "id": "a", "next": "notes/b.txt" })"}, {"notes/b.txt", "b"}},
         {R"(crops/a.json: next: "notes/b.txt" is a Note, not the Crop this field needs)"}},
        {{{"crops/a.json", R"({ "type": "Crop", "id": "a", "next": "crops/b" })"},
          {"crops/b.json", R"({ "type": "Crop", "id": 2 })"}},
         {R"(crops/a.json: next: "crops/b" has mistakes of its own; the first: crops/b.json: id: expected text in )"
          "quotes, not 2",
          "crops/b.json: id: expected text in quotes, not 2"}},
        // Through a chain of assets, the first mistake is the one at its end.
        {{{"crops/a.json", R"({ "type": "Crop", "id": "a", "next": "crops/b" })"},
          {"crops/b.json", R"({ "type": "Crop", "id": "b", "next": "crops/c" })"},
          {"crops/c.json", R"({ "type": "Crop", "id": "c", "next": "crops/c" })"}},
         {R"(crops/a.json: next: "crops/b" has mistakes of its own; the first: crops/c.json: next: a crop cannot )"
          "follow itself",
          R"(crops/b.json: next: "crops/c" has mistakes of its own; the first: crops/c.json: next: a crop cannot )"
          "follow itself",
          "crops/c.json: next: a crop cannot follow itself"}},
        {{{"palette.json", R"({ "colors": { "sun": "yellow" } })"}},
         {R"(palette.json: colors.sun: expected "#rrggbb", not "yellow")"}},

        // Components in templates.
        {{{"w.json", R"({ "name": "Well", "components": { "Wel": {}, "Well#1": {}, "Component": {} } })"}},
         {R"(w.json: Well: components.Wel: there is no component type "Wel")",
          R"(w.json: Well: components.Well#1: after "#" comes a number from 2 up, for a second component of one type)",
          R"(w.json: Well: components.Component: there is no component type "Component")"}},
        {{{"w.json", R"({ "name": "Well", "components": { "Well": { "fillSecond": 1, "fillSeconds": "slow" } } })"}},
         {R"(w.json: Well: components.Well.fillSeconds: expected a number, not "slow")",
          "w.json: Well: components.Well.pile: is required",
          "w.json: Well: components.Well.fillSecond: there is no such field"}},
        {{{"w.json", R"({ "name": "Well", "components": { "Well": { "pile": "Pile", "fillSeconds": 0.1 } },
                         "children": [{ "name": "Pile", "components": { "Pile": { "size": -2 } } }] })"}},
         {"w.json: Well: components.Well.fillSeconds: expected a number from 0.5 to 60, not 0.1",
          "w.json: Well/Pile: components.Pile.size: expected a whole number from 0 to 100, not -2"}},
        {{{"w.json", R"({ "name": "Well", "components": { "Well": { "pile": "Pil", "slots": ["Sign", "~/Gone"] } },
                         "children": [{ "name": "Sign" }] })"}},
         {R"(w.json: Well: components.Well.pile: there is no object "Pil")",
          R"(w.json: Well: components.Well.slots[1]: there is no object "~/Gone")"}},
        {{{"w.json", R"({ "name": "Well", "components": { "Well": { "pile": "Sign", "spare": "w",
                                                                    "onFilled": [{ "target": "Sign", "call": "Burn" }, {}] } },
                         "children": [{ "name": "Sign" }] })"}},
         {R"(w.json: Well: components.Well.pile: "Sign" has no Pile)",
          R"(w.json: Well: components.Well.spare: the root of template "w" lacks the component this field needs)",
          R"(w.json: Well: components.Well.onFilled[0]: "Sign" offers no method "Burn")",
          "w.json: Well: components.Well.onFilled[1].target: is required",
          "w.json: Well: components.Well.onFilled[1].call: is required"}},
        {{{"w.json", R"({ "name": "Well", "children": [{ "template": "w" }] })"}},
         {"w.json: Well/?: template: the template contains itself"}},
        {{{"w.json", R"({ "name": "Well", "copies": [[0, 0, 0], [1, 0, 0]] })"}},
         {"w.json: copies: a template is one object; copy it where it is used"}},

        // Scenes, and a scene's changes to its templates.
        {{{"scenes/Farm.json", R"({ "scene": [{ "name": "A" }, { "name": "A", "colour": 1 }, { "name": "a b" }] })"}},
         {"scenes/Farm.json: A: colour: there is no such field",
          "scenes/Farm.json: a b: name: a name is not empty and holds no spaces, slashes, colons or stars",
          R"(scenes/Farm.json: two objects at the root are called "A")"}},
        {{{"w.json", well},
          {"scenes/Farm.json", R"({ "scene": [{ "template": "w", "components": { "Counter": null, "Pile": 3 },
                                                "overrides": { "Pile/Nope": {}, "Pile": { "name": "P" } } }] })"}},
         {"scenes/Farm.json: Well: components.Counter: there is no such component to drop",
          "scenes/Farm.json: Well: components.Pile: expected a record of fields, or null to drop the component, not "
          "number",
          R"(scenes/Farm.json: Well: overrides.Pile/Nope: there is no object "Pile/Nope" below "Well")",
          "scenes/Farm.json: Well: overrides.Pile.name: there is no such field"}},
        {{{"w.json", well}, {"scenes/Farm.json", R"({ "scene": [
                { "name": "Yard", "components": { "Pile": { "sign": "~" } } },
                { "template": "w", "components": { "Well": { "pile": "Well/Sign" } } }] })"}},
         {R"(scenes/Farm.json: Yard: components.Pile.sign: "~" is the root of a template, and this is a scene)",
          R"(scenes/Farm.json: Well: components.Well.pile: "Well/Sign" has no Pile)"}},
        // A value that a scene gives its copy of a template is the scene's mistake.
        {{{"w.json", well},
          {"scenes/Farm.json", R"({ "scene": [{ "template": "w", "overrides": { "Pile": { "components": {
                                                "Pile": { "size": -1 } } } } }] })"}},
         {"scenes/Farm.json: Well/Pile: components.Pile.size: expected a whole number from 0 to 100, not -1"}},
        {{{"scenes/Farm.json", R"({ "scene": [{ "name": "W", "template": "crops/none" }] })"}},
         {R"(scenes/Farm.json: W: template: there is no asset "crops/none")"}},
        {{{"scenes/Farm.json", R"({ "scene": [] , "lights": 1 })"}},
         {R"(scenes/Farm.json: lights: there is no such field; a scene file holds only "scene")"}},
    };
    // The folder lives for one round, so no file of an earlier case can add mistakes to a later
    // one.
    for (const Case& test : cases) {
        TempFolder folder;
        for (const auto& [file, text] : test.files)
            Write(folder.Path(), file, text);
        // Opening again swaps the fixture's folders for this one, while the types registered by
        // the fixture still serve.
        content().Open(run.types, {folder.Path()});
        // The text of the first file is printed on failure, as the cases have no names.
        EXPECT_EQ(content().CheckAll(), test.mistakes) << test.files.front().second;
    }
}

// A template of a well with a pile, and a scene that uses it with changes of its own.
class SceneFileTest : public ContentTest {
protected:
    // The files are made to disagree on purpose: the scene gives other values than the template
    // for fillSeconds, the pile's size and the position, so a test can tell which of the two a
    // value came from.
    SceneFileTest() {
        Write("crops/wheat.json", R"({ "type": "Crop", "id": "wheat" })");
        // The object is called Heap, unlike its file and its component, so that a test can
        // recognise this template by its root's name.
        Write("buildings/pile.json", R"({ "name": "Heap", "components": { "Pile": {} } })");
        Write("buildings/well.json", R"({
            "name": "Well", "position": [0, 0, 1],
            "components": {
                "Well": { "fillSeconds": 3, "pile": "Pile", "crop": "crops/wheat", "slots": "Pile/*",
                          "spare": "buildings/pile", "farm": "/Yard",
                          "onFilled": [{ "target": "Pile", "call": "Receive" }] },
                "Counter": {}
            },
            "children": [{ "name": "Pile", "components": { "Pile": { "size": 4, "sign": "./Sign" } },
                           "children": [{ "name": "Sign" }, { "name": "Post" }] }]
        })");
        // Null drops a component, "Pile#2" adds a second one of the same type, and "overrides"
        // reaches objects below the root. The two entries in "copies" turn the one well into Well1
        // and Well2, and Gate refers to the first by that numbered name.
        Write("scenes/Farm.json", R"({ "scene": [
            { "name": "Yard", "components": { "Pile": { "size": 1 } } },
            { "template": "buildings/well",
              "components": { "Well": { "fillSeconds": 5 }, "Pile": {}, "Pile#2": { "size": 9, "sign": "Yard", "enabled": false },
                              "Counter": null },
              "children": [{ "name": "Bucket", "rotation": [0, 90, 0], "scale": 2 }],
              "overrides": { "Pile/Sign": { "active": false, "tag": "Sign" },
                             "Pile": { "components": { "Pile": { "size": 6 } } } },
              "copies": [[0, 0, 0], { "position": [4, 0, 0], "layer": "Water" }] },
            { "name": "Gate", "components": { "Well": {
                "pile": "Well1:Pile#2", "slots": "*",
                "onFilled": [{ "target": "Yard:Pile", "call": "Receive", "with": "rain" }] } } }
        ] })");
    }
};

TEST_F(SceneFileTest, ASceneUsesTemplatesWithOverridesAndCopies) {
    Shared<Scenes>().LoadNow("Farm");
    const Scene& farm = *Shared<Scenes>().Find("Farm");
    std::vector<std::string> roots;
    for (const Object* root : farm.Roots())
        roots.push_back(root->Name());
    // The copies take the place of their entry, between Yard and Gate, and are numbered from 1.
    EXPECT_THAT(roots, ElementsAre("Yard", "Well1", "Well2", "Gate"));

    for (const std::string_view name : {"Well1", "Well2"}) {
        const Object& copy = Find(name);
        const Well& well = copy.Require<Well>();
        // The scene's 5 wins over the template's 3.
        EXPECT_EQ(well.fillSeconds, 5);
        // Each copy's references name its own parts.
        EXPECT_EQ(well.pile.Get(), copy.Child(0).Get<Pile>());
        // The override names the size alone: 6 replaces the template's 4, while the sign set by
        // the template survives, as the next check shows.
        EXPECT_EQ(well.pile->size, 6);
        EXPECT_EQ(well.pile->sign.Get(), &copy.Child(0).Child(0));
        // The star follows the order of the children and takes in Sign although the scene makes it
        // inactive.
        EXPECT_THAT(well.slots, ElementsAre(&copy.Child(0).Child(0), &copy.Child(0).Child(1)));
        EXPECT_EQ(well.farm.Get(), &Find("Yard"));
        EXPECT_EQ(well.crop.Get(), &LoadAsset<Crop>("crops/wheat"));
        EXPECT_EQ(well.spare.Prototype().GetObject().Name(), "Heap");
        // The template has a Counter, and the scene's null takes it away.
        EXPECT_EQ(copy.Get<Counter>(), nullptr);
        EXPECT_FALSE(copy.Child(0).Child(0).IsActiveSelf());
        EXPECT_EQ(copy.Child(0).Child(0).Tag(), "Sign");
        EXPECT_EQ(copy.Child(1).Name(), "Bucket");
        EXPECT_EQ(copy.Child(1).LocalScale(), Vec3(2));
        // Compared by angle, since the two rotations may differ by rounding.
        EXPECT_LT(DegreesBetween(copy.Child(1).LocalRotation(), FromEuler({0, 90, 0})), 0.1f);
    }
    // A copy's position replaces the template's [0, 0, 1] instead of adding to it; a sum would
    // leave z at 1.
    EXPECT_EQ(Find("Well1").LocalPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(Find("Well2").LocalPosition(), Vec3(4, 0, 0));
    EXPECT_EQ(Find("Well2").Layer(), "Water");

    const Well& gate = Find("Gate").Require<Well>();
    ASSERT_TRUE(gate.pile);
    // "Well1:Pile#2" picks the second Pile on the root of Well1, the one with size 9, and not the
    // Pile on its child.
    EXPECT_EQ(gate.pile->size, 9);
    EXPECT_FALSE(gate.pile->IsEnabled());
    // Asking by type finds the first Pile, which the scene leaves enabled.
    EXPECT_TRUE(Find("Well1").Require<Pile>().IsEnabled());
    EXPECT_EQ(gate.pile->sign.Get(), &Find("Yard"));
    // A lone star in a scene takes its four roots, Gate itself among them.
    EXPECT_EQ(gate.slots.size(), 4u);

    // Events call the methods they are bound to, with the event's argument or the binding's own.
    Find("Well1").Require<Well>().onFilled(7);
    // The binding's "with" replaces the argument, so Yard receives the text "rain" and not 3.
    gate.onFilled(3);
    const auto& intoWell = Find("Well1/Pile").Require<Pile>().received;
    ASSERT_EQ(intoWell.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(intoWell[0]), 7);
    const auto& intoYard = Find("Yard").Require<Pile>().received;
    ASSERT_EQ(intoYard.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(intoYard[0]), "rain");
}

// Compares the prototype, a copy made in code and the file they share. The scene's own changes to
// the template must show up in neither.
TEST_F(SceneFileTest, ACopyOfATemplateNamesItsOwnPartsAndKeepsWhatLiesOutside) {
    const ObjectTemplate& source = LoadAsset<ObjectTemplate>("buildings/well");
    // The prototype gets no callbacks, and its reference to a scene's object waits for a copy.
    const Object& prototype = source.Prototype();
    EXPECT_EQ(prototype.Require<Counter>().created, 0);
    EXPECT_FALSE(prototype.Require<Well>().farm);
    EXPECT_EQ(prototype.Require<Well>().pile.Get(), prototype.Child(0).Get<Pile>());

    // The copy's farm is "/Yard", so a scene with that root has to be loaded before Instantiate.
    Shared<Scenes>().LoadNow("Farm");
    Object& yard = Find("Yard");
    // Starts at -1 so that a callback that never ran cannot be mistaken for one that saw a count
    // of 0.
    int createdWhenPrepared = -1;
    Object& copy =
        source.Instantiate(&yard, [&](Object& made) { createdWhenPrepared = made.Require<Counter>().created; });
    // The callback runs once the copy's components exist but before their OnCreate, which leaves
    // room to set fields in time.
    EXPECT_EQ(createdWhenPrepared, 0);
    EXPECT_EQ(copy.Require<Counter>().created, 1);
    EXPECT_EQ(copy.Parent(), &yard);
    // The template's own position holds, now relative to the new parent.
    EXPECT_EQ(copy.LocalPosition(), Vec3(0, 0, 1));

    const Well& well = copy.Require<Well>();
    EXPECT_EQ(well.fillSeconds, 3);
    EXPECT_EQ(well.pile.Get(), copy.Child(0).Get<Pile>());
    // References to parts inside the template are turned towards the copy's parts; those to assets
    // and scene objects, checked next, stay as they are.
    EXPECT_NE(well.pile.Get(), prototype.Child(0).Get<Pile>());
    EXPECT_EQ(well.farm.Get(), &yard);
    EXPECT_EQ(well.crop.Get(), &LoadAsset<Crop>("crops/wheat"));
    well.onFilled(1);
    EXPECT_EQ(copy.Child(0).Require<Pile>().received.size(), 1u);
    // The binding was turned too: the event on the copy must not reach the prototype's pile.
    EXPECT_TRUE(prototype.Child(0).Require<Pile>().received.empty());
}

// "Door" is written in the house's file and so is looked up from House, though it lands on a pile
// deep inside the well. "Pile" is written in the well's file and is still looked up from the well.
TEST_F(SceneFileTest, EachValueNamesFromTheRootOfTheFileItIsWrittenIn) {
    Write("buildings/house.json", R"({ "name": "House", "children": [
        { "name": "Door" },
        { "template": "buildings/well", "overrides": { "Pile": { "components": { "Pile": { "sign": "Door" } } } } }
    ] })");
    // Needed for the nested well's reference to "/Yard".
    Shared<Scenes>().LoadNow("Farm");
    const Object& house = LoadAsset<ObjectTemplate>("buildings/house").Instantiate();
    const Object& well = house.Child(1);
    EXPECT_EQ(well.Require<Well>().pile.Get(), well.Child(0).Get<Pile>());
    EXPECT_EQ(well.Child(0).Require<Pile>().sign.Get(), &house.Child(0));
}

TEST_F(SceneFileTest, TheWholeFolderChecksCleanAndADeadCopyReferenceIsAnError) {
    // The template's "/Yard" is no mistake here, because it is settled when a copy is made.
    EXPECT_THAT(content().CheckAll(), ElementsAre());
    // With no scene loaded, there is no "/Yard" for a copy to name.
    try {
        LoadAsset<ObjectTemplate>("buildings/well").Instantiate();
        ADD_FAILURE() << "a dead reference went unnoticed";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), R"(buildings/well.json: Well: components.Well.farm: there is no object "/Yard")");
    }
}

} // namespace
} // namespace Testing
