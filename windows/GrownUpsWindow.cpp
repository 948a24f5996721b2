#include "GrownUpsWindow.h"
#include "platform/Color.h"
#include "platform/Dialogs.h"
#include "platform/InputGate.h"
#include "platform/Runtime.h"
#include "platform/SlowWork.h"
#include "platform/core/FileNames.h"
#include "platform/core/RuntimeError.h"

#include <QDir>
#include <QFileInfo>

using namespace platform;

namespace {
const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");

void designButton(CommandButton &button, const QString &text, Twips left, Twips top)
{
    button.setGeometry(left, top, 1500, 500);
    button.setFont({Gothic, 14.25, false});
    button.setText(text);
}

// The picture as the game would show it: its thumbnail here, its board file
// when chosen. Null when either cannot be read.
Picture readablePicture(const album::FamilyAlbum &album, const QString &id)
{
    try {
        loadPicture(album.pictureFile(id));
        return loadPicture(album.thumbnailFile(id));
    } catch (const RuntimeError &) {
        return {};
    }
}

QString fileNameOf(const QString &path)
{
    // A name that is no UTF-8 shows its odd bytes as file managers do.
    const QString name = readableFileName(QFileInfo(path).fileName());
    return name.isEmpty() ? readableFileName(path) : name;
}

// Files named, each with why it did not come in, before the rest are only
// counted: the message stays short enough to read, and its box fits a
// netbook's screen.
constexpr qsizetype RefusalsNamed = 5;

// One message for a whole add: how many came in; the first few files that
// did not, by name, and why, and how many more did not; and those the full
// album turned away, counted.
QString summaryOf(const std::vector<album::AddResult> &results)
{
    int added = 0;
    int albumFull = 0;
    QStringList notAdded;
    for (const album::AddResult &result : results) {
        const QString name = fileNameOf(result.file);
        switch (result.outcome) {
        case album::AddResult::Added:
            ++added;
            break;
        case album::AddResult::AlreadyThere:
            //: A photo's file name, then why it was not added
            notAdded << GrownUpsWindow::tr("%1: %2").arg(name, GrownUpsWindow::tr("おなじ しゃしんが もう あります。"));
            break;
        case album::AddResult::Refused:
            if (result.refusal == album::Refusal::AlbumFull)
                ++albumFull;
            else
                //: A photo's file name, then why it was not added
                notAdded << GrownUpsWindow::tr("%1: %2").arg(name, album::refusalText(result.refusal, result.problem));
            break;
        }
    }
    QStringList parts{GrownUpsWindow::tr("くわえた しゃしん: %1 まい").arg(added)};
    if (notAdded.size() > RefusalsNamed) {
        const qsizetype more = notAdded.size() - RefusalsNamed;
        notAdded.resize(RefusalsNamed);
        //: After the files named: how many more were not added
        notAdded << GrownUpsWindow::tr("ほかに %1 まい").arg(more);
    }
    if (!notAdded.isEmpty())
        parts << notAdded.join(QLatin1Char('\n'));
    if (albumFull > 0)
        parts << GrownUpsWindow::tr("くわえなかった しゃしん: %1 まい").arg(albumFull) + QLatin1Char('\n')
                     + album::refusalText(album::Refusal::AlbumFull);
    return parts.join(QStringLiteral("\n\n"));
}
} // namespace

