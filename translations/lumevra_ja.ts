<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Core</name>
    <message>
        <source>The ebook application could not be started.</source>
        <translation>電子書籍アプリケーションを起動できませんでした。</translation>
    </message>
    <message>
        <source>No application for ebooks is installed.</source>
        <translation>電子書籍用のアプリケーションがインストールされていません。</translation>
    </message>
    <message>
        <source>No application for EPUB books is installed.</source>
        <translation>EPUB 書籍用のアプリケーションがインストールされていません。</translation>
    </message>
    <message>
        <source>Another Lumevra window is publishing an ebook of this name.</source>
        <translation>別の Lumevra ウィンドウが、この名前の電子書籍を発行しています。</translation>
    </message>
    <message>
        <source>The package file could not be read: it is not an XML file.</source>
        <translation>パッケージファイルを読み込めませんでした: XML ファイルではありません。</translation>
    </message>
    <message>
        <source>The manifest lists no files.</source>
        <translation>マニフェストにファイルが 1 つも記載されていません。</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>ファイル名が空です。</translation>
    </message>
    <message>
        <source>A file name cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>ファイル名を「.」や「..」にすることはできません。</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation>ファイル名に「/」や「\」は使えません。</translation>
    </message>
    <message>
        <source>A file name cannot start with a drive.</source>
        <translation>ファイル名をドライブ名で始めることはできません。</translation>
    </message>
    <message>
        <source>A file name cannot hold control characters.</source>
        <translation>ファイル名に制御文字は使えません。</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>KeptEbookFile</name>
    <message>
        <source>The description of the ebook &quot;%1&quot; cannot be used: %2.</source>
        <translation>電子書籍「%1」の保存情報を使用できません: %2。</translation>
    </message>
    <message>
        <source>it is damaged (%1 at byte %2)</source>
        <translation>破損しています (%2 バイト目: %1)</translation>
    </message>
    <message>
        <source>it is not an ebook description of this program</source>
        <translation>このプログラムの電子書籍の保存情報ではありません</translation>
    </message>
    <message>
        <source>it was written by another version of this program</source>
        <translation>このプログラムの別のバージョンで書き込まれています</translation>
    </message>
    <message>
        <source>it names no file name or source folder</source>
        <translation>ファイル名もソースフォルダーも記載されていません</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>About Lumevra</source>
        <translation>Lumevra について</translation>
    </message>
    <message>
        <source>Webpage</source>
        <translation>Web ページ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Lumevra</source>
        <translation>Lumevra</translation>
    </message>
    <message>
        <source>Welcome to the Lumevra</source>
        <translation>Lumevra へようこそ</translation>
    </message>
    <message>
        <source>This wizard helps you publish existing text and HTML documents as a Reader ebook.</source>
        <translation>このウィザードを使うと、既存のテキストや HTML のドキュメントを Reader 用の電子書籍として発行できます。</translation>
    </message>
    <message>
        <source>Reader is not installed. It is required in order to read ebooks created with this wizard.</source>
        <translation>Reader がインストールされていません。このウィザードで作成した電子書籍を読むには Reader が必要です。</translation>
    </message>
    <message>
        <source>Download Reader.</source>
        <translation>Reader をダウンロードする</translation>
    </message>
    <message>
        <source>To continue, click Next.</source>
        <translation>続けるには [次へ] をクリックしてください。</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>基本情報</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Create a new &amp;ebook.</source>
        <translation>新しい電子書籍を作成する(&amp;E)</translation>
    </message>
    <message>
        <source>Use an existing &amp;OEB package file to create an ebook.</source>
        <translation>既存の OEB パッケージファイルから電子書籍を作成する(&amp;O)</translation>
    </message>
    <message>
        <source>Existing OEB package file</source>
        <translation>既存の OEB パッケージファイル</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>参照(&amp;R)...</translation>
    </message>
    <message>
        <source>C&amp;hange an ebook you made before:</source>
        <translation>作成済みの電子書籍を変更(&amp;H):</translation>
    </message>
    <message>
        <source>Ebooks you made before</source>
        <translation>以前に作成した電子書籍</translation>
    </message>
    <message>
        <source>Newest first. Delete removes the selected entry from the list; its ebook and sources stay.</source>
        <translation>新しい順に並んでいます。Delete キーで選択した項目を一覧から削除します。電子書籍とソースは残ります。</translation>
    </message>
    <message>
        <source>All documents, images and other files to be included in the ebook must be located in the same folder.</source>
        <translation>電子書籍のファイルは、すべて同じフォルダーに置いてください。</translation>
    </message>
    <message>
        <source>What is the &amp;title of this ebook?</source>
        <translation>この電子書籍のタイトル(&amp;T):</translation>
    </message>
    <message>
        <source>(Example:  Wuthering Heights)</source>
        <translation>(例: 嵐が丘)</translation>
    </message>
    <message>
        <source>Who is the author of this ebook?</source>
        <translation>この電子書籍の著者:</translation>
    </message>
    <message>
        <source>&amp;First name</source>
        <translation>名(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Last name</source>
        <translation>姓(&amp;L)</translation>
    </message>
    <message>
        <source>What is the filena&amp;me of this ebook?</source>
        <translation>この電子書籍のファイル名(&amp;M):</translation>
    </message>
    <message>
        <source>.lit</source>
        <translation>.lit</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>既定値(&amp;D)</translation>
    </message>
    <message>
        <source>The &amp;ebook is a:</source>
        <translation>電子書籍の種類(&amp;E):</translation>
    </message>
    <message>
        <source>What is the primary &amp;language of this ebook?</source>
        <translation>この電子書籍の主な言語(&amp;L):</translation>
    </message>
    <message>
        <source>Do you have an &amp;ISBN or other identifier for this ebook?</source>
        <translation>この電子書籍の ISBN などの識別子(&amp;I):</translation>
    </message>
    <message>
        <source>ISBN or DOI identification number.</source>
        <translation>ISBN または DOI の識別番号です。</translation>
    </message>
    <message>
        <source>Enter the identifier &amp;value:</source>
        <translation>識別子の値(&amp;V):</translation>
    </message>
    <message>
        <source>Which of the following &amp;relate to this ebook?</source>
        <translation>この電子書籍に関連する項目(&amp;R):</translation>
    </message>
    <message>
        <source>Which of the following relate to this ebook?</source>
        <translation>この電子書籍に関連する項目</translation>
    </message>
    <message>
        <source>Enter a short &amp;description of this ebook:</source>
        <translation>この電子書籍の簡単な説明(&amp;D):</translation>
    </message>
    <message>
        <source>What &amp;time and/or place does this ebook address?</source>
        <translation>この電子書籍が扱う時代や場所(&amp;T):</translation>
    </message>
    <message>
        <source>(Example: 4th-century towns in Roman Britain)</source>
        <translation>(例: ローマ帝国支配下のブリタニアの 4 世紀の町)</translation>
    </message>
    <message>
        <source>About the ebook&apos;s spine...</source>
        <translation>電子書籍のスパインについて...</translation>
    </message>
    <message>
        <source>Add &amp;documents to the ebook. The order listed is the order in which they will be read.</source>
        <translation>電子書籍に追加するドキュメント(&amp;D)。一覧の順序が読む順序になります。</translation>
    </message>
    <message>
        <source>Add documents to the ebook. The order listed is the order in which they will be read.</source>
        <translation>電子書籍に追加するドキュメント。一覧の順序が読む順序になります。</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ(&amp;U)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>下へ(&amp;W)</translation>
    </message>
    <message>
        <source>Create a &amp;Table of Contents page.</source>
        <translation>目次ページを作成する(&amp;T)</translation>
    </message>
    <message>
        <source>Enter a title and description for all TOC &amp;destinations. Uncheck any item to omit it from the Table of Contents.</source>
        <translation>目次のすべての項目にタイトルと説明を入力します(&amp;D)。目次に載せない項目はチェックを外してください。</translation>
    </message>
    <message>
        <source>Enter a title and description for all TOC destinations. Uncheck any item to omit it from the Table of Contents.</source>
        <translation>目次のすべての項目にタイトルと説明を入力します。目次に載せない項目はチェックを外してください。</translation>
    </message>
    <message>
        <source>C&amp;heck All</source>
        <translation>全選択(&amp;H)</translation>
    </message>
    <message>
        <source>Unchec&amp;k All</source>
        <translation>全解除(&amp;K)</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>タイトル(&amp;I):</translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation>説明(&amp;E):</translation>
    </message>
    <message>
        <source>Click to select a cover image for the ebook. Images are rescaled to fit the required cover image size.</source>
        <translation>クリックして電子書籍の表紙画像を選択します。画像は必要な表紙のサイズに合わせて拡大縮小されます。</translation>
    </message>
    <message>
        <source>Standard (510x680)</source>
        <translation>標準 (510x680)</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Standard (510x680) cover image</source>
        <translation>標準 (510x680) の表紙画像</translation>
    </message>
    <message>
        <source>Pocket PC (480x240)</source>
        <translation>Pocket PC 用 (480x240)</translation>
    </message>
    <message>
        <source>Pocket PC (480x240) cover image</source>
        <translation>Pocket PC 用 (480x240) の表紙画像</translation>
    </message>
    <message>
        <source>De&amp;fault</source>
        <translation>既定値(&amp;F)</translation>
    </message>
    <message>
        <source>Cover image optimization</source>
        <translation>表紙画像の最適化</translation>
    </message>
    <message>
        <source>highest quality</source>
        <translation>最高品質</translation>
    </message>
    <message>
        <source>smallest size</source>
        <translation>最小サイズ</translation>
    </message>
    <message>
        <source>Back&amp;ground color:</source>
        <translation>背景色(&amp;G):</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>The source files are ready to be packaged as an ebook.</source>
        <translation>ソースファイルを電子書籍にまとめる準備ができました。</translation>
    </message>
    <message>
        <source>&amp;Save all source files in My Documents.</source>
        <translation>ソースファイルをすべてドキュメントに保存する(&amp;S)</translation>
    </message>
    <message>
        <source>(This will overwrite any existing files.)</source>
        <translation>(既存のファイルは上書きされます。)</translation>
    </message>
    <message>
        <source>Also make an &amp;EPUB for other ebook readers.</source>
        <translation>ほかの電子書籍リーダー用に EPUB も作成する(&amp;E)</translation>
    </message>
    <message>
        <source>Publication may take up to a minute.</source>
        <translation>発行には 1 分ほどかかることがあります。</translation>
    </message>
    <message>
        <source>Publication progress</source>
        <translation>発行の進行状況</translation>
    </message>
    <message>
        <source>scanning documents</source>
        <translation>ドキュメントのスキャン</translation>
    </message>
    <message>
        <source>copying files</source>
        <translation>ファイルのコピー</translation>
    </message>
    <message>
        <source>organizing documents</source>
        <translation>ドキュメントの整理</translation>
    </message>
    <message>
        <source>compiling ebook</source>
        <translation>電子書籍のコンパイル</translation>
    </message>
    <message>
        <source>cleaning up</source>
        <translation>後片付け</translation>
    </message>
    <message>
        <source>Compiling progress</source>
        <translation>コンパイルの進行状況</translation>
    </message>
    <message>
        <source>The ebook was successfully published. It can be found in the &quot;My Documents/My Library&quot; folder.</source>
        <translation>電子書籍を発行しました。「ドキュメント/My Library」フォルダーにあります。</translation>
    </message>
    <message>
        <source>The ebook was made with warnings.</source>
        <translation>電子書籍は作成されましたが、警告があります。</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>読む</translation>
    </message>
    <message>
        <source>Read the ebook</source>
        <translation>電子書籍を読む</translation>
    </message>
    <message>
        <source>Read the EPUB</source>
        <translation>EPUB を読む</translation>
    </message>
    <message>
        <source>View My Library folder</source>
        <translation>My Library フォルダーを表示</translation>
    </message>
    <message>
        <source>View ebook source files</source>
        <translation>電子書籍のソースファイルを表示</translation>
    </message>
    <message>
        <source>View the publishing log</source>
        <translation>発行ログを表示</translation>
    </message>
    <message>
        <source>Publishing a commercial ebook?</source>
        <translation>商用の電子書籍を発行しますか?</translation>
    </message>
    <message>
        <source>Obtain a Publisher&apos;s License from</source>
        <translation>発行者ライセンスの入手先:</translation>
    </message>
    <message>
        <source>Microsoft.</source>
        <translation>Microsoft</translation>
    </message>
    <message>
        <source>It&apos;s free and only takes a couple of minutes to obtain online.</source>
        <translation>無料で、オンラインで数分で入手できます。</translation>
    </message>
    <message>
        <source>An problem occurred during ebook publication. Please review the error log, located in the &quot;My Documents&quot; folder, and correct any problems in the source documents. Nothing in My Library or in your saved sources was changed.</source>
        <translation>電子書籍の発行中に問題が発生しました。「ドキュメント」フォルダーにあるエラーログを確認し、ソースドキュメントの問題を修正してください。My Library と保存したソースは変更されていません。</translation>
    </message>
    <message>
        <source>View error log</source>
        <translation>エラーログを表示</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>次へ(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Content type</source>
        <translation>内容の種類</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>主な言語</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>識別子</translation>
    </message>
    <message>
        <source>Browse... standard cover</source>
        <translation>参照... 標準の表紙</translation>
    </message>
    <message>
        <source>Browse... Pocket PC cover</source>
        <translation>参照... Pocket PC 用の表紙</translation>
    </message>
    <message>
        <source>Default standard cover</source>
        <translation>既定の標準の表紙</translation>
    </message>
    <message>
        <source>Default Pocket PC cover</source>
        <translation>既定の Pocket PC 用の表紙</translation>
    </message>
    <message>
        <source>About Lumevra</source>
        <translation>Lumevra について</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Images (*.jpeg, *.jpg, *.png)</source>
        <translation>画像 (*.jpeg, *.jpg, *.png)</translation>
    </message>
    <message>
        <source>The following chacters are not allowed:<byte value="xd"/>
\ / : * ? &quot; &lt; &gt; |</source>
        <translation>次の文字は使用できません:<byte value="xd"/>
\ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>To go on, choose the OEB package file to publish.</source>
        <translation>続けるには、発行する OEB パッケージファイルを選択してください。</translation>
    </message>
    <message>
        <source>OEB Package files (*.opf)</source>
        <translation>OEB パッケージファイル (*.opf)</translation>
    </message>
    <message>
        <source>Enter the %1 &amp;value:</source>
        <translation>%1 の値(&amp;V):</translation>
    </message>
    <message>
        <source>Without a Table of Contents page, readers cannot navigate through an ebook. <byte value="xd"/>
<byte value="xd"/>
If you DO NOT want one generated for you, then you MUST create and include your own Table of Contents page named &quot;%1&quot;.</source>
        <translation>目次ページがないと、読者は電子書籍の中を移動できません。<byte value="xd"/>
<byte value="xd"/>
目次ページを自動で作成しない場合は、「%1」という名前の目次ページを必ず自分で作成し、電子書籍に含めてください。</translation>
    </message>
    <message>
        <source>Pages (htm, html, txt, xml)</source>
        <translation>ページ (htm, html, txt, xml)</translation>
    </message>
    <message>
        <source>The documents listed come from the folder &quot;%1&quot;, and these come from &quot;%2&quot;.<byte value="xd"/>
<byte value="xd"/>
All documents, images and other files to be included in the ebook must be located in the same folder or its sub-folders. Copy the documents into one folder, or remove the listed documents first.</source>
        <translation>一覧のドキュメントはフォルダー「%1」にあり、追加するドキュメントは「%2」にあります。<byte value="xd"/>
<byte value="xd"/>
電子書籍に含めるドキュメント、画像、その他のファイルは、すべて同じフォルダーかそのサブフォルダーに置く必要があります。ドキュメントを 1 つのフォルダーにコピーするか、先に一覧のドキュメントを削除してください。</translation>
    </message>
    <message>
        <source>Please select a document to remove.</source>
        <translation>削除するドキュメントを選択してください。</translation>
    </message>
    <message>
        <source>Please select a document to move up.</source>
        <translation>上へ移動するドキュメントを選択してください。</translation>
    </message>
    <message>
        <source>Please select a document to move down.</source>
        <translation>下へ移動するドキュメントを選択してください。</translation>
    </message>
    <message>
        <source>Please select a document.</source>
        <translation>ドキュメントを選択してください。</translation>
    </message>
    <message>
        <source>The ebook has not been published. Cancel now and lose all data?</source>
        <translation>電子書籍はまだ発行されていません。ここでキャンセルすると、入力した内容はすべて失われます。キャンセルしますか?</translation>
    </message>
    <message>
        <source>%1, Copyright © 2026 the Lumevra developers.</source>
        <translation>%1、Copyright © 2026 Lumevra 開発者</translation>
    </message>
    <message>
        <source>Tessarc ebook compiler, Copyright © 2026 the Lumevra developers.</source>
        <translation>Tessarc 電子書籍コンパイラー、Copyright © 2026 Lumevra 開発者</translation>
    </message>
    <message>
        <source>libxml2, Copyright © Daniel Veillard and contributors (MIT licence).</source>
        <translation>libxml2、Copyright © Daniel Veillard およびコントリビューター (MIT ライセンス)</translation>
    </message>
    <message>
        <source>The easy way for anyone to create Reader ebooks.</source>
        <translation>誰でも簡単に Reader 用の電子書籍を作成できます。</translation>
    </message>
    <message>
        <source>To go on, choose the ebook to change.</source>
        <translation>続けるには、変更する電子書籍を選択してください。</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the ebooks you made before? The ebook and its saved sources stay where they are.</source>
        <translation>「%1」を以前に作成した電子書籍の一覧から削除しますか? 電子書籍と保存したソースはそのまま残ります。</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
It stays in the list; Delete removes it from there.</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
この項目は一覧に残ります。一覧から削除するには Delete キーを押してください。</translation>
    </message>
    <message>
        <source>These files of &quot;%1&quot; no longer exist:<byte value="xd"/>
%2<byte value="xd"/>
They stay listed: remove them, or add them again, before you publish.</source>
        <translation>「%1」の次のファイルはもう存在しません:<byte value="xd"/>
%2<byte value="xd"/>
これらは一覧に残っています。発行する前に、削除するか、もう一度追加してください。</translation>
    </message>
    <message>
        <source>The ebook was published, but its description could not be kept for changing it later:<byte value="xd"/>
%1</source>
        <translation>電子書籍は発行されましたが、後で変更するための情報を保存できませんでした:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Joins the things still missing but the last two: &quot;the title, the file name and the author&apos;s last name&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Joins the last two of the things still missing: &quot;the title, the file name and the author&apos;s last name&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>To go on, fill in %1.</source>
        <translation>続けるには、%1を入力してください。</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>the author&apos;s first name</source>
        <translation>著者の名</translation>
    </message>
    <message>
        <source>the author&apos;s last name</source>
        <translation>著者の姓</translation>
    </message>
    <message>
        <source>the file name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>a short description</source>
        <translation>簡単な説明</translation>
    </message>
    <message>
        <source>the time and/or place this ebook addresses</source>
        <translation>この電子書籍が扱う時代や場所</translation>
    </message>
    <message>
        <source>To go on, add at least one document.</source>
        <translation>続けるには、ドキュメントを 1 つ以上追加してください。</translation>
    </message>
    <message>
        <source>Ebook Source</source>
        <translation>電子書籍のソース</translation>
    </message>
    <message>
        <source>Title and Author</source>
        <translation>タイトルと著者</translation>
    </message>
    <message>
        <source>Content Type</source>
        <translation>内容の種類</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Table of Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>表紙画像</translation>
    </message>
    <message>
        <source>Ready To Publish</source>
        <translation>発行の準備完了</translation>
    </message>
    <message>
        <source>Publishing Ebook...</source>
        <translation>電子書籍を発行しています...</translation>
    </message>
    <message>
        <source>Publication Completed</source>
        <translation>発行が完了しました</translation>
    </message>
    <message>
        <source>Publication Aborted</source>
        <translation>発行できませんでした</translation>
    </message>
    <message>
        <source>Add documents, chapters, and other sectional pages to the spine of the ebook. The order listed will be the order in which they will be read.<byte value="xd"/>
<byte value="xd"/>
Only add documents that you want listed in the Table of Contents. During publication all linked pages, images, and out-of-spine content will automatically be scanned for and included in the ebook.<byte value="xd"/>
<byte value="xd"/>
To create pagelets or pop-up definitions, do not add them to the spine. As long as a link to them exists in other documents, the pagelet will automatically be included in the ebook. </source>
        <translation>ドキュメントや章など、区切りとなるページを電子書籍のスパインに追加します。一覧の順序が読む順序になります。<byte value="xd"/>
<byte value="xd"/>
目次に載せるドキュメントだけを追加してください。リンクされたページや画像、スパイン外のコンテンツは、発行時に自動的に検出されて電子書籍に含まれます。<byte value="xd"/>
<byte value="xd"/>
ページレットやポップアップの定義はスパインに追加しないでください。ほかのドキュメントからリンクされていれば、自動的に電子書籍に含まれます。</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>完了(&amp;F)</translation>
    </message>
    <message>
        <source>Read &quot;%1&quot;</source>
        <translation>「%1」を読む</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>警告 1 件</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>警告 %1 件</translation>
    </message>
    <message>
        <source>The ebook was made; its EPUB was not.</source>
        <translation>電子書籍は作成されましたが、EPUB は作成されませんでした。</translation>
    </message>
    <message>
        <source>The ebook was made with %1; its EPUB was not.</source>
        <translation>電子書籍は作成済み、EPUB は未作成です (%1)。</translation>
    </message>
    <message>
        <source>The ebook was made with %1.</source>
        <translation>電子書籍を作成しました (%1)。</translation>
    </message>
    <message>
        <source>Reading %1 (%2 of %3)</source>
        <translation>%1 を読み込んでいます (%2/%3)</translation>
    </message>
    <message>
        <source>Compressing the ebook (%1%)</source>
        <translation>電子書籍を圧縮しています (%1%)</translation>
    </message>
    <message>
        <source>Stop publishing this ebook? Nothing is saved, and the files put together for it are removed.</source>
        <translation>この電子書籍の発行を中止しますか? 何も保存されず、発行のために集めたファイルは削除されます。</translation>
    </message>
    <message>
        <source>The ebook cannot be published under the file name &quot;%1&quot;. %2<byte value="xd"/>
<byte value="xd"/>
Go back to the title and author page to choose another file name.</source>
        <translation>「%1」というファイル名では電子書籍を発行できません。%2<byte value="xd"/>
<byte value="xd"/>
「タイトルと著者」のページに戻って、別のファイル名を選んでください。</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Go back to the source page to choose another package file.</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
「電子書籍のソース」のページに戻って、別のパッケージファイルを選んでください。</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>注記 1 件</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>注記 %1 件</translation>
    </message>
    <message>
        <source>I don&apos;t have one.</source>
        <extracomment>The first entry of the identifier list: the ebook has no identifier of its own, the wizard makes one.</extracomment>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Opens the wizard that makes an ebook in the .lit format from HTML and text documents.
The standard options of Qt programs, such as -platform offscreen, are understood.</source>
        <translation>HTML やテキストのドキュメントから .lit 形式の電子書籍を作成するウィザードを開きます。
-platform offscreen など、Qt プログラムの標準オプションを使用できます。</translation>
    </message>
    <message>
        <source>no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>ウィンドウを開くディスプレイがありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>ディスプレイ %1 を開けません</translation>
    </message>
    <message>
        <source>the wizard takes no file names (%1)</source>
        <translation>このウィザードはファイル名を受け付けません (%1)</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>詳しくは「%1 --help」を実行してください。</translation>
    </message>
</context>
</TS>
