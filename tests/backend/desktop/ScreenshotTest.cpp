#include <gtest/gtest.h>

#ifdef BC_HAVE_DESKTOP_WINDOW
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "backend/desktop/Screenshot.h"

namespace {

namespace fs = std::filesystem;
using backend::Screenshot;
using renderer::Image;

TEST(Screenshot, PngRoundTripsAndAFailedWriteLeavesTheOldFile) {
    fs::path dir = fs::temp_directory_path() / "bc-screenshot-test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    Image img(3, 2);
    for (std::size_t i = 0; i < img.rgba.size(); ++i)
        img.rgba[i] = static_cast<std::uint8_t>(i * 11);
    std::string error;
    fs::path png = dir / "shot.png";
    ASSERT_TRUE(Screenshot::WritePng(img, png.string(), &error)) << error;
    auto back = Screenshot::ReadPng(png.string(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->rgba, img.rgba);
    EXPECT_EQ(back->At(2, 1), (renderer::Rgba8{220, 231, 242, 253}));
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename(), "shot.png") << "left behind: " << e.path();

    // An empty picture is refused and the existing file stays as it was.
    auto before = fs::file_size(png);
    EXPECT_FALSE(Screenshot::WritePng(Image{}, png.string(), &error));
    EXPECT_NE(error.find("nothing to write"), std::string::npos);
    EXPECT_EQ(fs::file_size(png), before);
    // A path in a missing directory names the path in the message.
    EXPECT_FALSE(Screenshot::WritePng(img, (dir / "no" / "x.png").string(), &error));
    EXPECT_NE(error.find("x.png"), std::string::npos);
    // A FIFO, a directory or a link at the path is refused and stays what it was; a link
    // planted where a temporary used to go is not followed.
    const fs::path outside = dir.string() + "-outside.png";
    std::ofstream(outside) << "not the game's";
    ASSERT_EQ(::mkfifo((dir / "fifo.png").c_str(), 0644), 0);
    fs::create_directories(dir / "dir.png");
    fs::create_symlink(outside, dir / "link.png");
    for (const char* name : {"fifo.png", "dir.png", "link.png"}) {
        const auto kind = fs::symlink_status(dir / name).type();
        EXPECT_FALSE(Screenshot::WritePng(img, (dir / name).string(), &error)) << name;
        EXPECT_NE(error.find(std::string(name) + ": it is a "), std::string::npos) << error;
        EXPECT_NE(error.find(", not a regular file"), std::string::npos) << error;
        EXPECT_EQ(fs::symlink_status(dir / name).type(), kind) << name;
    }
    fs::remove(png);
    fs::create_symlink(outside, dir / "shot.png.tmp");
    ASSERT_TRUE(Screenshot::WritePng(img, png.string(), &error)) << error;
    EXPECT_TRUE(Screenshot::ReadPng(png.string(), &error));
    {
        std::ifstream in(outside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's");
    }
    fs::remove(outside);

    // A damaged file reads as nothing, with a message.
    std::string bytes;
    {
        std::ifstream in(png, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(dir / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    EXPECT_FALSE(Screenshot::ReadPng((dir / "cut.png").string(), &error));
    EXPECT_NE(error.find("damaged"), std::string::npos);
    std::ofstream(dir / "text.png") << "hello";
    EXPECT_FALSE(Screenshot::ReadPng((dir / "text.png").string(), &error));
    EXPECT_NE(error.find("not a PNG"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
#endif
