<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ja">
<context>
    <name>ChildPuzzleWindow</name>
    <message>
        <source>こどもの パズル</source>
        <translation>Kinderpuzzle</translation>
    </message>
    <message>
        <source>かけらの かず</source>
        <translation>Teile</translation>
    </message>
    <message>
        <source>かけらを へらす</source>
        <translation>Weniger Teile</translation>
    </message>
    <message>
        <source>かけらを ふやす</source>
        <translation>Mehr Teile</translation>
    </message>
    <message>
        <source>じぶんで ふえる</source>
        <translation>Wächst mit</translation>
    </message>
    <message>
        <source>いちばん おおきく</source>
        <translation>Höchstens</translation>
    </message>
    <message>
        <source>いちばん おおきい かずを へらす</source>
        <translation>Größte Zahl verringern</translation>
    </message>
    <message>
        <source>いちばん おおきい かずを ふやす</source>
        <translation>Größte Zahl erhöhen</translation>
    </message>
    <message>
        <source>はじめから</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>じぶんで ふえるのを はじめから</source>
        <translation>Mitwachsen wieder bei 4 Teilen beginnen</translation>
    </message>
    <message>
        <source>かたち</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>おてほん（うすく えを しく）</source>
        <translation>Vorlage (Bild blass darunter)</translation>
    </message>
    <message>
        <source>とじる</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 こ</source>
        <translation>%1 Teile</translation>
    </message>
    <message>
        <source>する</source>
        <translation>An</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>いま %1・つづけて できた かず %2 / %3</source>
        <translation>Jetzt %1, am Stück geschafft %2 / %3</translation>
    </message>
    <message>
        <source>ジグソー</source>
        <translation>Puzzleteile</translation>
    </message>
    <message>
        <source>しかく</source>
        <translation>Quadrate</translation>
    </message>
    <message>
        <source>あり</source>
        <translation>An</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>この せっていは ほぞん できませんでした。</source>
        <translation>Einstellung nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A jigsaw-puzzle game for children from three years old and their parents.</source>
        <translation>Ein Puzzlespiel für Kinder ab drei Jahren und ihre Eltern.</translation>
    </message>
    <message>
        <source>draw the game F times its design size, F from 1 to 4</source>
        <translation>das Spiel F-mal so groß wie entworfen zeichnen, F von 1 bis 4</translation>
    </message>
    <message>
        <source>(without it, the game fills the screen it opens on)</source>
        <translation>(ohne sie füllt das Spiel den Bildschirm, auf dem es startet)</translation>
    </message>
    <message>
        <source>the game&apos;s language: %1</source>
        <translation>die Sprache des Spiels: %1</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -style, are passed on to Qt.</source>
        <translation>Die Optionen von Qt selbst, etwa -platform und -style, gehen an Qt weiter.</translation>
    </message>
    <message>
        <source>(ja is its own Japanese; without it, your first language it speaks)</source>
        <translation>(ja ist sein eigenes Japanisch; sonst Ihre erste Sprache, die es kann)</translation>
    </message>
    <message>
        <source>add these photos to the family&apos;s own pictures</source>
        <translation>diese Fotos zu den eigenen Bildern der Familie hinzufügen</translation>
    </message>
    <message>
        <source>A second start while a game runs brings that game to the front,</source>
        <translation>Ein zweiter Start, während ein Spiel läuft, holt dieses Spiel nach vorn</translation>
    </message>
    <message>
        <source>and hands it the photos named.</source>
        <translation>und übergibt ihm die genannten Fotos.</translation>
    </message>
    <message>
        <source>cut the child&apos;s puzzle into N pieces this time: %1</source>
        <translation>das Kinderpuzzle diesmal in N Teile schneiden: %1</translation>
    </message>
    <message>
        <source>the child&apos;s pieces this time: square or jigsaw</source>
        <translation>die Teile des Kindes diesmal: square oder jigsaw</translation>
    </message>
    <message>
        <source>tanapiko needs a graphical desktop: no display found (DISPLAY / WAYLAND_DISPLAY not set or not reachable).</source>
        <translation>tanapiko braucht eine grafische Arbeitsumgebung: keine Anzeige gefunden (DISPLAY / WAYLAND_DISPLAY nicht gesetzt oder nicht erreichbar).</translation>
    </message>
    <message>
        <source>(the choice kept in the grown-ups&apos; corner stays as it is)</source>
        <translation>(die Wahl in der Elternecke bleibt, wie sie ist)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>はい</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>FamilyAlbum</name>
    <message>
        <source>しゃしんのファイルではありません（フォルダーなどは選べません）。</source>
        <translation>Das ist keine Fotodatei (Ordner und Ähnliches lassen sich nicht wählen).</translation>
    </message>
    <message>
        <source>ファイルを読めませんでした。移動したか消えたか、読む許可がありません。</source>
        <translation>Die Datei ließ sich nicht lesen: Sie wurde verschoben oder gelöscht, oder Lesen ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（%1 MB まで）。</source>
        <translation>Die Datei ist zu groß (bis %1 MB).</translation>
    </message>
    <message>
        <source>しゃしんのファイルではありません。</source>
        <translation>Das ist keine Fotodatei.</translation>
    </message>
    <message>
        <source>ファイルが壊れているか、途中で切れています。</source>
        <translation>Die Datei ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>画像が大きすぎて読み込めません。小さくしてから選んでください。</source>
        <translation>Das Bild ist zu groß zum Lesen. Bitte verkleinern und dann wählen.</translation>
    </message>
    <message>
        <source>しゃしんが小さすぎます（短い辺が %1 ピクセル以上のしゃしんにしてください）。</source>
        <translation>Das Foto ist zu klein (die kürzere Seite braucht mindestens %1 Pixel).</translation>
    </message>
    <message>
        <source>しゃしんがいっぱいです（%1 まいまで）。いらないしゃしんを「けす」で けしてから くわえてください。</source>
        <translation>Das Album ist voll (bis %1 Fotos). Bitte zuerst ein Foto löschen, das ihr nicht mehr braucht.</translation>
    </message>
    <message>
        <source>しゃしんを保存できませんでした。ディスクの空きか、保存先のフォルダーを確かめてください。</source>
        <translation>Das Foto ließ sich nicht speichern. Bitte freien Speicherplatz und den Ablageordner prüfen.</translation>
    </message>
    <message>
        <source>ファイルを読めませんでした。%1</source>
        <extracomment>%1: why, e.g. &quot;No permission to read or write.&quot;</extracomment>
        <translation>Die Datei konnte nicht gelesen werden. %1</translation>
    </message>
    <message>
        <source>この種類の画像は読めません。JPEG か PNG で保存してから選んでください。</source>
        <translation>Diese Art Bild kann nicht gelesen werden. Speichern Sie es als JPEG oder PNG und wählen Sie es dann.</translation>
    </message>
    <message>
        <source>しゃしんを保存できませんでした。%1</source>
        <extracomment>%1: why, e.g. &quot;The disk is full.&quot;</extracomment>
        <translation>Das Foto konnte nicht gespeichert werden. %1</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>読み書きする許可がありません。</source>
        <translation>Keine Berechtigung zum Lesen oder Schreiben.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです。</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>書きこめない場所です（読み取り専用）。</source>
        <translation>Hier kann nicht geschrieben werden (schreibgeschützt).</translation>
    </message>
    <message>
        <source>ファイルかフォルダが見つかりません。</source>
        <translation>Die Datei oder der Ordner wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>ファイルを読み書きできませんでした。</source>
        <translation>Die Datei konnte nicht gelesen oder geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>おわり</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>はじめから</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>こども</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>おとな</source>
        <translation>Eltern</translation>
    </message>
    <message>
        <source>上の動物をクリックしてね！</source>
        <translation>Klick oben auf ein Tier!</translation>
    </message>
    <message>
        <source>お父さん、お母さんがクリアすると子供用が使えるようになります。</source>
        <translation>Wenn Mama oder Papa ein Bild geschafft haben, können die Kinder es auch spielen.</translation>
    </message>
    <message>
        <source>残り時間</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>え %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>えらんだ え</source>
        <translation>Gewähltes Bild</translation>
    </message>
    <message>
        <source>おと オン（M キー）</source>
        <translation>Ton an (Taste M)</translation>
    </message>
    <message>
        <source>おと オフ（M キー）</source>
        <translation>Ton aus (Taste M)</translation>
    </message>
    <message>
        <source>レベルUP</source>
        <translation>Level up</translation>
    </message>
    <message>
        <source>クリア！%1秒</source>
        <translation>Gelöst! %1 s</translation>
    </message>
    <message>
        <source>できた！%1秒</source>
        <translation>Geschafft! %1 s</translation>
    </message>
    <message>
        <source>読込エラーです。</source>
        <translation>Lesefehler.</translation>
    </message>
    <message>
        <source>書込エラーです。</source>
        <translation>Schreibfehler.</translation>
    </message>
    <message>
        <source>ほかの絵をえらんでください。</source>
        <translation>Bitte wähle ein anderes Bild.</translation>
    </message>
    <message>
        <source>このファイルを、正しい絵のファイルと入れかえてください。</source>
        <translation>Bitte ersetzen Sie diese Datei durch eine richtige Bilddatei.</translation>
    </message>
    <message>
        <source>絵のファイルを読み込めませんでした。
