/*
 * Fetches from a local HTTP server and from files in a temporary folder, and checks the body,
 * error text, progress and decoded content of the requests. Fetch starts a request and steps the
 * scene until it is done, so its callers read a finished result. Tests that need a request still
 * in flight start it themselves, against a path that stalls.
 */
#include "engine/io/web_request.h"

#include <gmock/gmock.h>

#include "engine/io/crypto.h"
#include "engine/io/network.h"
#include "engine/io/settings.h"
#include "engine/io/zip.h"
#include "support/http_server.h"
#include "support/sounds.h"
#include "support/step_until.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

using testing::HasSubstr;
using Content = WebRequest::Content;

struct WebRequestThreaded : testing::Test {
  WebRequestPtr Fetch(const std::string& url, Content content = Content::Bytes, uint32_t crc = 0) {
    const WebRequestPtr request = WebRequest::Get(url, content, crc);
    // A request that does not finish fails the test without ending it, so the caller still gets a
    // request to examine.
    EXPECT_TRUE(StepUntil(scene, [&] { return request->IsDone(); })) << url;
    return request;
  }

  // Members are destroyed in reverse order, so the scene goes while the server and the folder
  // still exist.
  TempDir folder;
  HttpServer server;
  BareScene scene;
};

TEST_F(WebRequestThreaded, FetchesOverHttpAndFromFiles) {
  // Seven bytes: a three-byte UTF-8 byte order mark, which Bytes keeps and Text drops, then four
  // letters.
  const std::string path = folder.Write("a file", "\xEF\xBB\xBFtext");
  server.Serve("/a file", folder.Read(path));
  server.Redirect("/moved", server.Url("/a%20file"));
  for (const std::string& url :
       {server.Url("/a file"), server.Url("/moved"), "file://" + path, path}) {
    const WebRequestPtr request = Fetch(url);
    EXPECT_EQ(request->Error(), "") << url;
    EXPECT_EQ(request->Bytes().size(), 7u) << url;
    EXPECT_EQ(request->Text(), "text") << url;
  }
}

TEST_F(WebRequestThreaded, EveryFailureEndsWithAnErrorAndNoBody) {
  // 1001 bytes is one over this limit, while the 500 of "/cut" stay under it, so that request can
  // only fail for being cut short.
  Settings::Override("network.maxResponseBytes", 1000);
  Settings::Override("network.stallSeconds", 1);
  server.Truncate("/cut", std::string(500, 'x'));
  server.Stall("/stalled");
  server.Serve("/huge", std::string(1001, 'x'));
  // The target exists and can be read, so following the redirect would yield a body instead of an
  // error.
  server.Redirect("/escape", "file://" + folder.Write("secret", "secret").string());
  server.Redirect("/loop", server.Url("/loop"));
  // Each pair is a URL and a fragment of its error. /dev/zero has no end, so a read that waited
  // for one would never finish.
  for (const auto& [url, error] : {std::pair{server.Url("/missing"), "404"},
                                   {server.Url("/cut"), "partial"},
                                   {server.Url("/stalled"), "Timeout"},
                                   {server.Url("/huge"), "too large"},
                                   {server.Url("/escape"), "protocol"},
                                   {server.Url("/loop"), "redirects"},
                                   {"ftp://127.0.0.1/x", "Unsupported"},
                                   {"file:///dev/zero", "Cannot read"}}) {
    const WebRequestPtr request = Fetch(url);
    EXPECT_THAT(request->Error(), HasSubstr(error)) << url;
    EXPECT_EQ(request->Bytes(), "") << url;
  }
}

TEST_F(WebRequestThreaded, RefusesAPeerThatItCannotVerify) {
  // The certificate is self-signed, so no authority vouches for it. -nodes leaves the key without
  // a passphrase, and the quotes keep a folder path with spaces whole.
  const std::string command = fmt::format(
      "cd '{}' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj "
      "/CN=127.0.0.1 -keyout key.pem -out cert.pem 2>/dev/null",
      folder.Path().string());
  ASSERT_EQ(std::system(command.c_str()), 0);
  HttpServer impostor(folder / "cert.pem", folder / "key.pem");
  impostor.Serve("/file", "body");
  EXPECT_THAT(Fetch(impostor.Url("/file"))->Error(), HasSubstr("certificate"));
  // No hit means that the connection was given up before the request was sent, not after a reply
  // was read.
  EXPECT_EQ(impostor.Hits("/file"), 0);
}

