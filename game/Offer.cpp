// What the game offers to choose: the seven up to the level, then the
// family's own pictures, on pages of thumbnails.
#include "Puzzle.h"

#include <algorithm>

void Puzzle::setFamilyPictures(const QStringList &ids)
{
    const Call call(*this);
    m_familyIds = ids;
    keepPageOnOffer();
}

void Puzzle::familyPictureRemoved(const QString &id)
{
    const Call call(*this);
    if (m_childPuzzles && !id.isEmpty())
        m_childPuzzles->forgetHalfDone(PictureId::ofFamily(id));
}

// Offered by the last mode choice: the seven up to the level, and every
// picture of the family's.
bool Puzzle::offered(const PictureId &picture) const
{
    if (picture.isFamily())
        return m_familyOffered && m_familyIds.contains(picture.family);
    return picture.family.isEmpty() && picture.builtIn >= 1 && picture.builtIn <= m_offered;
}

bool Puzzle::acceptsPicture(const PictureId &picture) const
{
    return m_phase == Phase::ChoosingPicture && offered(picture);
}

bool Puzzle::offersOtherThan(const PictureId &picture) const
{
    for (int other = 1; other <= rules::pictureCount; ++other)
        if (PictureId(other) != picture && acceptsPicture(other))
            return true;
    for (const QString &id : m_familyIds)
        if (PictureId::ofFamily(id) != picture && acceptsPicture(PictureId::ofFamily(id)))
            return true;
    return false;
}

bool Puzzle::thumbnailShown(const PictureId &picture) const
{
    return offered(picture) && picture != m_taken;
}

std::vector<int> Puzzle::pagesOnOffer() const
{
    std::vector<int> pages;
    if (m_offered > 0 || m_familyIds.isEmpty())
        pages.push_back(0);
    const int familyPages = (familyPictures() + rules::pictureCount - 1) / rules::pictureCount;
    for (int page = 1; page <= familyPages; ++page)
        pages.push_back(page);
    return pages;
}

// A page that went with the pictures on it gives way to the last one left.
void Puzzle::keepPageOnOffer()
{
    const std::vector<int> pages = pagesOnOffer();
    if (std::find(pages.begin(), pages.end(), m_page) == pages.end())
        m_page = pages.back();
}

void Puzzle::turnPage()
{
    const Call call(*this);
    const std::vector<int> pages = pagesOnOffer();
    const auto at = std::find(pages.begin(), pages.end(), m_page);
    m_page = (at == pages.end() || at + 1 == pages.end()) ? pages.front() : *(at + 1);
}

PictureId Puzzle::onThumbnail(int slot) const
{
    if (slot < 1 || slot > rules::pictureCount)
        return {};
    if (m_page == 0)
        return PictureId(slot);
    const int index = (m_page - 1) * rules::pictureCount + slot - 1;
    return index < m_familyIds.size() ? PictureId::ofFamily(m_familyIds[index]) : PictureId();
}
