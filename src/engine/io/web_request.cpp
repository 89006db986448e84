#include "engine/io/web_request.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/run.h"
#include "engine/core/text.h"
#include "engine/io/background.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/io/http_client.h"
#include "engine/io/zip.h"
#include "engine/render/texture.h"

namespace lumo {

struct WebRequest::Outcome {
  std::string error;
  std::string body;
  std::shared_ptr<AudioClip> clip;
  std::shared_ptr<Texture> texture;
  std::shared_ptr<ZipArchive> bundle;
};

WebRequest::WebRequest(std::string url, Content content, uint32_t crc)
    : m_url(std::move(url)), m_content(content), m_crc(crc) {}

WebRequest::~WebRequest() { Dispose(); }

WebRequestPtr WebRequest::Get(std::string url, Content content, uint32_t crc) {
  WebRequestPtr request(new WebRequest(std::move(url), content, crc));
  const std::string address = text::Lower(request->m_url);
  if (address.starts_with("http://") || address.starts_with("https://")) {
    request->StartHttp();
  } else {
    request->StartFile();
  }
  return request;
}

void WebRequest::StartHttp() {
  // Disposal abandons the transfer, so the completion cannot outlive this request.
  m_transfer = PerRun<HttpClient>().Get(m_url, [this](std::string body, std::string error) {
    if (!error.empty()) return Complete({.error = std::move(error)});
    if (m_content == Content::Bytes) return Complete({.body = std::move(body)});
    Background::Run(
        this,
        [body = std::move(body), content = m_content, crc = m_crc]() mutable {
          return Decode(std::move(body), content, crc);
        },
        [this](Outcome outcome) { Complete(std::move(outcome)); });
  });
}

void WebRequest::StartFile() {
  constexpr std::string_view kScheme = "file://";
  const std::string path = m_url.starts_with(kScheme) ? m_url.substr(kScheme.size()) : m_url;
  Background::Run(
      this,
      [path, content = m_content, crc = m_crc]() -> Outcome {
        if (!path.starts_with('/')) return {.error = "Unsupported URL"};
        auto body = files::Read(path);
        if (!body) return {.error = "Cannot read the file"};
        return Decode(std::move(*body), content, crc);
      },
      [this](Outcome outcome) { Complete(std::move(outcome)); });
}

WebRequest::Outcome WebRequest::Decode(std::string body, Content content, uint32_t crc) try {
  Outcome outcome;
  if (content == Content::AudioClip) {
    outcome.clip = AudioClip::Decode(body);
  } else if (content == Content::Texture) {
    outcome.texture = Texture::Decode(body);
    if (!outcome.texture) return {.error = "Not a picture"};
  } else if (content == Content::Bundle) {
    if (crc != 0 && crypto::Crc32(body) != crc) return {.error = "CRC mismatch"};
    outcome.bundle = std::make_shared<ZipArchive>(body);
  }
  outcome.body = std::move(body);
  return outcome;
} catch (const std::exception& error) {
  return {.error = error.what()};
}

void WebRequest::Complete(Outcome outcome) {
  if (m_done) return;
  m_done = true;
  m_transfer.reset();
  m_error = std::move(outcome.error);
  m_body = std::move(outcome.body);
  m_sharedClip = m_clip = std::move(outcome.clip);
  m_texture = std::move(outcome.texture);
  m_bundle = std::move(outcome.bundle);
}

float WebRequest::Progress() const {
  if (m_done) return 1;
  return m_transfer ? m_transfer->Progress() : 0;
}

std::string_view WebRequest::Text() const { return files::WithoutByteOrderMark(m_body); }

std::shared_ptr<AudioClip> WebRequest::GetAudioClip() const {
  std::shared_ptr<AudioClip> clip = m_sharedClip.lock();
  if (!clip && Succeeded() && m_content == Content::AudioClip) {
    m_sharedClip = clip = AudioClip::Decode(m_body);
  }
  return clip;
}

void WebRequest::Dispose() {
  if (m_transfer) m_transfer->Abandon();
  m_done = false;
  Complete({.error = "The request was disposed"});
  m_body.shrink_to_fit();
}

}  // namespace lumo
