/*
 * Checks CircularBuffer against a plain string that serves as a model of the queue. Writes are
 * appended to the model, reads must match its front and are then erased from it, and the lengths
 * must agree after each step. A second test checks that refused calls leave the contents alone.
 */
#include "net/streams/circular_buffer.h"

#include <random>

#include "net/net_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using NetMessage::MemoryStream;
using NetMessage::Network::CircularBuffer;

using CircularBufferTest = EngineTest;

TEST_F(CircularBufferTest, BehavesAsAQueueUnderAnyMixOfOperations) {
    CircularBuffer buffer;
    std::string model;
    std::mt19937 random(1);
    const std::string source = Pattern(20'000);
    for (int step = 0; step < 3000; ++step) {
        // Sizes that often end on the edge of a chunk.
        const int size = std::array{0, 1, 8191, 8192, 16384, 8192 - buffer.LastIndex}[random() % 6];
        // The pattern repeats after 251 bytes, so the shift varies each step's first byte. The
        // furthest end is 250 + 16384 = 16634, within the source.
        const ByteView bytes = AsBytes(source).subspan(step % 251, size);
        MemoryStream in(bytes), out;
        int written = 0;
        switch (random() % 7) {
            case 0: buffer.Write(bytes, 0, written = size); break;
            case 1: buffer.Write(in), written = size; break;
            case 2:
                written = buffer.WriteAsync(in).Result();
                ASSERT_EQ(written > 0, size > 0);
                break;
            case 3: buffer.First(), buffer.Last(); break;
            case 4: out.SetLength(buffer.Read(out.Reset(size), 0, size)); break;
            case 5: buffer.Read(out, static_cast<int>(model.size())); break;
            case 6: buffer.ReadAsync(out).Result(); break;
        }
        // `written` stays 0 when a step reads, and `out` stays empty when it writes, so the same
        // checks serve all the operations.
        model += AsText(bytes.first(written));
        ASSERT_TRUE(model.starts_with(AsText(out.GetBuffer()))) << step;
        model.erase(0, out.Length());
        ASSERT_EQ(buffer.Length(), std::ssize(model)) << step;
    }
}

TEST_F(CircularBufferTest, RefusalsRemoveNothing) {
    CircularBuffer buffer;
    buffer.Write(AsBytes("abc"));
    Bytes two(2);
    MemoryStream stream;
    // Offset 1 and count 2 need three bytes, but the array has two.
    EXPECT_THAT([&] { buffer.Read(two, 1, 2); }, ThrowsWith("< coutn, buffer length: 2 1 2"));
    EXPECT_THAT([&] { buffer.Read(stream, 4); }, ThrowsWith("bufferList length < count, 3 4"));
    EXPECT_THROW(buffer.Read(two, -1, 2), IndexError);
    EXPECT_THROW(buffer.Write(two, 1, 2), IndexError);
    EXPECT_THAT([&] { buffer.SetLength(0); }, ThrowsWith("not implemented"));
    EXPECT_EQ(buffer.Length(), 3);
}

}  // namespace
}  // namespace Testing
