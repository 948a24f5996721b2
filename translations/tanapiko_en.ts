<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>ChildPuzzleWindow</name>
    <message>
        <source>こどもの パズル</source>
        <translation>Child&apos;s puzzle</translation>
    </message>
    <message>
        <source>かけらの かず</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>かけらを へらす</source>
        <translation>Fewer pieces</translation>
    </message>
    <message>
        <source>かけらを ふやす</source>
        <translation>More pieces</translation>
    </message>
    <message>
        <source>じぶんで ふえる</source>
        <translation>Grows by itself</translation>
    </message>
    <message>
        <source>いちばん おおきく</source>
        <translation>Up to</translation>
    </message>
    <message>
        <source>いちばん おおきい かずを へらす</source>
        <translation>Lower the largest size</translation>
    </message>
    <message>
        <source>いちばん おおきい かずを ふやす</source>
        <translation>Raise the largest size</translation>
    </message>
    <message>
        <source>はじめから</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>じぶんで ふえるのを はじめから</source>
        <translation>Start growing again from 4 pieces</translation>
    </message>
    <message>
        <source>かたち</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>おてほん（うすく えを しく）</source>
        <translation>Guide (picture faintly underneath)</translation>
    </message>
    <message>
        <source>とじる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 こ</source>
        <translation>%1 pieces</translation>
    </message>
    <message>
        <source>する</source>
        <translation>On</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>いま %1・つづけて できた かず %2 / %3</source>
        <translation>Now %1, done in a row %2 / %3</translation>
    </message>
    <message>
        <source>ジグソー</source>
        <translation>Jigsaw</translation>
    </message>
    <message>
        <source>しかく</source>
        <translation>Squares</translation>
    </message>
    <message>
        <source>あり</source>
        <translation>On</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>この せっていは ほぞん できませんでした。</source>
        <translation>This setting could not be saved.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A jigsaw-puzzle game for children from three years old and their parents.</source>
        <translation>A jigsaw-puzzle game for children from three years old and their parents.</translation>
    </message>
    <message>
        <source>draw the game F times its design size, F from 1 to 4</source>
        <translation>draw the game F times its design size, F from 1 to 4</translation>
    </message>
    <message>
        <source>(without it, the game fills the screen it opens on)</source>
        <translation>(without it, the game fills the screen it opens on)</translation>
    </message>
    <message>
        <source>the game&apos;s language: %1</source>
        <translation>the game&apos;s language: %1</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>show this help and end</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>show the version and end</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -style, are passed on to Qt.</source>
        <translation>Qt&apos;s own options, such as -platform and -style, are passed on to Qt.</translation>
    </message>
    <message>
        <source>(ja is its own Japanese; without it, your first language it speaks)</source>
        <translation>(ja is its own Japanese; without it, your first language it speaks)</translation>
    </message>
    <message>
        <source>add these photos to the family&apos;s own pictures</source>
        <translation>add these photos to the family&apos;s own pictures</translation>
    </message>
    <message>
        <source>A second start while a game runs brings that game to the front,</source>
        <translation>A second start while a game runs brings that game to the front,</translation>
    </message>
    <message>
        <source>and hands it the photos named.</source>
        <translation>and hands it the photos named.</translation>
    </message>
    <message>
        <source>cut the child&apos;s puzzle into N pieces this time: %1</source>
        <translation>cut the child&apos;s puzzle into N pieces this time: %1</translation>
    </message>
    <message>
        <source>the child&apos;s pieces this time: square or jigsaw</source>
        <translation>the child&apos;s pieces this time: square or jigsaw</translation>
    </message>
    <message>
        <source>tanapiko needs a graphical desktop: no display found (DISPLAY / WAYLAND_DISPLAY not set or not reachable).</source>
        <translation>tanapiko needs a graphical desktop: no display found (DISPLAY / WAYLAND_DISPLAY not set or not reachable).</translation>
    </message>
    <message>
        <source>(the choice kept in the grown-ups&apos; corner stays as it is)</source>
        <translation>(the choice kept in the parents&apos; corner stays as it is)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>FamilyAlbum</name>
    <message>
        <source>しゃしんのファイルではありません（フォルダーなどは選べません）。</source>
        <translation>This is not a photo file (a folder and the like cannot be chosen).</translation>
    </message>
    <message>
        <source>ファイルを読めませんでした。移動したか消えたか、読む許可がありません。</source>
        <translation>The file could not be read: it was moved or deleted, or may not be read.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（%1 MB まで）。</source>
        <translation>The file is too big (up to %1 MB).</translation>
    </message>
    <message>
        <source>しゃしんのファイルではありません。</source>
        <translation>This is not a photo file.</translation>
    </message>
    <message>
        <source>ファイルが壊れているか、途中で切れています。</source>
        <translation>The file is damaged or cut short.</translation>
    </message>
    <message>
        <source>画像が大きすぎて読み込めません。小さくしてから選んでください。</source>
        <translation>The picture is too large to read. Please make it smaller and choose it again.</translation>
    </message>
    <message>
        <source>しゃしんが小さすぎます（短い辺が %1 ピクセル以上のしゃしんにしてください）。</source>
        <translation>The photo is too small (its shorter side must be at least %1 pixels).</translation>
    </message>
    <message>
        <source>しゃしんがいっぱいです（%1 まいまで）。いらないしゃしんを「けす」で けしてから くわえてください。</source>
        <translation>The album is full (up to %1 photos). Please remove one you no longer want first.</translation>
    </message>
    <message>
        <source>しゃしんを保存できませんでした。ディスクの空きか、保存先のフォルダーを確かめてください。</source>
        <translation>The photo could not be stored. Please check the free disk space and the folder it is kept in.</translation>
    </message>
    <message>
        <source>ファイルを読めませんでした。%1</source>
        <extracomment>%1: why, e.g. &quot;No permission to read or write.&quot;</extracomment>
        <translation>The file could not be read. %1</translation>
    </message>
    <message>
        <source>この種類の画像は読めません。JPEG か PNG で保存してから選んでください。</source>
        <translation>This kind of picture cannot be read. Save it as JPEG or PNG, then choose it.</translation>
    </message>
    <message>
        <source>しゃしんを保存できませんでした。%1</source>
        <extracomment>%1: why, e.g. &quot;The disk is full.&quot;</extracomment>
        <translation>The photo could not be saved. %1</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>読み書きする許可がありません。</source>
        <translation>No permission to read or write it.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>書きこめない場所です（読み取り専用）。</source>
        <translation>This place cannot be written to (read-only).</translation>
    </message>
    <message>
        <source>ファイルかフォルダが見つかりません。</source>
        <translation>The file or folder cannot be found.</translation>
    </message>
    <message>
        <source>ファイルを読み書きできませんでした。</source>
        <translation>The file could not be read or written.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>おわり</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>はじめから</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>こども</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>おとな</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>上の動物をクリックしてね！</source>
        <translation>Click an animal at the top!</translation>
    </message>
    <message>
        <source>お父さん、お母さんがクリアすると子供用が使えるようになります。</source>
        <translation>Once Mum or Dad has finished a picture, the children can play it too.</translation>
    </message>
    <message>
        <source>残り時間</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>え %1</source>
        <translation>Picture %1</translation>
    </message>
    <message>
        <source>えらんだ え</source>
        <translation>Chosen picture</translation>
    </message>
    <message>
        <source>おと オン（M キー）</source>
        <translation>Sound on (M key)</translation>
    </message>
    <message>
        <source>おと オフ（M キー）</source>
        <translation>Sound off (M key)</translation>
    </message>
    <message>
        <source>レベルUP</source>
        <translation>Level up</translation>
    </message>
    <message>
        <source>クリア！%1秒</source>
        <translation>Cleared! %1 s</translation>
    </message>
    <message>
        <source>できた！%1秒</source>
        <translation>You did it! %1 s</translation>
    </message>
    <message>
        <source>読込エラーです。</source>
        <translation>Read error.</translation>
    </message>
    <message>
        <source>書込エラーです。</source>
        <translation>Write error.</translation>
    </message>
    <message>
        <source>ほかの絵をえらんでください。</source>
        <translation>Please choose another picture.</translation>
    </message>
    <message>
        <source>このファイルを、正しい絵のファイルと入れかえてください。</source>
        <translation>Please replace this file with a proper picture file.</translation>
    </message>
    <message>
        <source>絵のファイルを読み込めませんでした。
