<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ja">
<context>
    <name>ChildPuzzleWindow</name>
    <message>
        <source>こどもの パズル</source>
        <translation>Puzzle de l&apos;enfant</translation>
    </message>
    <message>
        <source>かけらの かず</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>かけらを へらす</source>
        <translation>Moins de pièces</translation>
    </message>
    <message>
        <source>かけらを ふやす</source>
        <translation>Plus de pièces</translation>
    </message>
    <message>
        <source>じぶんで ふえる</source>
        <translation>Grandit seul</translation>
    </message>
    <message>
        <source>いちばん おおきく</source>
        <translation>Jusqu&apos;à</translation>
    </message>
    <message>
        <source>いちばん おおきい かずを へらす</source>
        <translation>Réduire la plus grande taille</translation>
    </message>
    <message>
        <source>いちばん おおきい かずを ふやす</source>
        <translation>Augmenter la plus grande taille</translation>
    </message>
    <message>
        <source>はじめから</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>じぶんで ふえるのを はじめから</source>
        <translation>Recommencer à grandir depuis 4 pièces</translation>
    </message>
    <message>
        <source>かたち</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>おてほん（うすく えを しく）</source>
        <translation>Modèle (image pâle dessous)</translation>
    </message>
    <message>
        <source>とじる</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 こ</source>
        <translation>%1 pièces</translation>
    </message>
    <message>
        <source>する</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>いま %1・つづけて できた かず %2 / %3</source>
        <translation>Maintenant %1, réussis de suite %2 / %3</translation>
    </message>
    <message>
        <source>ジグソー</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>しかく</source>
        <translation>Carrés</translation>
    </message>
    <message>
        <source>あり</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>この せっていは ほぞん できませんでした。</source>
        <translation>Réglage non enregistré.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A jigsaw-puzzle game for children from three years old and their parents.</source>
        <translation>Un jeu de puzzle pour les enfants dès trois ans et leurs parents.</translation>
    </message>
    <message>
        <source>draw the game F times its design size, F from 1 to 4</source>
        <translation>dessine le jeu F fois sa taille d&apos;origine, F de 1 à 4</translation>
    </message>
    <message>
        <source>(without it, the game fills the screen it opens on)</source>
        <translation>(sans elle, le jeu remplit l&apos;écran où il s&apos;ouvre)</translation>
    </message>
    <message>
        <source>the game&apos;s language: %1</source>
        <translation>la langue du jeu : %1</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>affiche cette aide et quitte</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>affiche la version et quitte</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -style, are passed on to Qt.</source>
        <translation>Les options de Qt, comme -platform et -style, sont transmises à Qt.</translation>
    </message>
    <message>
        <source>(ja is its own Japanese; without it, your first language it speaks)</source>
        <translation>(ja est son japonais d&apos;origine ; sinon, votre première langue qu&apos;il parle)</translation>
    </message>
    <message>
        <source>add these photos to the family&apos;s own pictures</source>
        <translation>ajouter ces photos aux images de la famille</translation>
    </message>
    <message>
        <source>A second start while a game runs brings that game to the front,</source>
        <translation>Un second lancement pendant une partie ramène ce jeu au premier plan</translation>
    </message>
    <message>
        <source>and hands it the photos named.</source>
        <translation>et lui transmet les photos nommées.</translation>
    </message>
    <message>
        <source>cut the child&apos;s puzzle into N pieces this time: %1</source>
        <translation>découper cette fois le puzzle de l&apos;enfant en N pièces : %1</translation>
    </message>
    <message>
        <source>the child&apos;s pieces this time: square or jigsaw</source>
        <translation>les pièces de l&apos;enfant cette fois : square ou jigsaw</translation>
    </message>
    <message>
        <source>tanapiko needs a graphical desktop: no display found (DISPLAY / WAYLAND_DISPLAY not set or not reachable).</source>
        <translation>tanapiko a besoin d’un bureau graphique : aucun affichage trouvé (DISPLAY / WAYLAND_DISPLAY non défini ou injoignable).</translation>
    </message>
    <message>
        <source>(the choice kept in the grown-ups&apos; corner stays as it is)</source>
        <translation>(le choix gardé dans le coin des parents reste tel quel)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>はい</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>FamilyAlbum</name>
    <message>
        <source>しゃしんのファイルではありません（フォルダーなどは選べません）。</source>
        <translation>Ce n&apos;est pas un fichier photo (un dossier ou autre ne peut pas être choisi).</translation>
    </message>
    <message>
        <source>ファイルを読めませんでした。移動したか消えたか、読む許可がありません。</source>
        <translation>Le fichier n&apos;a pas pu être lu : il a été déplacé ou supprimé, ou sa lecture n&apos;est pas permise.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（%1 MB まで）。</source>
        <translation>Le fichier est trop gros (%1 Mo au plus).</translation>
    </message>
    <message>
        <source>しゃしんのファイルではありません。</source>
        <translation>Ce n&apos;est pas un fichier photo.</translation>
    </message>
    <message>
        <source>ファイルが壊れているか、途中で切れています。</source>
        <translation>Le fichier est abîmé ou incomplet.</translation>
    </message>
    <message>
        <source>画像が大きすぎて読み込めません。小さくしてから選んでください。</source>
        <translation>L&apos;image est trop grande pour être lue. Réduisez-la, puis choisissez-la.</translation>
    </message>
    <message>
        <source>しゃしんが小さすぎます（短い辺が %1 ピクセル以上のしゃしんにしてください）。</source>
        <translation>La photo est trop petite (son petit côté doit faire au moins %1 pixels).</translation>
    </message>
    <message>
        <source>しゃしんがいっぱいです（%1 まいまで）。いらないしゃしんを「けす」で けしてから くわえてください。</source>
        <translation>L&apos;album est plein (%1 photos au plus). Supprimez d&apos;abord une photo dont vous n&apos;avez plus besoin.</translation>
    </message>
    <message>
        <source>しゃしんを保存できませんでした。ディスクの空きか、保存先のフォルダーを確かめてください。</source>
        <translation>La photo n&apos;a pas pu être enregistrée. Vérifiez l&apos;espace libre et le dossier où elle est gardée.</translation>
    </message>
    <message>
        <source>ファイルを読めませんでした。%1</source>
        <extracomment>%1: why, e.g. &quot;No permission to read or write.&quot;</extracomment>
        <translation>Le fichier n’a pas pu être lu. %1</translation>
    </message>
    <message>
        <source>この種類の画像は読めません。JPEG か PNG で保存してから選んでください。</source>
        <translation>Ce type d’image ne peut pas être lu. Enregistrez-la en JPEG ou PNG, puis choisissez-la.</translation>
    </message>
    <message>
        <source>しゃしんを保存できませんでした。%1</source>
        <extracomment>%1: why, e.g. &quot;The disk is full.&quot;</extracomment>
        <translation>La photo n’a pas pu être enregistrée. %1</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>読み書きする許可がありません。</source>
        <translation>Pas d’autorisation de lecture ou d’écriture.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです。</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>書きこめない場所です（読み取り専用）。</source>
        <translation>Impossible d’écrire à cet endroit (lecture seule).</translation>
    </message>
    <message>
        <source>ファイルかフォルダが見つかりません。</source>
        <translation>Le fichier ou le dossier est introuvable.</translation>
    </message>
    <message>
        <source>ファイルを読み書きできませんでした。</source>
        <translation>Le fichier n’a pas pu être lu ou écrit.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>おわり</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>はじめから</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>こども</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>おとな</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>上の動物をクリックしてね！</source>
        <translation>Clique sur un animal en haut !</translation>
    </message>
    <message>
        <source>お父さん、お母さんがクリアすると子供用が使えるようになります。</source>
        <translation>Quand papa ou maman a réussi une image, les enfants peuvent y jouer aussi.</translation>
    </message>
    <message>
        <source>残り時間</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>え %1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>えらんだ え</source>
        <translation>Image choisie</translation>
    </message>
    <message>
        <source>おと オン（M キー）</source>
        <translation>Son activé (touche M)</translation>
    </message>
    <message>
        <source>おと オフ（M キー）</source>
        <translation>Son coupé (touche M)</translation>
    </message>
    <message>
        <source>レベルUP</source>
        <translation>Niveau +1</translation>
    </message>
    <message>
        <source>クリア！%1秒</source>
        <translation>Réussi ! %1 s</translation>
    </message>
    <message>
        <source>できた！%1秒</source>
        <translation>Bravo ! %1 s</translation>
    </message>
    <message>
        <source>読込エラーです。</source>
        <translation>Erreur de lecture.</translation>
    </message>
    <message>
        <source>書込エラーです。</source>
        <translation>Erreur d&apos;écriture.</translation>
    </message>
    <message>
        <source>ほかの絵をえらんでください。</source>
        <translation>Choisis une autre image, s&apos;il te plaît.</translation>
    </message>
    <message>
        <source>このファイルを、正しい絵のファイルと入れかえてください。</source>
        <translation>Veuillez remplacer ce fichier par un vrai fichier d&apos;image.</translation>
    </message>
    <message>
        <source>絵のファイルを読み込めませんでした。
