<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Board</name>
    <message>
        <source>HTML（font タグ）</source>
        <translation>HTML (font tags)</translation>
    </message>
    <message>
        <source>HTML（span タグ）</source>
        <translation>HTML (span tags)</translation>
    </message>
    <message>
        <source>BBCode（サイズは %）</source>
        <translation>BBCode (size in %)</translation>
    </message>
    <message>
        <source>BBCode（サイズは 1〜7）</source>
        <translation>BBCode (size levels 1–7)</translation>
    </message>
    <message>
        <source>タグなし（2ちゃんねる型）</source>
        <translation>No tags (2channel style)</translation>
    </message>
</context>
<context>
    <name>BoardHtml</name>
    <message>
        <source>画像</source>
        <translation>image</translation>
    </message>
    <message>
        <source>［画像］</source>
        <translation>[image]</translation>
    </message>
    <message>
        <source>［画像: %1］</source>
        <translation>[image: %1]</translation>
    </message>
</context>
<context>
    <name>EditAreaExport</name>
    <message>
        <source>ファイル %1 を作成できません</source>
        <translation>Cannot create the file %1</translation>
    </message>
    <message>
        <source>ストリームへの書き込みエラー</source>
        <translation>Error writing to the file</translation>
    </message>
</context>
<context>
    <name>GimpPalette</name>
    <message>
        <source>%1 の %2 行目: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>GIMP パレットの見出し「GIMP Palette」がありません</source>
        <translation>the &quot;GIMP Palette&quot; header is missing</translation>
    </message>
    <message>
        <source>「赤 緑 青」の三つの数で始まる色の行ではありません</source>
        <translation>not a colour line starting with the three numbers &quot;red green blue&quot;</translation>
    </message>
    <message>
        <source>色の値 %1 が 0 から 255 の外です</source>
        <translation>colour value %1 is outside 0 to 255</translation>
    </message>
    <message>
        <source>%1 の色は %2 色です。グラデーションには %3 色以上要ります</source>
        <translation>%1 has %2 colours; a gradient needs at least %3</translation>
    </message>
    <message>
        <source>ファイル %1 を読めません</source>
        <translation>Cannot read the file %1</translation>
    </message>
    <message>
        <source>ファイル %1 は大きすぎます（パレットは 1 MB まで）</source>
        <translation>The file %1 is too large (palettes are up to 1 MB)</translation>
    </message>
</context>
<context>
    <name>KeptFile</name>
    <message>
        <source>入力した内容をファイル %1 に保存できません。</source>
        <translation>What was typed cannot be saved to the file %1.</translation>
    </message>
</context>
<context>
    <name>KeptSettings</name>
    <message>
        <source>設定をファイル %1 に保存できません。
今回の変更は次の起動に引き継がれないことがあります。</source>
        <translation>Cannot save the settings to %1.
Changes made now may be lost at the next start.</translation>
    </message>
    <message>
        <source>次の掲示板は、このプログラムの知らないタグの形式で保存されていました。
「%1」の形式で書きます。ほかの設定はそのままです。

%2</source>
        <translation>These boards were kept with a kind of tags this program does not know.
They are written as &quot;%1&quot; now; all else of them is as it was.

%2</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>不明なエラーが発生しました</source>
        <translation>An unknown error occurred</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は整数ではありません</source>
        <translation>&apos;%1&apos; is not an integer</translation>
    </message>
</context>
<context>
    <name>SettingTxt</name>
    <message>
        <source>%1 は 64 KB を超えているため、SETTING.TXT として読み込めません。</source>
        <translation>%1 is larger than 64 KB and cannot be read as a SETTING.TXT.</translation>
    </message>
    <message>
        <source>%1 の %2 行目: %3 の値「%4」は 1 から 1,000,000 までの整数ではありません。</source>
        <translation>%1, line %2: the value &quot;%4&quot; of %3 is not a whole number from 1 to 1,000,000.</translation>
    </message>
    <message>
        <source>%1 には BBS_MESSAGE_COUNT も BBS_LINE_NUMBER もありません。</source>
        <translation>%1 has neither BBS_MESSAGE_COUNT nor BBS_LINE_NUMBER.</translation>
    </message>
    <message>
        <source>%1 を開けません。</source>
        <translation>Cannot open %1.</translation>
    </message>
