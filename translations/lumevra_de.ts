<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Core</name>
    <message>
        <source>The ebook application could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application for ebooks is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application for EPUB books is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Lumevra window is publishing an ebook of this name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package file could not be read: it is not an XML file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manifest lists no files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file name cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file name cannot start with a drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file name cannot hold control characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeptEbookFile</name>
    <message>
        <source>The description of the ebook &quot;%1&quot; cannot be used: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged (%1 at byte %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an ebook description of this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was written by another version of this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names no file name or source folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Lumevra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webpage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Lumevra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to the Lumevra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This wizard helps you publish existing text and HTML documents as a Reader ebook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reader is not installed. It is required in order to read ebooks created with this wizard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Reader.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To continue, click Next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new &amp;ebook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use an existing &amp;OEB package file to create an ebook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing OEB package file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hange an ebook you made before:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebooks you made before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newest first. Delete removes the selected entry from the list; its ebook and sources stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All documents, images and other files to be included in the ebook must be located in the same folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the &amp;title of this ebook?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Example:  Wuthering Heights)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who is the author of this ebook?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the filena&amp;me of this ebook?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.lit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &amp;ebook is a:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the primary &amp;language of this ebook?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you have an &amp;ISBN or other identifier for this ebook?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISBN or DOI identification number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the identifier &amp;value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which of the following &amp;relate to this ebook?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which of the following relate to this ebook?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a short &amp;description of this ebook:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What &amp;time and/or place does this ebook address?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Example: 4th-century towns in Roman Britain)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the ebook&apos;s spine...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;documents to the ebook. The order listed is the order in which they will be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add documents to the ebook. The order listed is the order in which they will be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a &amp;Table of Contents page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a title and description for all TOC &amp;destinations. Uncheck any item to omit it from the Table of Contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a title and description for all TOC destinations. Uncheck any item to omit it from the Table of Contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;heck All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unchec&amp;k All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select a cover image for the ebook. Images are rescaled to fit the required cover image size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard (510x680)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard (510x680) cover image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pocket PC (480x240)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pocket PC (480x240) cover image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover image optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>highest quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smallest size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back&amp;ground color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source files are ready to be packaged as an ebook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save all source files in My Documents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(This will overwrite any existing files.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also make an &amp;EPUB for other ebook readers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publication may take up to a minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publication progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scanning documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copying files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>organizing documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compiling ebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cleaning up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiling progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ebook was successfully published. It can be found in the &quot;My Documents/My Library&quot; folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ebook was made with warnings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the ebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the EPUB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View My Library folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View ebook source files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View the publishing log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing a commercial ebook?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obtain a Publisher&apos;s License from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s free and only takes a couple of minutes to obtain online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An problem occurred during ebook publication. Please review the error log, located in the &quot;My Documents&quot; folder, and correct any problems in the source documents. Nothing in My Library or in your saved sources was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View error log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse... standard cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse... Pocket PC cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default standard cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Pocket PC cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Lumevra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.jpeg, *.jpg, *.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following chacters are not allowed:<byte value="xd"/>
\ / : * ? &quot; &lt; &gt; |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To go on, choose the OEB package file to publish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OEB Package files (*.opf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the %1 &amp;value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without a Table of Contents page, readers cannot navigate through an ebook. <byte value="xd"/>
<byte value="xd"/>
If you DO NOT want one generated for you, then you MUST create and include your own Table of Contents page named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages (htm, html, txt, xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The documents listed come from the folder &quot;%1&quot;, and these come from &quot;%2&quot;.<byte value="xd"/>
<byte value="xd"/>
All documents, images and other files to be included in the ebook must be located in the same folder or its sub-folders. Copy the documents into one folder, or remove the listed documents first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a document to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a document to move up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a document to move down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ebook has not been published. Cancel now and lose all data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, Copyright © 2026 the Lumevra developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessarc ebook compiler, Copyright © 2026 the Lumevra developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libxml2, Copyright © Daniel Veillard and contributors (MIT licence).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The easy way for anyone to create Reader ebooks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To go on, choose the ebook to change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the ebooks you made before? The ebook and its saved sources stay where they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
It stays in the list; Delete removes it from there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files of &quot;%1&quot; no longer exist:<byte value="xd"/>
%2<byte value="xd"/>
They stay listed: remove them, or add them again, before you publish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ebook was published, but its description could not be kept for changing it later:<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Joins the things still missing but the last two: &quot;the title, the file name and the author&apos;s last name&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Joins the last two of the things still missing: &quot;the title, the file name and the author&apos;s last name&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To go on, fill in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the author&apos;s first name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the author&apos;s last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a short description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the time and/or place this ebook addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To go on, add at least one document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebook Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title and Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table of Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready To Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing Ebook...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publication Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publication Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add documents, chapters, and other sectional pages to the spine of the ebook. The order listed will be the order in which they will be read.<byte value="xd"/>
<byte value="xd"/>
Only add documents that you want listed in the Table of Contents. During publication all linked pages, images, and out-of-spine content will automatically be scanned for and included in the ebook.<byte value="xd"/>
<byte value="xd"/>
To create pagelets or pop-up definitions, do not add them to the spine. As long as a link to them exists in other documents, the pagelet will automatically be included in the ebook. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ebook was made; its EPUB was not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ebook was made with %1; its EPUB was not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ebook was made with %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1 (%2 of %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressing the ebook (%1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop publishing this ebook? Nothing is saved, and the files put together for it are removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ebook cannot be published under the file name &quot;%1&quot;. %2<byte value="xd"/>
<byte value="xd"/>
Go back to the title and author page to choose another file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Go back to the source page to choose another package file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Opens the wizard that makes an ebook in the .lit format from HTML and text documents.
The standard options of Qt programs, such as -platform offscreen, are understood.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the wizard takes no file names (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
