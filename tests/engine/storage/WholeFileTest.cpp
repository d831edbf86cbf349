#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/storage/FileSystem.h"
#include "engine/storage/WholeFile.h"

namespace {

namespace fs = std::filesystem;
using Status = engine::WholeFile::Status;

struct WholeFileTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("bc-wholefile-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
};

// What stands at the name decides the answer, checked on what was opened and before a byte is
// read: a FIFO with no writer does not hold the reader, a link is refused only when asked, and
// a file over the limit is told by its size.
TEST_F(WholeFileTest, ReadsOnlyARegularFileWithinTheLimit) {
    struct Case {
        const char* name;
        // Puts what the case names at `p`; the name to read.
        std::function<fs::path(const fs::path& p)> make;
        engine::WholeFileLimits limits;
        Status status;
        std::string bytes;    // Ok: what is read
        std::uintmax_t size;  // as the file's status gave it: Ok, TooLarge
        int error;
    };
    const std::string text = std::string("a\0b\r\n", 5) + std::string(40000, 'x');
    auto file = [&](std::string bytes) {
        return [this, bytes](const fs::path& p) {
            Write(p, bytes);
            return p;
        };
    };
    const Case cases[] = {
        {"regular", file(text), {}, Status::Ok, text, text.size(), 0},
        {"empty", file(""), {}, Status::Ok, "", 0, 0},
        {"atTheLimit", file("12345"), {.maxBytes = 5}, Status::Ok, "12345", 5, 0},
        {"overTheLimit", file("123456"), {.maxBytes = 5}, Status::TooLarge, "", 6, 0},
        {"missing", [](const fs::path& p) { return p; }, {}, Status::Missing, "", 0, ENOENT},
        {"directory",
         [](const fs::path& p) {
             fs::create_directory(p);
             return p;
         },
         {},
         Status::Directory,
         "",
         0,
         0},
        {"fifo",
         [](const fs::path& p) {
             EXPECT_EQ(::mkfifo(p.c_str(), 0644), 0);
             return p;
         },
         {},
         Status::Fifo,
         "",
         0,
         0},
        {"device",
         [](const fs::path& p) {
             fs::create_symlink("/dev/zero", p);
             return p;
         },
         {},
         Status::Device,
         "",
         0,
         0},
        {"followedLink",
         [&](const fs::path& p) {
             Write(dir / "target", "through the link");
             fs::create_symlink(dir / "target", p);
             return p;
         },
         {},
         Status::Ok,
         "through the link",
         16,
         0},
        {"refusedLink",
         [&](const fs::path& p) {
             fs::create_symlink(dir / "target", p);
             return p;
         },
         {.followLinks = false},
         Status::Link,
         "",
         0,
         ELOOP},
        {"underAFile",
         [&](const fs::path& p) {
             Write(p, "x");
             return p / "x";
         },
         {},
         Status::CannotOpen,
         "",
         0,
         ENOTDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::WholeFile r = engine::ReadWholeFile(c.make(dir / c.name), c.limits);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.ok(), c.status == Status::Ok);
        EXPECT_EQ(r.bytes, c.bytes);
        EXPECT_EQ(r.size, c.size);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.ErrorText(), std::strerror(c.error));
    }
}

// The machine's file layer reads through it and keeps its errno: what is not a regular file
// reads as a directory.
TEST_F(WholeFileTest, TheRealFileSystemSaysWhyThroughErrno) {
    auto files = engine::FileSystem::Real();
    Write(dir / "file", "saved");
    EXPECT_EQ(files->ReadFile(dir / "file"), "saved");
    errno = 0;
    EXPECT_FALSE(files->ReadFile(dir / "absent"));
    EXPECT_EQ(errno, ENOENT);
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    for (const char* name : {"", "fifo"}) {
        errno = 0;
        EXPECT_FALSE(files->ReadFile(dir / name)) << name;
        EXPECT_EQ(errno, EISDIR) << name;
    }
}

}  // namespace
