// The thumbnails on offer: the seven, then the family's own pictures, seven
// to a page, each standing for the picture the puzzle says.
#include "GameWindow.h"
#include "game/PictureFiles.h"
#include "platform/core/RuntimeError.h"

using namespace platform;

QString GameWindow::picturePath(const PictureId &picture) const
{
    if (!picture.isFamily())
        return pictureFilePath(m_files, picture.builtIn);
    return m_puzzle.hasFamilyPicture(picture.family) ? m_album.pictureFile(picture.family) : QString();
}

void GameWindow::turnPage()
{
    m_puzzle.turnPage();
    showControls();
}

// Read when its page is first shown, never before the game window opens:
// a family with sixty pictures waits for none of them at the start.
Picture GameWindow::familyThumbnail(const QString &id)
{
    const auto known = m_familyThumbnailPictures.constFind(id);
    if (known != m_familyThumbnailPictures.constEnd())
        return *known;
    Picture thumbnail;
    try {
        thumbnail = loadPicture(m_album.thumbnailFile(id));
    } catch (const RuntimeError &) {
        // Shown empty; chosen, it says it cannot be read.
    }
    m_familyThumbnailPictures.insert(id, thumbnail);
    return thumbnail;
}

void GameWindow::showThumbnails()
{
    const bool seven = m_puzzle.page() == 0;
    for (int n = 1; n <= rules::pictureCount; ++n) {
        thumbnails[Integer(n)].setVisible(seven && m_puzzle.thumbnailShown(n));
        thumbnails[Integer(n)].setTakesFocus(seven && m_puzzle.acceptsPicture(n));
    }
    for (int slot = 1; slot <= rules::pictureCount; ++slot) {
        Image &thumbnail = familyThumbnails[Integer(slot)];
        const PictureId offer = seven ? PictureId() : m_puzzle.onThumbnail(slot);
        const bool shown = offer.isFamily() && m_puzzle.thumbnailShown(offer);
        if (shown && m_slotPictures[std::size_t(slot)] != offer.family) {
            m_slotPictures[std::size_t(slot)] = offer.family;
            thumbnail.setPicture(familyThumbnail(offer.family));
        }
        // Numbered as it stands now: a photo removed before it moves it on.
        if (shown)
            thumbnail.setAccessibleName(GameWindowDesign::tr("うちの え %1").arg(m_puzzle.familyNumber(offer.family)));
        thumbnail.setVisible(shown);
        thumbnail.setTakesFocus(shown && m_puzzle.acceptsPicture(offer));
    }
    pageButton.setVisible(m_puzzle.phase() == Phase::ChoosingPicture && m_puzzle.pagesOnOffer().size() > 1);
}

