<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ja">
<context>
    <name>ChildPuzzleWindow</name>
    <message>
        <source>こどもの パズル</source>
        <translation>孩子的拼图</translation>
    </message>
    <message>
        <source>かけらの かず</source>
        <translation>块数</translation>
    </message>
    <message>
        <source>かけらを へらす</source>
        <translation>减少块数</translation>
    </message>
    <message>
        <source>かけらを ふやす</source>
        <translation>增加块数</translation>
    </message>
    <message>
        <source>じぶんで ふえる</source>
        <translation>自动增加</translation>
    </message>
    <message>
        <source>いちばん おおきく</source>
        <translation>最多</translation>
    </message>
    <message>
        <source>いちばん おおきい かずを へらす</source>
        <translation>减少最大块数</translation>
    </message>
    <message>
        <source>いちばん おおきい かずを ふやす</source>
        <translation>增加最大块数</translation>
    </message>
    <message>
        <source>はじめから</source>
        <translation>从头开始</translation>
    </message>
    <message>
        <source>じぶんで ふえるのを はじめから</source>
        <translation>自动增加从 4 块重新开始</translation>
    </message>
    <message>
        <source>かたち</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>おてほん（うすく えを しく）</source>
        <translation>底图（淡淡地铺上图片）</translation>
    </message>
    <message>
        <source>とじる</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 こ</source>
        <translation>%1 块</translation>
    </message>
    <message>
        <source>する</source>
        <translation>开</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>关</translation>
    </message>
    <message>
        <source>いま %1・つづけて できた かず %2 / %3</source>
        <translation>现在 %1，连续完成 %2 / %3</translation>
    </message>
    <message>
        <source>ジグソー</source>
        <translation>拼图形</translation>
    </message>
    <message>
        <source>しかく</source>
        <translation>方块</translation>
    </message>
    <message>
        <source>あり</source>
        <translation>开</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>关</translation>
    </message>
    <message>
        <source>この せっていは ほぞん できませんでした。</source>
        <translation>此设置未能保存。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A jigsaw-puzzle game for children from three years old and their parents.</source>
        <translation>一款给三岁以上的孩子和父母一起玩的拼图游戏。</translation>
    </message>
    <message>
        <source>draw the game F times its design size, F from 1 to 4</source>
        <translation>按设计尺寸的 F 倍绘制游戏，F 为 1 到 4</translation>
    </message>
    <message>
        <source>(without it, the game fills the screen it opens on)</source>
        <translation>（不指定时，游戏铺满它所在的屏幕）</translation>
    </message>
    <message>
        <source>the game&apos;s language: %1</source>
        <translation>游戏的语言：%1</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -style, are passed on to Qt.</source>
        <translation>Qt 自己的选项（如 -platform 和 -style）会交给 Qt 处理。</translation>
    </message>
    <message>
        <source>(ja is its own Japanese; without it, your first language it speaks)</source>
        <translation>（ja 是它原本的日语；不指定时，用您的语言中它会的第一种）</translation>
    </message>
    <message>
        <source>add these photos to the family&apos;s own pictures</source>
        <translation>把这些照片加入家里自己的图片</translation>
    </message>
    <message>
        <source>A second start while a game runs brings that game to the front,</source>
        <translation>游戏运行时再次启动，会把正在运行的游戏带到最前面，</translation>
    </message>
    <message>
        <source>and hands it the photos named.</source>
        <translation>并把所列的照片交给它。</translation>
    </message>
    <message>
        <source>cut the child&apos;s puzzle into N pieces this time: %1</source>
        <translation>这次把孩子的拼图切成 N 块：%1</translation>
    </message>
    <message>
        <source>the child&apos;s pieces this time: square or jigsaw</source>
        <translation>这次孩子的拼图块形状：square 或 jigsaw</translation>
    </message>
    <message>
        <source>tanapiko needs a graphical desktop: no display found (DISPLAY / WAYLAND_DISPLAY not set or not reachable).</source>
        <translation>tanapiko 需要图形桌面：找不到显示器（DISPLAY / WAYLAND_DISPLAY 未设置或无法连接）。</translation>
    </message>
    <message>
        <source>(the choice kept in the grown-ups&apos; corner stays as it is)</source>
        <translation>（家长专区里保存的选择保持不变）</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>はい</source>
        <translation>是</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>FamilyAlbum</name>
    <message>
        <source>しゃしんのファイルではありません（フォルダーなどは選べません）。</source>
        <translation>这不是照片文件（不能选择文件夹之类）。</translation>
    </message>
    <message>
        <source>ファイルを読めませんでした。移動したか消えたか、読む許可がありません。</source>
        <translation>无法读取文件：它被移动或删除了，或者没有读取权限。</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（%1 MB まで）。</source>
        <translation>文件太大了（最多 %1 MB）。</translation>
    </message>
    <message>
        <source>しゃしんのファイルではありません。</source>
        <translation>这不是照片文件。</translation>
    </message>
    <message>
        <source>ファイルが壊れているか、途中で切れています。</source>
        <translation>文件已损坏或不完整。</translation>
    </message>
    <message>
        <source>画像が大きすぎて読み込めません。小さくしてから選んでください。</source>
        <translation>图片太大，读不了。请缩小后再选择。</translation>
    </message>
    <message>
        <source>しゃしんが小さすぎます（短い辺が %1 ピクセル以上のしゃしんにしてください）。</source>
        <translation>照片太小了（短边至少要 %1 像素）。</translation>
    </message>
    <message>
        <source>しゃしんがいっぱいです（%1 まいまで）。いらないしゃしんを「けす」で けしてから くわえてください。</source>
        <translation>照片已满（最多 %1 张）。请先删掉不需要的照片再添加。</translation>
    </message>
    <message>
        <source>しゃしんを保存できませんでした。ディスクの空きか、保存先のフォルダーを確かめてください。</source>
        <translation>无法保存照片。请检查磁盘空间和保存的文件夹。</translation>
    </message>
    <message>
        <source>ファイルを読めませんでした。%1</source>
        <extracomment>%1: why, e.g. &quot;No permission to read or write.&quot;</extracomment>
        <translation>无法读取文件。%1</translation>
    </message>
    <message>
        <source>この種類の画像は読めません。JPEG か PNG で保存してから選んでください。</source>
        <translation>无法读取这种图片。请先另存为 JPEG 或 PNG，再选择。</translation>
    </message>
    <message>
        <source>しゃしんを保存できませんでした。%1</source>
        <extracomment>%1: why, e.g. &quot;The disk is full.&quot;</extracomment>
        <translation>无法保存照片。%1</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>読み書きする許可がありません。</source>
        <translation>没有读写权限。</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです。</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>書きこめない場所です（読み取り専用）。</source>
        <translation>此位置无法写入（只读）。</translation>
    </message>
    <message>
        <source>ファイルかフォルダが見つかりません。</source>
        <translation>找不到文件或文件夹。</translation>
    </message>
    <message>
        <source>ファイルを読み書きできませんでした。</source>
        <translation>无法读写文件。</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>おわり</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>はじめから</source>
        <translation>再来一次</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>こども</source>
        <translation>小朋友</translation>
    </message>
    <message>
        <source>おとな</source>
        <translation>大人</translation>
    </message>
    <message>
        <source>上の動物をクリックしてね！</source>
        <translation>点一下上面的小动物吧！</translation>
    </message>
    <message>
        <source>お父さん、お母さんがクリアすると子供用が使えるようになります。</source>
        <translation>爸爸妈妈过关以后，小朋友也能玩这张图了。</translation>
    </message>
    <message>
        <source>残り時間</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>え %1</source>
        <translation>图片 %1</translation>
    </message>
    <message>
        <source>えらんだ え</source>
        <translation>选好的图片</translation>
    </message>
    <message>
        <source>おと オン（M キー）</source>
        <translation>声音：开（M 键）</translation>
    </message>
    <message>
        <source>おと オフ（M キー）</source>
        <translation>声音：关（M 键）</translation>
    </message>
    <message>
        <source>レベルUP</source>
        <translation>升级！</translation>
    </message>
    <message>
        <source>クリア！%1秒</source>
        <translation>过关！%1秒</translation>
    </message>
    <message>
        <source>できた！%1秒</source>
        <translation>完成啦！%1秒</translation>
    </message>
    <message>
        <source>読込エラーです。</source>
        <translation>读取错误。</translation>
    </message>
    <message>
        <source>書込エラーです。</source>
        <translation>写入错误。</translation>
    </message>
    <message>
        <source>ほかの絵をえらんでください。</source>
        <translation>请选另一张图片。</translation>
    </message>
    <message>
        <source>このファイルを、正しい絵のファイルと入れかえてください。</source>
        <translation>请用正确的图片文件替换这个文件。</translation>
    </message>
    <message>
        <source>絵のファイルを読み込めませんでした。
