#include "app/download_file_util.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/internet_connection_handler.h"
#include "app/resource_loader_manager.h"
#include "engine/io/network.h"
#include "engine/io/paths.h"
#include "support/http_server.h"
#include "support/sounds.h"
#include "support/step_until.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

using namespace std::string_literals;

struct DownloadsThreaded : testing::Test {
  DownloadsThreaded() {
    Paths::SetData(folder / "data");
    scene.Add<InternetConnectionHandler>();
  }

  /// Downloads "/file" through the cache, and runs on until the cache has been written.
  WebRequestPtr Download(uint32_t version) {
    std::vector<WebRequestPtr> results;
    downloads.OnDownloadFileCheckCacheVersion(
        type, server.Url("/file"), version, cacheName,
        [&](WebRequestPtr request) { results.push_back(request); },
        {.timeOut = timeOut, .keepRequest = true, .maxRetry = maxRetry});
    EXPECT_TRUE(StepUntil(scene, [&] { return !results.empty(); }));
    scene.Step(2);
    EXPECT_EQ(results.size(), 1u);
    return results.at(0);
  }
  std::string Text(uint32_t version) {
    const WebRequestPtr request = Download(version);
    return request ? request->Bytes() : "failed";
  }
  void Cache(const std::string& body, const std::string& stamp) {
    folder.Write("data/copy", body);
    folder.Write("data/copyver", stamp);
  }

  TempDir folder;
  HttpServer server;
  BareScene scene;
  DownloadFileUtil& downloads = scene.Add<DownloadFileUtil>();
  DownloadFileType type = DownloadFileType::DownloadText;
  std::string cacheName = "copy";
  float timeOut = 600;
  int maxRetry = 3;
};

TEST_F(DownloadsThreaded, TheCacheServesUntilANewerVersionIsWanted) {
  server.Serve("/file", "old");
  EXPECT_EQ(Text(261), "old");
  EXPECT_EQ(folder.Read("data/copyver"), "\5\1\0\0"s);

  server.Serve("/file", "new");
  Network::SetOffline(true);
  EXPECT_EQ(Text(3), "old");
  EXPECT_EQ(Text(261), "old");
  // Offline, the attempt gives up at once, without the retries and their waits.
  const double start = Time::Now();
  EXPECT_EQ(Text(262), "failed");
  EXPECT_LT(Time::Now() - start, 2.5);
  EXPECT_EQ(server.Hits("/file"), 1);

  Network::SetOffline(false);
  EXPECT_EQ(Text(262), "new");
  EXPECT_EQ(folder.Read("data/copy") + folder.Read("data/copyver"), "new\6\1\0\0"s);
}

TEST_F(DownloadsThreaded, AShortOrNegativeStampOrAnEmptyCopyIsFetchedAgain) {
  server.Serve("/file", "fresh");
  for (const auto& [body, stamp] :
       {std::pair{"stale"s, "\7\7"s}, {"stale"s, "\xFF\xFF\xFF\xFF"s}, {""s, "\7\0\0\0"s}}) {
    Cache(body, stamp);
    EXPECT_EQ(Text(1), "fresh");
    EXPECT_EQ(folder.Read("data/copy"), "fresh");
  }
}

TEST_F(DownloadsThreaded, A404OrACutConnectionIsRetriedAndLeavesTheOldCopy) {
  Cache("old", "\1\0\0\0"s);
  EXPECT_EQ(Text(2), "failed");
  EXPECT_EQ(server.Hits("/file"), 4);

  server.Truncate("/file", std::string(4000, 'x'));
  maxRetry = 1;
  EXPECT_EQ(Text(2), "failed");
  EXPECT_EQ(server.Hits("/file"), 6);
  EXPECT_EQ(folder.Read("data/copy") + folder.Read("data/copyver"), "old\1\0\0\0"s);
}

TEST_F(DownloadsThreaded, EachAttemptTimesOut) {
  server.Stall("/file");
  timeOut = -1;
  maxRetry = 1;
  const double start = Time::Now();
  EXPECT_EQ(Text(1), "failed");
  // Two attempts of 1 s, 1 s after each, and the 2 s that Download adds.
  EXPECT_NEAR(Time::Now() - start, 6, 0.2);
  EXPECT_TRUE(StepUntil(scene, [&] { return server.Hits("/file") == 2; }));
}

