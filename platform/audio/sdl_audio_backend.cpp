#include "platform/audio/sdl_audio_backend.h"

#include <alsa/asoundlib.h>

#include <cstring>

namespace audio {
namespace {

// Small enough that a press is heard within a frame or two.
constexpr Uint16 kDeviceFrames = 512;

// ALSA writes its own complaints to stderr while SDL probes for a device (eight lines on a
// machine without a sound card); the one line logged below says it all. SDL loads the same
// shared library, so the handler set here is the one it meets.
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::unique_ptr<engine::AudioBackend> SdlAudioBackend::Create(std::shared_ptr<const ClipBank> clips, engine::Log& log) {
  std::unique_ptr<SdlAudioBackend> backend = CreateUnopened(std::move(clips), log);
  if (!backend->OpenOrSayWhy()) return std::make_unique<engine::NullAudioBackend>();
  return backend;
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::CreateUnopened(std::shared_ptr<const ClipBank> clips, engine::Log& log) {
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::move(clips), log));
}

SdlAudioBackend::SdlAudioBackend(std::shared_ptr<const ClipBank> clips, engine::Log& log)
    : mixer_(std::move(clips)), log_(log) {}

SdlAudioBackend::~SdlAudioBackend() {
  if (opener_.joinable()) opener_.join();
  // Closing waits for the callback to return, so nothing touches this object afterwards.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::OpenOrSayWhy() {
  snd_lib_error_set_handler(IgnoreAlsa);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.Info(std::string("no sound device: ") + SDL_GetError());
    return false;
  }
  started_ = true;
  if (!Open()) {
    log_.Info(std::string("no sound device: ") + SDL_GetError());
    return false;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  log_.Info(std::string("sound device: ") + (driver ? driver : "unknown") + ", " + std::to_string(kSampleRate) + " Hz");
  return true;
}

bool SdlAudioBackend::Open() {
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kDeviceFrames;
  want.callback = &SdlAudioBackend::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts our mono float stream to whatever the device wants.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) return false;
  scratch_.assign(have.samples, 0.0f);
  std::lock_guard lock(device_mutex_);
  device_ = device;
  SDL_PauseAudioDevice(device_, paused_ ? 1 : 0);
  return true;
}

void SdlAudioBackend::Start() {
  if (opener_.joinable() || started_) return;
  opener_ = std::jthread([this] {
    deaf_ = !OpenOrSayWhy();
    // SDL keeps its error text per thread; a thread SDL did not make frees it itself.
    SDL_TLSCleanup();
  });
}

void SdlAudioBackend::Callback(void* self, Uint8* stream, int length) {
  static_cast<SdlAudioBackend*>(self)->Fill(stream, length);
}

void SdlAudioBackend::Fill(Uint8* stream, int length) {
  if (length <= 0) return;
  const size_t frames = static_cast<size_t>(length) / sizeof(float);
  // SDL may ask for a different amount than it promised; grow once rather than fail.
  if (scratch_.size() < frames) scratch_.resize(frames);
  std::span<float> out(scratch_.data(), frames);
  mixer_.Render(out);
  std::memcpy(stream, scratch_.data(), frames * sizeof(float));
  std::memset(stream + frames * sizeof(float), 0, static_cast<size_t>(length) - frames * sizeof(float));
}

void SdlAudioBackend::ReportUnknown(const std::string& clip) {
  std::lock_guard lock(unknown_mutex_);
  if (unknown_.insert(clip).second) log_.Error("unknown sound clip: \"" + clip + "\"");
}

void SdlAudioBackend::PlayOneShot(engine::SourceId source, const std::string& clip, float volume) {
  if (!deaf_ && !mixer_.PlayOneShot(source, clip, volume)) ReportUnknown(clip);
}

void SdlAudioBackend::StartLoop(engine::SourceId source, const std::string& clip, float volume) {
  if (!deaf_ && !mixer_.StartLoop(source, clip, volume)) ReportUnknown(clip);
}

void SdlAudioBackend::StopLoop(engine::SourceId source) { mixer_.StopLoop(source); }

void SdlAudioBackend::SetVolume(engine::SourceId source, float volume) {
  if (!deaf_) mixer_.SetVolume(source, volume);
}

void SdlAudioBackend::Release(engine::SourceId source) { mixer_.Release(source); }

void SdlAudioBackend::SetPaused(bool paused) {
  std::lock_guard lock(device_mutex_);
  paused_ = paused;
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace audio
