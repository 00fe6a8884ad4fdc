/*
 * Loads the settings, then parses the content, checks the rules and writes the resources, in that
 * order, so a broken rule ends the run before any output.
 */
#include "pack/Packer.h"
#include "pack/rules/Rules.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: quillmere-pack SETTINGS_FILE CONTENT_FOLDER RESOURCES_FOLDER\n");
    return EXIT_FAILURE;
  }
  try {
    Settings::Load(argv[1]);
    const pack::Content content(pack::ReadSources(argv[2]));
    pack::CheckRules(content);
    pack::WriteResources(content, argv[3]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