%1

%2</source>
        <translation>无法读取图片文件。
%1

%2</translation>
    </message>
    <message>
        <source>かけら %1 (ぴったり)</source>
        <translation>拼块 %1（已放好）</translation>
    </message>
    <message>
        <source>かけら %1</source>
        <translation>拼块 %1</translation>
    </message>
    <message>
        <source>うちの え %1</source>
        <translation>我们的图片 %1</translation>
    </message>
    <message>
        <source>つぎの え</source>
        <translation>下一页图片</translation>
    </message>
    <message>
        <source>2びょう おしつづけると ひらきます</source>
        <translation>按住 2 秒打开</translation>
    </message>
    <message>
        <source>おとなのコーナー（2びょう おしつづける）</source>
        <translation>家长专区（按住 2 秒）</translation>
    </message>
    <message>
        <source>おとなのコーナーで この絵をけせます。</source>
        <translation>可以在家长专区里删掉这张图片。</translation>
    </message>
    <message>
        <source>おとなの​コーナー</source>
        <translation>家长专区</translation>
    </message>
</context>
<context>
    <name>GrownUpsGate</name>
    <message>
        <source>おとなの かくにん</source>
        <translation>家长确认</translation>
    </message>
    <message>
        <source>とじる</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>こたえを おしてください:</source>
        <extracomment>Above a sum like 7 × 8, whose answer a grown-up types on the pad below</extracomment>
        <translation>请输入答案：</translation>
    </message>
    <message>
        <source>あと %1分</source>
        <extracomment>On the grown-ups&apos; button, pressed while it waits after a wrong answer: the minutes left</extracomment>
        <translation>还要等 %1 分钟</translation>
    </message>
