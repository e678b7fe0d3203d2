#include "platform/DesktopSounds.h"
#include "platform/InstanceDoorbell.h"
#include "platform/SingleInstance.h"
#include "platform/SystemDesktopOpener.h"
#include "tests/TempDir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <atomic>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <cmath>

namespace kolvara {
namespace {

TEST(WebAddressUrl, SchemeIsAddedOnlyWhereMissing)
{
    const struct {
        const char* text;
        const char* url;
    } cases[] = {
        {"www.beispiel.de", "http://www.beispiel.de"},
        {"beispiel.de/kontakt", "http://beispiel.de/kontakt"},
        {"  www.beispiel.de ", "http://www.beispiel.de"},
        {"https://www.beispiel.de", "https://www.beispiel.de"},
        {"http://beispiel.de", "http://beispiel.de"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(webAddressUrl(QString::fromUtf8(c.text)).toString().toStdString(), c.url) << c.text;
    EXPECT_FALSE(webAddressUrl(QString()).isValid());
    EXPECT_FALSE(webAddressUrl(QStringLiteral("   ")).isValid());
}

TEST(SineSamples, LengthAndLoudnessFollowTheTone)
{
    const QByteArray samples = sineSamples(850, 150, 44100);
    ASSERT_EQ(samples.size(), 44100 * 150 / 1000 * 2);
    const auto* values = reinterpret_cast<const qint16*>(samples.constData());
    int peak = 0;
    int crossings = 0;
    for (int i = 1; i < samples.size() / 2; ++i) {
        peak = std::max(peak, std::abs(int(values[i])));
        if ((values[i - 1] < 0) != (values[i] < 0))
            ++crossings;
    }
    EXPECT_NEAR(peak, 16383, 100);
    // 850 Hz for 0.15 s: about 127 periods, two sign changes each.
    EXPECT_NEAR(crossings, 2 * 850 * 0.15, 4);
    EXPECT_TRUE(sineSamples(100, 0, 44100).isEmpty());
}

TEST(DesktopSounds, PlayOnTheNullDeviceAndNeverFail)
{
    qputenv("KOLVARA_ALSA_DEVICE", QByteArrayLiteral("null"));
    DesktopSounds sounds;
    QElapsedTimer timer;
    timer.start();
    sounds.tone(850, 150);
    sounds.tone(100, 200);
    sounds.defaultSound();  // no sound theme or display here: skipped
    EXPECT_LT(timer.elapsed(), 3000);
    qputenv("KOLVARA_ALSA_DEVICE", QByteArrayLiteral("kein-solches-geraet"));
    sounds.tone(850, 150);  // no device: skipped silently
    qunsetenv("KOLVARA_ALSA_DEVICE");
}

TEST(DesktopSounds, ToneReachesTheDeviceWhole)
{
    // ALSA's file device keeps what is played: the tone's samples, each one.
    test::TempDir dir;
    const QString played = dir.filePath(QStringLiteral("played.raw"));
    qputenv("KOLVARA_ALSA_DEVICE", "file:FILE='" + QFile::encodeName(played) + "',FORMAT=raw");
    {
        DesktopSounds sounds;
        sounds.tone(850, 150);
    }
    qunsetenv("KOLVARA_ALSA_DEVICE");
    QFile file(played);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "nothing reached the device";
    EXPECT_EQ(file.readAll(), sineSamples(850, 150, 44100));
}

TEST(SingleInstance, SecondInstanceIsRefusedUntilTheFirstEnds)
{
    test::TempDir dir;
    const QString lock = dir.filePath(QStringLiteral("kolvara.lock"));
    auto first = std::make_unique<SingleInstance>(lock);
    ASSERT_TRUE(first->acquire());
    EXPECT_TRUE(first->acquire());  // holding it already
    SingleInstance second(lock);
    EXPECT_FALSE(second.acquire());
    first.reset();
    EXPECT_TRUE(second.acquire());
}

TEST(SingleInstance, LockOfADeadInstanceIsTakenOver)
{
    test::TempDir dir;
    // What a killed instance leaves behind: its process id, which no
    // process has any more.
    const QString lock = dir.write(QStringLiteral("kolvara.lock"),
                                   "2147483646\nkolvara\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    SingleInstance instance(lock);
    EXPECT_TRUE(instance.acquire());
}

// A second start rings the running instance; a socket left behind by an
// instance that died neither answers nor stops the next one from listening.
TEST(InstanceDoorbell, SecondStartReachesTheRunningInstance)
{
    int argc = 1;
    char name[] = "desktop_platform_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("kolvara.socket"));
    EXPECT_FALSE(InstanceDoorbell::ring(path));  // nobody runs

    dir.write(QStringLiteral("kolvara.socket"), "left by a dead instance");
    EXPECT_FALSE(InstanceDoorbell::ring(path));

    // The running instance answers from its own event loop, here a thread's.
    QThread running;
    running.start();
    auto* doorbell = new InstanceDoorbell(path);
    doorbell->moveToThread(&running);
    bool listening = false;
    QMetaObject::invokeMethod(doorbell, [&] { listening = doorbell->listen(); }, Qt::BlockingQueuedConnection);
    EXPECT_TRUE(listening);
    std::atomic<int> rings = 0;
    QObject::connect(doorbell, &InstanceDoorbell::rung, doorbell, [&rings] { ++rings; }, Qt::DirectConnection);
    for (int expected = 1; expected <= 2; ++expected) {
        EXPECT_TRUE(InstanceDoorbell::ring(path));
        EXPECT_EQ(rings, expected);  // answered only after the ring was dealt with
    }
    QMetaObject::invokeMethod(doorbell, [doorbell] { delete doorbell; }, Qt::BlockingQueuedConnection);
    running.quit();
    running.wait();
}

}  // namespace
}  // namespace kolvara
