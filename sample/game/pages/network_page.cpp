// A round trip: the page asks the game server to throw dice, and shows what comes back.

#include <array>

#include "engine/base/text.h"
#include "engine/host/web_request.h"
#include "messages.pb.h"
#include "net/net_entity.h"
#include "page.h"
#include "startup/context/runtime_info.h"

namespace Sample {
namespace {

using namespace Engine;
using namespace Look;
using NetMessage::MemoryStream;
using NetMessage::NetEntity;
using NetMessage::Session;

constexpr int kDice = 3;

// Which places of a three by three grid have a pip, for each face.
constexpr std::array<std::string_view, 6> kPips{"    o    ", "o       o", "o   o   o",
                                                "o o   o o", "o o o o o", "o oo oo o"};

// Throws for a face that no die has: the number comes from the network.
void AddDie(const Component& parent, float x, int face) {
    // The at() call does the range check: face 7 asks for index 6 of six, and face 0 gives -1,
    // which turns into a huge unsigned index.
    const std::string_view pips = kPips.at(face - 1);
    const Image& die = AddImage(parent, "panel", {x, 0, 152, 152});
    for (int place = 0; place < std::ssize(pips); ++place) {
        // Integer division gives the row: place 5 is column 2, row 1, so its corner is (100, 62).
        // That pip ends at 128, leaving the same 24 on the right as on the left.
        const Vector2 corner = Vector2(place % 3, place / 3) * 38.0f + 24.0f;
        if (pips[place] == 'o') AddImage(die, "disc", {corner.x, corner.y, 28, 28}, kPanel);
    }
}

// Roll stays disabled until the connection is up, then sends a request and returns at once; the
// answer arrives later in OnReceived, which shows it.
class NetworkPage : public Component {
    void OnCreated() override {
        const Image& status = AddPanel(*this, "Status", {0, 0, kWidth, 96});
        _lamp = AddImage(status, "disc", {32, 38, 20, 20}, kMuted);
        _status = AddLabel(status, "Connecting", {72, 0, 540, 96});

        const Image& table = AddPanel(*this, "Table", {0, 120, kWidth, 820});
        AddImage(table, "glow", {0, 40, kWidth, kWidth}, kTeal.WithAlpha(0.25f));
        // Three dice of 152 with gaps of 24 make 504, centred by 68 on either side. A change of
        // kDice needs a new width here.
        _dice = AddArea(table, "Dice", {68, 284, 504, 152});
        for (int die = 0; die < kDice; ++die) {
            // Empty outlines hold the places until the first throw, which removes them.
            AddImage(*_dice, "outline", {DieX(die), 0, 152, 152}, kMuted);
        }
        _result =
            AddLabel(table, "The server holds the dice", {0, 490, kWidth, 56}, kHeading.Centered());
        _detail = AddLabel(table, "Each throw is a protobuf frame out, and one back",
                           {0, 546, kWidth, 36}, kCaption.Centered());

        _roll = AddButton(*this, "Roll", {0, kPageHeight - kButtonHeight, kWidth, kButtonHeight},
                          {this, &NetworkPage::Roll}, kGold);
        // Roll uses _session without a check, so the button must stay off until there is one.
        _roll->SetInteractable(false);
        // Started last, since its outcome is written to the widgets made above.
        Connect().Forget();
    }

    void OnDestroyed() override {
        // There is no session yet if the page is left before the platform server answers.
        if (_session) _session->Dispose();
    }

    Task<> Connect() {
        const WebRequest address = co_await WebRequest::Get(
            JoinPath(RuntimeInfo::ServerUrlConfig->platform_url, "Platform/getGameServer"));
        // The page may be left during the request, so this test must come before any use of its
        // members.
        if (IsDestroyed()) co_return;
        if (address.Failed()) co_return ShowStatus("The platform server does not answer", false);

        // Delegates that are bound to a component end with it, so none has to be taken back.
        NetMessage::GameNetworkComponent& network = *NetEntity::Instance().gameNetworkComponent;
        // The handler is in place before the session starts, so no early frame is missed.
        network.Dispatcher().handler = {this, &NetworkPage::OnReceived};
        _session = network.Create(address.Text(), {this, &NetworkPage::OnError},
                                  {this, &NetworkPage::OnConnected});
        // _session is assigned before the start, so it is set by the time OnConnected enables
        // Roll.
        _session->Start();
    }

    void OnConnected(bool isUp) {
        if (isUp) ShowStatus("Connected to the game server", true);
    }

    void OnError(std::int32_t error) {
        ShowStatus(fmt::format("No connection (error {})", error), false);
    }

    void Roll() {
        sample::Roll request;
        request.set_dice(kDice);
        _session->Send(sample::OPCODE_ROLL, request);
    }

    // A frame is its opcode, big-endian, and then the message.
    void OnReceived(Session& session, std::int32_t, MemoryStream* frame) {
        std::array<std::uint8_t, 4> head{};
        // Rewinds to the opcode. Reading four bytes then leaves the position at the message, where
        // DeserializeFrom goes on.
        frame->SetPosition(0);
        frame->Read(head);
        // Bytes 0, 0, 1, 2 would give 258. Frames with another opcode are ignored.
        if ((head[0] << 24 | head[1] << 16 | head[2] << 8 | head[3]) != sample::OPCODE_ROLLED)
            return;

        sample::Rolled reply;
        session.Network()->MessagePacker->DeserializeFrom(reply, *frame);
        ShowThrow(reply);
    }

    void ShowThrow(const sample::Rolled& reply) {
        // The old dice go immediately, as the new ones take the same places in this call.
        for (const Ref<Transform>& die : _dice->ChildRefs()) DestroyImmediate(die->Owner());
        int sum = 0;
        // The count comes from the reply, not from kDice. A bad face makes AddDie throw before the
        // texts and the counter change.
        for (int die = 0; die < reply.faces_size(); ++die) {
            AddDie(*_dice, DieX(die), reply.faces(die));
            sum += reply.faces(die);
        }
        _result->SetText(fmt::format("The server threw {}", sum));
        _detail->SetText(fmt::format("Round trip {}", ++_roundTrips));
    }

    // Lamp and button change together here, so Roll can be pressed only while the lamp is teal.
    void ShowStatus(const std::string& text, bool isUp) {
        _status->SetText(text);
        _lamp->color = isUp ? kTeal : kCoral;
        _roll->SetInteractable(isUp);
    }

    // The step is a die and a gap, 152 + 24: die 2 starts at 352 and ends at 504.
    static float DieX(int die) { return die * 176.0f; }

    std::shared_ptr<Session> _session;
    int _roundTrips = 0;

    Ref<Image> _lamp;
    Ref<Text> _status, _result, _detail;
    Ref<RectTransform> _dice;
    Ref<Button> _roll;
};

const PageListing<NetworkPage> kListing({.order = 50,
                                         .name = "Network",
                                         .summary = "A round trip to the game server",
                                         .icon = "network",
                                         .accent = kTeal});

}  // namespace
}  // namespace Sample
