#include "platform/DesktopSounds.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <alsa/asoundlib.h>
#include <xcb/xcb.h>
#include <canberra.h>

#include <cmath>
#include <numbers>

namespace kolvara {

namespace {

constexpr int sampleRate = 44100;

// ALSA prints its complaints (no card, no daemon) straight to standard
// error; a missing sound device is no news for the user.
void silentAlsaError(const char*, int, const char*, int, const char*, ...) {}

QByteArray alsaDevice()
{
    const QByteArray device = qgetenv("KOLVARA_ALSA_DEVICE");
    return device.isEmpty() ? QByteArrayLiteral("default") : device;
}

void playSamples(const QByteArray& samples)
{
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, alsaDevice().constData(), SND_PCM_STREAM_PLAYBACK, 0) < 0)
        return;
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, sampleRate, 1, 50000) == 0) {
        const auto* data = reinterpret_cast<const qint16*>(samples.constData());
        snd_pcm_uframes_t left = snd_pcm_uframes_t(samples.size() / 2);
        while (left > 0) {
            snd_pcm_sframes_t written = snd_pcm_writei(pcm, data, left);
            if (written < 0)
                written = snd_pcm_recover(pcm, int(written), 1);
            if (written < 0)
                break;
            data += written;
            left -= snd_pcm_uframes_t(written);
        }
        snd_pcm_drain(pcm);
    }
    snd_pcm_close(pcm);
}

}  // namespace

QByteArray sineSamples(int frequencyHz, int durationMs, int rate)
{
    const int count = qMax(0, int(qint64(rate) * durationMs / 1000));
    QByteArray samples(count * 2, Qt::Uninitialized);
    auto* out = reinterpret_cast<qint16*>(samples.data());
    for (int i = 0; i < count; ++i) {
        const double phase = 2.0 * std::numbers::pi * frequencyHz * i / rate;
        out[i] = qint16(std::lround(std::sin(phase) * 0.5 * 32767));
    }
    return samples;
}

struct DesktopSounds::Canberra {
    ca_context* context = nullptr;
};

DesktopSounds::DesktopSounds()
{
    snd_lib_error_set_handler(silentAlsaError);
}

DesktopSounds::~DesktopSounds()
{
    if (m_canberra && m_canberra->context)
        ca_context_destroy(m_canberra->context);
    delete m_canberra;
}

void DesktopSounds::tone(int frequencyHz, int durationMs)
{
    playSamples(sineSamples(frequencyHz, durationMs, sampleRate));
}

void DesktopSounds::defaultSound()
{
    if (!m_canberra) {
        m_canberra = new Canberra;
        if (ca_context_create(&m_canberra->context) != CA_SUCCESS)
            m_canberra->context = nullptr;
    }
    // The sound theme plays in the background; when there is none, the
    // X bell stands in.
    if (m_canberra->context
        && ca_context_play(m_canberra->context, 0, CA_PROP_EVENT_ID, "message", CA_PROP_EVENT_DESCRIPTION,
                           "Kolvara", nullptr) == CA_SUCCESS)
        return;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        xcb_bell(x11->connection(), 0);
        xcb_flush(x11->connection());
    }
}

}  // namespace kolvara
