#pragma once

namespace kolvara {

// The speaker as the capture cycle sees it. A sound never fails: where none
// can be played it is skipped.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void tone(int frequencyHz, int durationMs) = 0;
    virtual void defaultSound() = 0;
};

}  // namespace kolvara
