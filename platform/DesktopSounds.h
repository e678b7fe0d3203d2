#pragma once

#include "platform/SoundOutput.h"

#include <QByteArray>

namespace kolvara {

// A sine tone of the given pitch and length as 16-bit mono samples.
QByteArray sineSamples(int frequencyHz, int durationMs, int sampleRate);

// Tones through ALSA and the desktop's message sound. Without a sound device
// both are skipped silently; a sound never fails a capture. The ALSA device
// is "default" unless KOLVARA_ALSA_DEVICE names another ("null" in tests).
class DesktopSounds : public SoundOutput {
public:
    DesktopSounds();
    ~DesktopSounds() override;

    void tone(int frequencyHz, int durationMs) override;
    void defaultSound() override;

private:
    struct Canberra;
    Canberra* m_canberra = nullptr;
};

}  // namespace kolvara