%1

%2</source>
        <translation>Impossible de lire le fichier d&apos;image.
%1

%2</translation>
    </message>
    <message>
        <source>かけら %1 (ぴったり)</source>
        <translation>Pièce %1 (à sa place)</translation>
    </message>
    <message>
        <source>かけら %1</source>
        <translation>Pièce %1</translation>
    </message>
    <message>
        <source>うちの え %1</source>
        <translation>Notre image %1</translation>
    </message>
    <message>
        <source>つぎの え</source>
        <translation>Images suivantes</translation>
    </message>
    <message>
        <source>2びょう おしつづけると ひらきます</source>
        <translation>Tenir 2 secondes pour ouvrir</translation>
    </message>
    <message>
        <source>おとなのコーナー（2びょう おしつづける）</source>
        <translation>Coin des parents (tenir 2 secondes)</translation>
    </message>
    <message>
        <source>おとなのコーナーで この絵をけせます。</source>
        <translation>On peut la supprimer dans le coin des parents.</translation>
    </message>
    <message>
        <source>おとなの​コーナー</source>
        <translation>Coin des parents</translation>
    </message>
</context>
<context>
    <name>GrownUpsGate</name>
    <message>
        <source>おとなの かくにん</source>
        <translation>Réservé aux adultes</translation>
    </message>
    <message>
        <source>とじる</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>こたえを おしてください:</source>
        <extracomment>Above a sum like 7 × 8, whose answer a grown-up types on the pad below</extracomment>
        <translation>Tapez le résultat :</translation>
    </message>
    <message>
        <source>あと %1分</source>
        <extracomment>On the grown-ups&apos; button, pressed while it waits after a wrong answer: the minutes left</extracomment>
        <translation>Encore %1 min</translation>
    </message>