%1

%2</source>
        <translation>Could not read the picture file.
%1

%2</translation>
    </message>
    <message>
        <source>かけら %1 (ぴったり)</source>
        <translation>Piece %1 (in place)</translation>
    </message>
    <message>
        <source>かけら %1</source>
        <translation>Piece %1</translation>
    </message>
    <message>
        <source>うちの え %1</source>
        <translation>Our picture %1</translation>
    </message>
    <message>
        <source>つぎの え</source>
        <translation>Next pictures</translation>
    </message>
    <message>
        <source>2びょう おしつづけると ひらきます</source>
        <translation>Hold for 2 seconds to open</translation>
    </message>
    <message>
        <source>おとなのコーナー（2びょう おしつづける）</source>
        <translation>Parents&apos; corner (hold for 2 seconds)</translation>
    </message>
    <message>
        <source>おとなのコーナーで この絵をけせます。</source>
        <translation>It can be removed in the parents&apos; corner.</translation>
    </message>
    <message>
        <source>おとなの​コーナー</source>
        <translation>Parents&apos; corner</translation>
    </message>
</context>
<context>
    <name>GrownUpsGate</name>
    <message>
        <source>おとなの かくにん</source>
        <translation>Grown-ups only</translation>
    </message>
    <message>
        <source>とじる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>こたえを おしてください:</source>
        <extracomment>Above a sum like 7 × 8, whose answer a grown-up types on the pad below</extracomment>
        <translation>Type the answer:</translation>
    </message>
    <message>
        <source>あと %1分</source>
        <extracomment>On the grown-ups&apos; button, pressed while it waits after a wrong answer: the minutes left</extracomment>
        <translation>Wait %1 min</translation>
    </message>
