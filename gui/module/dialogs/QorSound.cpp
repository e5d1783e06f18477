// Sounds: a file played in the background, mixed with any others, until it
// ends or is stopped. Each sound gets an identifier of its own; a file that
// cannot be found gives -1. A machine without a sound device plays nothing:
// the sound ends at once, so waiting for it never hangs.
#include "gui/module/core/QorGui.h"

#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <unistd.h>

#include <map>

namespace {

std::map<long, QSoundEffect *> sounds;
long last_sound = 0;

// Removes the sounds that have ended (GUI thread).
void forget_ended() {
    for (auto it = sounds.begin(); it != sounds.end();) {
        QSoundEffect *effect = it->second;
        bool ended = effect->status() == QSoundEffect::Error ||
                     (effect->status() == QSoundEffect::Ready && !effect->isPlaying());
        if (ended) {
            effect->deleteLater();
            it = sounds.erase(it);
        } else {
            ++it;
        }
    }
}

QSoundEffect *sound_of(long id) {
    auto it = sounds.find(id);
    return it == sounds.end() ? nullptr : it->second;
}

}  // namespace

int QorInterface::Sound(const char *path) {
    QFileInfo file(QString::fromUtf8(path));
    QString target = file.canonicalFilePath();  // links followed; "" when missing
    if (!*path || !QFileInfo(target).isFile()) return -1;
    forget_ended();
    // Without a device the sound has ended before it began.
    if (QMediaDevices::audioOutputs().isEmpty()) return int(++last_sound);
    auto *effect = new QSoundEffect(gui->application);
    effect->setSource(QUrl::fromLocalFile(target));
    effect->play();
    sounds[++last_sound] = effect;
    return int(last_sound);
}

void QorInterface::SoundStop(long id) {
    if (QSoundEffect *effect = sound_of(id)) effect->stop();
}

bool QorInterface::SoundPlaying(long id) {
    QSoundEffect *effect = sound_of(id);
    if (!effect || effect->status() == QSoundEffect::Error) return false;
    return effect->status() == QSoundEffect::Loading || effect->isPlaying();
}

// Interpreter thread: polls the GUI thread until the sound is over. A
// sound that never starts (no device answers) is given up after a while.
void QorInterface::SoundWait(long id) {
    int idle = 0;
    for (;;) {
        bool playing = false, started = false;
        QMetaObject::invokeMethod(
            gui->application,
            [&] {
                playing = SoundPlaying(id);
                QSoundEffect *effect = sound_of(id);
                started = effect && effect->isPlaying();
            },
            Qt::BlockingQueuedConnection);
        if (!playing) return;
        idle = started ? 0 : idle + 1;
        if (idle > 500) return;  // five seconds without a sound
        usleep(10000);
    }
}
