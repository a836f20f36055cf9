#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "game/core/SingletonMono.h"

namespace game {

enum class SoundType : int { BGM = 0, SFX = 1 };

/// Plays one looping piece of music and any number of effects, by clip name; an unknown name plays nothing.
/// The player's two switches are mirrored in the device store, for the title screen that comes before the save.
class SoundManager : public SingletonMono<SoundManager> {
public:
    static constexpr char Bgm_Setting_Key[] = "BgmOn";
    static constexpr char Sfx_Setting_Key[] = "SfxOn";

    struct Switches {
        bool IsBGMOn = true;
        bool IsSFXOn = true;
    };

    void Init();
    /// From the mirror; a device that has none yet starts silent.
    void SetSoundVolumeFromLocal();
    /// From the player's switches, which it also mirrors. A channel that is off plays on at volume 0.
    void SetSoundVolume();

    /// Music starts from its beginning, even when it is playing already.
    void Play(const std::string& strAudioName, SoundType type, float pitch = 1);
    void PlayOneShot(const std::string& sfxName, float pitch = 1) { Play(sfxName, SoundType::SFX, pitch); }
    /// Pauses or resumes both channels.
    void SetSoundState(bool isStop);

    AudioSource& Source(SoundType type);

    /// Start-up connects this to the client settings.
    std::function<Switches()> readSwitches = [] { return Switches(); };

private:
    void SetVolumes(Switches switches);

    Ref<AudioSource> m_pAudioSource_BGM;
    Ref<AudioSource> m_pAudioSource_SFX;
    std::unordered_map<std::string, Ptr<const AudioClip>> m_pAudio;
};

}  // namespace game