</context>
<context>
    <name>GrownUpsWindow</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A photo&apos;s file name, then why it was not added</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>おなじ しゃしんが もう あります。</source>
        <translation>同样的照片已经有了。</translation>
    </message>
    <message>
        <source>くわえた しゃしん: %1 まい</source>
        <translation>已添加照片：%1 张</translation>
    </message>
    <message>
        <source>くわえなかった しゃしん: %1 まい</source>
        <translation>未添加照片：%1 张</translation>
    </message>
    <message>
        <source>おとなのコーナー</source>
        <translation>家长专区</translation>
    </message>
    <message>
        <source>かぞくの しゃしん</source>
        <translation>家庭照片</translation>
    </message>
    <message>
        <source>くわえる</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>けす</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>おと オン</source>
        <translation>声音：开</translation>
    </message>
    <message>
        <source>おと オフ</source>
        <translation>声音：关</translation>
    </message>
    <message>
        <source>とじる</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>しゃしん %1</source>
        <translation>照片 %1</translation>
    </message>
    <message>
        <source>%1 / %2 まい</source>
        <translation>%1 / %2 张</translation>
    </message>
    <message>
        <source>しゃしんは まだ ありません。「くわえる」で ふやせます。</source>
        <translation>还没有照片。点“添加”放入照片。</translation>
    </message>
    <message>
        <source>この しゃしんは よめません。「けす」で けせます。</source>
        <translation>这张照片无法读取。可以点“删除”删掉。</translation>
    </message>
    <message>
        <source>しゃしん</source>
        <extracomment>The file dialog&apos;s choice of photo files</extracomment>
        <translation>照片</translation>
    </message>
    <message>
        <source>すべての ファイル</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>くわえる しゃしんを えらんでください</source>
        <translation>请选择要添加的照片</translation>
    </message>
    <message>
        <source>しゃしんを よんでいます… %1 / %2</source>
        <translation>正在读取照片… %1 / %2</translation>
    </message>
    <message>
        <source>この しゃしんを けしますか？</source>
        <translation>要删除这张照片吗？</translation>
    </message>
    <message>
        <source>しゃしんを けせませんでした。
%1</source>
        <translation>无法删除这张照片。