TEST_F(DownloadsThreaded, ADamagedCopyIsDroppedAndTheRetryAsksTheServerWithoutCaching) {
  type = DownloadFileType::DownloadAudioClip;
  server.Serve("/file", WavOf(*SteadyClip(0.5f)));
  Cache("no sound", "\1\0\0\0"s);
  const WebRequestPtr request = Download(1);
  ASSERT_TRUE(request);
  EXPECT_FALSE(std::filesystem::exists(folder / "data/copy"));

  // The request is kept, but its decoded samples are not.
  EXPECT_EQ(ResourceLoaderManager::Instance().GetWebRequest(server.Url("/file")), request);
  EXPECT_EQ(request->GetAudioClip().use_count(), 1);
}

TEST_F(DownloadsThreaded, ACopyFromTheCacheIsKeptInPlaceOfTheDownload) {
  server.Serve("/file", "body");
  const WebRequestPtr fetched = Download(1);
  const WebRequestPtr cached = Download(1);
  EXPECT_EQ(server.Hits("/file"), 1);
  EXPECT_NE(cached->Url(), fetched->Url());
  const auto& kept = ResourceLoaderManager::Instance().GetLoader();
  EXPECT_EQ(ResourceLoaderManager::Instance().GetWebRequest(server.Url("/file")), cached);
  EXPECT_FALSE(
      std::ranges::any_of(kept, [&](const auto& entry) { return entry.second == fetched; }));
}

TEST_F(DownloadsThreaded, AFileOnItsWayIsFetchedOnceAndEveryCallerIsAnswered) {
  server.Serve("/file", "body");
  for (const int version : {1, 2}) {
    SCOPED_TRACE(version);
    std::vector<WebRequestPtr> results;
    std::vector<float> progress;
    for (int caller = 0; caller < 3; ++caller) {
      downloads.OnDownloadFileCheckCacheVersion(
          type, server.Url("/file"), version, cacheName,
          [&](WebRequestPtr request) { results.push_back(request); },
          {.timeOut = timeOut,
           .keepRequest = caller == 2,
           .maxRetry = maxRetry,
           .onProgress = [&](float done) { progress.push_back(done); }});
    }
    ASSERT_TRUE(StepUntil(scene, [&] { return results.size() == 3; }));
    scene.Step(2);
    EXPECT_EQ(results.size(), 3u);
    for (const WebRequestPtr& request : results) EXPECT_EQ(request ? request->Bytes() : "", "body");
    EXPECT_EQ(server.Hits("/file"), version);
    EXPECT_FALSE(progress.empty());
    EXPECT_EQ(ResourceLoaderManager::Instance().GetWebRequest(server.Url("/file")), results[0]);
  }
  EXPECT_EQ(folder.Read("data/copy") + folder.Read("data/copyver"), "body\2\0\0\0"s);

  // A failure answers each of them once, after the one download's attempts.
  server.Serve("/missing", "", 404);
  maxRetry = 1;
  int failures = 0;
  for (int caller = 0; caller < 3; ++caller) {
    downloads.OnDownloadFile(type, server.Url("/missing"),
                             [&](WebRequestPtr request) { failures += !request; },
                             {.timeOut = timeOut, .maxRetry = maxRetry});
  }
  ASSERT_TRUE(StepUntil(scene, [&] { return failures == 3; }));
  scene.Step(2);
  EXPECT_EQ(failures, 3);
  EXPECT_EQ(server.Hits("/missing"), 2);
}

