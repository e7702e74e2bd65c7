/*
 * Checks the path of a message through the packer, the opcode table, the pool and the dumper. Bag
 * and Login recur as samples, and CountedBag adds a hook that shows when decoding has finished.
 * The dump tests compare exact text, first for plain values and full protobuf messages, then for
 * lite ones, whose fields the dumper takes from descriptors supplied separately. The last test
 * swaps such descriptors in and out through the lifetime of LiteDescriptors objects.
 */
#include <google/protobuf/descriptor.pb.h>

#include "bare_messages.pb.h"
#include "lite_messages.pb.h"
#include "net/messages/dumper.h"
#include "net/messages/lite_descriptors.h"
#include "net/net_entity.h"
#include "support/engine_test.h"
#include "test_messages.pb.h"

namespace Testing {
namespace {

using namespace NetMessage;
using Utils::Dumper;

using MessagesTest = EngineTest;

struct CountedBag : ProtoMessage<pb::Bag>, ISupportInitialize {
    int total = 0;

    // Counts the whole body afresh, so after a merge the total covers old and new items.
    void EndInit() override { total = body.items_size(); }
};

TEST_F(MessagesTest, DecodingMergesFromThePositionAndEndsWithTheHook) {
    pb::Bag bag;
    bag.add_items(3);
    ProtobufPacker packer;
    MemoryStream stream;
    stream.Write(Engine::AsBytes("code"));
    packer.SerializeTo(bag, stream);
    // Skips the four bytes of "code", so that decoding starts at the message.
    stream.SetPosition(4);

    const AnyMessage decoded = packer.DeserializeFrom(Type::Of<CountedBag>(), stream);
    // Decodes the same bytes into the same message. The second 3 shows that the items are merged
    // and that the first decoding left the stream's position at 4.
    packer.DeserializeFrom(decoded, stream);
    EXPECT_THAT(decoded.As<pb::Bag>()->items(), testing::ElementsAre(3, 3));
    EXPECT_EQ(decoded.As<CountedBag>()->total, 2);
    EXPECT_EQ(decoded.As<pb::Login>(), nullptr);

    const Engine::Bytes bytes = packer.SerializeTo(bag);
    // Two bytes cut the field short, which is an error of format, while offset 1 with count 3 runs
    // past the end, which is one of range.
    EXPECT_THROW(packer.DeserializeFrom(bag, bytes, 0, 2), Engine::FormatError);
    EXPECT_THROW(packer.DeserializeFrom(bag, bytes, 1, 3), Engine::IndexError);
    EXPECT_THAT([&] { packer.DeserializeFrom(Type::Of<ErrorResponse>(), stream); },
                ThrowsWith("Invalid cast"));
}

TEST_F(MessagesTest, TheOpcodeTableRefusesDuplicates) {
    OpcodeTypeComponent table;
    const Type login = Type::Of<pb::Login>(), bag = Type::Of<pb::Bag>();
    table.Register(5, login);
    // A second opcode for a known type is only logged. GetOpcode keeps the first one, 5, and
    // GetType knows nothing of 6, yet GetInstance(6) still makes a Login.
    table.Register(6, login);
    log.ExpectError("Duplicate key: 6, value: pb::Login");
    // A taken opcode is refused with an exception as well as a log entry, and the refused type
    // stays without an opcode, which reads as 0.
    EXPECT_THROW(table.Register(5, bag), Engine::ArgumentError);
    log.ExpectError("Duplicate key: 5, value: pb::Bag");

    EXPECT_EQ(table.GetOpcode(login), 5);
    EXPECT_EQ(table.GetOpcode(bag), 0);
    EXPECT_FALSE(table.GetType(6));
    EXPECT_NE(table.GetInstance(6).As<pb::Login>(), nullptr);
    EXPECT_THROW(table.GetInstance(7), Engine::ArgumentError);
}

TEST_F(MessagesTest, ThePoolReturnsTheOldestOfTheExactType) {
    MessagePool pool;
    const auto first = pool.Fetch<CountedBag>(), second = pool.Fetch<CountedBag>();
    // Handed over as its base type, the message must still be filed under CountedBag, its actual
    // type.
    pool.Recycle(std::shared_ptr<IMessage>(first));
    pool.Recycle(second);
    // CountedBag derives from this type, but a fetch of the base must not give out a derived
    // message.
    EXPECT_NE(pool.Fetch<ProtoMessage<pb::Bag>>(), first);
    EXPECT_EQ(pool.Fetch<CountedBag>(), first);
    EXPECT_THROW(pool.Recycle(*first), Engine::ArgumentError);
}

struct Item {
    float weight = 0.1f;
    bool rare = true;

    // The names and the order given here are those of the dump.
    static void Describe(Engine::Fields<Item>& fields) {
        fields.Add("weight", &Item::weight);
        fields.Add("rare", &Item::rare);
    }
};

struct Shop {
    std::string name = "Inn";
    // The 1 is a size, as a number does not convert to an Item, so the shop holds one item with
    // its default values.
    std::vector<Item> items{1};

