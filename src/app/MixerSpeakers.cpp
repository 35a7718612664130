#include "app/MixerSpeakers.h"

#include "engine/audio/MusicSequencer.h"
#include "engine/audio/PlayingSounds.h"
#include "engine/audio/SoundSynthesiser.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace app {

namespace {

// Enough for a busy bar evening: every guest's voice, the cook and the bell at once.
constexpr int kChannels = 32;
constexpr int kBufferSamples = 1024;

// Each sound peaks near full scale; a few at once would clip without some headroom.
constexpr float kHeadroom = 0.6f;

int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kHeadroom * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerSpeakers> MixerSpeakers::Open(const engine::SoundBank& bank) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log::Warning("No audio device ({}): the game runs silent.", SDL_GetError());
    return nullptr;
  }
  // No format changes allowed: SDL converts our mono 16-bit PCM for the device itself.
  if (Mix_OpenAudioDevice(engine::SoundSynthesiser::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
    engine::Log::Warning("No audio device ({}): the game runs silent.", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerSpeakers> speakers(new MixerSpeakers());
  const int channels = Mix_AllocateChannels(kChannels);
  speakers->_chunks.resize(static_cast<std::size_t>(channels));
  speakers->_owners.assign(static_cast<std::size_t>(channels), kNoSound);
  speakers->Synthesise(bank);
  return speakers;
}

MixerSpeakers::~MixerSpeakers() {
  _sync.StopAll();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSpeakers::Synthesise(const engine::SoundBank& bank) {
  const auto began = std::chrono::steady_clock::now();
  std::size_t samples = 0;
  for (const auto& [name, design] : bank.Designs()) {
    auto pcm = engine::SoundSynthesiser::Render(design);
    samples += pcm.size();
    _pcm.emplace(name, std::move(pcm));
  }
  for (const auto& [name, track] : bank.Tracks()) {
    auto pcm = engine::MusicSequencer::Render(track);
    samples += pcm.size();
    _pcm.emplace(name, std::move(pcm));
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
  engine::Log::Info("Sounds: {} synthesised, {} of them music ({:.1f} s of audio) in {:.1f} ms", _pcm.size(),
                    bank.Tracks().size(),
                    static_cast<double>(samples) / engine::SoundSynthesiser::kSampleRate, ms);
}

void MixerSpeakers::Follow() { _sync.Apply(engine::CollectPlayingSounds()); }

engine::AudioDevice::Handle MixerSpeakers::Start(std::string_view clip, float offsetSeconds, bool loop, float volume) {
  const auto found = _pcm.find(clip);
  if (found == _pcm.end() || found->second.empty()) return kNoSound;
  int channel = -1;
  for (int c = 0; c < static_cast<int>(_chunks.size()) && channel < 0; ++c)
    if (Mix_Playing(c) == 0) channel = c;
  if (channel < 0) return kNoSound;

  // A loop repeats the whole clip, so it starts at the top; a one-off starts where the
  // logic is (a hold resumed part-way).
  const std::vector<std::int16_t>& pcm = found->second;
  const long first = loop ? 0L : std::lround(offsetSeconds * engine::SoundSynthesiser::kSampleRate);
  const std::size_t offset = std::min(static_cast<std::size_t>(std::max(first, 0L)), pcm.size() - 1);
  Mix_Chunk& chunk = _chunks[static_cast<std::size_t>(channel)];
  chunk.allocated = 0;
  // SDL_mixer only reads the samples; the chunk is a view into _pcm, which outlives it.
  chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm.data() + offset));
  chunk.alen = static_cast<Uint32>((pcm.size() - offset) * sizeof(std::int16_t));
  chunk.volume = MIX_MAX_VOLUME;
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, &chunk, loop ? -1 : 0) < 0) return kNoSound;
  const Handle handle = _nextHandle++;
  _owners[static_cast<std::size_t>(channel)] = handle;
  _channels[handle] = channel;
  return handle;
}

int MixerSpeakers::ChannelOf(Handle sound) const {
  const auto found = _channels.find(sound);
  if (found == _channels.end()) return -1;
  // A channel that finished by itself may play another start by now.
  return _owners[static_cast<std::size_t>(found->second)] == sound ? found->second : -1;
}

void MixerSpeakers::Stop(Handle sound) {
  const int channel = ChannelOf(sound);
  if (channel >= 0) Mix_HaltChannel(channel);
  _channels.erase(sound);
}

void MixerSpeakers::SetVolume(Handle sound, float volume) {
  const int channel = ChannelOf(sound);
  if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void MixerSpeakers::SetPaused(Handle sound, bool paused) {
  const int channel = ChannelOf(sound);
  if (channel < 0) return;
  if (paused)
    Mix_Pause(channel);
  else
    Mix_Resume(channel);
}

}  // namespace app
