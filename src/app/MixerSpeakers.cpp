#include "app/MixerSpeakers.h"

#include "engine/audio/MusicSequencer.h"
#include "engine/audio/PlayingSounds.h"
#include "engine/audio/SoundSynthesiser.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <utility>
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
  speakers->RenderMusic(bank);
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
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
  engine::Log::Info("Sounds: {} synthesised ({:.1f} s of audio) in {:.1f} ms", _pcm.size(),
                    static_cast<double>(samples) / engine::SoundSynthesiser::kSampleRate, ms);
}

void MixerSpeakers::RenderMusic(const engine::SoundBank& bank) {
  if (bank.Tracks().empty()) return;
  for (const auto& [name, track] : bank.Tracks()) _musicNames.insert(name);
  // The loops take longer than all the effects together: rendered on a worker, so the
  // window opens at once and a scene's music starts as soon as it is ready.
  _music = std::async(std::launch::async, [tracks = bank.Tracks()] {
    const auto began = std::chrono::steady_clock::now();
    RenderedMusic rendered;
    for (const auto& [name, track] : tracks) {
      auto pcm = engine::MusicSequencer::Render(track);
      rendered.samples += pcm.size();
      rendered.pcm.emplace(name, std::move(pcm));
    }
    rendered.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    return rendered;
  });
}

void MixerSpeakers::CollectMusic() {
  if (!_music.valid() || _music.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  RenderedMusic rendered = _music.get();
  engine::Log::Info("Music: {} loops rendered in the background ({:.1f} s of audio) in {:.1f} ms",
                    rendered.pcm.size(), static_cast<double>(rendered.samples) / engine::SoundSynthesiser::kSampleRate,
                    rendered.milliseconds);
  for (auto& [name, pcm] : rendered.pcm) _pcm.emplace(name, std::move(pcm));
  _musicNames.clear();
  for (const auto& [handle, pending] : std::exchange(_pending, {})) {
    const auto found = _pcm.find(pending.clip);
    if (found == _pcm.end() || found->second.empty()) continue;
    const int channel = PlayOnFreeChannel(handle, found->second, 0.0f, pending.loop, pending.volume);
    if (channel >= 0 && pending.paused) Mix_Pause(channel);
  }
}

void MixerSpeakers::Follow() {
  CollectMusic();
  _sync.Apply(engine::CollectPlayingSounds());
}

engine::AudioDevice::Handle MixerSpeakers::Start(std::string_view clip, float offsetSeconds, bool loop, float volume) {
  const auto found = _pcm.find(clip);
  if (found == _pcm.end() && _musicNames.contains(clip)) {
    // Its loop is still rendering: it starts from the top once it is ready.
    const Handle handle = _nextHandle++;
    _pending[handle] = PendingStart{std::string(clip), loop, volume, false};
    return handle;
  }
  if (found == _pcm.end() || found->second.empty()) return kNoSound;
  const Handle handle = _nextHandle++;
  return PlayOnFreeChannel(handle, found->second, offsetSeconds, loop, volume) >= 0 ? handle : kNoSound;
}

int MixerSpeakers::PlayOnFreeChannel(Handle handle, const std::vector<std::int16_t>& pcm, float offsetSeconds,
                                     bool loop, float volume) {
  int channel = -1;
  for (int c = 0; c < static_cast<int>(_chunks.size()) && channel < 0; ++c)
    if (Mix_Playing(c) == 0) channel = c;
  if (channel < 0) return -1;

  // A loop repeats the whole clip, so it starts at the top; a one-off starts where the
  // logic is (a hold resumed part-way).
  const long first = loop ? 0L : std::lround(offsetSeconds * engine::SoundSynthesiser::kSampleRate);
  const std::size_t offset = std::min(static_cast<std::size_t>(std::max(first, 0L)), pcm.size() - 1);
  Mix_Chunk& chunk = _chunks[static_cast<std::size_t>(channel)];
  chunk.allocated = 0;
  // SDL_mixer only reads the samples; the chunk is a view into _pcm, which outlives it.
  chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm.data() + offset));
  chunk.alen = static_cast<Uint32>((pcm.size() - offset) * sizeof(std::int16_t));
  chunk.volume = MIX_MAX_VOLUME;
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, &chunk, loop ? -1 : 0) < 0) return -1;
  _owners[static_cast<std::size_t>(channel)] = handle;
  _channels[handle] = channel;
  return channel;
}

int MixerSpeakers::ChannelOf(Handle sound) const {
  const auto found = _channels.find(sound);
  if (found == _channels.end()) return -1;
  // A channel that finished by itself may play another start by now.
  return _owners[static_cast<std::size_t>(found->second)] == sound ? found->second : -1;
}

void MixerSpeakers::Stop(Handle sound) {
  _pending.erase(sound);
  const int channel = ChannelOf(sound);
  if (channel >= 0) Mix_HaltChannel(channel);
  _channels.erase(sound);
}

void MixerSpeakers::SetVolume(Handle sound, float volume) {
  if (const auto pending = _pending.find(sound); pending != _pending.end()) pending->second.volume = volume;
  const int channel = ChannelOf(sound);
  if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void MixerSpeakers::SetPaused(Handle sound, bool paused) {
  if (const auto pending = _pending.find(sound); pending != _pending.end()) pending->second.paused = paused;
  const int channel = ChannelOf(sound);
  if (channel < 0) return;
  if (paused)
    Mix_Pause(channel);
  else
    Mix_Resume(channel);
}

}  // namespace app