TEST_F(WebRequestThreaded, ReportsProgressAndFailsOnceOffline) {
  server.Stall("/half", std::string(1000, 'x'));
  const WebRequestPtr request = WebRequest::Get(server.Url("/half"));
  // The body stops halfway, so the progress rests at one half and an exact comparison can be met.
  ASSERT_TRUE(StepUntil(scene, [&] { return request->Progress() == 0.5f; }));

  // One frame is enough to fail the request in flight. The next one, made while offline, must fail
  // without reaching the server.
  Network::SetOffline(true);
  scene.Frame();
  EXPECT_THAT(request->Error(), HasSubstr("offline"));
  EXPECT_THAT(Fetch(server.Url("/never"))->Error(), HasSubstr("offline"));
  EXPECT_EQ(server.Hits("/never"), 0);
}

TEST_F(WebRequestThreaded, DecodesItsBodyOrFails) {
  const std::string zip = ZipArchive::Pack({{"rig.json", "{}"}});
  server.Serve("/bundle", zip);
  server.Serve("/sound", WavOf(*SteadyClip(0.5f, 0.25f)));
  const std::string bundle = server.Url("/bundle");

  EXPECT_TRUE(Fetch(bundle, Content::Bundle, crypto::Crc32(zip))->GetBundle()->Find("rig.json"));
  // 1 is not the checksum of this zip, so the request fails although the archive itself opens.
  EXPECT_FALSE(Fetch(bundle, Content::Bundle, 1)->Succeeded());
  EXPECT_FALSE(Fetch(bundle, Content::AudioClip)->Succeeded());
  EXPECT_FALSE(Fetch(bundle, Content::Texture)->Succeeded());

  const WebRequestPtr sound = Fetch(server.Url("/sound"), Content::AudioClip);
  // A weak pointer does not keep the clip alive, so it expires only if the request held the last
  // reference. Asking again after the unload must still give a clip.
  const std::weak_ptr<AudioClip> first = sound->GetAudioClip();
  sound->UnloadAudioClip();
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(sound->GetAudioClip()->Length(), 0.25f);
}

struct Downloader : Component {
  // The URL is taken by value because the routine goes on using its frame after the caller's
  // temporary string is gone.
  Routine Download(std::string url) {
    const WebRequestPtr request = WebRequest::Get(url, Content::AudioClip);
    while (!request->IsDone()) co_await NextFrame();
    // Reached only if the routine is resumed once its request is done, which the end of its owner
    // must prevent.
    ADD_FAILURE() << "the routine outlived its object";
  }
};

TEST_F(WebRequestThreaded, GoesWithAnOwnerThatIsDestroyedOrDeactivatedInFlight) {
  server.Stall("/slow");
  const std::string file = folder.Write("sound.wav", WavOf(*SteadyClip(0.5f)));
  for (const bool destroy : {true, false}) {
    auto& owner = scene.Add<Downloader>();
    // Both passes share one server, so a new hit is told from the count before it. Waiting for it
    // puts the request in flight before the owner goes.
    const int hits = server.Hits("/slow");
    owner.StartRoutine(owner.Download(server.Url("/slow")));
    ASSERT_TRUE(StepUntil(scene, [&] { return server.Hits("/slow") > hits; }));
    // Unlike the stalled request, this one can finish during the step below, so a routine left
    // running would reach its failure line.
    owner.StartRoutine(owner.Download(file));

    destroy ? owner.Object().DestroyNow() : owner.Object().SetActive(false);
    scene.Step(0.1);
    // The request pointer is a local of the routine, so dropping the routine releases it, and the
    // transfer must end with it.
    EXPECT_FALSE(Background::IsHttpInFlight());
  }
}

}  // namespace
}  // namespace lumo
