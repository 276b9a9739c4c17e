/*
 * Checks Base64 conversion of text and of whole files, byte-wise file comparison, and linear
 * interpolation with clamped ends. The tests that touch the disk share a fixture that owns a
 * temporary directory, while the others call the functions directly on tables of values. Failures
 * are told apart by type: malformed Base64 text throws std::invalid_argument, and a file that
 * cannot be read or written throws std::runtime_error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/GeneralUtils.h"

using solvane::GeneralUtils;

namespace {

class GeneralUtilsFiles : public ::testing::Test {
protected:
    // The process id and the test name in the path keep tests that run at the same time out of
    // each other's files.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("solvane-general-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // The temporary stream dies at the end of its statement, which flushes and closes the file, so
    // a caller can read it as soon as the path is returned. Binary mode keeps newline bytes as
    // given.
    std::filesystem::path Write(const char* name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return dir_ / name;
    }
    std::filesystem::path dir_;
};

}  // namespace

TEST(GeneralUtils, Base64OfTextRoundTrips) {
    // RFC 4648's test vectors, then non-ASCII text.
    const struct {
        const char* plain;
        const char* base64;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"},
                 {"勇者", "5YuH6ICF"}};
    // Each pair is checked in both directions. The last one is six bytes of UTF-8, which become
    // eight characters with no padding.
    for (const auto& c : cases) {
        EXPECT_EQ(GeneralUtils::StringToBase64(c.plain), c.base64) << c.plain;
        EXPECT_EQ(GeneralUtils::Base64ToString(c.base64), c.plain) << c.base64;
    }
}

TEST(GeneralUtils, MalformedBase64IsRejected) {
    // The samples cover a length that is no multiple of four, too much padding, data after
    // padding, and characters outside the alphabet, a space among them.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v!A==", "Zm 9v", "=Zm9", "Zg=a"})
        EXPECT_THROW(GeneralUtils::Base64ToString(bad), std::invalid_argument) << bad;
}

TEST_F(GeneralUtilsFiles, FileBytesRoundTripThroughBase64) {
    // The length must be given: the first byte is zero, so a string built from the pointer alone
    // would be empty.
    const std::string bytes("\x00\xff\x10 binary\n\x80", 12);
    const auto source = Write("save.bin", bytes);
    const std::string text = GeneralUtils::FileToString(source);
    GeneralUtils::Base64ToFile(text, dir_ / "copy.bin");
    EXPECT_TRUE(GeneralUtils::AreFilesEqual(source, dir_ / "copy.bin"));

    // Replacing a longer file leaves no tail of the old content.
    Write("long.bin", std::string(100, 'x'));
    // "eXk=" decodes to the two bytes "yy", so the 100-byte file must shrink to 2.
    GeneralUtils::Base64ToFile("eXk=", dir_ / "long.bin");
    EXPECT_EQ(std::filesystem::file_size(dir_ / "long.bin"), 2u);

    // Bad text leaves the target as it was.
    EXPECT_THROW(GeneralUtils::Base64ToFile("not base64", dir_ / "long.bin"),
                 std::invalid_argument);
    EXPECT_EQ(std::filesystem::file_size(dir_ / "long.bin"), 2u);

    // A write that fails leaves the old bytes whole: the new ones never went into its file. A
    // name of 251 letters is a valid file name, but its temporary name is too long to be made.
    const std::string longName(251, 'n');
    Write(longName.c_str(), "yy");
    EXPECT_THROW(GeneralUtils::Base64ToFile("enp6", dir_ / longName), std::runtime_error);
    // "enp6" would have decoded to "zzz"; reading back "eXk=", the encoding of "yy", shows that
    // the old content stayed.
    EXPECT_EQ(GeneralUtils::FileToString(dir_ / longName), "eXk=");

    EXPECT_THROW(GeneralUtils::FileToString(dir_ / "missing"), std::runtime_error);
    EXPECT_THROW(GeneralUtils::Base64ToFile("eXk=", dir_ / "no-folder" / "x"), std::runtime_error);
}

TEST_F(GeneralUtilsFiles, FileComparison) {
    const auto a = Write("a", "same bytes");
    const auto b = Write("b", "same bytes");
    // This one has the same length and differs in its last byte, while the next only adds a byte,
    // so neither a size check nor a prefix check alone would pass.
    const auto c = Write("c", "same bytez");
    const auto d = Write("d", "same bytes!");
    const auto e1 = Write("e1", "");
    const auto e2 = Write("e2", "");
    EXPECT_TRUE(GeneralUtils::AreFilesEqual(a, b));
    EXPECT_FALSE(GeneralUtils::AreFilesEqual(a, c));
    EXPECT_FALSE(GeneralUtils::AreFilesEqual(a, d));
    EXPECT_TRUE(GeneralUtils::AreFilesEqual(e1, e2));
    EXPECT_THROW(GeneralUtils::AreFilesEqual(a, dir_ / "missing"), std::runtime_error);
}

TEST(GeneralUtils, LinearInterpolationIsClamped) {
    // The arguments after x are two points, (0, 10) and (10, 20), so x = 5 gives 10 + 5/10 * 10 =
    // 15.
    const struct { float x, expected; } cases[] = {{-5, 10}, {0, 10}, {5, 15}, {10, 20}, {50, 20}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(GeneralUtils::LinearInterpolation(c.x, 0, 10, 10, 20), c.expected) << c.x;
    // Equal bounds: below and above still clamp, the point itself gives y1.
    EXPECT_FLOAT_EQ(GeneralUtils::LinearInterpolation(4, 4, 1, 4, 2), 1);
    // Both points lie at x = 4, so there is no width to divide by, and the side on which x falls
    // picks the result.
    EXPECT_FLOAT_EQ(GeneralUtils::LinearInterpolation(5, 4, 1, 4, 2), 2);
    EXPECT_FLOAT_EQ(GeneralUtils::LinearInterpolation(3, 4, 1, 4, 2), 1);
}