GrownUpsWindow::GrownUpsWindow(Zoom zoom, album::FamilyAlbum &album, std::function<void()> onAlbumChanged,
                               SoundSwitch &soundSwitch)
    : ModalForm(zoom)
    , m_album(album)
    , m_onAlbumChanged(std::move(onAlbumChanged))
    , m_soundSwitch(soundSwitch)
    , m_reading(gate())
{
    // Drawn for the game's 800 x 600 design: it fits that screen whole.
    setFrameStyle(Frame::NoTitleBar);
    setTitle(tr("おとなのコーナー"));
    setBackColor(rgb(0, 0, 0));
    setWidth(9000);
    setHeight(7050);
    // A grey edge: the window stands out from the black game behind it.
    const Color edge = rgb(128, 128, 128);
    drawLine(0, 0, 8985, 0, edge);
    drawLine(0, 7035, 8985, 7035, edge);
    drawLine(0, 0, 0, 7035, edge);
    drawLine(8985, 0, 8985, 7050, edge);

    titleLabel.setGeometry(300, 210, 4500, 405);
    titleLabel.setTransparent(true);
    titleLabel.setForeColor(rgb(255, 255, 255));
    titleLabel.setFont({Gothic, 18, true});
    titleLabel.setText(tr("おとなのコーナー"));

    countLabel.setGeometry(4800, 330, 2100, 285);
    countLabel.setTransparent(true);
    countLabel.setForeColor(rgb(192, 192, 192));
    countLabel.setAlignment(Label::Alignment::Right);
    countLabel.setFont({Gothic, 12, false});

    pictureList.setGeometry(300, 800, 6600, 5400);
    pictureList.setIconTwips(1200);
    pictureList.setFont({Gothic, 12, false});
    pictureList.setAccessibleName(tr("かぞくの しゃしん"));
    pictureList.onCurrentChanged = [this] { showPicked(); };

    noteLabel.setGeometry(300, 6360, 6600, 285);
    noteLabel.setTransparent(true);
    noteLabel.setForeColor(rgb(255, 230, 150));
    noteLabel.setFont({Gothic, 12, false});

    notKeptLabel.setGeometry(300, 6660, 8400, 285);
    notKeptLabel.setTransparent(true);
    notKeptLabel.setForeColor(rgb(255, 230, 150));
    notKeptLabel.setFont({Gothic, 12, false});

    designButton(addButton, tr("くわえる"), 7200, 800);
    addButton.onClick = [this] { choosePhotos(); };
    designButton(removeButton, tr("けす"), 7200, 1500);
    removeButton.onClick = [this] { removePicked(); };
    soundButton.setGeometry(7575, 2300, 750, 750);
    soundButton.setAccessibleNames(tr("おと オン"), tr("おと オフ"));
    m_soundSwitch.follow(soundButton);
    // The child's puzzle: its size, its shape and the guide, in a window of its own.
    designButton(childPuzzleButton, tr("パズル"), 7200, 3300);
    childPuzzleButton.setAccessibleName(tr("こどもの パズル"));
    childPuzzleButton.onClick = [this] {
        if (onChildPuzzle)
            onChildPuzzle();
    };
    designButton(closeButton, tr("とじる"), 7200, 5700);
    closeButton.onClick = [this] { unload(); };

    setTabOrder({&pictureList, &addButton, &removeButton, &soundButton, &childPuzzleButton, &closeButton});

    // Photos that waited for a message or dialog to close go in then.
    m_gateListening = gate().whenOpened([this] { takeWaitingPhotos(); });
}

void GrownUpsWindow::onLoad()
{
    refresh();
}

void GrownUpsWindow::onKeyPress(int character)
{
    if (character == 27)
        unload();
}

void GrownUpsWindow::refresh()
{
    m_ids = m_album.pictures();
    std::vector<PictureList::Item> items;
    items.reserve(std::size_t(m_ids.size()));
    for (qsizetype i = 0; i < m_ids.size(); ++i)
        items.push_back({readablePicture(m_album, m_ids[i]), tr("しゃしん %1").arg(i + 1)});
    pictureList.setItems(items);
    countLabel.setText(tr("%1 / %2 まい").arg(m_ids.size()).arg(album::FamilyAlbum::MaxPictures));
    showPicked();
}

void GrownUpsWindow::sayHalfDoneNotKept(const QString &reason)
{
    //: A child's puzzle left half done could not be saved; why, from the system
    notKeptLabel.setText(reason.isEmpty() ? QString() : tr("とちゅうの パズルを ほぞん できませんでした（%1）").arg(reason));
}

// "けす" acts on the picture picked; the note says what the list cannot.
void GrownUpsWindow::showPicked()
{
    const int picked = pictureList.current();
    removeButton.setEnabled(picked >= 0);
    if (m_ids.isEmpty())
        noteLabel.setText(tr("しゃしんは まだ ありません。「くわえる」で ふやせます。"));
    else if (picked >= 0 && pictureList.item(picked).picture.isNull())
        noteLabel.setText(tr("この しゃしんは よめません。「けす」で けせます。"));
    else
        noteLabel.setText(QString());
}

