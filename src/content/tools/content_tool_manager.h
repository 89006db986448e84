// A developer tool that swaps a shipped table for one downloaded from a URL, to try out content
// without a new build, and says where sound effects come from.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/singleton_mono.h"
#include "content/tables/song_data_table.h"

namespace lumo {

/// The part that does not depend on the table.
class ContentToolSettings : public SingletonMono<ContentToolSettings> {
 public:
  bool isEnableContentTool = false;
  /// Sound effects come from the cloud drive.
  bool isUseGoogleDrive = false;
  std::string contentURL;
};

template <class TCollection, class TData>
class ContentToolManagerBase : public ContentToolSettings {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  void OnStart() override {
    if (isEnableContentTool)
      DownloadSongConfig(contentURL, [this](const std::string& text) { SetData(text); });
  }

  /// A plain text download; without a result nothing happens.
  void DownloadSongConfig(const std::string& sUrl, TextCallback onDone);

  /// Puts the table read from `configText` in place of the shipped one. A text without records
  /// leaves the current table, and says so.
  virtual bool SetData(const std::string& configText);
};

class ContentToolManager : public ContentToolManagerBase<SongDataCollection, SongDataData> {
 public:
  /// Then tells the message bus that the table has changed.
  bool SetData(const std::string& configText) override;
};

}  // namespace lumo
