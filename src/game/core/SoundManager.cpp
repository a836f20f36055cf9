/*
 * Indexes the sound clips by name, then plays them through two audio sources on this node, one for
 * music and one for effects. Init must fill the index before Play can find a name. Volumes come
 * from the device store or from readSwitches, and both ways end in SetVolumes.
 */
#include "game/core/SoundManager.h"

#include "engine/assets/Assets.h"
#include "game/core/Debug.h"
#include "platform/storage/DeviceStore.h"

namespace game {

void SoundManager::Init() {
    m_pAudio.clear();
    for (const char* label : {"sfx", "bgm"}) {
        for (const Ptr<const AudioClip>& clip : Assets::LoadSounds(label)) {
            // The first clip keeps the name. Effects are loaded before music, so a name used in
            // both goes to the effect.
            if (!m_pAudio.try_emplace(clip->Name(), clip).second)
                Debug::LogErrorFormat("Two sounds are named {}", clip->Name());
        }
    }
    Play("bgm", SoundType::BGM);
}

void SoundManager::SetSoundVolumeFromLocal() {
    const auto& store = platform::DeviceStore::Current();
    SetVolumes({.IsBGMOn = store.GetInt(Bgm_Setting_Key) > 0, .IsSFXOn = store.GetInt(Sfx_Setting_Key) > 0});
}

void SoundManager::SetSoundVolume() {
    const Switches switches = readSwitches();
    SetVolumes(switches);
    auto& store = platform::DeviceStore::Current();
    store.SetInt(Sfx_Setting_Key, switches.IsSFXOn);
    store.SetInt(Bgm_Setting_Key, switches.IsBGMOn);
    store.EndBackOff();
}

void SoundManager::Play(const std::string& strAudioName, SoundType type, float pitch) {
    const auto found = m_pAudio.find(strAudioName);
    if (found == m_pAudio.end()) return;

    AudioSource& source = Source(type);
    // Later plays share the source, so the pitch is set each time, even when it is the default.
    source.SetPitch(pitch);
    if (type != SoundType::BGM) return source.PlayOneShot(found->second);
    source.Stop();
    source.loop = true;
    source.clip = found->second;
    source.Play();
}

void SoundManager::SetSoundState(bool isStop) {
    for (const SoundType type : {SoundType::BGM, SoundType::SFX}) isStop ? Source(type).Pause() : Source(type).Play();
}

AudioSource& SoundManager::Source(SoundType type) {
    Ref<AudioSource>& source = type == SoundType::BGM ? m_pAudioSource_BGM : m_pAudioSource_SFX;
    // Added on first use, so volumes can be set before anything has played.
    if (!source) source = GetNode().Add<AudioSource>();
    return *source;
}

void SoundManager::SetVolumes(Switches switches) {
    Source(SoundType::BGM).SetVolume(switches.IsBGMOn ? 1 : 0);
    Source(SoundType::SFX).SetVolume(switches.IsSFXOn ? 1 : 0);
}

}  // namespace game
