#pragma once
// The grown-ups' corner: the family's own photos as puzzle pictures, added
// and taken away, and the sound switch. The game opens it from a button a
// child does not press by chance; it stands over the game, which waits,
// until it is closed.
#include "SoundSwitch.h"
#include "album/FamilyAlbum.h"
#include "platform/CommandButton.h"
#include "platform/Label.h"
#include "platform/ModalForm.h"
#include "platform/PictureList.h"
#include "platform/SlowWork.h"
#include "platform/SoundButton.h"

#include <QCoreApplication>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class GrownUpsWindow : public platform::ModalForm {
    Q_DECLARE_TR_FUNCTIONS(GrownUpsWindow)

public:
    // onAlbumChanged: pictures were added or removed, and the game shows
    // its choice anew. The corner's speaker works the game's one sound switch.
    GrownUpsWindow(platform::Zoom zoom, album::FamilyAlbum &album, std::function<void()> onAlbumChanged,
                   SoundSwitch &soundSwitch);

    // "くわえる": the file dialog, then addPhotos with what was picked.
    void choosePhotos();
    // Adds the photos, then says in one message what came of them: how many
    // were added, the first files refused by name and why (and how many
    // more), and how many found the album full. For photos dropped on the
    // game or handed to it too. Returns at once: the photos are read aside,
    // one add at a time; photos handed over meanwhile, or while a message
    // or dialog is open, wait in order and are added together once it is
    // done. The corner does not open for an add.
    void addPhotos(const QStringList &paths);
    // An add is under way, or photos wait for one.
    bool isAdding() const { return m_adding.has_value() || !m_waiting.empty(); }
    // "けす": the picked picture's files deleted, once a grown-up says yes.
    void removePicked();
    // The sound on or off, for the whole game and kept for the player.
    void toggleSound();
    // The album and the sound as they are now.
    void refresh();
    // A child's half-done puzzle could not be kept, for `reason`: said in
    // a line of the corner, until it opens again. Empty: nothing to say.
    void sayHalfDoneNotKept(const QString &reason);

    // The ids of the pictures shown, in the list's order.
    const QStringList &shownPictures() const { return m_ids; }

    platform::Label titleLabel{*this};
    platform::Label countLabel{*this};      // how many of the most there may be
    platform::PictureList pictureList{*this};
    platform::Label noteLabel{*this};       // what the list does not say: empty, unreadable, reading
    platform::Label notKeptLabel{*this};    // a half-done puzzle that could not be kept
    platform::CommandButton addButton{*this};    // "くわえる"
    platform::CommandButton removeButton{*this}; // "けす"
    platform::SoundButton soundButton{*this};
    platform::CommandButton childPuzzleButton{*this}; // "パズル": the child's puzzle
    platform::CommandButton closeButton{*this};  // "とじる"
    // "パズル" pressed: the game opens the child's puzzle settings.
    std::function<void()> onChildPuzzle;
    // A photo was removed from the album (its puzzle goes with it).
    std::function<void(const QString &id)> onPictureRemoved;

protected:
    void onLoad() override;
    void onKeyPress(int character) override;

private:
    // One add: the photos in order, what came of each so far, and the
    // album's pictures before it.
    struct Adding {
        QStringList paths;
        std::vector<album::AddResult> results;
        QStringList before;
    };
    void takeWaitingPhotos();
    void readNextPhoto();
    void photoRead(std::optional<album::AddResult> result, std::exception_ptr failure);
    void finishAdding();
    void showPicked();
    void tellIfChanged(const QStringList &before);

    album::FamilyAlbum &m_album;
    std::function<void()> m_onAlbumChanged;
    SoundSwitch &m_soundSwitch;
    QStringList m_ids;
    std::deque<QStringList> m_waiting; // photos handed over, not yet taken
    std::optional<Adding> m_adding;
    platform::SlowWork m_reading;
    platform::InputGate::Listening m_gateListening;
};
