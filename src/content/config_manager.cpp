/*
 * Brings the tables up to date one after another: InitConfig walks the slots, and Refresh asks for
 * a table's version, downloads the table if that is newer, and swaps it in only if it has records.
 * Download callbacks leave their results in shared objects that the coroutine polls.
 */
#include "content/config_manager.h"

#include "app/download_file_util.h"
#include "engine/core/log.h"

namespace lumo {

namespace {

constexpr float kTimeOut = 5;
constexpr float kPollSeconds = 0.2f;

// Puts ".ver" before the last dot, so "songs.csv" becomes "songs.ver.csv"; without a dot it goes
// at the end.
std::string VersionUrl(std::string url) {
  return url.insert(std::min(url.rfind('.'), url.size()), ".ver");
}

// Text that is not a number gives 0, which is never newer than a shipped version.
uint32_t ParseVersion(std::string_view answer) {
  const std::string digits = text::Replace(answer, "\u200B", "");
  return text::Parse<uint32_t>(text::Trim(digits)).value_or(0);
}

}  // namespace

Routine ConfigManagerBase::InitConfig() {
  if (isUsingCloud) {
    co_await EndOfFrame();
    for (int id = 0; id < std::ssize(listCofData); ++id) {
      const ConfigData& entry = listCofData[id];
      if (entry.config && !entry.cloudUrl().empty() && entry.versionNum >= 0) co_await Refresh(id);
    }
  }
  isInitial = true;
}

Routine ConfigManagerBase::Refresh(int id) {
  constexpr DownloadFileType kText = DownloadFileType::DownloadText;
  // A copy, because a reference into listCofData could dangle if the list changes while the
  // coroutine is suspended.
  const ConfigData entry = listCofData[id];

  // Empty means no answer yet, and a failed request stores 0, so the wait below ends either way.
  const auto remote = std::make_shared<std::optional<uint32_t>>();
  const auto onVersion = [remote](WebRequestPtr request) {
    *remote = request ? ParseVersion(request->Text()) : 0;
  };
  DownloadFileUtil::Instance()->OnDownloadFile(kText, VersionUrl(entry.cloudUrl()), onVersion,
                                               {.timeOut = kTimeOut, .keepRequest = true});
  while (!remote->has_value()) co_await Seconds(kPollSeconds);
  if (static_cast<uint32_t>(entry.versionNum) >= **remote) co_return;

  // Filled apart from the table in use, which therefore stays intact if the download is bad.
  const std::shared_ptr<ConfigTable> table = entry.config->MakeEmpty();
  const auto answered = std::make_shared<bool>(false);
  const auto onTable = [table, answered, name = entry.textAsset](WebRequestPtr request) {
    *answered = true;
    if (!request) return;
    table->SetDataFromText(request->Text());
    if (table->Count() > 0) return;
    Log::Warning("The downloaded table {} cannot be used ({}), so the shipped one stays", name,
                 table->Unusable());
    // Disposing keeps it out of the cache.
    request->Dispose();
  };
  DownloadFileUtil& downloads = *DownloadFileUtil::Instance();
  if (isForceDownload) {
    downloads.OnDownloadFile(kText, entry.cloudUrl(), onTable,
                             {.timeOut = kTimeOut, .keepRequest = true});
  } else {
    downloads.OnDownloadFileCheckCacheVersion(kText, entry.cloudUrl(), **remote, entry.textAsset,
                                              onTable, {.timeOut = kTimeOut, .keepRequest = true});
  }
  while (!*answered) co_await Seconds(kPollSeconds);
  // Pointers fetched earlier still show the old records, so callers must call GetConfig again to
  // see the new ones.
  if (table->Count() > 0) SetConfig(id, table);
}

}  // namespace lumo
