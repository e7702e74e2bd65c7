#include "startup/context/runtime_info.h"

#include "engine/base/base64.h"
#include "startup/context/channel_query.h"
#include "startup/startup_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;
using RuntimeInfo::ErrorType;

using RuntimeInfoTest = StartupTest;

std::string ReplyWith(const std::string& members) {
    return PlatformServer::Wrap(R"({"code": 500, "data": {)" + members + "}}");
}

TEST_F(RuntimeInfoTest, TheQueryCarriesTheSubChannelAndTheVersionBehindARandomPrefix) {
    EXPECT_THAT([] { RuntimeInfo::GetChannelVersion().Result(); }, ThrowsWith("cfg.txt"));

    ASSERT_TRUE(Await(RuntimeInfo::LoadPlatformConfig()));
    EXPECT_TRUE(Await(RuntimeInfo::GetChannelVersion()));
    RuntimeInfo::ServerUrlConfig->platform_url += "/";
    EXPECT_TRUE(Await(RuntimeInfo::GetChannelVersion()));

    // c_son_id=12&package_version=7
    const auto queries = platform.Queries();
    EXPECT_THAT(queries,
                AllOf(SizeIs(2), Each(MatchesRegex("/Platform/getChannelVersion\\?str=[0-9a-f]{11}"
                                                   "Y19zb25faWQ9MTImcGFja2FnZV92ZXJzaW9uPTc="))));
    EXPECT_NE(queries.front(), queries.back());
}

TEST_F(RuntimeInfoTest, ARecordIsConvertedMemberByMember) {
    const ChannelVersion full = ChannelQuery::DecodeReply(ReplyWith(R"(
        "c_id": " +101 ", "c_son_id": "7", "version": "-1", "is_past": "1", "status": "2", "new": 1,
        "updated_at": "3155378975999999999", "created_at": "1700000000", "asset_url": "a",
        "recharge_callback": "b")"));
    EXPECT_THAT(full, FieldsAre(101, 7, -1, false, 2, ChannelVersion::Ticks(3155378975999999999),
                                std::chrono::seconds(170), "a", "b"));

    const ChannelVersion::Ticks never{};
    for (const char* members : {"", R"("c_id": null, "is_past": "true", "asset_url": null)"}) {
        EXPECT_THAT(ChannelQuery::DecodeReply(ReplyWith(members)),
                    FieldsAre(0, 0, 0, true, 0, never, never, "", ""));
    }

    // The prefix is counted in characters.
    const std::string record = Base64::Encode(AsBytes(R"({"data": {"c_id": "5"}})"));
    EXPECT_EQ(ChannelQuery::DecodeReply(R"({"cb": "一二三四五六七八九十!)" + record + "\"}").CId,
              5);
}

TEST_F(RuntimeInfoTest, AFailedQueryKeepsTheRecordBefore) {
    ASSERT_TRUE(Await(RuntimeInfo::LoadPlatformConfig()) &&
                Await(RuntimeInfo::GetChannelVersion()));

    for (const std::string& reply : std::vector<std::string>{
             "", "[]", "{}", R"({"cb": 1})", R"({"cb": "short"})", R"({"cb": "0123456789a"})",
             R"({"cb": "0123456789ae30"})", R"({"cb": "0123456789ae=0="})",
             R"({"cb": "0123456789a!!!!"})", PlatformServer::Wrap("{}"),
             PlatformServer::Wrap(R"({"data": null})"),
             PlatformServer::Wrap(R"({"code": "0", "data": {}})"), ReplyWith(R"("c_id": 101)"),
             ReplyWith(R"("c_id": "")"), ReplyWith(R"("version": "2147483648")"),
             ReplyWith(R"("updated_at": "-1")"),
             ReplyWith(R"("created_at": "3155378976000000000")")}) {
        platform.AnswerWith(200, reply);
        EXPECT_EQ(Await(RuntimeInfo::GetChannelVersionWithErrorCode()), ErrorType::DATA_FORMAT)
            << reply;
        log.ExpectError("");
    }

    RuntimeInfo::ServerUrlConfig->platform_url = "http://127.0.0.1:1";
    EXPECT_EQ(Await(RuntimeInfo::GetChannelVersionWithErrorCode()), ErrorType::NETWORK);
    log.ExpectError("[E-STARTUP]");
    EXPECT_EQ(RuntimeInfo::ChannelVersion->CId, 100);
}

TEST_F(RuntimeInfoTest, ABadPackagedFileKeepsWhatWasLoaded) {
    EXPECT_EQ(RuntimeInfo::GetLanguageByLandId("common_code_210"), "");
    ASSERT_TRUE(Await(RuntimeInfo::LoadPlatformConfig()) &&
                Await(RuntimeInfo::LoadLanguageConfig()));

    for (const char* text : {"{", "[]", "null", "\"text\""}) {
        package.Write("Config/language.txt", text);
        EXPECT_FALSE(Await(RuntimeInfo::LoadLanguageConfig())) << text;
        log.ExpectError("Config/language.txt");
    }
    package.Write("cfg.txt", R"({"platform_url": "other", "sub_channel_id": "3"})");
    EXPECT_FALSE(Await(RuntimeInfo::LoadPlatformConfig()));
    log.ExpectError("cfg.txt: sub_channel_id");

    EXPECT_EQ(RuntimeInfo::ServerUrlConfig->platform_url, platform.Url());
    EXPECT_EQ(RuntimeInfo::GetLanguageByLandId("common_code_210"), "Ready");
    EXPECT_EQ(RuntimeInfo::GetLanguageByLandId("number"), "");
    EXPECT_EQ(RuntimeInfo::GetLanguageByLandId("unknown"), "");
}

TEST_F(RuntimeInfoTest, DeviceServices) {
    const std::string report = RuntimeInfo::MobileInfo();
    EXPECT_THAT(report, StartsWith("DumpSolutionInfo:\n  targetFrameRate: 60\n"
                                   "  screen aspect: 720-1280\n"));
    EXPECT_EQ(std::ranges::count(report, '\n'), 16);

    EXPECT_EQ(RuntimeInfo::ReadFile(data.Write("file", "abc")), ToBytes("abc"));
    EXPECT_EQ(RuntimeInfo::ReadFile(data / "absent"), std::nullopt);
    EXPECT_THROW(RuntimeInfo::ReadFile(data.Path()), Error);
}

}  // namespace
}  // namespace Testing