</context>
<context>
    <name>forms::BoardDialog</name>
    <message>
        <source>掲示板の設定</source>
        <translation>Boards</translation>
    </message>
    <message>
        <source>掲示板(&amp;S):</source>
        <translation>&amp;Boards:</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>選んだ掲示板の写しを作ります</source>
        <translation>Makes a copy of the chosen board</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>SETTING.TXT を読み込む...</source>
        <translation>Import SETTING.TXT...</translation>
    </message>
    <message>
        <source>2ちゃんねる型の掲示板の SETTING.TXT から掲示板を作ります</source>
        <translation>Makes a board from the SETTING.TXT of a 2channel-style board</translation>
    </message>
    <message>
        <source> バイト</source>
        <translation> bytes</translation>
    </message>
    <message>
        <source> 行</source>
        <translation> lines</translation>
    </message>
    <message>
        <source>文字コードにない文字を文字参照（&amp;&amp;#x…;）で残す(&amp;U)</source>
        <translation>&amp;Keep characters the encoding lacks as references (&amp;&amp;#x…;)</translation>
    </message>
    <message>
        <source>オフのときは ? に置き換わります</source>
        <translation>When off, they become ?</translation>
    </message>
    <message>
        <source>名前(&amp;N):</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>タグの形式(&amp;T):</source>
        <translation>&amp;Tags:</translation>
    </message>
    <message>
        <source>文字コード(&amp;C):</source>
        <translation>En&amp;coding:</translation>
    </message>
    <message>
        <source>バイト上限(&amp;B):</source>
        <translation>&amp;Byte limit:</translation>
    </message>
    <message>
        <source>行数上限(&amp;L):</source>
        <translation>&amp;Line limit:</translation>
    </message>
    <message>
        <source>BBCode の最大サイズ(&amp;P):</source>
        <translation>Largest BBCode si&amp;ze:</translation>
    </message>
    <message>
        <source>掲示板の名前を入れてください。</source>
        <translation>Enter a name for the board.</translation>
    </message>
    <message>
        <source>「%1」という名前の掲示板はもうあります。別の名前にしてください。</source>
        <translation>A board named &quot;%1&quot; already exists. Choose another name.</translation>
    </message>
    <message>
        <source>掲示板は %1 個までしか追加できません。</source>
        <translation>You can add at most %1 boards.</translation>
    </message>
    <message>
        <source>掲示板「%1」を削除しますか？</source>
        <translation>Delete the board &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>SETTING.TXT の読み込み</source>
        <translation>Import SETTING.TXT</translation>
    </message>
    <message>
        <source>すべてのファイル (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>文字数上限(&amp;B):</source>
        <translation>C&amp;haracter limit:</translation>
    </message>
    <message>
        <source> 文字</source>
        <translation> characters</translation>
    </message>
</context>
<context>
    <name>forms::ComplexPage</name>
    <message>
        <source>ｺﾋﾟｰ順指定開始</source>
        <translation>Set copy order</translation>
    </message>
    <message>
        <source>ココを押してからﾁｪｯｸﾎﾞｯｸｽをｺﾋﾟｰ順に押してください。</source>
        <translation>Click here, then tick the boxes in the order to copy.</translation>
    </message>
    <message>
        <source>ｺﾋﾟｰ順指定ｸﾘｱ</source>
        <translation>Clear copy order</translation>
    </message>
    <message>
        <source>コピー順を一旦クリアします。</source>
        <translation>Clears the copy order.</translation>
    </message>
    <message>
        <source>ココを押してからﾁｪｯｸﾎﾞｯｸｽをｺﾋﾟｰ順に押してください</source>
        <translation>Click here, then tick the boxes in the order to copy</translation>
    </message>
    <message>
        <source>コピー順を指定してください。</source>
        <translation>Set the copy order first.</translation>
    </message>
    <message>
        <source>文字 1</source>
        <translation>Text 1</translation>
    </message>
    <message>
        <source>文字 2</source>
        <translation>Text 2</translation>
    </message>
    <message>
        <source>文字 3</source>
        <translation>Text 3</translation>
    </message>
    <message>
        <source>文字 4</source>
        <translation>Text 4</translation>
    </message>
    <message>
        <source>文字 5</source>
        <translation>Text 5</translation>
    </message>
    <message>
        <source>文字 6</source>
        <translation>Text 6</translation>
    </message>
    <message>
        <source>コピー順</source>
        <translation>Copy order</translation>
    </message>
    <message>
        <source>左の欄でチェックされた項目を変更します</source>
        <translation>Changes the items ticked on the left</translation>
    </message>
    <message>
        <source>２つ以上ﾁｪｯｸされている場合は同じ属性になってしまうので注意してください。</source>
        <translation>With more than one item ticked, they all get the same style.</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>赤の値</source>
        <translation>Red value</translation>
    </message>
    <message>
        <source>緑の値</source>
        <translation>Green value</translation>
    </message>
    <message>
        <source>青の値</source>
        <translation>Blue value</translation>
    </message>
    <message>
        <source>太字</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>ｱﾝﾀﾞｰﾗｲﾝ</source>
        <translation>Underl.</translation>
    </message>
    <message>
        <source>字消し線</source>
        <translation>Strike</translation>
    </message>
    <message>
        <source>スタイル更新</source>
        <translation>Apply style</translation>
    </message>
    <message>
        <source>現在選ばれているチェックボックスを有効にします。</source>
        <translation>Applies the ticked styles.</translation>
    </message>
    <message>
        <source>文字サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>チェックされた項目のタグ生成＆クリップボードにコピー</source>
        <translation>Make tags of ticked items and copy</translation>
    </message>
    <message>
        <source>上のエリアで作ったタグのうち、チェックされているものがクリップボードにコピーされます。</source>
        <translation>Makes the tags of the ticked items above and copies them to the clipboard.</translation>
    </message>
    <message>
        <source>編集エリア</source>
        <translation>Edit area</translation>
    </message>
    <message>
        <source>このエリアで貼り付ける文章をまとめてください。</source>
        <translation>Put together the text to paste here.</translation>
    </message>
    <message>
        <source>ｱﾝﾀﾞｰﾗｲﾝ</source>
        <comment>full caption</comment>
        <translation>Underline</translation>
    </message>
    <message>
        <source>字消し線</source>
        <comment>full caption</comment>
        <translation>Strikethrough</translation>
    </message>
</context>
<context>
    <name>forms::ComposePage</name>
    <message>
        <source>投稿文</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>コピーした投稿文</source>
        <translation>Copied posts</translation>
    </message>
    <message>
        <source>画像やファイルは貼り付けられません。文字だけを貼り付けてください</source>
        <translation>Pictures and files cannot be pasted; paste text only</translation>
    </message>
    <message>
        <source>リンク先のアドレス</source>
        <translation>Link address</translation>
    </message>
    <message>
        <source>画像のアドレス</source>
        <translation>Image address</translation>
    </message>
    <message>
        <source>文字色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>文字サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>太字</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>太字 (Ctrl+B)</source>
        <translation>Bold (Ctrl+B)</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>斜体 (Ctrl+I)</source>
        <translation>Italic (Ctrl+I)</translation>
    </message>
    <message>
        <source>下線</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>下線 (Ctrl+U)</source>
        <translation>Underline (Ctrl+U)</translation>
    </message>
    <message>
        <source>取消線</source>
        <translation>Strike</translation>
    </message>
    <message>
        <source>リンク...</source>
        <translation>Link...</translation>
    </message>
    <message>
        <source>画像...</source>
        <translation>Image...</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>グラデーション</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>書式なし</source>
        <translation>Plain</translation>
    </message>
    <message>
        <source>履歴</source>
        <translation>History</translation>
    </message>
    <message>
        <source>クリップボードへコピー</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>投稿文のソース</source>
        <translation>Post source</translation>
    </message>
    <message>
        <source>引用元の名前（なくてもかまいません）</source>
        <translation>Quoted name (may be left empty)</translation>
    </message>
    <message>
        <source>引用</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>コード</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>箇条書き</source>
        <translation>Bullets</translation>
    </message>
    <message>
        <source>番号付き</source>
        <translation>Numbered</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>左寄せ
中央
右寄せ</source>
        <translation>Left
Centre
Right</translation>
    </message>
    <message>
        <source>横線</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>カーソルのある行の後に横線</source>
        <translation>A horizontal rule after the caret&apos;s line</translation>
    </message>
</context>
<context>
    <name>forms::GradientPage</name>
    <message>
        <source>赤→青</source>
        <translation>Red to blue</translation>
    </message>
    <message>
        <source>虹</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>夕焼け</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>海</source>
        <translation>Ocean</translation>
    </message>
    <message>
        <source>桜</source>
        <translation>Cherry blossom</translation>
    </message>
    <message>
        <source>新緑</source>
        <translation>Spring green</translation>
    </message>
    <message>
        <source>グラデーション</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>GIMP パレット (*.gpl)</source>
        <translation>GIMP palettes (*.gpl)</translation>
    </message>
    <message>
        <source> バイト</source>
        <translation> bytes</translation>
    </message>
    <message>
        <source>上限なし</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source> — 押すと、この色を選び直せます。</source>
        <translation> — click to change this colour.</translation>
    </message>
    <message>
        <source>色 %1: %2</source>
        <translation>Colour %1: %2</translation>
    </message>
    <message>
        <source>プリセットの名前:</source>
        <translation>Preset name:</translation>
    </message>
    <message>
        <source>プリセットの名前を入れてください。</source>
        <translation>Enter a name for the preset.</translation>
    </message>
    <message>
        <source>「%1」は組み込みのプリセットです。別の名前を付けてください。</source>
        <translation>&quot;%1&quot; is a built-in preset. Choose another name.</translation>
    </message>
    <message>
        <source>プリセット「%1」はもうあります。置き換えますか？</source>
        <translation>The preset &quot;%1&quot; already exists. Replace it?</translation>
    </message>
    <message>
        <source>これ以上プリセットを保存できません。</source>
        <translation>No more presets can be saved.</translation>
    </message>
    <message>
        <source>プリセット「%1」を削除しますか？</source>
        <translation>Delete the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>%1 バイトに収まりません（最小 %2 バイト）</source>
        <translation>Does not fit in %1 bytes (needs at least %2)</translation>
    </message>
    <message>
        <source>GIMP パレットの読み込み</source>
        <translation>Import GIMP Palette</translation>
    </message>
    <message>
        <source>すべてのファイル (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>%1 の %2 色から、最初と最後を含めて %3 色を等間隔に選びました。</source>
        <translation>Picked %3 evenly spaced colours, first and last included, from the %2 in %1.</translation>
    </message>
    <message>
        <source>GIMP パレットの書き出し</source>
        <translation>Export GIMP Palette</translation>
    </message>
    <message>
        <source>ファイル %1 に書き出せません</source>
        <translation>Cannot write the file %1</translation>
    </message>
    <message>
        <source>グラデーションにする文字列</source>
        <translation>Text to colour</translation>
    </message>
    <message>
        <source>色を付ける文字列です。タグ（&lt;br&gt; など）と文字参照（&amp;hearts; など）はそのまま残ります。</source>
        <translation>The text to colour. Tags (such as &lt;br&gt;) and character references (such as &amp;hearts;) are kept as they are.</translation>
    </message>
    <message>
        <source>色（左から右へ）</source>
        <translation>Colours (left to right)</translation>
    </message>
    <message>
        <source>＋</source>
        <translation>+</translation>
    </message>
    <message>
        <source>右端の色を写して色を一つ増やします。</source>
        <translation>Adds a colour, copying the rightmost one.</translation>
    </message>
    <message>
        <source>－</source>
        <translation>−</translation>
    </message>
    <message>
        <source>右端の色を一つ減らします。</source>
        <translation>Removes the rightmost colour.</translation>
    </message>
    <message>
        <source>プリセット</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>決まった色の組み合わせを選びます。</source>
        <translation>Picks a ready-made set of colours.</translation>
    </message>
    <message>
        <source>保存...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>今の色の組み合わせに名前を付けて、プリセットに加えます。</source>
        <translation>Saves the current colours as a named preset.</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>選んでいる保存したプリセットを消します。</source>
        <translation>Deletes the chosen saved preset.</translation>
    </message>
    <message>
        <source>読み込み...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>GIMP パレット（.gpl）の色を読み込みます。GIMP、Inkscape、Krita などで作ったパレットが使えます。</source>
        <translation>Imports the colours of a GIMP palette (.gpl), as made by GIMP, Inkscape, Krita and others.</translation>
    </message>
    <message>
        <source>書き出し...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>今の色を GIMP パレット（.gpl）に書き出します。</source>
        <translation>Exports the current colours as a GIMP palette (.gpl).</translation>
    </message>
    <message>
        <source>色の混ぜ方</source>
        <translation>Blending</translation>
    </message>
    <message>
        <source>色と色の間をどう混ぜるかです。OKLab は明るさがなめらかに変わり、OKLCH は間の色も鮮やかです。</source>
        <translation>How colours blend into each other. OKLab changes lightness smoothly; OKLCH keeps the colours in between vivid.</translation>
    </message>
    <message>
        <source>RGB
OKLab（なめらか）
OKLCH（あざやか）</source>
        <translation>RGB
OKLab (smooth)
OKLCH (vivid)</translation>
    </message>
    <message>
        <source>文字の形</source>
        <translation>Text style</translation>
    </message>
    <message>
        <source>文字サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>文字サイズを選んでください。</source>
        <translation>Choose the text size.</translation>
    </message>
    <message>
        <source>太字</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>ｱﾝﾀﾞｰﾗｲﾝ</source>
        <translation>Underl.</translation>
    </message>
    <message>
        <source>字消し線</source>
        <translation>Strike</translation>
    </message>
    <message>
        <source>空白には色を付けない</source>
        <translation>Don&apos;t colour spaces</translation>
    </message>
    <message>
        <source>1色の文字数</source>
        <translation>Per colour</translation>
    </message>
    <message>
        <source>同じ色にする文字の数です。</source>
        <translation>How many characters share one colour.</translation>
    </message>
    <message>
        <source>上限バイト数</source>
        <translation>Byte limit</translation>
    </message>
    <message>
        <source>掲示板が受け付けるバイト数です。0 なら上限なしです。</source>
        <translation>The most bytes the board accepts; 0 for no limit.</translation>
    </message>
    <message>
        <source>バイト数に合わせる</source>
        <translation>Fit to limit</translation>
    </message>
    <message>
        <source>上限バイト数に収まるように、1色の文字数を最小限だけ増やします。</source>
        <translation>Raises the characters per colour just enough to fit the byte limit.</translation>
    </message>
    <message>
        <source>吐き出しタグ</source>
        <translation>Output tag</translation>
    </message>
    <message>
        <source>掲示板で使えるように生成されたタグはここに書き出されます。</source>
        <translation>The tags made for the board appear here.</translation>
    </message>
    <message>
        <source>クリップボードへコピー</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>吐き出しタグをクリップボードにコピーします。後は掲示板にでもペーストしてください。</source>
        <translation>Copies the output tag to the clipboard, ready to paste into a board.</translation>
    </message>
    <message>
        <source>見本</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>押すと、この色を選び直せます。</source>
        <translation>Click to change this colour.</translation>
    </message>
    <message>
        <source>ｱﾝﾀﾞｰﾗｲﾝ</source>
        <comment>full caption</comment>
        <translation>Underline</translation>
    </message>
    <message>
        <source>字消し線</source>
        <comment>full caption</comment>
        <translation>Strikethrough</translation>
    </message>
    <message>
        <source>%1 / %2 バイト</source>
        <translation>%1 / %2 bytes</translation>
    </message>
    <message>
        <source>上限文字数</source>
        <translation>Character limit</translation>
    </message>
    <message>
        <source> 文字</source>
        <translation> characters</translation>
    </message>
    <message>
        <source>掲示板が受け付ける文字数です。0 なら上限なしです。</source>
        <translation>The most characters the board accepts; 0 for no limit.</translation>
    </message>
    <message>
        <source>文字数に合わせる</source>
        <translation>Fit to limit</translation>
    </message>
    <message>
        <source>上限文字数に収まるように、1色の文字数を最小限だけ増やします。</source>
        <translation>Raises the characters per colour just enough to fit the character limit.</translation>
    </message>
    <message>
        <source>%1 文字に収まりません（最小 %2 文字）</source>
        <translation>Does not fit in %1 characters (needs at least %2)</translation>
    </message>
</context>
<context>
    <name>forms::InsertProgress</name>
    <message>
        <source>進み具合</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>貼り付けています… %p%</source>
        <translation>Pasting… %p%</translation>
    </message>
    <message>
        <source>読み込んでいます… %p%</source>
        <translation>Reading… %p%</translation>
    </message>
</context>
<context>
    <name>forms::KeptEditArea</name>
    <message>
        <source>編集エリアの保存ファイル %1 を読めませんでした。
そのファイルは %2 として残し、編集エリアは空で始めます。</source>
        <translation>The edit area kept in the file %1 could not be read.
That file is kept as %2, and the edit area starts empty.</translation>
    </message>
</context>
<context>
    <name>forms::KeptPost</name>
    <message>
        <source>投稿文の保存ファイル %1 を読めませんでした。
そのファイルは %2 として残し、投稿文は空で始めます。</source>
        <translation>The post kept in the file %1 could not be read.
That file is kept as %2, and the post starts empty.</translation>
    </message>
    <message>
        <source>投稿文の履歴ファイル %1 を読めませんでした。
そのファイルは %2 として残し、履歴は空で始めます。</source>
        <translation>The history of posts kept in the file %1 could not be read.
That file is kept as %2, and the history starts empty.</translation>
    </message>
</context>
<context>
    <name>forms::LinkPage</name>
    <message>
        <source>生成ﾀｸﾞをｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ</source>
        <translation>Copy tag</translation>
    </message>
    <message>
        <source>リンク対象</source>
        <translation>Link with</translation>
    </message>
    <message>
        <source>リンクに使う文字列</source>
        <translation>Link text</translation>
    </message>
    <message>
        <source>リンクに使う画像のアドレス</source>
        <translation>Link image address</translation>
    </message>
    <message>
        <source>リンク先のアドレス</source>
        <translation>Link address</translation>
    </message>
    <message>
        <source>画像ファイルの置いてあるアドレス</source>
        <translation>Image file address</translation>
    </message>
    <message>
        <source>メールアドレス</source>
        <translation>Email address</translation>
    </message>
    <message>
        <source>    ページにとぶリンク</source>
        <translation>    Link to a page</translation>
    </message>
    <message>
        <source>         画像を表示するリンク</source>
        <translation>         Show an image</translation>
    </message>
    <message>
        <source>      メーラーが開くリンク</source>
        <translation>      Email link</translation>
    </message>
</context>
<context>
    <name>forms::MainWindow</name>
    <message>
        <source> 文字列タグ </source>
        <translation> Strings </translation>
    </message>
    <message>
        <source>文字列タグ(&amp;A)</source>
        <translation>&amp;Strings</translation>
    </message>
    <message>
        <source> リンクタグ </source>
        <translation> Links </translation>
    </message>
    <message>
        <source>リンクタグ(&amp;B)</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source> 複雑なタグ </source>
        <translation> Mixed </translation>
    </message>
    <message>
        <source>複雑なタグ(&amp;C)</source>
        <translation>&amp;Mixed</translation>
    </message>
    <message>
        <source> グラデーション </source>
        <translation> Gradient </translation>
    </message>
    <message>
        <source>グラデーション(&amp;D)</source>
        <translation>&amp;Gradient</translation>
    </message>
    <message>
        <source>HTML（font タグ）(&amp;H)</source>
        <translation>&amp;HTML (font tags)</translation>
    </message>
    <message>
        <source>HTML（span タグ）(&amp;S)</source>
        <translation>HTML (&amp;span tags)</translation>
    </message>
    <message>
        <source>BBCode（サイズは %）(&amp;P)</source>
        <translation>BBCode (size in &amp;%)</translation>
    </message>
    <message>
        <source>BBCode（サイズは 1〜7）(&amp;L)</source>
        <translation>BBCode (size &amp;levels 1–7)</translation>
    </message>
    <message>
        <source>タグなし（2ちゃんねる型）(&amp;N)</source>
        <translation>&amp;No tags (2channel style)</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>編集エリアの内容書き出し(&amp;S)...</source>
        <translation>&amp;Save Edit Area...</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>切り取り(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>削除(&amp;L)</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>リセット(&amp;R)</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>アクティブページをリセット(&amp;A)</source>
        <translation>Reset &amp;Active Page</translation>
    </message>
    <message>
        <source>ページ移動(&amp;M)</source>
        <translation>&amp;Page</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>プレビュー(&amp;P)</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <source>キーボードですべて操作(&amp;K)</source>
        <translation>Full &amp;Keyboard Access</translation>
    </message>
    <message>
        <source>掲示板(&amp;B)</source>
        <translation>&amp;Board</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>使い方(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>mirsaホームページへ</source>
        <translation>mirsa Home Page</translation>
    </message>
    <message>
        <source>掲示板の設定(&amp;E)...</source>
        <translation>&amp;Edit Boards...</translation>
    </message>
    <message>
        <source>html書き出し</source>
        <translation>Export HTML</translation>
    </message>
    <message>
        <source>htmlﾌｧｲﾙ(*.html)</source>
        <translation>HTML files (*.html)</translation>
    </message>
    <message>
        <source>ﾃｷｽﾄﾌｧｲﾙ(*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source> 投稿文 </source>
        <translation> Post </translation>
    </message>
    <message>
        <source>投稿文(&amp;E)</source>
        <translation>&amp;Post</translation>
    </message>
    <message>
        <source>phpBB(&amp;B)</source>
        <translation>&amp;phpBB</translation>
    </message>
    <message>
        <source>MyBB(&amp;M)</source>
        <translation>&amp;MyBB</translation>
    </message>
    <message>
        <source>SMF(&amp;F)</source>
        <translation>SM&amp;F</translation>
    </message>
</context>
<context>
    <name>forms::PostCount</name>
    <message>
        <source>文字色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>文字サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>太字</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>下線</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>取消線</source>
        <translation>Strike</translation>
    </message>
    <message>
        <source>リンク</source>
        <translation>link</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>image</translation>
    </message>
    <message>
        <source>掲示板の最大を超える文字サイズ</source>
        <translation>a size above the board&apos;s largest</translation>
    </message>
    <message>
        <source>（上限 %1 バイト / %2 行）</source>
        <translation> (limit %1 bytes / %2 lines)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>バイト数が上限を超えています</source>
        <translation>Over the byte limit</translation>
    </message>
    <message>
        <source>行数が上限を超えています</source>
        <translation>Over the line limit</translation>
    </message>
    <message>
        <source>この掲示板で書けないもの（書かずにおきます）: %1</source>
        <translation>Left out, this board cannot show them: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>掲示板がタグとして読む文字を、入力のまま書きました</source>
        <translation>Text the board reads as a tag is written as typed</translation>
    </message>
    <message>
        <source>そのまま残したタグ %1 個</source>
        <translation>Tags kept as text: %1</translation>
    </message>
    <message>
        <source>MyBB は投稿の先頭と末尾の空白（全角空白も）を取り除きます</source>
        <translation>MyBB takes the blanks (full-width ones too) off the start and end of the post</translation>
    </message>
    <message>
        <source>MyBB は入力された「&amp;#12354;」のような文字参照を、その文字として表示します</source>
        <translation>MyBB shows a character reference typed as text, such as &quot;&amp;#12354;&quot;, as its character</translation>
    </message>
    <message>
        <source>SMF は U+FFFF を超える文字（絵文字など）を文字参照として保存します</source>
        <translation>SMF stores characters beyond U+FFFF (emoji and the like) as character references</translation>
    </message>
    <message>
        <source>SMF では、絵文字をつなぐ結合子（U+200D）が文字化けの記号（U+FFFD）に置き換わります</source>
        <translation>On SMF a joiner between emoji (U+200D) becomes the replacement character (U+FFFD)</translation>
    </message>
    <message>
        <source>（上限 %1 文字）</source>
        <translation> (limit %1 characters)</translation>
    </message>
    <message>
        <source>（上限 %1 文字 / %2 行）</source>
        <translation> (limit %1 characters / %2 lines)</translation>
    </message>
    <message>
        <source>文字数が上限を超えています</source>
        <translation>Over the character limit</translation>
    </message>
    <message>
        <source>中央寄せ・右寄せ</source>
        <translation>centred and right-aligned lines</translation>
    </message>
    <message>
        <source>横線</source>
        <translation>horizontal rules</translation>
    </message>
    <message>
        <source>引用やリストなどの最初と最後の空行は、掲示板が取り除きます</source>
        <translation>The board takes off the empty lines at the start and end of a quote, a list or other block</translation>
    </message>
    <message>
        <source>タグに入らない引用元の名前は、引用の最初の行に書きました</source>
        <translation>A quoted name the tag cannot hold was written as the quote&apos;s first line</translation>
    </message>
</context>
<context>
    <name>forms::PostFigures</name>
    <message>
        <source>ほか %1 字</source>
        <translation>%1 more</translation>
    </message>
    <message>
        <source> にない文字: </source>
        <translation> lacks: </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 文字（&amp; &lt; &gt; &quot; を数文字と数えて %2 文字）</source>
        <translation>%1 characters (%2 with &amp; &lt; &gt; &quot; counted as several)</translation>
    </message>
    <message>
        <source>%1 文字</source>
        <translation>%1 characters</translation>
    </message>
    <message>
        <source>%1 / %2 バイト / %3 行</source>
        <translation>%1 / %2 bytes / %3 lines</translation>
    </message>
    <message>
        <source>この掲示板は %1 文字より短い投稿を受け付けません（先頭と末尾の空白は数えません）</source>
        <translation>The board refuses a post shorter than %1 characters (blanks at its start and end not counted)</translation>
    </message>
</context>
<context>
    <name>forms::PreviewWindow</name>
    <message>
        <source>プレビュー</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>暗い背景</source>
        <translation>Dark background</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source> バイト</source>
        <translation> bytes</translation>
    </message>
    <message>
        <source> 行</source>
        <translation> lines</translation>
    </message>
    <message>
        <source>バイト上限(&amp;B):</source>
        <translation>&amp;Byte limit:</translation>
    </message>
    <message>
        <source>行数上限(&amp;L):</source>
        <translation>&amp;Line limit:</translation>
    </message>
    <message>
        <source>最後にコピーしたもの</source>
        <translation>Last copied</translation>
    </message>
    <message>
        <source>編集エリア</source>
        <translation>Edit area</translation>
    </message>
    <message>
        <source>投稿文</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>掲示板: </source>
        <translation>Board: </translation>
    </message>
    <message>
        <source>長いため、先頭の %1 文字だけを表示しています（全体は %2 文字）。</source>
        <translation>Too long: showing the first %1 of %2 characters.</translation>
    </message>
    <message>
        <source>（%1 バイト超過）</source>
        <translation> (%1 bytes over)</translation>
    </message>
    <message>
        <source>（%1 行超過）</source>
        <translation> (%1 lines over)</translation>
    </message>
    <message>
        <source>（%1 文字が「?」になります）</source>
        <translation> (%1 characters become &quot;?&quot;)</translation>
    </message>
    <message>
        <source>文字数上限(&amp;B):</source>
        <translation>&amp;Character limit:</translation>
    </message>
    <message>
        <source> 文字</source>
        <translation> characters</translation>
    </message>
    <message>
        <source>（%1 文字超過）</source>
        <translation> (%1 characters over)</translation>
    </message>
</context>
<context>
    <name>forms::StringPage</name>
    <message>
        <source>左のプルダウンメニューから
項目を指定してください。</source>
        <translation>Choose a string from
the list on the left.</translation>
    </message>
    <message>
        <source>このボタンを押して、文字色を選んでください。</source>
        <translation>Click to choose the text colour.</translation>
    </message>
    <message>
        <source>文字サイズを選んでください。</source>
        <translation>Choose the text size.</translation>
    </message>
    <message>
        <source>現在選ばれているチェックボックスを有効にします。</source>
        <translation>Applies the ticked styles.</translation>
    </message>
    <message>
        <source>文字列１</source>
        <translation>String 1</translation>
    </message>
    <message>
        <source>文字列２</source>
        <translation>String 2</translation>
    </message>
    <message>
        <source>文字列３</source>
        <translation>String 3</translation>
    </message>
    <message>
        <source>太字</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>ｱﾝﾀﾞｰﾗｲﾝ</source>
        <translation>Underl.</translation>
    </message>
    <message>
        <source>字消し線</source>
        <translation>Strike</translation>
    </message>
    <message>
        <source>文字色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>文字サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>スタイル更新</source>
        <translation>Apply style</translation>
    </message>
    <message>
        <source>上で作ったタグの中から、次に吐き出す文字列を選んでください。</source>
        <translation>Choose which of the strings above to add next.</translation>
    </message>
    <message>
        <source>文字列１
文字列２
文字列３</source>
        <translation>String 1
String 2
String 3</translation>
    </message>
    <message>
        <source>次に追加する文字列</source>
        <translation>String to add next</translation>
    </message>
    <message>
        <source>←吐き出しタグに追加</source>
        <translation>← Add to output</translation>
    </message>
    <message>
        <source>上で作った文字列タグを好きな順に&quot;吐き出しタグ&quot;に追加して行けます。</source>
        <translation>Adds the strings above to the output tag, in any order you like.</translation>
    </message>
    <message>
        <source>吐き出しﾀｸﾞをｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ</source>
        <translation>Copy output tag</translation>
    </message>
    <message>
        <source>吐き出しタグをクリップボードにコピーします。後は掲示板にでもペーストしてください。</source>
        <translation>Copies the output tag to the clipboard, ready to paste into a board.</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>吐き出しタグをいったんクリアします。</source>
        <translation>Clears the output tag.</translation>
    </message>
    <message>
        <source>吐き出しタグ</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>掲示板で使えるように生成されたタグはここに書き出されます。</source>
        <translation>The tags made for the board appear here.</translation>
    </message>
    <message>
        <source>ｱﾝﾀﾞｰﾗｲﾝ</source>
        <comment>full caption</comment>
        <translation>Underline</translation>
    </message>
    <message>
        <source>字消し線</source>
        <comment>full caption</comment>
        <translation>Strikethrough</translation>
    </message>
</context>
<context>
    <name>forms::UsageWindow</name>
    <message>
        <source>使い方</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>クオレル</source>
        <translation>Quorrel</translation>
    </message>
    <message>
        <source>クオレルの使い方</source>
        <translation>Quorrel Help</translation>
    </message>
</context>
<context>
    <name>forms::VersionWindow</name>
    <message>
        <source>有限会社ミルサ</source>
        <translation>Mirsa Co., Ltd.</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About Quorrel</translation>
    </message>
    <message>
        <source>2001.6 リリースVer.%1</source>
        <translation>Released 2001.6, version %1</translation>
    </message>
</context>
</TS>
