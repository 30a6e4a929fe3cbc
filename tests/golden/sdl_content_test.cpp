// The SDL backend reads the content as the engine gives it: a picture decoded from a zip entry
// draws its pixels, and a font inside the archive is streamed from it and used.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "engine/backends/sdl/SdlContent.h"
#include "engine/backends/sdl/SdlText.h"
#include "engine/backends/sdl/SdlTexture.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "sdl_test_support.h"
#include "tests/zip_files.h"

namespace {

using namespace eng;

// Reads in binary so that picture and font bytes arrive unchanged. A file that cannot be opened
// gives an empty string, not an error, hence the font test's check for emptiness.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SdlContentArchive : public ::testing::Test {
protected:
    void SetUp() override {
        sdltest::window();
        saved_ = FileUtils::instance().contentSource();
    }
    void TearDown() override {
        // The cache finds pictures by name, so it is emptied before the old content returns;
        // otherwise a later test could be handed a picture made from this archive.
        TextureCache::instance().removeAll();
        FileUtils::instance().setContent(saved_);
    }
    void useArchive(const std::map<std::string, std::string>& entries) {
        const std::string path = sdltest::scratchDir() + "content-test.zip";
        ASSERT_TRUE(testzip::write(path, entries));
        std::string error;
        ASSERT_TRUE(FileUtils::instance().setContentArchive(path, error)) << error;
    }
    // Shared ownership keeps the earlier content alive while an archive stands in for it.
    std::shared_ptr<const ContentSource> saved_;
};

TEST_F(SdlContentArchive, PictureIsDecodedFromItsEntry) {
    // Columns 0 and 1 are opaque red, columns 2 and 3 fully transparent.
    sdltest::writePicture("zipped.png", 4, 2, [](int x, int) { return x < 2 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 0, 0}; });
    // The entry's name has a folder that the scratch file lacks, so the bare name must later come
    // out missing although such a file exists on disk.
    useArchive({{"pics/zipped.png", fileBytes(sdltest::scratchDir() + "zipped.png")}});
    TexturePtr t = TextureCache::instance().addImage("pics/zipped.png");
    auto* sdl = dynamic_cast<sdl::SdlTexture*>(t.get());
    ASSERT_NE(sdl, nullptr);
    EXPECT_EQ(t->width(), 4);
    // Asking for opacity decodes the picture: nothing is drawn here and adding alone leaves it
    // undecoded, so this comes before the isDecoded check.
    EXPECT_FALSE(sdl->isOpaque()) << "its transparent half, decoded from the archive's bytes";
    EXPECT_TRUE(sdl->isDecoded());
    EXPECT_FALSE(t->isMissing());
    EXPECT_TRUE(TextureCache::instance().addImage("zipped.png")->isMissing()) << "only what the archive holds";
}

// The bold face under a name without "bold": only the archive's file can make the text wider.
TEST_F(SdlContentArchive, FontIsOpenedFromTheArchive) {
    const std::string bold = fileBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    ASSERT_FALSE(bold.empty()) << "fonts-dejavu-core is needed";
    // One renderer serves all three renders, so a font choice wrongly kept across a change of
    // content would show in the widths.
    sdl::TextRenderer text;
    const TextRequest request{"Kelpo Kelpo Kelpo", "Chunky", 24, TextAlign::Left, {}};
    // Rendered before the archive is in place, to give the fallback face's width for the same text
    // and size.
    SDL_Surface* plain = text.render(request);
    ASSERT_NE(plain, nullptr);

    useArchive({{"Chunky.ttf", bold}});
    const std::vector<sdl::FontFace> chain = text.chainFor("Chunky", U"Kelpo");
    ASSERT_FALSE(chain.empty());
    EXPECT_TRUE(chain.front().inContent);
    EXPECT_EQ(chain.front().path, "Chunky.ttf");
    SDL_Surface* chunky = text.render(request);
    ASSERT_NE(chunky, nullptr);
    EXPECT_GT(chunky->w, plain->w);

    // A RWops keeps its entry: the font still draws after the content moved on.
    FileUtils::instance().setContent(saved_);
    SDL_Surface* again = text.render(request);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->w, plain->w) << "the chain follows the content";
    SDL_FreeSurface(again);
    SDL_FreeSurface(chunky);
    SDL_FreeSurface(plain);
}

TEST_F(SdlContentArchive, EntriesOpenAsRWopsThatReadAndSeek) {
    useArchive({{"data/table.txt", "0123456789"}});
    SDL_RWops* rw = sdl::openContent("data/table.txt");
    ASSERT_NE(rw, nullptr);
    EXPECT_EQ(SDL_RWsize(rw), 10);
    char buf[4] = {};
    EXPECT_EQ(SDL_RWseek(rw, 7, RW_SEEK_SET), 7);
    // From offset 7 of 10 only three of the four bytes asked for remain.
    EXPECT_EQ(SDL_RWread(rw, buf, 1, 4), 3u) << "a short read at the end";
    EXPECT_EQ(std::string(buf, 3), "789");
    // The read left the position at 10, so going back 20 would land at -10, before the start.
    EXPECT_LT(SDL_RWseek(rw, -20, RW_SEEK_CUR), 0);
    EXPECT_EQ(SDL_RWwrite(rw, "x", 1, 1), 0u);
    SDL_RWclose(rw);
    EXPECT_EQ(sdl::openContent("data/none.txt"), nullptr);
    EXPECT_EQ(sdl::openContent("../table.txt"), nullptr);
}

}  // namespace
