// Host strings, memory blocks and raised exceptions, through the framework's
// plug-in host.
#include "chartlib/plugin/HostStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chartlib/plugin/ClassRegistry.h"
#include "framework/plugin/PluginHost.h"

namespace {

using fw::plugin::HostObject;
using fw::plugin::PluginHost;
using pv::plugin::cStringToHostString;
using pv::plugin::makeHostString;
using pv::plugin::makeMemoryBlock;
using pv::plugin::raiseHostException;
using pv::plugin::raiseNilObjectException;
using pv::plugin::raiseNotInitialized;

// Names the library asked the host for, in order and with repeats, hidden ones included because
// the hook notes a name before it decides what to serve. This and the two variables below sit at
// file scope because recordUnlock is handed over as a plain function pointer and can capture
// nothing.
std::vector<std::string> asked;
std::vector<uint32_t> unlockedEncodings;
// The framework's own unlock function, kept when the hook swaps in recordUnlock. It is null until
// a library has asked for unlockHostString.
unlockHostStringProc servedUnlock;

void recordUnlock(PluginString string)
{
    // The encoding must be read before the call is passed on, since that call may free the string.
    // Retain takes a reference of its own, so the temporary gives back just what it took and the
    // caller's reference is left for servedUnlock.
    unlockedEncodings.push_back(fw::plugin::StringEncoding(HostObject::Retain(string)));
    servedUnlock(string);
}

// Loads the library into a host that notes each name asked for and answers null for the hidden
// ones, as a host lacking them would. The lists are emptied before loading, so names resolved
// during the load are in them too.
std::unique_ptr<PluginHost> startRecordingHost(std::vector<std::string> hidden = {})
{
    asked.clear();
    unlockedEncodings.clear();
    PluginHost::Options options;
    // The list is captured by copy because the hook may run after this function has returned and
    // its parameter is gone.
    options.resolverHook = [hidden](const char* name, void* served) -> void* {
        asked.push_back(name);
        for (const std::string& h : hidden) {
            if (h == name) return nullptr;
        }
        if (std::string(name) == "unlockHostString") {
            servedUnlock = reinterpret_cast<unlockHostStringProc>(served);
            return reinterpret_cast<void*>(&recordUnlock);
        }
        return served;
    };
    return PluginHost::FromEntry(&pluginEntry, options);
}

bool wasAsked(const char* name)
{
    for (const std::string& a : asked) {
        if (a == name) return true;
    }
    return false;
}

TEST(HostStrings, TextKeepsItsBytesAndEncoding)
{
    auto host = startRecordingHost();
    HostObject utf8 = HostObject::Adopt(makeHostString("h\xC3\xA9ll", 5, kPluginEncodingUTF8));
    EXPECT_EQ(fw::plugin::StringBytes(utf8), "h\xC3\xA9ll");
    EXPECT_EQ(fw::plugin::StringEncoding(utf8), 0x08000100u);

    // An array rather than a literal, so sizeof gives the 8 bytes with no terminator. The zeros
    // inside would cut short anything that measured the text as a C string, which is also why the
    // expected string is built with a length.
    const char png[] = {'\x89', 'P', 'N', 'G', 0, 0, 0, '\r'};
    HostObject binary = HostObject::Adopt(makeHostString(png, sizeof png, kPluginEncodingBinary));
    EXPECT_EQ(fw::plugin::StringBytes(binary), std::string(png, sizeof png));
    EXPECT_EQ(fw::plugin::StringEncoding(binary), 0xFFFFu);
}

TEST(HostStrings, WideTextComesBackAsUtf8AndTheWideStringIsReleased)
{
    auto host = startRecordingHost();
    // Four bytes are two little-endian units, 0x0061 and 0x0062.
    HostObject fromUtf16 = HostObject::Adopt(makeHostString("a\0b\0", 4, kPluginEncodingUTF16));
    EXPECT_EQ(fw::plugin::StringBytes(fromUtf16), "ab");
    EXPECT_EQ(fw::plugin::StringEncoding(fromUtf16), 0x08000100u);
    // One unlock, of a string tagged 0x100: the intermediate wide string went back to the host,
    // while the UTF-8 result stayed with the caller.
    EXPECT_EQ(unlockedEncodings, std::vector<uint32_t>{0x100u});
    // The second unit's bytes AC 20 00 00 are U+20AC, which takes three bytes in UTF-8: E2 82 AC.
    HostObject fromUtf32 = HostObject::Adopt(makeHostString("a\0\0\0\xAC\x20\0\0", 8, kPluginEncodingUTF32));
    EXPECT_EQ(fw::plugin::StringBytes(fromUtf32), "a\xE2\x82\xAC");
    // Bytes that are no UTF-16 give nil.
    EXPECT_EQ(makeHostString("\x00\xDC", 2, kPluginEncodingUTF16), nullptr);
}

TEST(HostStrings, NoBytesGiveNilWithoutAskingTheHost)
{
    auto host = startRecordingHost();
    // Forgets the names resolved while loading, so that the checks below see just what these four
    // calls asked for.
    asked.clear();
    EXPECT_EQ(makeHostString("abc", 0, kPluginEncodingUTF8), nullptr);
    EXPECT_EQ(makeHostString(nullptr, 3, kPluginEncodingUTF8), nullptr);
    EXPECT_EQ(cStringToHostString(""), nullptr);
    EXPECT_EQ(makeMemoryBlock("abc", 0), nullptr);
    EXPECT_FALSE(wasAsked("buildHostString"));
    EXPECT_FALSE(wasAsked("newMemoryBlock"));
}

TEST(HostStrings, MemoryBlocksHoldACopy)
{
    auto host = startRecordingHost();
    unsigned char bytes[16];
    // Multiples of 17 run from 0 to 255, so the sixteen bytes all differ and the first is a zero.
    for (int i = 0; i < 16; ++i) bytes[i] = static_cast<unsigned char>(i * 17);
    HostObject block = HostObject::Adopt(makeMemoryBlock(bytes, 16));
    EXPECT_EQ(fw::plugin::MemoryBlockBytes(block), std::vector<unsigned char>(bytes, bytes + 16));
    host.reset();
    // Without memoryBlockGetPtr the bytes cannot be copied in, and nil is expected rather than a
    // block left unfilled.
    auto withoutData = startRecordingHost({"memoryBlockGetPtr"});
    EXPECT_EQ(makeMemoryBlock(bytes, 16), nullptr);
}

TEST(HostStrings, RaisedExceptionsCarryTheirMessage)
{
    auto host = startRecordingHost();
    raiseNilObjectException("The chart parameter is nil.");
    try {
        PluginHost::ThrowPending();
        FAIL() << "nothing pending";
    } catch (const fw::NilObjectException& error) {
        EXPECT_EQ(error.Message, "The chart parameter is nil.");
    }
    // An empty message must still raise the exception.
    raiseNilObjectException("");
    EXPECT_THROW(PluginHost::ThrowPending(), fw::NilObjectException);

    raiseNotInitialized();
    try {
        PluginHost::ThrowPending();
        FAIL() << "nothing pending";
    } catch (const fw::plugin::PluginException& error) {
        EXPECT_EQ(error.ClassName, "VxNotInitialzedExceptionQb");
        EXPECT_EQ(error.Message, std::string("Object not initialzed correctly."));
        // The message is compared letter for letter; 32 is its length without a terminator.
        EXPECT_EQ(error.Message.size(), 32u);
    }
    // A host without the class raises nothing.
    raiseHostException("NoSuchClass", "text");
    // This also shows that the exception caught above was used up by its ThrowPending and is not
    // thrown twice.
    EXPECT_NO_THROW(PluginHost::ThrowPending());
}

} // namespace
