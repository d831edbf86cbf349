#include <gtest/gtest.h>

#ifdef BC_HAVE_DESKTOP_WINDOW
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
    EXPECT_FALSE(fs::exists(dir / "shot.png.tmp"));

    // An empty picture is refused and the existing file stays as it was.
    auto before = fs::file_size(png);
    EXPECT_FALSE(Screenshot::WritePng(Image{}, png.string(), &error));
    EXPECT_NE(error.find("nothing to write"), std::string::npos);
    EXPECT_EQ(fs::file_size(png), before);
    // A path in a missing directory names the path in the message.
    EXPECT_FALSE(Screenshot::WritePng(img, (dir / "no" / "x.png").string(), &error));
    EXPECT_NE(error.find("x.png"), std::string::npos);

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
