/*
 * Checks the benches that pop up damage numbers and jump texts over a figure. The fixture builds a
 * hero and a template whose table maps path keys to components. A test lists the parts it needs,
 * opens a bench, gives it timed entries and presses play; Tips, Offsets and Showing then read the
 * resulting tips from the canvas. The table is filled before the bench opens, and tips come back
 * in the order they were made, which can differ from the order of the entries.
 */
#include "debug/benches/tips/test_damage.h"
#include "debug/benches/tips/test_effect_tip.h"
#include "debug/benches/tips/tip_tools.h"
#include "debug/debug_fixture.h"
#include "engine/base/text.h"
#include "ui/text/text_out_line.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace BattleAdjust;
using testing::ElementsAre;

class TipBenchTest : public DebugTest {
protected:
    static constexpr Vector2 kFigure{-170, -316};  // slot 2 on the left

    TipBenchTest() { Add("BattleHpBarComp", hero); }

    // Finds a child or makes it, so a repeated name gives the same object. OpenDamage relies on
    // this for the four texts that share the group "normal", and for its arrows.
    static Ref<SceneObject> Add(std::string_view name, const Ref<SceneObject>& parent) {
        const Ref<Transform> found = parent->GetTransform().Find(name);
        return found ? found->Owner()
                     : SceneObject::CreateRect(std::string(name), parent->GetTransform());
    }

    // Paths and ComponentList run in parallel: a key and its component share an index, so both
    // must grow together.
    void List(const std::string& key, const Ref<Component>& part) const {
        table->Paths.push_back(key);
        table->ComponentList.push_back(part);
    }

    template <class Bench>
    Ref<Bench> Open() {
        const Ref<Bench> bench = Spawn<Bench>();
        bench->heroGo = hero;
        bench->nodeAni = node->AddComponent<Animation>();
        Step();
        return bench;
    }

    Ref<TestDamage> OpenDamage() {
        for (const std::string_view path :
             {"normal/text_normal_01", "normal/text_normal_02", "normal/text_normal_03",
              "normal/text_normal_04", "baoji/text_baoji", "kezhi/text_kezhi", "ruoji/text_ruoji",
              "xishou/text_xishou"}) {
            const auto names = Split(path, '/');
            const Ref<SceneObject> group = Add(names[0], node);
            // For "baoji/text_baoji" this makes the text under the group "baoji" and lists it as
            // "baoji/text_baoji.Text".
            List(std::string(path) + ".Text", Add(names[1], group)->AddComponent<Text>());
            for (const char* arrow : {"image_up", "image_down"})
                Add(arrow, Add("extraWord", group));
        }
        List("normal.RectTransform", Add("normal", node)->GetRectTransform());
        return Open<TestDamage>();
    }

    // In the order made.
    std::vector<Ref<SceneObject>> Tips() const {
        std::vector<Ref<SceneObject>> tips;
        // The template carries this component too, so the counts in the tests rely on it not being
        // found while a bench is open.
        for (const auto& each : canvas->Owner().GetComponentsInChildren<CompRefScriptable>()) {
            tips.emplace_back(each->Owner());
        }
        return tips;
    }

    std::vector<Vector2> Offsets() const {
        std::vector<Vector2> offsets;
        for (const auto& tip : Tips())
            offsets.push_back(tip->GetRectTransform().AnchoredPosition() - kFigure);
        return offsets;
    }

    // The active objects below its node, with their texts.
    static std::string Showing(const Ref<SceneObject>& tip) {
        std::string parts;
        // A hidden object is skipped along with its children, so a tip with no active part gives
        // an empty string. Parts follow the hierarchy, as in "baoji text_baoji=-40 extraWord
        // image_down".
        for (const SceneObject* part : Add("node", tip)->Subtree(Inactive::Skip)) {
            const auto text = part->GetComponent<Text>();
            if (part->name != "node")
                parts += part->name + (text ? "=" + text->GetText() : "") + " ";
        }
        return std::string(Trim(parts));
    }

    // The order of these members matters: they are initialised as declared, and node is made under
    // the table's object.
    Ref<SceneObject> hero = Add("Hero", canvas->Owner());
    Ref<CompRefScriptable> table =
        Add("Template", canvas->Owner())->AddComponent<CompRefScriptable>();
    Ref<SceneObject> node = Add("node", table->Owner());
};

