// A GET of an http(s):// or file:// URL, or of an absolute path, carried out off the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace lumo {

class AudioClip;
class HttpTransfer;
class Texture;
class WebRequest;
class ZipArchive;
using WebRequestPtr = std::shared_ptr<WebRequest>;

/// Poll it: its state changes only between frames. Destroying it abandons the transfer.
/// Main thread only.
class WebRequest final : public Tracked {
 public:
  /// What the body is decoded to, off the frame. A body that cannot be is an error.
  enum class Content { Bytes, AudioClip, Texture, Bundle };

  /// A bundle is checked against `crc`, the CRC-32 of the body, unless that is 0.
  static WebRequestPtr Get(std::string url, Content content = Content::Bytes, uint32_t crc = 0);
  ~WebRequest() override;

  const std::string& Url() const { return m_url; }
  bool IsDone() const { return m_done; }
  /// From 0 to 1.
  float Progress() const;
  /// Empty unless the request has failed. Any status but 2xx is a failure.
  const std::string& Error() const { return m_error; }
  bool Succeeded() const { return m_done && m_error.empty(); }

  // Each is empty unless the request has succeeded, with that content.

  const std::string& Bytes() const { return m_body; }
  /// The body without a leading byte-order mark.
  std::string_view Text() const;
  std::shared_ptr<AudioClip> GetAudioClip() const;
  const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
  const std::shared_ptr<ZipArchive>& GetBundle() const { return m_bundle; }

  /// Lets the clip's samples go once nobody else holds them. GetAudioClip then decodes them again.
  void UnloadAudioClip() { m_clip.reset(); }
  /// Abandons the transfer, and lets go of the body and of everything decoded from it.
  void Dispose();

 private:
  struct Outcome;

  WebRequest(std::string url, Content content, uint32_t crc);

  static Outcome Decode(std::string body, Content content, uint32_t crc);
  void StartHttp();
  void StartFile();
  void Complete(Outcome outcome);

  std::string m_url;
  Content m_content;
  uint32_t m_crc;
  bool m_done = false;
  std::string m_error;
  std::string m_body;
  std::shared_ptr<HttpTransfer> m_transfer;
  std::shared_ptr<AudioClip> m_clip;
  mutable std::weak_ptr<AudioClip> m_sharedClip;
  std::shared_ptr<Texture> m_texture;
  std::shared_ptr<ZipArchive> m_bundle;
};

}  // namespace lumo