%1

%2</source>
        <translation>Die Bilddatei konnte nicht gelesen werden.
%1

%2</translation>
    </message>
    <message>
        <source>かけら %1 (ぴったり)</source>
        <translation>Teil %1 (passt)</translation>
    </message>
    <message>
        <source>かけら %1</source>
        <translation>Teil %1</translation>
    </message>
    <message>
        <source>うちの え %1</source>
        <translation>Unser Bild %1</translation>
    </message>
    <message>
        <source>つぎの え</source>
        <translation>Nächste Bilder</translation>
    </message>
    <message>
        <source>2びょう おしつづけると ひらきます</source>
        <translation>2 Sekunden halten zum Öffnen</translation>
    </message>
    <message>
        <source>おとなのコーナー（2びょう おしつづける）</source>
        <translation>Elternecke (2 Sekunden halten)</translation>
    </message>
    <message>
        <source>おとなのコーナーで この絵をけせます。</source>
        <translation>In der Elternecke lässt es sich löschen.</translation>
    </message>
    <message>
        <source>おとなの​コーナー</source>
        <translation>Elternecke</translation>
    </message>
</context>
<context>
    <name>GrownUpsGate</name>
    <message>
        <source>おとなの かくにん</source>
        <translation>Nur für Erwachsene</translation>
    </message>
    <message>
        <source>とじる</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>こたえを おしてください:</source>
        <extracomment>Above a sum like 7 × 8, whose answer a grown-up types on the pad below</extracomment>
        <translation>Ergebnis eintippen:</translation>
    </message>
    <message>
        <source>あと %1分</source>
        <extracomment>On the grown-ups&apos; button, pressed while it waits after a wrong answer: the minutes left</extracomment>
        <translation>Noch %1 Min.</translation>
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
        <translation>Dieses Foto ist schon da.</translation>
    </message>
    <message>
        <source>くわえた しゃしん: %1 まい</source>
        <translation>Hinzugefügte Fotos: %1</translation>
    </message>
    <message>
        <source>くわえなかった しゃしん: %1 まい</source>
        <translation>Nicht hinzugefügte Fotos: %1</translation>
    </message>
    <message>
        <source>おとなのコーナー</source>
        <translation>Elternecke</translation>
    </message>
    <message>
        <source>かぞくの しゃしん</source>
        <translation>Familienfotos</translation>
    </message>
    <message>
        <source>くわえる</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>けす</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>おと オン</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>おと オフ</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>とじる</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>しゃしん %1</source>
        <translation>Foto %1</translation>
    </message>
    <message>
        <source>%1 / %2 まい</source>
        <translation>%1 / %2 Fotos</translation>
    </message>
    <message>
        <source>しゃしんは まだ ありません。「くわえる」で ふやせます。</source>
        <translation>Noch keine Fotos. Mit »Einfügen« kommen welche dazu.</translation>
    </message>
    <message>
        <source>この しゃしんは よめません。「けす」で けせます。</source>
        <translation>Dieses Foto ist nicht lesbar. »Löschen« entfernt es.</translation>
    </message>
    <message>
        <source>しゃしん</source>
        <extracomment>The file dialog&apos;s choice of photo files</extracomment>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>すべての ファイル</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>くわえる しゃしんを えらんでください</source>
        <translation>Fotos zum Einfügen auswählen</translation>
    </message>
    <message>
        <source>しゃしんを よんでいます… %1 / %2</source>
        <translation>Fotos werden gelesen … %1 / %2</translation>
    </message>
    <message>
        <source>この しゃしんを けしますか？</source>
        <translation>Dieses Foto löschen?</translation>
    </message>
    <message>
        <source>しゃしんを けせませんでした。