</context>
<context>
    <name>GrownUpsWindow</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A photo&apos;s file name, then why it was not added</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>おなじ しゃしんが もう あります。</source>
        <translation>Cette photo est déjà là.</translation>
    </message>
    <message>
        <source>くわえた しゃしん: %1 まい</source>
        <translation>Photos ajoutées : %1</translation>
    </message>
    <message>
        <source>くわえなかった しゃしん: %1 まい</source>
        <translation>Photos non ajoutées : %1</translation>
    </message>
    <message>
        <source>おとなのコーナー</source>
        <translation>Coin des parents</translation>
    </message>
    <message>
        <source>かぞくの しゃしん</source>
        <translation>Photos de famille</translation>
    </message>
    <message>
        <source>くわえる</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>けす</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>おと オン</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>おと オフ</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>とじる</source>
        <translation>Fermer</translation>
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
        <translation>Pas encore de photos. Appuyez sur « Ajouter ».</translation>
    </message>
    <message>
        <source>この しゃしんは よめません。「けす」で けせます。</source>
        <translation>Cette photo est illisible. « Supprimer » l’enlève.</translation>
    </message>
    <message>
        <source>しゃしん</source>
        <extracomment>The file dialog&apos;s choice of photo files</extracomment>
        <translation>Photos</translation>
    </message>
    <message>
        <source>すべての ファイル</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>くわえる しゃしんを えらんでください</source>
        <translation>Choisissez les photos à ajouter</translation>
    </message>
    <message>
        <source>しゃしんを よんでいます… %1 / %2</source>
        <translation>Lecture des photos… %1 / %2</translation>
    </message>
    <message>
        <source>この しゃしんを けしますか？</source>
        <translation>Supprimer cette photo ?</translation>
    </message>
    <message>
        <source>しゃしんを けせませんでした。
%1</source>
        <translation>Impossible de supprimer la photo.