    static void Describe(Engine::Fields<Shop>& fields) {
        fields.Add("name", &Shop::name);
        fields.Add("items", &Shop::items);
    }
};

TEST_F(MessagesTest, DumpsValuesRecordsAndProtobuf) {
    EXPECT_EQ(Dumper::DumpAsString(nullptr, "hint "), "hint null,");
    EXPECT_EQ(Dumper::DumpAsString(std::vector{1, 2}), "[1, 2, ]");
    EXPECT_EQ(Dumper::DumpAsString(std::make_shared<Shop>()),
              R"(<Shop>{name:"Inn", items:[<Item>{weight:0.1, rare:True, }]})");

    CountedBag bag;
    bag.body.add_items(7);
    bag.body.set_kind(pb::Bag::RARE);
    // The byte ff is never valid in UTF-8 and comes out as the replacement character U+FFFD.
    bag.body.set_note("好\xff");
    bag.body.mutable_owner()->set_name("Ann");
    EXPECT_EQ(Dumper::DumpAsString(bag),
              "<Bag>{items:[7, ]kind:RARE, note:\"好\uFFFD\", "
              "owner:<Login>{name:\"Ann\", rpc_id:0, }thief:null,}");

    // A type whose fields the dumper cannot list gives its name and a warning instead of an
    // exception.
    EXPECT_EQ(Dumper::DumpAsString(MessagePool()), "NetMessage::MessagePool, ");
    log.ExpectWarning("unsupport type: NetMessage::MessagePool");
}

TEST_F(MessagesTest, ALiteMessageDumpsAsTheSameMessageCompiledFull) {
    pb::Shelf full;
    (*full.mutable_prices())["tea"] = 3;
    pb::Bag& bag = *full.add_bags();
    bag.add_items(7);
    bag.add_items(8);
    bag.set_kind(pb::Bag::RARE);
    bag.set_note("好");
    bag.mutable_owner()->set_name("Ann");
    // No name belongs to the value 5, so the dump shows the number.
    full.add_bags()->set_kind(static_cast<pb::Bag::Kind>(5));
    full.mutable_stocked()->set_seconds(60);
    const std::string dump =
        "<Shelf>{prices:[<PricesEntry>{key:\"tea\", value:3, }]bags:["
        "<Bag>{items:[7, 8, ]kind:RARE, note:\"好\", owner:<Login>{name:\"Ann\", rpc_id:0, }"
        "thief:null,}<Bag>{items:[]kind:5, note:\"\", owner:null,thief:null,}]"
        "stocked:<Timestamp>{seconds:60, nanos:0, }}";
    EXPECT_EQ(Dumper::DumpAsString(full), dump);

    ProtoMessage<lite::Shelf> shelf;
    // Only the serialized bytes pass from the full message to the lite one, so equal dumps mean
    // that names and types were found without reflection.
    ASSERT_TRUE(shelf.body.ParseFromString(full.SerializeAsString()));
    EXPECT_EQ(Dumper::DumpAsString(shelf, "got "), "got " + dump);
    EXPECT_EQ(Dumper::DumpAsString(shelf.body.bags(1)), Dumper::DumpAsString(full.bags(1)));

    bare::Note note;
    note.set_text("Ann");
    EXPECT_EQ(Dumper::DumpAsString(note), "bare::Note, ");
    log.ExpectWarning("unsupport type: bare::Note");
}

TEST_F(MessagesTest, TheNewestDescriptorsOfALiteTypeSpeakForItWhileTheyLast) {
    using google::protobuf::FieldDescriptorProto;
    google::protobuf::FileDescriptorSet set;
    google::protobuf::FileDescriptorProto& file = *set.add_file();
    file.set_name("next.proto");
    // With this package the copied message is called lite.Login, like the lite type that is dumped
    // below.
    file.set_package("lite");
    file.set_syntax("proto3");
    pb::Login::descriptor()->CopyTo(file.add_message_type());
    FieldDescriptorProto& level = *file.mutable_message_type(0)->add_field();
    level.set_name("level");
    level.set_number(3);
    level.set_type(FieldDescriptorProto::TYPE_INT32);
    level.set_label(FieldDescriptorProto::LABEL_OPTIONAL);

    lite::Login login;
    login.set_name("Ann");
    const std::string before = R"(<Login>{name:"Ann", rpc_id:0, })";
    {
        // Counts only within this block. The added field shows as 0, although `login` was compiled
        // without it.
        const LiteDescriptors next(Engine::AsBytes(set.SerializeAsString()));
        EXPECT_EQ(Dumper::DumpAsString(login), R"(<Login>{name:"Ann", rpc_id:0, level:0, })");
    }
    EXPECT_EQ(Dumper::DumpAsString(login), before);

    // The set does not contain this dependency, so it parses but cannot be built.
    file.add_dependency("missing.proto");
    const LiteDescriptors unbuilt(Engine::AsBytes(set.SerializeAsString()));
    log.ExpectError("The descriptors of lite messages do not build: next.proto");
    // A lone ff is an unfinished varint, so this one fails already at parsing. Both failed objects
    // live to the end of the test, and the earlier descriptors must stay in force beside them.
    const LiteDescriptors garbage(Engine::AsBytes("\xff"));
    log.ExpectError("The descriptors of lite messages are not a descriptor set");
    EXPECT_EQ(Dumper::DumpAsString(login), before);
}

}  // namespace
}  // namespace Testing
