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

QString Puzzle::familyPictureId(int picture) const
{
    const int index = picture - rules::firstFamilyPicture;
    return index >= 0 && index < m_familyIds.size() ? m_familyIds[index] : QString();
}

// Offered by the last mode choice: the seven up to the level, and every
// picture of the family's.
bool Puzzle::offered(int picture) const
{
    if (picture >= rules::firstFamilyPicture)
        return m_familyOffered && picture < rules::firstFamilyPicture + familyPictures();
    return picture >= 1 && picture <= m_offered;
}

bool Puzzle::acceptsPicture(int picture) const
{
    return m_phase == Phase::ChoosingPicture && offered(picture);
}

bool Puzzle::offersOtherThan(int picture) const
{
    const int last = rules::firstFamilyPicture + familyPictures() - 1;
    for (int other = 1; other <= last; ++other)
        if (other != picture && acceptsPicture(other))
            return true;
    return false;
}

bool Puzzle::thumbnailShown(int picture) const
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

PictureOnOffer Puzzle::onThumbnail(int slot) const
{
    if (slot < 1 || slot > rules::pictureCount)
        return {};
    if (m_page == 0)
        return {slot, QString()};
    const int picture = rules::firstFamilyPicture + (m_page - 1) * rules::pictureCount + slot - 1;
    const QString id = familyPictureId(picture);
    if (id.isEmpty())
        return {};
    return {picture, id};
}