TEST_F(TipBenchTest, ADamageTipsPartsLineUp) {
    using enum DamageType;
    const struct {
        int slot;
        bool isLeft;
        DamageType type;
        int damage;
        SymbolType symbol;
        // Holds three x positions, not a point: those of the title image, the number and the
        // symbol.
        Vector3 titleNumberAndSymbol;
    } cases[] = {
        {2, true, Normal, 125, SymbolType::Up, {0, 0, 104}},
        {7, false, Absorb, 0, SymbolType::Down, {-50, 22, 60}},
        {9, true, DoubleHit, -40, SymbolType::Up, {-10, 136, 233}},
        {8, false, Restrain, -40, SymbolType::Up, {-139, -23, 59}},
        {10, false, Cure, 5, SymbolType::Normal, {0, 31, 0}},
    };
    for (const auto& [slot, isLeft, type, damage, symbol, expected] : cases) {
        EXPECT_EQ(Vector3(Tools::GetDamageImageWordPos(slot, isLeft, type, damage, symbol).x,
                          Tools::GetDamageTextPos(slot, isLeft, type, damage, symbol).x,
                          Tools::GetDamageSymbolWordPos(slot, isLeft, type, damage, symbol).x),
                  expected)
            << slot;
    }
    // These widths fit the slot 9 case, where the parts stand edge to edge: the centres are (130 +
    // 162) / 2 = 146 and (162 + 32) / 2 = 97 apart, which gives -10, 136 and 233.
    EXPECT_TRUE(log.Contains("titleImageWidth:130 damageTextWidth:162 symbolTypeSize：32"));
}

TEST_F(TipBenchTest, DamageTipsStackByFrameAndComboAndGoAfterTwoSeconds) {
    const auto bench = OpenDamage();
    Press("播放");
    // With no entries to show, play does not start.
    EXPECT_FALSE(bench->IsPlay());

    // The second entry is due last, so its tip is made third. Its type, 9, has no parts in the
    // template.
    bench->damageData.Infos = {{0, 1, DamageType::Cure, 125},
                               {0.5f, 3, DamageType(9)},
                               {0, 2, DamageType::DoubleHit, -40, SymbolType::Down}};
    Press("播放");
    EXPECT_THAT(Offsets(), ElementsAre(Vector2(0, 207), Vector2(-20, 187)));
    Step(0.5);
    // Tips of one moment stand 20 apart, the later one lower. The tip due at 0.5 seconds starts at
    // 187 and lifts the older two by 30: 207 to 237 and 187 to 217.
    ASSERT_THAT(Offsets(), ElementsAre(Vector2(0, 237), Vector2(-20, 217), Vector2(0, 187)));

    EXPECT_EQ(Showing(Tips()[0]), "normal text_normal_04=+125");
    EXPECT_EQ(Showing(Tips()[1]), "baoji text_baoji=-40 extraWord image_down");
    EXPECT_EQ(Showing(Tips()[2]), "");
    // The number is the entry's place in Infos, not the order of making: this tip was made second.
    EXPECT_EQ(Tips()[1]->name, "damageTip_3");
    EXPECT_EQ(Tips()[2]->GetComponent<Canvas>()->sortingOrder, 25);

    // The first two tips are now 2.5 seconds old and still up. The three go together, in the frame
    // after the last one has had its two seconds.
    Step(1, 2);
    EXPECT_EQ(Tips().size(), 3u);
    Step();
    EXPECT_TRUE(Tips().empty());
    EXPECT_FALSE(gui.Shows("停止"));
}

TEST_F(TipBenchTest, ATemplateThatLacksAPartIsReportedOnce) {
    // Opened without OpenDamage, so the table is empty and the lookup of the part fails.
    const auto bench = Open<TestDamage>();
    bench->damageData.Infos = {{}};
    Press("播放");
    // Three frames leave room for a repeated report, which would show if the bench tried again.
    Step(kFrame, 3);
    log.ExpectError("normal/text_normal_01.Text");
}

TEST_F(TipBenchTest, JumpTextsTakeTheirStyleAndColours) {
    for (const std::string name :
         {"text_tipWord", "text_scarlet", "text_brown", "text_fz_outline"}) {
        List(name + ".Text", Add(name, node)->AddComponent<Text>());
    }
    List("text_fz_outline.TextOutLine", Add("text_fz_outline", node)->AddComponent<TextOutLine>());
    Open<TestEffectTip>()->jumpTextData.Infos = {
        {0, 1, JumpTextType::Yuan, "a", ""},
        {0, 1, JumpTextType::YuanOutLine, "b", "no colour"},
        {0.5f, 2, JumpTextType::FZOutLine, "c", "00ff00", 9, "ff0000"}};
    Press("播放");
    Step(0.5);
    ASSERT_THAT(Offsets(), ElementsAre(Vector2(0, 126), Vector2(0, 96), Vector2(0, 96)));

    // The words "no colour" cannot be read as a colour and give Clear, while "00ff00" gives green.
    const std::pair<const char*, Color> expected[] = {{"text_tipWord=a", Color::White()},
                                                      {"text_scarlet=b", Color::Clear()},
                                                      {"text_fz_outline=c", {0, 1, 0}}};
    for (int index = 0; const auto& [showing, color] : expected) {
        EXPECT_EQ(Showing(Tips()[index]), showing);
        // The index moves on here, after both checks of the round have used the same tip.
        EXPECT_EQ(Tips()[index++]->GetComponentInChildren<Text>()->color, color);
    }
    const auto outline = Tips()[2]->GetComponentInChildren<TextOutLine>();
    EXPECT_EQ(outline->EffectColor(), (Color{1, 0, 0}));
    EXPECT_EQ(outline->effectDistance, 2);

    Press("停止");
    // Stop takes the tips away at once, without waiting for their time to run out.
    EXPECT_TRUE(Tips().empty());
}

}  // namespace
}  // namespace Testing
