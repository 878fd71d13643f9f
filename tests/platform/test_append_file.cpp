// The log and the events file: bounded by rotation, never inherited by a started program, and a
// file that cannot be written is said once instead of silently losing every line.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/append_file.h"
#include "services_test_support.h"

namespace Velmora {
namespace {

using Testing::ReadBytes;
using Testing::ScratchDir;

TEST(AppendFile, RotatesAtTheLimitKeepingOnePreviousFile) {
    ScratchDir dir;
    const std::string path = dir.File("velmora.log");
    AppendFile file;
    file.SetPath(path, 100);
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(file.Append("line " + std::to_string(i) + " of the log\n"));
    EXPECT_LE(std::filesystem::file_size(path), 100u);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), 100u);
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
    EXPECT_NE(ReadBytes(path).find("line 39 of the log\n"), std::string::npos) << "the newest line is kept";
    const std::string previous = ReadBytes(path + ".1");
    EXPECT_EQ(previous.back(), '\n') << "lines are never cut in two";
}

TEST(AppendFile, AnExistingFileIsContinuedAndCountedTowardTheLimit) {
    ScratchDir dir;
    // The file starts at 91 bytes and the new line has 25, which makes 116. A counter that began
    // at zero for an existing file would see only 25 and not rotate.
    const std::string path = dir.Write("events.jsonl", std::string(90, 'x') + "\n");
    AppendFile file;
    file.SetPath(path, 100);
    ASSERT_TRUE(file.Append("a line that does not fit\n"));
    EXPECT_EQ(ReadBytes(path), "a line that does not fit\n");
    EXPECT_EQ(ReadBytes(path + ".1").size(), 91u);
}

TEST(AppendFile, AFolderInTheWayIsSaidOnceOnStderr) {
    ScratchDir dir;
    // A folder at the log's own path makes opening it for writing fail even for root, whom
    // permission bits would not stop.
    std::filesystem::create_directories(dir.File("velmora.log"));
    AppendFile file;
    file.SetPath(dir.File("velmora.log"));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(file.Append("one\n"));
    EXPECT_FALSE(file.Append("two\n"));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(dir.File("velmora.log")), std::string::npos) << said;
    // The first and last match differ as soon as the message appears a second time.
    EXPECT_EQ(said.find("error:"), said.rfind("error:")) << "once, not per line: " << said;
}

TEST(AppendFile, AStartedProgramDoesNotInheritTheFile) {
    ScratchDir dir;
    const std::string path = dir.File("velmora.log");
    AppendFile file;
    file.SetPath(path);
    // Appending comes before the child starts, so the file has already been opened when
    // descriptors are inherited.
    ASSERT_TRUE(file.Append("open\n"));
    // What a child started through the shell (as the URL opener is) holds open.
    const std::string command = "ls -l /proc/self/fd/ 2>/dev/null";
    // Here /proc/self is the ls process, so the listing shows what survived both fork and exec,
    // each descriptor as a link to its target.
    FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string fds;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, child)) fds.append(buffer, n);
    pclose(child);
    // An empty listing would let the next check pass without having looked at anything.
    EXPECT_NE(fds.find("->"), std::string::npos) << "the listing works here";
    EXPECT_EQ(fds.find(path), std::string::npos) << fds;
}

}  // namespace
}  // namespace Velmora
