// The family's own pictures in the game window: after the seven, seven to a
// page of thumbnails; added by dropping photos on the game, by naming them
// on the command line, or in the grown-ups' corner.
#include "GameWindow.h"
#include "GrownUpsWindow.h"
#include "game/PictureFiles.h"
#include "platform/core/RuntimeError.h"

using namespace platform;

QString GameWindow::picturePath(int picture) const
{
    const int family = picture - rules::firstFamilyPicture;
    if (family < 0)
        return pictureFilePath(picture);
    return family < m_familyIds.size() ? m_album.pictureFile(m_familyIds[family]) : QString();
}

// The album as it is on disk now: the puzzle offers what it holds.
void GameWindow::refreshFamilyPictures()
{
    m_familyIds = m_album.pictures();
    m_puzzle.setFamilyPictures(int(m_familyIds.size()));
    const std::vector<int> pages = pagesOnOffer();
    if (std::find(pages.begin(), pages.end(), m_page) == pages.end())
        m_page = pages.back();
    showControls();
}

// Page 0 holds the seven while the mode offers any of them; pages 1 on the
// family's pictures, seven to a page.
std::vector<int> GameWindow::pagesOnOffer() const
{
    std::vector<int> pages;
    if (m_puzzle.builtInPicturesOffered() > 0 || m_familyIds.isEmpty())
        pages.push_back(0);
    const int familyPages = (int(m_familyIds.size()) + rules::pictureCount - 1) / rules::pictureCount;
    for (int page = 1; page <= familyPages; ++page)
        pages.push_back(page);
    return pages;
}

void GameWindow::turnPage()
{
    const std::vector<int> pages = pagesOnOffer();
    const auto at = std::find(pages.begin(), pages.end(), m_page);
    m_page = (at == pages.end() || at + 1 == pages.end()) ? pages.front() : *(at + 1);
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
    const bool seven = m_page == 0;
    for (int n = 1; n <= rules::pictureCount; ++n) {
        thumbnails[Integer(n)].setVisible(seven && m_puzzle.thumbnailShown(n));
        thumbnails[Integer(n)].setTakesFocus(seven && m_puzzle.acceptsPicture(n));
    }
    for (int slot = 1; slot <= rules::pictureCount; ++slot) {
        Image &thumbnail = familyThumbnails[Integer(slot)];
        const int index = (m_page - 1) * rules::pictureCount + slot - 1;
        const int picture = rules::firstFamilyPicture + index;
        const bool shown = !seven && index < m_familyIds.size() && m_puzzle.thumbnailShown(picture);
        if (shown && m_slotPictures[std::size_t(slot)] != m_familyIds[index]) {
            m_slotPictures[std::size_t(slot)] = m_familyIds[index];
            thumbnail.setPicture(familyThumbnail(m_familyIds[index]));
            thumbnail.setAccessibleName(GameWindowDesign::tr("うちの え %1").arg(index + 1));
        }
        thumbnail.setVisible(shown);
        thumbnail.setTakesFocus(shown && m_puzzle.acceptsPicture(picture));
    }
    pageButton.setVisible(m_puzzle.phase() == Phase::ChoosingPicture && pagesOnOffer().size() > 1);
}

void GameWindow::onFilesDropped(const QStringList &paths)
{
    addFamilyPhotos(paths);
}

// Made once, a window of the game's: above it and its panel, with no task
// bar entry of its own.
GrownUpsWindow &GameWindow::grownUps()
{
    if (!m_grownUps) {
        m_grownUps = std::make_unique<GrownUpsWindow>(
            m_album, [this] { refreshFamilyPictures(); }, [this] { restoreSoundChoice(); });
        m_grownUps->setOwner(*this);
    }
    return *m_grownUps;
}

void GameWindow::openGrownUpsCorner()
{
    GrownUpsWindow &corner = grownUps();
    if (!corner.isLoaded())
        corner.refresh();
    corner.show();
}

// The corner opens for the photos once no message or dialog is open (one
// at the game's start, say): it never hides a box.
void GameWindow::addFamilyPhotos(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    grownUps().addPhotos(paths);
}