</context>
<context>
    <name>GrownUpsWindow</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A photo&apos;s file name, then why it was not added</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>おなじ しゃしんが もう あります。</source>
        <translation>The same photo is already there.</translation>
    </message>
    <message>
        <source>くわえた しゃしん: %1 まい</source>
        <translation>Photos added: %1</translation>
    </message>
    <message>
        <source>くわえなかった しゃしん: %1 まい</source>
        <translation>Photos not added: %1</translation>
    </message>
    <message>
        <source>おとなのコーナー</source>
        <translation>Parents&apos; corner</translation>
    </message>
    <message>
        <source>かぞくの しゃしん</source>
        <translation>Family photos</translation>
    </message>
    <message>
        <source>くわえる</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>けす</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>おと オン</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>おと オフ</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <source>とじる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>しゃしん %1</source>
        <translation>Photo %1</translation>
    </message>
    <message>
        <source>%1 / %2 まい</source>
        <translation>%1 / %2 photos</translation>
    </message>
    <message>
        <source>しゃしんは まだ ありません。「くわえる」で ふやせます。</source>
        <translation>No photos yet. Press “Add” to bring some in.</translation>
    </message>
    <message>
        <source>この しゃしんは よめません。「けす」で けせます。</source>
        <translation>This photo cannot be read. “Remove” takes it away.</translation>
    </message>
    <message>
        <source>しゃしん</source>
        <extracomment>The file dialog&apos;s choice of photo files</extracomment>
        <translation>Photos</translation>
    </message>
    <message>
        <source>すべての ファイル</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>くわえる しゃしんを えらんでください</source>
        <translation>Choose the photos to add</translation>
    </message>
    <message>
        <source>しゃしんを よんでいます… %1 / %2</source>
        <translation>Reading photos… %1 / %2</translation>
    </message>
    <message>
        <source>この しゃしんを けしますか？</source>
        <translation>Remove this photo?</translation>
    </message>
    <message>
        <source>しゃしんを けせませんでした。
%1</source>
        <translation>Could not remove the photo.
