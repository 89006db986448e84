/*
 * Checks which addresses OpenUrl accepts and that only those are recorded, in order.
 */
#include "engine/host/application.h"

#include <gmock/gmock.h>

#include "support/bare_scene.h"

namespace lumo {
namespace {

TEST(Application, OpensOnlyWebAddresses) {
  BareScene scene;
  // The scheme is matched in any letter case. A space is escaped as %20, but a line break makes
  // OpenUrl refuse the address, even one that starts with https.
  for (const auto& [url, opens] : {std::pair{"https://example.com/a b", true},
                                   {"HTTP://example.com", true},
                                   {"file:///etc/passwd", false},
                                   {"javascript:alert(1)", false},
                                   {"https://example.com\n; rm -rf ~", false},
                                   {"", false}}) {
    EXPECT_EQ(Application::OpenUrl(url), opens) << url;
  }
  EXPECT_THAT(Application::OpenedUrls(),
              testing::ElementsAre("https://example.com/a%20b", "HTTP://example.com"));
}

}  // namespace
}  // namespace lumo
