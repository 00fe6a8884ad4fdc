// Renders each line of a list, a sprite's name and an emoji, into a PNG file of that name.

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

namespace {

// The font holds bitmaps of one size; a "size" only picks among those.
constexpr int OnlySize = 0;

// The part before the tab becomes the file name, so a name such as a/b also makes the folder a.
// Only the first code point after the tab is drawn; those that follow it are ignored.
void Render(TTF_Font* font, const std::string& line, const std::filesystem::path& folder) {
  const size_t tab = line.find('\t');
  if (tab == line.npos) throw std::runtime_error("expected a name and an emoji");
  // The length is one more than that of the text after the tab, so the closing zero is converted
  // too. With nothing after the tab the first code is then 0, which is rejected below.
  const std::unique_ptr<char, decltype(&SDL_free)> codes(
      SDL_iconv_string("UTF-32LE", "UTF-8", line.c_str() + tab + 1, line.size() - tab), SDL_free);
  const Uint32 emoji = codes ? *reinterpret_cast<const Uint32*>(codes.get()) : 0;
  if (!emoji || !TTF_GlyphIsProvided32(font, emoji)) throw std::runtime_error("the font has no such emoji");

  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      TTF_RenderGlyph32_Blended(font, emoji, SDL_Color{255, 255, 255, 255}), SDL_FreeSurface);
  const std::filesystem::path file = folder / (line.substr(0, tab) + ".png");
  std::filesystem::create_directories(file.parent_path());
  // The picture is tested first, so that a failed rendering is not passed on to be saved.
  if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: quillmere-pictures FONT_FILE LIST_FILE PICTURES_FOLDER\n");
    return EXIT_FAILURE;
  }
  TTF_Init();
  const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(argv[1], OnlySize),
                                                                 TTF_CloseFont);
  std::ifstream list(argv[2]);
  std::string line;
  // The first line of the list is read here and dropped, so a list without a single line counts as
  // unreadable.
  if (!font || !std::getline(list, line)) {
    fmt::print(stderr, "cannot read {}\n", font ? argv[2] : argv[1]);
    return EXIT_FAILURE;
  }
  for (int number = 2; std::getline(list, line); ++number) {
    try {
      Render(font.get(), line, argv[3]);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}:{}: {}\n", argv[2], number, error.what());
      return EXIT_FAILURE;
    }
  }
}
