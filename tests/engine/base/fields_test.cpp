/*
 * Tests that one Describe function per type is enough to read, write, copy and compare its
 * objects, including polymorphic ones held by pointer. ReadZoo turns JSON text into a map of
 * animals by way of the type registry; the tests then make the round trip or check the message for
 * malformed text.
 */
#include "engine/base/fields.h"

#include <nlohmann/json.hpp>

#include "engine/base/curve.h"
#include "engine/base/type_registry.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Testing;

enum class Mood { Calm = 1, Wild };
// Mirrors the enum: Wild has no number and follows Calm as 2.
[[maybe_unused]] const char* EnumNames(Mood) {
    return "Calm=1 Wild";
}

struct Animal {
    virtual ~Animal() = default;
    int legs = 0;

    // The 4 applies when the JSON leaves the field out. The member's own initial value is 0, so
    // the two can be told apart.
    static void Describe(Fields<Animal>& fields) { fields.Add("legs", &Animal::legs, 4); }
};

// Has no Describe of its own and so offers only the inherited "legs".
struct Fish : Animal {};

struct Cat : Animal {
    Mood mood = Mood::Calm;
    Color coat;
    std::optional<Curve> leap;

    static void Describe(Fields<Cat>& fields) {
        fields.Inherit<Animal>();
        fields.Add("mood", &Cat::mood);
        fields.Add("coat", &Cat::coat);
        fields.Add("leap", &Cat::leap);
    }
};

using Zoo = std::map<std::string, std::vector<std::unique_ptr<Animal>>>;

Zoo ReadZoo(std::string_view text) {
    // The types must be registered before the text is read, since "type" is looked up by these
    // names.
    TypeRegistry<Animal>::Add<Cat>("Cat");
    TypeRegistry<Animal>::Add<Fish>("Fish");
    return JsonDocument(text, {"zoo.json"}).Root().As<Zoo>();
}

TEST(Fields, OneListReadsWritesCopiesAndCompares) {
    const Zoo zoo = ReadZoo(R"({"pen": [null, {"type": "Fish", "legs": 0},
        {"type": "Cat", "mood": "Wild", "coat": "#FF000033", "leap": [{"time": 1, "value": 0.1}]}]})");
    const auto& cat = dynamic_cast<const Cat&>(*zoo.at("pen")[2]);
    EXPECT_EQ(cat.legs, 4);
    EXPECT_EQ(cat.mood, Mood::Wild);
    // The last two digits are the alpha value: 33 in hexadecimal is 51, and 51 / 255 = 0.2.
    EXPECT_EQ(cat.coat, (Color{1, 0, 0, 0.2f}));

    Json written;
    Codec<Zoo>::Write(zoo, JsonWriter(written));
    // A float must be written in its shortest form, not as 0.10000000149.
    EXPECT_THAT(ToJsonText(written), testing::HasSubstr(R"("value":0.1,)"));
    EXPECT_TRUE(Codec<Zoo>::Same(zoo, ReadZoo(ToJsonText(written))));

    Zoo copy;
    Codec<Zoo>::Copy(zoo, copy, {});
    EXPECT_TRUE(Codec<Zoo>::Same(zoo, copy));
    // Changes the copy only; had the two shared the curve, they would still compare equal.
    dynamic_cast<Cat&>(*copy["pen"][2]).leap->AddKey({2, 0});
    EXPECT_FALSE(Codec<Zoo>::Same(zoo, copy));
}

TEST(Fields, AMistakeNamesTheFileAndThePlace) {
    // Each text becomes the first entry of "pen", hence pen[0]. 3000000000 is beyond an int, whose
    // largest value is 2147483647, and 1e99 is beyond a float.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"type": "Dog"})", "zoo.json: pen[0].type: unknown type \"Dog\""},
        {R"({"legs": 1})", "zoo.json: pen[0]: \"type\" is missing"},
        {R"({"type": "Fish", "fins": 1})", "pen[0].fins: unknown field; there are: legs"},
        {R"({"type": "Cat", "legs": 3000000000})", "pen[0].legs: expected a whole number"},
        {R"({"type": "Cat", "mood": "Sad"})", "pen[0].mood: expected one of"},
        {R"({"type": "Cat", "coat": [1, 1]})", "pen[0].coat: expected a list of 4 numbers"},
        {R"({"type": "Cat", "leap": [{"time": 1e99}]})", "leap[0].time: the number is too large"},
        {"{", "zoo.json: parse error at line 1"},
        {std::string(100'000, '['), "zoo.json: JSON is nested more than"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { ReadZoo(R"({"pen": [)" + mistake.first + "]}"); },
                    ThrowsWith<FormatError>(mistake.second));
    }
}

// "z" keeps its first place but takes its last value.
TEST(Json, MembersKeepTheirOrderAndTheLastOfARepeatedNameCounts) {
    EXPECT_EQ(ToJsonText(ParseJson(R"({"z": 1, "a": [-2, 2.5, {}, [], {"z": null}], "z": true})")),
              R"({"z":true,"a":[-2,2.5,{},[],{"z":null}]})");
}

}  // namespace