%1</translation>
    </message>
    <message>
        <source>ほかに %1 まい</source>
        <extracomment>After the files named: how many more were not added</extracomment>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>こどもの パズル</source>
        <translation>Child&apos;s puzzle</translation>
    </message>
    <message>
        <source>パズル</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>とちゅうの パズルを ほぞん できませんでした（%1）</source>
        <extracomment>A child&apos;s puzzle left half done could not be saved; why, from the system</extracomment>
        <translation>A half-done puzzle could not be saved (%1)</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>オーバーフローしました。</source>
        <translation>Overflow.</translation>
    </message>
    <message>
        <source>インデックスが有効範囲にありません。</source>
        <translation>Subscript out of range.</translation>
    </message>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation>File not found.</translation>
    </message>
    <message>
        <source>パス名が無効です。</source>
        <translation>The path name is not valid.</translation>
    </message>
    <message>
        <source>コントロール配列の要素が存在しません。</source>
        <translation>The control array element does not exist.</translation>
    </message>
    <message>
        <source>オブジェクトは既に読み込まれています。</source>
        <translation>The object is already loaded.</translation>
    </message>
    <message>
        <source>この状況ではアンロードできません。</source>
        <translation>Cannot unload in this situation.</translation>
    </message>
    <message>
        <source>ピクチャが不正です。</source>
        <translation>Invalid picture.</translation>
    </message>
    <message>
        <source>アプリケーション定義またはオブジェクト定義のエラーです。</source>
        <translation>Application-defined or object-defined error.</translation>
    </message>
    <message>
        <source>実行時エラー &apos;%1&apos;:</source>
        <translation>Run-time error &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>実行時エラー:</source>
        <translation>Run-time error:</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>2026 tanapiko developers</source>
        <translation>2026 tanapiko developers</translation>
    </message>
    <message>
        <source>３歳からのパソコン教育に</source>
        <translation>PC learning from age 3</translation>
    </message>
    <message>
        <source>Windows98</source>
        <translation>Windows98</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ 1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>© 2026 tanapiko</source>
        <translation>© 2026 tanapiko</translation>
    </message>
    <message>
        <source>このソフトを無断で販売・複製・再配布することを固く禁じます。</source>
        <translation>Do not sell, copy or redistribute this software without permission.</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>数が書かれていません。</source>
        <translation>No number is written in it.</translation>
    </message>
    <message>
        <source>レベル %1 は %2 から %3 までの数ではありません。</source>
        <translation>Level %1 is not a number from %2 to %3.</translation>
    </message>
    <message>
        <source>通常のファイルではありません（シンボリックリンク）。</source>
        <translation>Not a regular file (a symbolic link).</translation>
    </message>
    <message>
        <source>通常のファイルではありません（フォルダ）。</source>
        <translation>Not a regular file (a folder).</translation>
    </message>
    <message>
        <source>通常のファイルではありません（名前付きパイプ）。</source>
        <translation>Not a regular file (a named pipe).</translation>
    </message>
    <message>
        <source>通常のファイルではありません（ソケット）。</source>
        <translation>Not a regular file (a socket).</translation>
    </message>
    <message>
        <source>通常のファイルではありません（デバイス）。</source>
        <translation>Not a regular file (a device).</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>Not a regular file.</translation>
    </message>
    <message>
        <source>読んでいる間にファイルが入れ替わりました。</source>
        <translation>The file was replaced while it was being read.</translation>
    </message>
    <message>
        <source>書きこみが許されていません。</source>
        <translation>Writing is not allowed.</translation>
    </message>
    <message>
        <source>読めなかった中身を %1 に残せないため、書きかえませんでした：%2</source>
        <translation>Not replaced, because what could not be read cannot be kept in %1: %2</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>ファイルがこわれています。</source>
        <translation>The file is damaged.</translation>
    </message>
    <message>
        <source>途中のパズルのファイルではありません。</source>
        <translation>It is not a file of a half-done puzzle.</translation>
    </message>
    <message>
        <source>新しいゲームのファイルです。</source>
        <translation>The file is from a newer game.</translation>
    </message>
    <message>
        <source>このゲームにない大きさのパズルです。</source>
        <translation>This game has no puzzle of that size.</translation>
    </message>
    <message>
        <source>パズルの絵がもうありません。</source>
        <translation>The puzzle&apos;s picture is no longer there.</translation>
    </message>
    <message>
        <source>ほかの絵のパズルです。</source>
        <translation>It is the puzzle of another picture.</translation>
    </message>
    <message>
        <source>ファイルの名前にできない絵です。</source>
        <translation>No file can be named after this picture.</translation>
    </message>
    <message>
        <source>途中のパズルのフォルダが、ふつうのフォルダではありません。</source>
        <translation>The folder of half-done puzzles is not an ordinary folder.</translation>
    </message>
    <message>
        <source>途中のパズルのフォルダを作れません。</source>
        <translation>The folder of half-done puzzles cannot be made.</translation>
    </message>
</context>
</TS>
