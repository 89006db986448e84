/*
 * Fetches a table as text, parses it and installs it in the config manager in place of the current
 * one. The base template does the download and the swap, and the derived SetData announces the
 * change only after the swap has reported success.
 */
#include "content/tools/content_tool_manager.h"

#include "app/download_file_util.h"
#include "app/message_bus.h"
#include "content/config_manager.h"
#include "engine/core/log.h"

namespace lumo {

namespace {
constexpr float kTimeOut = 5;
constexpr int kRetries = 3;
}  // namespace

template <class TCollection, class TData>
void ContentToolManagerBase<TCollection, TData>::DownloadSongConfig(const std::string& sUrl,
                                                                    TextCallback onDone) {
  auto onResult = [onDone = std::move(onDone)](WebRequestPtr request) {
    // A null request never reaches the callback, so a failed download leaves the current table in
    // use.
    if (request && onDone) onDone(std::string(request->Text()));
  };
  DownloadFileUtil::Instance()->OnDownloadFile(
      DownloadFileType::DownloadText, sUrl, TiedTo(this, onResult),
      {.timeOut = kTimeOut, .keepRequest = true, .maxRetry = kRetries});
}

template <class TCollection, class TData>
bool ContentToolManagerBase<TCollection, TData>::SetData(const std::string& configText) {
  // Parsing fills a separate table, so the current one is untouched until the record count is
  // known.
  auto table = std::make_shared<TCollection>();
  table->SetDataFromText(configText);
  if (table->Count() == 0) {
    Log::Warning("The content tool's table has no records, so the current one stays");
    return false;
  }
  if (Ref<ConfigManagerBase> configs = ConfigManagerBase::instance())
    configs->SetConfig(std::move(table));
  return true;
}

// The member bodies are in this source file, so each further table type needs its own
// instantiation here to link.
template class ContentToolManagerBase<SongDataCollection, SongDataData>;

bool ContentToolManager::SetData(const std::string& configText) {
  if (!ContentToolManagerBase::SetData(configText)) return false;
  MessageBus::Annouce({MessageBusType::UPDATE_CONTENT_TOOL_CONFIG, {}});
  return true;
}

}  // namespace lumo