TEST_F(DownloadsThreaded, ACallerThatJoinsLateKeepsTheAttemptsItWouldHaveHadAlone) {
  struct Case {
    int failures;
    std::map<int, std::string> answers;
    int hits;
    std::string cached;
  };
  // By the retries each caller asked for. The one with one retry asks first, and the other two
  // join during its last attempt, so that their own attempts begin with the next one.
  const Case cases[] = {
      {4, {{0, "failed"}, {1, "failed"}, {2, "body"}}, 5, ""},
      // The next attempt is the first of the joiners', and may write the cache.
      {2, {{0, "body"}, {1, "failed"}, {2, "body"}}, 3, "body\1\0\0\0"s},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.failures);
    const std::string path = fmt::format("/failing{}", test.failures);
    server.Serve(path, "body");
    server.FailNext(path, test.failures, 0.3);
    std::map<int, std::string> answers;
    const auto ask = [&](int retries) {
      downloads.OnDownloadFileCheckCacheVersion(
          type, server.Url(path), 1, cacheName,
          [&answers, retries](WebRequestPtr request) {
            answers.emplace(retries, request ? request->Bytes() : "failed");
          },
          {.timeOut = timeOut, .maxRetry = retries});
    };
    ask(1);
    ASSERT_TRUE(StepUntil(scene, [&] { return server.Hits(path) == 2; }));
    ask(2);
    ask(0);
    ASSERT_TRUE(StepUntil(scene, [&] { return answers.size() == 3; }));
    scene.Step(2);
    EXPECT_EQ(answers, test.answers);
    EXPECT_EQ(server.Hits(path), test.hits);
    EXPECT_EQ(folder.Read("data/copy") + folder.Read("data/copyver"), test.cached);
  }
}

TEST_F(DownloadsThreaded, EveryAnswerComesAfterTheCallThatAskedForIt) {
  server.Serve("/file", "body");
  Cache("copy", "\1\0\0\0"s);
  struct Case {
    const char* name;
    std::string url;
    bool offline;
    uint32_t version;
    std::string answer;
  };
  // The download comes last, as it replaces the copy.
  const Case cases[] = {{"an empty address", "", false, 1, "failed"},
                        {"offline", server.Url("/file"), true, 2, "failed"},
                        {"the cached copy", server.Url("/file"), false, 1, "copy"},
                        {"a missing file", server.Url("/missing"), false, 2, "failed"},
                        {"the download", server.Url("/file"), false, 2, "body"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Network::SetOffline(test.offline);
    std::vector<std::string> answers;
    downloads.OnDownloadFileCheckCacheVersion(
        type, test.url, test.version, cacheName,
        [&](WebRequestPtr request) { answers.push_back(request ? request->Bytes() : "failed"); },
        {.timeOut = timeOut, .maxRetry = 0});
    EXPECT_THAT(answers, testing::IsEmpty());
    ASSERT_TRUE(StepUntil(scene, [&] { return !answers.empty(); }));
    scene.Step(2);
    EXPECT_THAT(answers, testing::ElementsAre(test.answer));
  }
  Network::SetOffline(false);
}

TEST_F(DownloadsThreaded, ACacheNameCannotLeaveTheDataFolder) {
  server.Serve("/file", "body");
  cacheName = "../escaped";
  EXPECT_EQ(Text(1), "body");
  EXPECT_FALSE(std::filesystem::exists(folder / "escaped"));
}

TEST_F(DownloadsThreaded, CallersOfOneSpriteShareItsDownloadAndItsCentredSquare) {
  server.Serve("/wide", Bitmap({9, 4}).EncodePng());
  std::vector<SpritePtr> sprites;
  const auto ask = [&] {
    ResourceLoaderManager::Instance().DownloadSprite(
        server.Url("/wide"), [&](SpritePtr sprite) { sprites.push_back(sprite); });
  };
  ask();
  ask();
  ASSERT_TRUE(StepUntil(scene, [&] { return sprites.size() == 2; }));
  ask();
  EXPECT_THAT(sprites, testing::ElementsAre(sprites[0], sprites[0], sprites[0]));
  EXPECT_EQ(sprites[0]->rect, (PixelRect{2, 0, 4, 4}));
}

TEST_F(DownloadsThreaded, APictureKeptInTheDataFolderLoadsOffline) {
  server.Serve("/art/face", Bitmap({9, 4}).EncodePng());
  auto& loader = ResourceLoaderManager::Instance();
  for (const bool offline : {false, true}) {
    Network::SetOffline(offline);
    SpritePtr sprite;
    loader.DownloadSpriteDefault(
        server.Url("/art/face"), [&](SpritePtr got) { sprite = got; }, true);
    ASSERT_TRUE(StepUntil(scene, [&] { return sprite != nullptr; }));
    EXPECT_EQ(sprite->rect, (PixelRect{0, 0, 9, 4}));
    loader.FreeMemory();
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "data/face.png"));
}

}  // namespace
}  // namespace lumo
