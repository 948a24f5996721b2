<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja">
<context>
    <name>ChildPuzzleWindow</name>
    <message>
        <source>こどもの パズル</source>
        <translation>Puzle del niño</translation>
    </message>
    <message>
        <source>かけらの かず</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>かけらを へらす</source>
        <translation>Menos piezas</translation>
    </message>
    <message>
        <source>かけらを ふやす</source>
        <translation>Más piezas</translation>
    </message>
    <message>
        <source>じぶんで ふえる</source>
        <translation>Crece solo</translation>
    </message>
    <message>
        <source>いちばん おおきく</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>いちばん おおきい かずを へらす</source>
        <translation>Bajar el tamaño máximo</translation>
    </message>
    <message>
        <source>いちばん おおきい かずを ふやす</source>
        <translation>Subir el tamaño máximo</translation>
    </message>
    <message>
        <source>はじめから</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>じぶんで ふえるのを はじめから</source>
        <translation>Volver a crecer desde 4 piezas</translation>
    </message>
    <message>
        <source>かたち</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>おてほん（うすく えを しく）</source>
        <translation>Guía (imagen tenue debajo)</translation>
    </message>
    <message>
        <source>とじる</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 こ</source>
        <translation>%1 piezas</translation>
    </message>
    <message>
        <source>する</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>No</translation>
    </message>
    <message>
        <source>いま %1・つづけて できた かず %2 / %3</source>
        <translation>Ahora %1, seguidos %2 / %3</translation>
    </message>
    <message>
        <source>ジグソー</source>
        <translation>Puzle</translation>
    </message>
    <message>
        <source>しかく</source>
        <translation>Cuadrados</translation>
    </message>
    <message>
        <source>あり</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>No</translation>
    </message>
    <message>
        <source>この せっていは ほぞん できませんでした。</source>
        <translation>No se pudo guardar este ajuste.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A jigsaw-puzzle game for children from three years old and their parents.</source>
        <translation>Un juego de rompecabezas para niños desde los tres años y sus padres.</translation>
    </message>
    <message>
        <source>draw the game F times its design size, F from 1 to 4</source>
        <translation>dibuja el juego F veces su tamaño original, F de 1 a 4</translation>
    </message>
    <message>
        <source>(without it, the game fills the screen it opens on)</source>
        <translation>(sin ella, el juego llena la pantalla en la que se abre)</translation>
    </message>
    <message>
        <source>the game&apos;s language: %1</source>
        <translation>el idioma del juego: %1</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>muestra la versión y termina</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -style, are passed on to Qt.</source>
        <translation>Las opciones propias de Qt, como -platform y -style, se pasan a Qt.</translation>
    </message>
    <message>
        <source>(ja is its own Japanese; without it, your first language it speaks)</source>
        <translation>(ja es su japonés original; si no, su primer idioma que conozca)</translation>
    </message>
    <message>
        <source>add these photos to the family&apos;s own pictures</source>
        <translation>añadir estas fotos a las imágenes de la familia</translation>
    </message>
    <message>
        <source>A second start while a game runs brings that game to the front,</source>
        <translation>Un segundo inicio mientras un juego está abierto trae ese juego al frente</translation>
    </message>
    <message>
        <source>and hands it the photos named.</source>
        <translation>y le pasa las fotos indicadas.</translation>
    </message>
    <message>
        <source>cut the child&apos;s puzzle into N pieces this time: %1</source>
        <translation>cortar esta vez el puzle del niño en N piezas: %1</translation>
    </message>
    <message>
        <source>the child&apos;s pieces this time: square or jigsaw</source>
        <translation>las piezas del niño esta vez: square o jigsaw</translation>
    </message>
    <message>
        <source>tanapiko needs a graphical desktop: no display found (DISPLAY / WAYLAND_DISPLAY not set or not reachable).</source>
        <translation>tanapiko necesita un escritorio gráfico: no se encontró ninguna pantalla (DISPLAY / WAYLAND_DISPLAY sin definir o inaccesible).</translation>
    </message>
    <message>
        <source>(the choice kept in the grown-ups&apos; corner stays as it is)</source>
        <translation>(lo elegido en el rincón de los padres queda como está)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>はい</source>
        <translation>Sí</translation>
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
        <translation>No es un archivo de foto (no se pueden elegir carpetas ni cosas así).</translation>
    </message>
    <message>
        <source>ファイルを読めませんでした。移動したか消えたか、読む許可がありません。</source>
        <translation>No se pudo leer el archivo: se movió o se borró, o no hay permiso para leerlo.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（%1 MB まで）。</source>
        <translation>El archivo es demasiado grande (hasta %1 MB).</translation>
    </message>
    <message>
        <source>しゃしんのファイルではありません。</source>
        <translation>No es un archivo de foto.</translation>
    </message>
    <message>
        <source>ファイルが壊れているか、途中で切れています。</source>
        <translation>El archivo está dañado o cortado.</translation>
    </message>
    <message>
        <source>画像が大きすぎて読み込めません。小さくしてから選んでください。</source>
        <translation>La imagen es demasiado grande para leerla. Hazla más pequeña y elígela de nuevo.</translation>
    </message>
    <message>
        <source>しゃしんが小さすぎます（短い辺が %1 ピクセル以上のしゃしんにしてください）。</source>
        <translation>La foto es demasiado pequeña (su lado corto debe tener al menos %1 píxeles).</translation>
    </message>
    <message>
        <source>しゃしんがいっぱいです（%1 まいまで）。いらないしゃしんを「けす」で けしてから くわえてください。</source>
        <translation>El álbum está lleno (hasta %1 fotos). Borra primero una foto que ya no quieras.</translation>
    </message>
    <message>
        <source>しゃしんを保存できませんでした。ディスクの空きか、保存先のフォルダーを確かめてください。</source>
        <translation>No se pudo guardar la foto. Comprueba el espacio libre en el disco y la carpeta donde se guarda.</translation>
    </message>
    <message>
        <source>ファイルを読めませんでした。%1</source>
        <extracomment>%1: why, e.g. &quot;No permission to read or write.&quot;</extracomment>
        <translation>No se pudo leer el archivo. %1</translation>
    </message>
    <message>
        <source>この種類の画像は読めません。JPEG か PNG で保存してから選んでください。</source>
        <translation>Este tipo de imagen no se puede leer. Guárdela como JPEG o PNG y elíjala después.</translation>
    </message>
    <message>
        <source>しゃしんを保存できませんでした。%1</source>
        <extracomment>%1: why, e.g. &quot;The disk is full.&quot;</extracomment>
        <translation>No se pudo guardar la foto. %1</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>読み書きする許可がありません。</source>
        <translation>No hay permiso para leer o escribir.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです。</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>書きこめない場所です（読み取り専用）。</source>
        <translation>No se puede escribir en este lugar (solo lectura).</translation>
    </message>
    <message>
        <source>ファイルかフォルダが見つかりません。</source>
        <translation>No se encuentra el archivo o la carpeta.</translation>
    </message>
    <message>
        <source>ファイルを読み書きできませんでした。</source>
        <translation>No se pudo leer ni escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>おわり</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>はじめから</source>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>こども</source>
        <translation>Niños</translation>
    </message>
    <message>
        <source>おとな</source>
        <translation>Padres</translation>
    </message>
    <message>
        <source>上の動物をクリックしてね！</source>
        <translation>¡Haz clic en un animal de arriba!</translation>
    </message>
    <message>
        <source>お父さん、お母さんがクリアすると子供用が使えるようになります。</source>
        <translation>Cuando papá o mamá completan una imagen, los niños también pueden jugarla.</translation>
    </message>
    <message>
        <source>残り時間</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>え %1</source>
        <translation>Imagen %1</translation>
    </message>
    <message>
        <source>えらんだ え</source>
        <translation>Imagen elegida</translation>
    </message>
    <message>
        <source>おと オン（M キー）</source>
        <translation>Sonido activado (tecla M)</translation>
    </message>
    <message>
        <source>おと オフ（M キー）</source>
        <translation>Sonido desactivado (tecla M)</translation>
    </message>
    <message>
        <source>レベルUP</source>
        <translation>Nivel +1</translation>
    </message>
    <message>
        <source>クリア！%1秒</source>
        <translation>¡Superado! %1 s</translation>
    </message>
    <message>
        <source>できた！%1秒</source>
        <translation>¡Lo lograste! %1 s</translation>
    </message>
    <message>
        <source>読込エラーです。</source>
        <translation>Error de lectura.</translation>
    </message>
    <message>
        <source>書込エラーです。</source>
        <translation>Error de escritura.</translation>
    </message>
    <message>
        <source>ほかの絵をえらんでください。</source>
        <translation>Elige otra imagen, por favor.</translation>
    </message>
    <message>
        <source>このファイルを、正しい絵のファイルと入れかえてください。</source>
        <translation>Sustituya este archivo por un archivo de imagen correcto.</translation>
    </message>
    <message>
        <source>絵のファイルを読み込めませんでした。
