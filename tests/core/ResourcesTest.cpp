/*
 * Reads resources back from the module HInstance stands for and compares them with what went in.
 * Description texts are checked against their source files under RESOURCES_DIR, strings against
 * cp1251 literals, and icons by counting pixels in the decoded images. The error paths are held
 * too: a missing resource, a read past the end and a damaged image must each throw. Each test
 * opens its own streams, so none depends on a read position left by another.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ResourceStrings.h"
#include "platform/Consts.h"
#include "platform/Icons.h"
#include "platform/Resources.h"

using namespace platform;

namespace {

// A file that does not open gives an empty string, which shows up as a mismatch in the caller's
// comparison. Binary mode keeps line ends as they are on disk.
std::string SourceFile(const std::string& name) {
    std::ifstream in(std::string(RESOURCES_DIR) + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Resources, DescriptionsHoldTheirTextsBytesAndNothingElse) {
    // Lengths in cp1251 bytes, one to a character, with a tenth either way allowed: 535 accepts
    // 482 to 588. This catches a text cut short or swapped even when source and resource agree.
    const int expectedLength[] = {535, 477, 744, 621};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("description " + std::to_string(n));
        TResourceStream stream(HInstance, n, RT_RCDATA);
        const AnsiString text = stream.ReadAll();
        std::string source = SourceFile("descriptions/rank" + std::to_string(n) + ".txt");
        // Only one final newline is dropped; a line break further in stays and fails the check for
        // \r and \n below.
        if (!source.empty() && source.back() == '\n') source.pop_back();
        // The search starts over after each replacement and ends because the no-break space put in
        // never contains the entity. FromUtf8 then makes it a single byte.
        for (std::size_t at; (at = source.find("&nbsp;")) != std::string::npos;) source.replace(at, 6, "\u00A0");
        EXPECT_EQ(text, cp1251::FromUtf8(source));
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        EXPECT_NEAR(double(text.size()), expectedLength[n - 1], expectedLength[n - 1] * 0.10);
    }
}

TEST(Resources, StringsLoadByName) {
    const std::pair<const TResStringRec*, std::string_view> strings[] = {
        {&SConfirmTitle, "Запрос"_cp1251},
        {&SConfirmAbort, "Вы действительно не хотите пройти тест до конца?"_cp1251},
        {&SStartCaption, "&Старт"_cp1251},
        {&SAnswerCaption, "&Ответить"_cp1251},
        {&SExitCaption, "В&ыход"_cp1251},
    };
    // The ampersands that mark hotkeys are part of the stored text and must come back with it.
    for (const auto& [rec, text] : strings) EXPECT_EQ(LoadResString(rec), text);
    const TResStringRec missing{999};
    EXPECT_THROW(LoadResString(&missing), EResNotFound);
}

// The layer's own words at the numbers it looks them up by, where its
// backend loads them; the Win32 backend leaves them to the system's box and
// frame, and its module goes without them.
TEST(Resources, TheLayersWordsAreThereWhereTheBackendLoadsThem) {
    const std::pair<const TResStringRec*, std::string_view> words[] = {
        {&platform::SMsgDlgYes, "&Да"_cp1251},        {&platform::SMsgDlgNo, "&Нет"_cp1251},
        {&platform::SMsgDlgOK, "ОК"_cp1251},          {&platform::SCloseButton, "Закрыть"_cp1251},
        {&platform::SProgramEnded, "Тест окончен."_cp1251},
        {&platform::SProgramRestart, "Пройти тест ещё раз"_cp1251},
    };
    for (const auto& [rec, text] : words) {
        SCOPED_TRACE(rec->Identifier);
#ifdef _WIN32
        EXPECT_THROW(LoadResString(rec), EResNotFound);
#else
        EXPECT_EQ(LoadResString(rec), text);
#endif
    }
}

TEST(Resources, MissingResourceIsNamedInTheError) {
    try {
        // The descriptions are numbered 1 to 4, so 9 is free.
        TResourceStream stream(HInstance, 9, RT_RCDATA);
        FAIL() << "no exception";
    } catch (const EResNotFound& e) {
        EXPECT_STREQ(e.what(), "resource 9 of type RCDATA not found");
    }
    EXPECT_THROW(TResourceStream(HInstance, "NOSUCHFORM", RT_RCDATA), EResNotFound);
}

TEST(Resources, StreamReadsAreBounded) {
    const AnsiString whole = TResourceStream(HInstance, 1, RT_RCDATA).ReadAll();
    ASSERT_GT(whole.size(), 4u);
    TResourceStream stream(HInstance, 1, RT_RCDATA);
    // Ten spare bytes leave room for the oversized request of Size() + 1, should it wrongly go
    // through.
    std::string buffer(whole.size() + 10, '\0');
    // A read past the end fails and reads nothing; a later one goes on from
    // where the last good one stopped.
    EXPECT_THROW(stream.ReadBuffer(buffer.data(), stream.Size() + 1), EReadError);
    stream.ReadBuffer(buffer.data(), 4);
    EXPECT_EQ(buffer.substr(0, 4), whole.substr(0, 4));
    // Size() stays the whole length, not the rest: after 4 bytes, Size() - 4 are left, so this
    // asks for one too many.
    EXPECT_THROW(stream.ReadBuffer(buffer.data(), stream.Size() - 3), EReadError);
    EXPECT_EQ(stream.ReadAll(), whole.substr(4));
    EXPECT_EQ(stream.ReadAll(), "");
    EXPECT_THROW(stream.ReadBuffer(buffer.data(), 1), EReadError);
}

TEST(Resources, FormIsFoundByClassNameInAnyCase) {
    TResourceStream upper(HInstance, "TFMMAIN", RT_RCDATA);
    TResourceStream mixed(HInstance, "TfmMain", RT_RCDATA);
    // Without this, two empty streams would pass as equal.
    EXPECT_GT(upper.Size(), 0);
    EXPECT_EQ(upper.ReadAll(), mixed.ReadAll());
}

TEST(Resources, IconHasAReadableCheckMarkAtBothSizes) {
    TResourceBytes group;
    ASSERT_TRUE(FindResourceBytes(HInstance, RT_GROUP_ICON, TResName("MAINICON"), group));
    const std::vector<TIconImage> images = LoadIconGroup(group);
    ASSERT_EQ(images.size(), 2u);
    for (const TIconImage& image : images) {
        SCOPED_TRACE(image.Width);
        EXPECT_EQ(image.Width, image.Height);
        // Pixels are ARGB with alpha in the top byte; the first one is a corner.
        EXPECT_EQ(image.Pixels.front() >> 24, 0u) << "corner not transparent";
        const auto count = [&](std::uint32_t argb) { return std::count(image.Pixels.begin(), image.Pixels.end(), argb); };
        // The limits grow with the size: at 32 pixels more than 32 red and 16 grey ones, at 16
        // more than 16 and 8.
        EXPECT_GT(count(0xFFFF0000), image.Width) << "no red mark";
        EXPECT_GT(count(0xFF808080), image.Width / 2) << "no grey shadow";
    }
    EXPECT_EQ(images[0].Width, 32);
    EXPECT_EQ(images[1].Width, 16);
}

TEST(Resources, IconDecoderRejectsDamagedImages) {
    TResourceBytes image;
    ASSERT_TRUE(FindResourceBytes(HInstance, RT_ICON, TResName(1), image));
    // The intact image must decode first, or the throws below would prove nothing about the
    // damage.
    EXPECT_NO_THROW(DecodeIconImage(image));
    // Sixty bytes keep the 40-byte bitmap header whole but cut off the data after it.
    EXPECT_THROW(DecodeIconImage(image.first(60)), EReadError);
    std::vector<std::byte> wrongDepth(image.begin(), image.end());
    // Byte 14 is the low byte of the header's bits per pixel.
    wrongDepth[14] = std::byte{24};
    EXPECT_THROW(DecodeIconImage(wrongDepth), EReadError);
}

}  // namespace