void GrownUpsWindow::choosePhotos()
{
    const QString photos = QStringLiteral("*.jpg *.jpeg *.heic *.heif *.avif *.png *.webp *.gif *.bmp");
    // Cameras write JPG in capitals; the system's dialog may tell them apart.
    //: The file dialog's choice of photo files
    const QString filter = tr("しゃしん") + QStringLiteral(" (") + photos + QLatin1Char(' ') + photos.toUpper()
                           + QStringLiteral(");;") + tr("すべての ファイル") + QStringLiteral(" (*)");
    addPhotos(chooseFiles(tr("くわえる しゃしんを えらんでください"), filter));
}

void GrownUpsWindow::addPhotos(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    m_waiting.push_back(paths);
    takeWaitingPhotos();
}

// One add at a time, and never under an open message or dialog: what waits
// is taken, all of it in the order it came, once the add before has been
// told and the gate is open. Photos handed over never open the corner: it
// opens only through its hold and question, and the message of what came
// in stands over whatever is in front.
void GrownUpsWindow::takeWaitingPhotos()
{
    if (m_adding || m_waiting.empty() || gate().isClosed())
        return;
    Adding adding;
    for (const QStringList &paths : m_waiting)
        adding.paths << paths;
    m_waiting.clear();
    adding.before = m_album.pictures();
    adding.results.reserve(std::size_t(adding.paths.size()));
    m_adding = std::move(adding);
    readNextPhoto();
}

void GrownUpsWindow::readNextPhoto()
{
    const qsizetype next = qsizetype(m_adding->results.size());
    noteLabel.setText(tr("しゃしんを よんでいます… %1 / %2").arg(next + 1).arg(m_adding->paths.size()));
    auto result = std::make_shared<std::optional<album::AddResult>>();
    album::FamilyAlbum &album = m_album;
    const QString path = m_adding->paths[next];
    m_reading.start([&album, path, result] { *result = album.add(path); },
                    [this, result](std::exception_ptr failure) { photoRead(*result, failure); });
}

void GrownUpsWindow::photoRead(std::optional<album::AddResult> result, std::exception_ptr failure)
{
    if (failure) {
        // Ends the program with the error: nothing more is added.
        m_adding.reset();
        m_waiting.clear();
        std::rethrow_exception(failure);
    }
    m_adding->results.push_back(*result);
    if (m_adding->results.size() < std::size_t(m_adding->paths.size()))
        readNextPhoto();
    else
        finishAdding();
}

void GrownUpsWindow::finishAdding()
{
    refresh();
    const std::vector<album::AddResult> &results = m_adding->results;
    // The last one added is picked and in view: the parent sees it came in.
    for (auto result = results.rbegin(); result != results.rend(); ++result)
        if (result->outcome == album::AddResult::Added && m_ids.contains(result->id)) {
            pictureList.setCurrent(int(m_ids.indexOf(result->id)));
            showPicked();
            break;
        }
    tellIfChanged(m_adding->before);
    // The add ends when the parent has read what came of it: photos handed
    // over meanwhile wait for the message to close.
    const QString summary = summaryOf(results);
    showMessage(summary);
    m_adding.reset();
    takeWaitingPhotos();
}

void GrownUpsWindow::removePicked()
{
    const int picked = pictureList.current();
    if (picked < 0 || picked >= m_ids.size())
        return;
    if (!confirm(tr("この しゃしんを けしますか？")))
        return;
    const QString id = m_ids[picked];
    const QStringList before = m_ids;
    const bool removed = m_album.remove(id);
    if (removed && onPictureRemoved)
        onPictureRemoved(id);
    refresh();
    // The next one is picked, so "けす" can go on down the list.
    if (!m_ids.isEmpty()) {
        pictureList.setCurrent(std::min(picked, int(m_ids.size()) - 1));
        showPicked();
    }
    tellIfChanged(before);
    if (!removed)
        showMessage(tr("しゃしんを けせませんでした。\n%1").arg(QDir::toNativeSeparators(m_album.pictureFile(id))));
}

void GrownUpsWindow::toggleSound()
{
    m_soundSwitch.toggle();
}

void GrownUpsWindow::tellIfChanged(const QStringList &before)
{
    if (m_ids != before && m_onAlbumChanged)
        m_onAlbumChanged();
}