%1

%2</source>
        <translation>No se pudo leer el archivo de imagen.
%1

%2</translation>
    </message>
    <message>
        <source>かけら %1 (ぴったり)</source>
        <translation>Pieza %1 (en su sitio)</translation>
    </message>
    <message>
        <source>かけら %1</source>
        <translation>Pieza %1</translation>
    </message>
    <message>
        <source>うちの え %1</source>
        <translation>Nuestra imagen %1</translation>
    </message>
    <message>
        <source>つぎの え</source>
        <translation>Más imágenes</translation>
    </message>
    <message>
        <source>2びょう おしつづけると ひらきます</source>
        <translation>Mantén pulsado 2 segundos para abrir</translation>
    </message>
    <message>
        <source>おとなのコーナー（2びょう おしつづける）</source>
        <translation>Rincón de los padres (mantener 2 segundos)</translation>
    </message>
    <message>
        <source>おとなのコーナーで この絵をけせます。</source>
        <translation>Se puede borrar en el rincón de los padres.</translation>
    </message>
    <message>
        <source>おとなの​コーナー</source>
        <translation>Rincón de los padres</translation>
    </message>
</context>
<context>
    <name>GrownUpsGate</name>
    <message>
        <source>おとなの かくにん</source>
        <translation>Solo para adultos</translation>
    </message>
    <message>
        <source>とじる</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>こたえを おしてください:</source>
        <extracomment>Above a sum like 7 × 8, whose answer a grown-up types on the pad below</extracomment>
        <translation>Escribe el resultado:</translation>
    </message>
    <message>
        <source>あと %1分</source>
        <extracomment>On the grown-ups&apos; button, pressed while it waits after a wrong answer: the minutes left</extracomment>
        <translation>Faltan %1 min</translation>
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
        <translation>Esta foto ya está en el álbum.</translation>
    </message>
    <message>
        <source>くわえた しゃしん: %1 まい</source>
        <translation>Fotos añadidas: %1</translation>
    </message>
    <message>
        <source>くわえなかった しゃしん: %1 まい</source>
        <translation>Fotos no añadidas: %1</translation>
    </message>
    <message>
        <source>おとなのコーナー</source>
        <translation>Rincón de los padres</translation>
    </message>
    <message>
        <source>かぞくの しゃしん</source>
        <translation>Fotos de la familia</translation>
    </message>
    <message>
        <source>くわえる</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>けす</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>おと オン</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>おと オフ</source>
        <translation>Sonido desactivado</translation>
    </message>
    <message>
        <source>とじる</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>しゃしん %1</source>
        <translation>Foto %1</translation>
    </message>
    <message>
        <source>%1 / %2 まい</source>
        <translation>%1 / %2 fotos</translation>
    </message>
    <message>
        <source>しゃしんは まだ ありません。「くわえる」で ふやせます。</source>
        <translation>Aún no hay fotos. Pulse «Añadir» para traer algunas.</translation>
    </message>
    <message>
        <source>この しゃしんは よめません。「けす」で けせます。</source>
        <translation>Esta foto no se puede leer. «Borrar» la quita.</translation>
    </message>
    <message>
        <source>しゃしん</source>
        <extracomment>The file dialog&apos;s choice of photo files</extracomment>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>すべての ファイル</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>くわえる しゃしんを えらんでください</source>
        <translation>Elija las fotos que quiere añadir</translation>
    </message>
    <message>
        <source>しゃしんを よんでいます… %1 / %2</source>
        <translation>Leyendo fotos… %1 / %2</translation>
    </message>
    <message>
        <source>この しゃしんを けしますか？</source>
        <translation>¿Borrar esta foto?</translation>
    </message>
    <message>
        <source>しゃしんを けせませんでした。