%1</source>
        <translation>Das Foto konnte nicht gelöscht werden.
%1</translation>
    </message>
    <message>
        <source>ほかに %1 まい</source>
        <extracomment>After the files named: how many more were not added</extracomment>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>こどもの パズル</source>
        <translation>Kinderpuzzle</translation>
    </message>
    <message>
        <source>パズル</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>とちゅうの パズルを ほぞん できませんでした（%1）</source>
        <extracomment>A child&apos;s puzzle left half done could not be saved; why, from the system</extracomment>
        <translation>Halb fertiges Puzzle nicht gespeichert (%1)</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>オーバーフローしました。</source>
        <translation>Überlauf.</translation>
    </message>
    <message>
        <source>インデックスが有効範囲にありません。</source>
        <translation>Index außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation>Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>パス名が無効です。</source>
        <translation>Ungültiger Pfadname.</translation>
    </message>
    <message>
        <source>コントロール配列の要素が存在しません。</source>
        <translation>Das Element des Steuerelementfelds existiert nicht.</translation>
    </message>
    <message>
        <source>オブジェクトは既に読み込まれています。</source>
        <translation>Das Objekt ist bereits geladen.</translation>
    </message>
    <message>
        <source>この状況ではアンロードできません。</source>
        <translation>Entladen ist in dieser Situation nicht möglich.</translation>
    </message>
    <message>
        <source>ピクチャが不正です。</source>
        <translation>Ungültiges Bild.</translation>
    </message>
    <message>
        <source>アプリケーション定義またはオブジェクト定義のエラーです。</source>
        <translation>Anwendungs- oder objektdefinierter Fehler.</translation>
    </message>
    <message>
        <source>実行時エラー &apos;%1&apos;:</source>
        <translation>Laufzeitfehler &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>実行時エラー:</source>
        <translation>Laufzeitfehler:</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>2026 tanapiko developers</source>
        <translation>2026 tanapiko-Entwickler</translation>
    </message>
    <message>
        <source>３歳からのパソコン教育に</source>
        <translation>Computer lernen ab 3</translation>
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
        <translation>Verkauf, Kopie und Weitergabe ohne Erlaubnis verboten.</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>数が書かれていません。</source>
        <translation>Es steht keine Zahl darin.</translation>
    </message>
    <message>
        <source>レベル %1 は %2 から %3 までの数ではありません。</source>
        <translation>Level %1 ist keine Zahl von %2 bis %3.</translation>
    </message>
    <message>
        <source>通常のファイルではありません（シンボリックリンク）。</source>
        <translation>Keine gewöhnliche Datei (ein symbolischer Link).</translation>
    </message>
    <message>
        <source>通常のファイルではありません（フォルダ）。</source>
        <translation>Keine gewöhnliche Datei (ein Ordner).</translation>
    </message>
    <message>
        <source>通常のファイルではありません（名前付きパイプ）。</source>
        <translation>Keine gewöhnliche Datei (eine benannte Pipe).</translation>
    </message>
    <message>
        <source>通常のファイルではありません（ソケット）。</source>
        <translation>Keine gewöhnliche Datei (ein Socket).</translation>
    </message>
    <message>
        <source>通常のファイルではありません（デバイス）。</source>
        <translation>Keine gewöhnliche Datei (ein Gerät).</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>Keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>読んでいる間にファイルが入れ替わりました。</source>
        <translation>Die Datei wurde während des Lesens ersetzt.</translation>
    </message>
    <message>
        <source>書きこみが許されていません。</source>
        <translation>Schreiben ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>読めなかった中身を %1 に残せないため、書きかえませんでした：%2</source>
        <translation>Nicht ersetzt, weil der unlesbare Inhalt nicht in %1 aufbewahrt werden kann: %2</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>ファイルがこわれています。</source>
        <translation>Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>途中のパズルのファイルではありません。</source>
        <translation>Es ist keine Datei eines halb fertigen Puzzles.</translation>
    </message>
    <message>
        <source>新しいゲームのファイルです。</source>
        <translation>Die Datei stammt von einem neueren Spiel.</translation>
    </message>
    <message>
        <source>このゲームにない大きさのパズルです。</source>
        <translation>Ein Puzzle dieser Größe gibt es in diesem Spiel nicht.</translation>
    </message>
    <message>
        <source>パズルの絵がもうありません。</source>
        <translation>Das Bild des Puzzles gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>ほかの絵のパズルです。</source>
        <translation>Es ist das Puzzle eines anderen Bildes.</translation>
    </message>
    <message>
        <source>ファイルの名前にできない絵です。</source>
        <translation>Nach diesem Bild kann keine Datei benannt werden.</translation>
    </message>
    <message>
        <source>途中のパズルのフォルダが、ふつうのフォルダではありません。</source>
        <translation>Der Ordner der halb fertigen Puzzles ist kein gewöhnlicher Ordner.</translation>
    </message>
    <message>
        <source>途中のパズルのフォルダを作れません。</source>
        <translation>Der Ordner der halb fertigen Puzzles kann nicht angelegt werden.</translation>
    </message>
</context>
</TS>
