/*
 * Runs the catalogue against a loopback web server and a temporary data folder, with each call of
 * the helper standing for one launch. The helper asks for one key several times before any frame
 * has run, and the tests then compare the answers with the server's hit count to tell a fetch from
 * a read of the kept copy. Folder and server outlive the scenes, so what one launch keeps is there
 * for the next.
 */
#include "services/character_catalogue.h"

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/zip.h"
#include "support/http_server.h"
#include "support/step_until.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

// `count` is kept apart from the vector, whose size is forced to the number of loads and so cannot
// show a missing or an extra answer.
struct Answers {
  int count = 0;
  std::vector<CharacterCatalogue::Bundle> bundles;
};

/// One launch's catalogue on `data`: loads `key` `times` over at once and waits for every answer.
Answers LoadAtOnce(const TempDir& data, const std::string& baseUrl, const std::string& key,
                   int times) {
  BareScene scene;
  Paths::SetData(data.Path());
  auto& catalogue = scene.Add<CharacterCatalogue>(
      [&](CharacterCatalogue& catalogue) { catalogue.baseUrl = baseUrl; });
  Answers answers;
  for (int i = 0; i < times; ++i) {
    catalogue.Load(key, [&](const CharacterCatalogue::Bundle& bundle) {
      ++answers.count;
      answers.bundles.push_back(bundle);
    });
  }
  EXPECT_TRUE(StepUntil(scene, [&] { return answers.count >= times; }));
  // After a timeout this pads with empty bundles, so that a test can still index up to `times` -
  // 1.
  answers.bundles.resize(times);
  Background::Finish();  // The kept copy is written in the background.
  return answers;
}

TEST(CharacterCatalogueThreaded, LoadsOnTheirWayShareOneFetchAndTheKeptCopyServesTheNextLaunch) {
  TempDir data;
  HttpServer server;
  server.Serve("/owl.zip", ZipArchive::Pack({{"rig.json", "{}"}}));

  const Answers first = LoadAtOnce(data, server.Url(""), "owl", 3);
  ASSERT_EQ(first.count, 3);
  ASSERT_TRUE(first.bundles[0]);
  // The same pointer, not just equal content: the three loads share one bundle.
  for (const auto& bundle : first.bundles) EXPECT_EQ(bundle.get(), first.bundles[0].get());
  EXPECT_EQ(server.Hits("/owl.zip"), 1);
  EXPECT_TRUE(files::Exists(data / "characters/owl.zip"));

  // A new scene on the same folder; the hit count stays at 1, so the bundle came from the disk.
  EXPECT_TRUE(LoadAtOnce(data, server.Url(""), "owl", 2).bundles[1]);
  EXPECT_EQ(server.Hits("/owl.zip"), 1);

  // A kept copy that is not a bundle gives way to the web's.
  ASSERT_TRUE(files::Write(data / "characters/owl.zip", "not a zip"));
  EXPECT_TRUE(LoadAtOnce(data, server.Url(""), "owl", 2).bundles[1]);
  EXPECT_EQ(server.Hits("/owl.zip"), 2);
}

TEST(CharacterCatalogueThreaded, AMissingOrUnsafeKeyAnswersEveryLoadOnceWithNothing) {
  TempDir data;
  HttpServer server;
  for (const char* key : {"missing", "../owl", ""}) {
    SCOPED_TRACE(key);
    const Answers answers = LoadAtOnce(data, server.Url(""), key, 2);
    EXPECT_EQ(answers.count, 2);
    for (const auto& bundle : answers.bundles) EXPECT_FALSE(bundle);
  }
  // Two loads made one request, so a fetch that fails is shared as well.
  EXPECT_EQ(server.Hits("/missing.zip"), 1);
}

}  // namespace
}  // namespace lumo