%1</source>
        <translation>No se pudo borrar la foto.
%1</translation>
    </message>
    <message>
        <source>ほかに %1 まい</source>
        <extracomment>After the files named: how many more were not added</extracomment>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>こどもの パズル</source>
        <translation>Puzle del niño</translation>
    </message>
    <message>
        <source>パズル</source>
        <translation>Puzle</translation>
    </message>
    <message>
        <source>とちゅうの パズルを ほぞん できませんでした（%1）</source>
        <extracomment>A child&apos;s puzzle left half done could not be saved; why, from the system</extracomment>
        <translation>No se pudo guardar un puzle a medias (%1)</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>オーバーフローしました。</source>
        <translation>Desbordamiento.</translation>
    </message>
    <message>
        <source>インデックスが有効範囲にありません。</source>
        <translation>El subíndice está fuera del intervalo.</translation>
    </message>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation>No se encontró el archivo.</translation>
    </message>
    <message>
        <source>パス名が無効です。</source>
        <translation>El nombre de ruta no es válido.</translation>
    </message>
    <message>
        <source>コントロール配列の要素が存在しません。</source>
        <translation>El elemento de la matriz de controles no existe.</translation>
    </message>
    <message>
        <source>オブジェクトは既に読み込まれています。</source>
        <translation>El objeto ya está cargado.</translation>
    </message>
    <message>
        <source>この状況ではアンロードできません。</source>
        <translation>No se puede descargar en esta situación.</translation>
    </message>
    <message>
        <source>ピクチャが不正です。</source>
        <translation>Imagen no válida.</translation>
    </message>
    <message>
        <source>アプリケーション定義またはオブジェクト定義のエラーです。</source>
        <translation>Error definido por la aplicación o por el objeto.</translation>
    </message>
    <message>
        <source>実行時エラー &apos;%1&apos;:</source>
        <translation>Error en tiempo de ejecución &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>実行時エラー:</source>
        <translation>Error en tiempo de ejecución:</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>2026 tanapiko developers</source>
        <translation>2026 los desarrolladores de tanapiko</translation>
    </message>
    <message>
        <source>３歳からのパソコン教育に</source>
        <translation>Informática desde los 3</translation>
    </message>
    <message>
        <source>Windows98</source>
        <translation>Windows98</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ 1.1</source>
        <translation>Versión 1.1</translation>
    </message>
    <message>
        <source>© 2026 tanapiko</source>
        <translation>© 2026 tanapiko</translation>
    </message>
    <message>
        <source>このソフトを無断で販売・複製・再配布することを固く禁じます。</source>
        <translation>Queda prohibida la venta, copia o redistribución sin autorización.</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>数が書かれていません。</source>
        <translation>No contiene ningún número.</translation>
    </message>
    <message>
        <source>レベル %1 は %2 から %3 までの数ではありません。</source>
        <translation>El nivel %1 no es un número del %2 al %3.</translation>
    </message>
    <message>
        <source>通常のファイルではありません（シンボリックリンク）。</source>
        <translation>No es un archivo normal (un enlace simbólico).</translation>
    </message>
    <message>
        <source>通常のファイルではありません（フォルダ）。</source>
        <translation>No es un archivo normal (una carpeta).</translation>
    </message>
    <message>
        <source>通常のファイルではありません（名前付きパイプ）。</source>
        <translation>No es un archivo normal (una tubería con nombre).</translation>
    </message>
    <message>
        <source>通常のファイルではありません（ソケット）。</source>
        <translation>No es un archivo normal (un socket).</translation>
    </message>
    <message>
        <source>通常のファイルではありません（デバイス）。</source>
        <translation>No es un archivo normal (un dispositivo).</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>読んでいる間にファイルが入れ替わりました。</source>
        <translation>El archivo se reemplazó mientras se leía.</translation>
    </message>
    <message>
        <source>書きこみが許されていません。</source>
        <translation>No se permite escribir.</translation>
    </message>
    <message>
        <source>読めなかった中身を %1 に残せないため、書きかえませんでした：%2</source>
        <translation>No se reemplazó, porque el contenido ilegible no se puede guardar en %1: %2</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。</source>
        <translation>El archivo es demasiado grande.</translation>
    </message>
    <message>
        <source>ファイルがこわれています。</source>
        <translation>El archivo está dañado.</translation>
    </message>
    <message>
        <source>途中のパズルのファイルではありません。</source>
        <translation>No es el archivo de un puzle a medias.</translation>
    </message>
    <message>
        <source>新しいゲームのファイルです。</source>
        <translation>El archivo es de un juego más nuevo.</translation>
    </message>
    <message>
        <source>このゲームにない大きさのパズルです。</source>
        <translation>Este juego no tiene puzles de ese tamaño.</translation>
    </message>
    <message>
        <source>パズルの絵がもうありません。</source>
        <translation>La imagen del puzle ya no está.</translation>
    </message>
    <message>
        <source>ほかの絵のパズルです。</source>
        <translation>Es el puzle de otra imagen.</translation>
    </message>
    <message>
        <source>ファイルの名前にできない絵です。</source>
        <translation>Ningún archivo puede llevar el nombre de esta imagen.</translation>
    </message>
    <message>
        <source>途中のパズルのフォルダが、ふつうのフォルダではありません。</source>
        <translation>La carpeta de los puzles a medias no es una carpeta normal.</translation>
    </message>
    <message>
        <source>途中のパズルのフォルダを作れません。</source>
        <translation>No se puede crear la carpeta de los puzles a medias.</translation>
    </message>
</context>
</TS>