%1</translation>
    </message>
    <message>
        <source>ほかに %1 まい</source>
        <extracomment>After the files named: how many more were not added</extracomment>
        <translation>另有 %1 张</translation>
    </message>
    <message>
        <source>こどもの パズル</source>
        <translation>孩子的拼图</translation>
    </message>
    <message>
        <source>パズル</source>
        <translation>拼图</translation>
    </message>
    <message>
        <source>とちゅうの パズルを ほぞん できませんでした（%1）</source>
        <extracomment>A child&apos;s puzzle left half done could not be saved; why, from the system</extracomment>
        <translation>未完成的拼图未能保存（%1）</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>オーバーフローしました。</source>
        <translation>溢出。</translation>
    </message>
    <message>
        <source>インデックスが有効範囲にありません。</source>
        <translation>下标越界。</translation>
    </message>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation>找不到文件。</translation>
    </message>
    <message>
        <source>パス名が無効です。</source>
        <translation>路径名无效。</translation>
    </message>
    <message>
        <source>コントロール配列の要素が存在しません。</source>
        <translation>控件数组元素不存在。</translation>
    </message>
    <message>
        <source>オブジェクトは既に読み込まれています。</source>
        <translation>对象已经加载。</translation>
    </message>
    <message>
        <source>この状況ではアンロードできません。</source>
        <translation>此时无法卸载。</translation>
    </message>
    <message>
        <source>ピクチャが不正です。</source>
        <translation>图片无效。</translation>
    </message>
    <message>
        <source>アプリケーション定義またはオブジェクト定義のエラーです。</source>
        <translation>应用程序定义或对象定义的错误。</translation>
    </message>
    <message>
        <source>実行時エラー &apos;%1&apos;:</source>
        <translation>运行时错误 &apos;%1&apos;：</translation>
    </message>
    <message>
        <source>実行時エラー:</source>
        <translation>运行时错误：</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>2026 tanapiko developers</source>
        <translation>2026 tanapiko 开发者</translation>
    </message>
    <message>
        <source>３歳からのパソコン教育に</source>
        <translation>3岁起的电脑启蒙</translation>
    </message>
    <message>
        <source>Windows98</source>
        <translation>Windows98</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ 1.1</source>
        <translation>版本 1.1</translation>
    </message>
    <message>
        <source>© 2026 tanapiko</source>
        <translation>© 2026 tanapiko</translation>
    </message>
    <message>
        <source>このソフトを無断で販売・複製・再配布することを固く禁じます。</source>
        <translation>严禁未经许可出售、复制或再分发本软件。</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>数が書かれていません。</source>
        <translation>里面没有写数字。</translation>
    </message>
    <message>
        <source>レベル %1 は %2 から %3 までの数ではありません。</source>
        <translation>等级 %1 不是 %2 到 %3 之间的数。</translation>
    </message>
    <message>
        <source>通常のファイルではありません（シンボリックリンク）。</source>
        <translation>不是普通文件（符号链接）。</translation>
    </message>
    <message>
        <source>通常のファイルではありません（フォルダ）。</source>
        <translation>不是普通文件（文件夹）。</translation>
    </message>
    <message>
        <source>通常のファイルではありません（名前付きパイプ）。</source>
        <translation>不是普通文件（命名管道）。</translation>
    </message>
    <message>
        <source>通常のファイルではありません（ソケット）。</source>
        <translation>不是普通文件（套接字）。</translation>
    </message>
    <message>
        <source>通常のファイルではありません（デバイス）。</source>
        <translation>不是普通文件（设备）。</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>不是普通文件。</translation>
    </message>
    <message>
        <source>読んでいる間にファイルが入れ替わりました。</source>
        <translation>读取时文件被替换了。</translation>
    </message>
    <message>
        <source>書きこみが許されていません。</source>
        <translation>不允许写入。</translation>
    </message>
    <message>
        <source>読めなかった中身を %1 に残せないため、書きかえませんでした：%2</source>
        <translation>未替换，因为无法将读不出的内容保存到 %1：%2</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。</source>
        <translation>文件太大。</translation>
    </message>
    <message>
        <source>ファイルがこわれています。</source>
        <translation>文件已损坏。</translation>
    </message>
    <message>
        <source>途中のパズルのファイルではありません。</source>
        <translation>这不是未完成拼图的文件。</translation>
    </message>
    <message>
        <source>新しいゲームのファイルです。</source>
        <translation>这是较新版本游戏的文件。</translation>
    </message>
    <message>
        <source>このゲームにない大きさのパズルです。</source>
        <translation>本游戏没有这种大小的拼图。</translation>
    </message>
    <message>
        <source>パズルの絵がもうありません。</source>
        <translation>拼图的图片已经不在了。</translation>
    </message>
    <message>
        <source>ほかの絵のパズルです。</source>
        <translation>这是另一张图片的拼图。</translation>
    </message>
    <message>
        <source>ファイルの名前にできない絵です。</source>
        <translation>无法用这张图片命名文件。</translation>
    </message>
    <message>
        <source>途中のパズルのフォルダが、ふつうのフォルダではありません。</source>
        <translation>未完成拼图的文件夹不是普通文件夹。</translation>
    </message>
    <message>
        <source>途中のパズルのフォルダを作れません。</source>
        <translation>无法创建未完成拼图的文件夹。</translation>
    </message>
</context>
</TS>