%1</translation>
    </message>
    <message>
        <source>ほかに %1 まい</source>
        <extracomment>After the files named: how many more were not added</extracomment>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>こどもの パズル</source>
        <translation>Puzzle de l&apos;enfant</translation>
    </message>
    <message>
        <source>パズル</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>とちゅうの パズルを ほぞん できませんでした（%1）</source>
        <extracomment>A child&apos;s puzzle left half done could not be saved; why, from the system</extracomment>
        <translation>Puzzle commencé non enregistré (%1)</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>オーバーフローしました。</source>
        <translation>Dépassement de capacité.</translation>
    </message>
    <message>
        <source>インデックスが有効範囲にありません。</source>
        <translation>Indice hors limites.</translation>
    </message>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation>Fichier introuvable.</translation>
    </message>
    <message>
        <source>パス名が無効です。</source>
        <translation>Nom de chemin non valide.</translation>
    </message>
    <message>
        <source>コントロール配列の要素が存在しません。</source>
        <translation>L&apos;élément du groupe de contrôles n&apos;existe pas.</translation>
    </message>
    <message>
        <source>オブジェクトは既に読み込まれています。</source>
        <translation>L&apos;objet est déjà chargé.</translation>
    </message>
    <message>
        <source>この状況ではアンロードできません。</source>
        <translation>Impossible de décharger dans cette situation.</translation>
    </message>
    <message>
        <source>ピクチャが不正です。</source>
        <translation>Image non valide.</translation>
    </message>
    <message>
        <source>アプリケーション定義またはオブジェクト定義のエラーです。</source>
        <translation>Erreur définie par l&apos;application ou par l&apos;objet.</translation>
    </message>
    <message>
        <source>実行時エラー &apos;%1&apos;:</source>
        <translation>Erreur d&apos;exécution &apos;%1&apos; :</translation>
    </message>
    <message>
        <source>実行時エラー:</source>
        <translation>Erreur d&apos;exécution :</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>2026 tanapiko developers</source>
        <translation>2026 les développeurs de tanapiko</translation>
    </message>
    <message>
        <source>３歳からのパソコン教育に</source>
        <translation>L&apos;ordinateur dès 3 ans</translation>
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
        <translation>Ne pas vendre, copier ni redistribuer ce logiciel sans autorisation.</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>数が書かれていません。</source>
        <translation>Aucun nombre n&apos;y est écrit.</translation>
    </message>
    <message>
        <source>レベル %1 は %2 から %3 までの数ではありません。</source>
        <translation>Le niveau %1 n&apos;est pas un nombre de %2 à %3.</translation>
    </message>
    <message>
        <source>通常のファイルではありません（シンボリックリンク）。</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (un lien symbolique).</translation>
    </message>
    <message>
        <source>通常のファイルではありません（フォルダ）。</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (un dossier).</translation>
    </message>
    <message>
        <source>通常のファイルではありません（名前付きパイプ）。</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (un tube nommé).</translation>
    </message>
    <message>
        <source>通常のファイルではありません（ソケット）。</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (un socket).</translation>
    </message>
    <message>
        <source>通常のファイルではありません（デバイス）。</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (un périphérique).</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>読んでいる間にファイルが入れ替わりました。</source>
        <translation>Le fichier a été remplacé pendant sa lecture.</translation>
    </message>
    <message>
        <source>書きこみが許されていません。</source>
        <translation>L&apos;écriture n&apos;est pas autorisée.</translation>
    </message>
    <message>
        <source>読めなかった中身を %1 に残せないため、書きかえませんでした：%2</source>
        <translation>Non remplacé, car le contenu illisible ne peut pas être gardé dans %1 : %2</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。</source>
        <translation>Le fichier est trop grand.</translation>
    </message>
    <message>
        <source>ファイルがこわれています。</source>
        <translation>Le fichier est endommagé.</translation>
    </message>
    <message>
        <source>途中のパズルのファイルではありません。</source>
        <translation>Ce n&apos;est pas le fichier d&apos;un puzzle commencé.</translation>
    </message>
    <message>
        <source>新しいゲームのファイルです。</source>
        <translation>Le fichier vient d&apos;un jeu plus récent.</translation>
    </message>
    <message>
        <source>このゲームにない大きさのパズルです。</source>
        <translation>Ce jeu n&apos;a pas de puzzle de cette taille.</translation>
    </message>
    <message>
        <source>パズルの絵がもうありません。</source>
        <translation>L&apos;image du puzzle n&apos;est plus là.</translation>
    </message>
    <message>
        <source>ほかの絵のパズルです。</source>
        <translation>C&apos;est le puzzle d&apos;une autre image.</translation>
    </message>
    <message>
        <source>ファイルの名前にできない絵です。</source>
        <translation>Aucun fichier ne peut porter le nom de cette image.</translation>
    </message>
    <message>
        <source>途中のパズルのフォルダが、ふつうのフォルダではありません。</source>
        <translation>Le dossier des puzzles commencés n&apos;est pas un dossier ordinaire.</translation>
    </message>
    <message>
        <source>途中のパズルのフォルダを作れません。</source>
        <translation>Le dossier des puzzles commencés ne peut pas être créé.</translation>
    </message>
</context>
</TS>
