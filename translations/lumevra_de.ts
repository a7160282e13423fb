<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Core</name>
    <message>
        <source>The ebook application could not be started.</source>
        <translation>Die E-Book-Anwendung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>No application for ebooks is installed.</source>
        <translation>Es ist keine Anwendung für E-Books installiert.</translation>
    </message>
    <message>
        <source>No application for EPUB books is installed.</source>
        <translation>Es ist keine Anwendung für EPUB-Bücher installiert.</translation>
    </message>
    <message>
        <source>Another Lumevra window is publishing an ebook of this name.</source>
        <translation>Ein anderes Lumevra-Fenster veröffentlicht gerade ein E-Book mit diesem Namen.</translation>
    </message>
    <message>
        <source>The package file could not be read: it is not an XML file.</source>
        <translation>Die Paketdatei konnte nicht gelesen werden: Sie ist keine XML-Datei.</translation>
    </message>
    <message>
        <source>The manifest lists no files.</source>
        <translation>Das Manifest führt keine Dateien auf.</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>Der Dateiname ist leer.</translation>
    </message>
    <message>
        <source>A file name cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Ein Dateiname darf nicht „.“ oder „..“ sein.</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Ein Dateiname darf kein „/“ und kein „\“ enthalten.</translation>
    </message>
    <message>
        <source>A file name cannot start with a drive.</source>
        <translation>Ein Dateiname darf nicht mit einem Laufwerk beginnen.</translation>
    </message>
    <message>
        <source>A file name cannot hold control characters.</source>
        <translation>Ein Dateiname darf keine Steuerzeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>KeptEbookFile</name>
    <message>
        <source>The description of the ebook &quot;%1&quot; cannot be used: %2.</source>
        <translation>Die Beschreibung des E-Books „%1“ kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>it is damaged (%1 at byte %2)</source>
        <translation>sie ist beschädigt (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>it is not an ebook description of this program</source>
        <translation>sie ist keine E-Book-Beschreibung dieses Programms</translation>
    </message>
    <message>
        <source>it was written by another version of this program</source>
        <translation>sie wurde von einer anderen Version dieses Programms geschrieben</translation>
    </message>
    <message>
        <source>it names no file name or source folder</source>
        <translation>sie nennt weder einen Dateinamen noch einen Quellordner</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Lumevra</source>
        <translation>Über Lumevra</translation>
    </message>
    <message>
        <source>Webpage</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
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
        <translation>Willkommen bei Lumevra</translation>
    </message>
    <message>
        <source>This wizard helps you publish existing text and HTML documents as a Reader ebook.</source>
        <translation>Dieser Assistent hilft Ihnen, vorhandene Text- und HTML-Dokumente als Reader-E-Book zu veröffentlichen.</translation>
    </message>
    <message>
        <source>Reader is not installed. It is required in order to read ebooks created with this wizard.</source>
        <translation>Reader ist nicht installiert. Sie benötigen Reader, um die mit diesem Assistenten erstellten E-Books zu lesen.</translation>
    </message>
    <message>
        <source>Download Reader.</source>
        <translation>Reader herunterladen.</translation>
    </message>
    <message>
        <source>To continue, click Next.</source>
        <translation>Klicken Sie auf „Weiter“, um fortzufahren.</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Allgemeine Informationen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über…</translation>
    </message>
    <message>
        <source>Create a new &amp;ebook.</source>
        <translation>Ein neues &amp;E-Book erstellen.</translation>
    </message>
    <message>
        <source>Use an existing &amp;OEB package file to create an ebook.</source>
        <translation>Ein E-Book aus einer vorhandenen &amp;OEB-Paketdatei erstellen.</translation>
    </message>
    <message>
        <source>Existing OEB package file</source>
        <translation>Vorhandene OEB-Paketdatei</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>A&amp;uswählen…</translation>
    </message>
    <message>
        <source>C&amp;hange an ebook you made before:</source>
        <translation>Ein früher erstelltes E-Book än&amp;dern:</translation>
    </message>
    <message>
        <source>Ebooks you made before</source>
        <translation>Früher erstellte E-Books</translation>
    </message>
    <message>
        <source>Newest first. Delete removes the selected entry from the list; its ebook and sources stay.</source>
        <translation>Neueste zuerst. Entf entfernt den gewählten Eintrag aus der Liste; sein E-Book und seine Quellen bleiben erhalten.</translation>
    </message>
    <message>
        <source>All documents, images and other files to be included in the ebook must be located in the same folder.</source>
        <translation>Alle Dokumente, Bilder und anderen Dateien des E-Books müssen im selben Ordner liegen.</translation>
    </message>
    <message>
        <source>What is the &amp;title of this ebook?</source>
        <translation>Wie lautet der &amp;Titel dieses E-Books?</translation>
    </message>
    <message>
        <source>(Example:  Wuthering Heights)</source>
        <translation>(Beispiel: Sturmhöhe)</translation>
    </message>
    <message>
        <source>Who is the author of this ebook?</source>
        <translation>Wer hat dieses E-Book verfasst?</translation>
    </message>
    <message>
        <source>&amp;First name</source>
        <translation>&amp;Vorname</translation>
    </message>
    <message>
        <source>&amp;Last name</source>
        <translation>&amp;Nachname</translation>
    </message>
    <message>
        <source>What is the filena&amp;me of this ebook?</source>
        <translation>Wie lautet der &amp;Dateiname dieses E-Books?</translation>
    </message>
    <message>
        <source>.lit</source>
        <translation>.lit</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>The &amp;ebook is a:</source>
        <translation>&amp;Typ des E-Books:</translation>
    </message>
    <message>
        <source>What is the primary &amp;language of this ebook?</source>
        <translation>Welche &amp;Hauptsprache hat dieses E-Book?</translation>
    </message>
    <message>
        <source>Do you have an &amp;ISBN or other identifier for this ebook?</source>
        <translation>Hat dieses E-Book eine &amp;ISBN oder eine andere Kennung?</translation>
    </message>
    <message>
        <source>ISBN or DOI identification number.</source>
        <translation>Kennnummer nach ISBN oder DOI.</translation>
    </message>
    <message>
        <source>Enter the identifier &amp;value:</source>
        <translation>&amp;Geben Sie den Wert der Kennung ein:</translation>
    </message>
    <message>
        <source>Which of the following &amp;relate to this ebook?</source>
        <translation>Welche der folgenden &amp;Themen passen zu diesem E-Book?</translation>
    </message>
    <message>
        <source>Which of the following relate to this ebook?</source>
        <translation>Welche der folgenden Themen passen zu diesem E-Book?</translation>
    </message>
    <message>
        <source>Enter a short &amp;description of this ebook:</source>
        <translation>Geben Sie eine kurze &amp;Beschreibung dieses E-Books ein:</translation>
    </message>
    <message>
        <source>What &amp;time and/or place does this ebook address?</source>
        <translation>Welche Zeit und/oder welchen &amp;Ort behandelt dieses E-Book?</translation>
    </message>
    <message>
        <source>(Example: 4th-century towns in Roman Britain)</source>
        <translation>(Beispiel: Städte im römischen Britannien des 4. Jahrhunderts)</translation>
    </message>
    <message>
        <source>About the ebook&apos;s spine...</source>
        <translation>Über die Lesereihenfolge des E-Books…</translation>
    </message>
    <message>
        <source>Add &amp;documents to the ebook. The order listed is the order in which they will be read.</source>
        <translation>Fügen Sie dem E-Book &amp;Dokumente hinzu. Sie werden in der aufgeführten Reihenfolge gelesen.</translation>
    </message>
    <message>
        <source>Add documents to the ebook. The order listed is the order in which they will be read.</source>
        <translation>Fügen Sie dem E-Book Dokumente hinzu. Sie werden in der aufgeführten Reihenfolge gelesen.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Create a &amp;Table of Contents page.</source>
        <translation>Eine Seite mit &amp;Inhaltsverzeichnis erstellen.</translation>
    </message>
    <message>
        <source>Enter a title and description for all TOC &amp;destinations. Uncheck any item to omit it from the Table of Contents.</source>
        <translation>Geben Sie für alle &amp;Einträge Titel und Beschreibung ein. Einträge ohne Häkchen fehlen im Inhaltsverzeichnis.</translation>
    </message>
    <message>
        <source>Enter a title and description for all TOC destinations. Uncheck any item to omit it from the Table of Contents.</source>
        <translation>Geben Sie für alle Einträge Titel und Beschreibung ein. Einträge ohne Häkchen fehlen im Inhaltsverzeichnis.</translation>
    </message>
    <message>
        <source>C&amp;heck All</source>
        <translation>A&amp;lle wählen</translation>
    </message>
    <message>
        <source>Unchec&amp;k All</source>
        <translation>&amp;Keine wählen</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>Click to select a cover image for the ebook. Images are rescaled to fit the required cover image size.</source>
        <translation>Klicken Sie, um ein Titelbild für das E-Book auszuwählen. Bilder werden auf die nötige Größe des Titelbilds skaliert.</translation>
    </message>
    <message>
        <source>Standard (510x680)</source>
        <translation>Standard (510x680)</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Standard (510x680) cover image</source>
        <translation>Titelbild Standard (510x680)</translation>
    </message>
    <message>
        <source>Pocket PC (480x240)</source>
        <translation>Pocket PC (480x240)</translation>
    </message>
    <message>
        <source>Pocket PC (480x240) cover image</source>
        <translation>Titelbild Pocket PC (480x240)</translation>
    </message>
    <message>
        <source>De&amp;fault</source>
        <translation>Stan&amp;dard</translation>
    </message>
    <message>
        <source>Cover image optimization</source>
        <translation>Optimierung des Titelbilds</translation>
    </message>
    <message>
        <source>highest quality</source>
        <translation>höchste Qualität</translation>
    </message>
    <message>
        <source>smallest size</source>
        <translation>kleinste Größe</translation>
    </message>
    <message>
        <source>Back&amp;ground color:</source>
        <translation>&amp;Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>The source files are ready to be packaged as an ebook.</source>
        <translation>Die Quelldateien können jetzt zu einem E-Book gepackt werden.</translation>
    </message>
    <message>
        <source>&amp;Save all source files in My Documents.</source>
        <translation>Alle Quelldateien im Ordner „Dokumente“ &amp;speichern.</translation>
    </message>
    <message>
        <source>(This will overwrite any existing files.)</source>
        <translation>(Vorhandene Dateien werden dabei überschrieben.)</translation>
    </message>
    <message>
        <source>Also make an &amp;EPUB for other ebook readers.</source>
        <translation>Zusätzlich ein &amp;EPUB für andere E-Book-Reader erstellen.</translation>
    </message>
    <message>
        <source>Publication may take up to a minute.</source>
        <translation>Die Veröffentlichung kann bis zu einer Minute dauern.</translation>
    </message>
    <message>
        <source>Publication progress</source>
        <translation>Fortschritt der Veröffentlichung</translation>
    </message>
    <message>
        <source>scanning documents</source>
        <translation>Dokumente durchsuchen</translation>
    </message>
    <message>
        <source>copying files</source>
        <translation>Dateien kopieren</translation>
    </message>
    <message>
        <source>organizing documents</source>
        <translation>Dokumente ordnen</translation>
    </message>
    <message>
        <source>compiling ebook</source>
        <translation>E-Book kompilieren</translation>
    </message>
    <message>
        <source>cleaning up</source>
        <translation>Aufräumen</translation>
    </message>
    <message>
        <source>Compiling progress</source>
        <translation>Fortschritt der Kompilierung</translation>
    </message>
    <message>
        <source>The ebook was successfully published. It can be found in the &quot;My Documents/My Library&quot; folder.</source>
        <translation>Das E-Book wurde erfolgreich veröffentlicht. Sie finden es im Ordner „Dokumente/My Library“.</translation>
    </message>
    <message>
        <source>The ebook was made with warnings.</source>
        <translation>Das E-Book wurde mit Warnungen erstellt.</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Read the ebook</source>
        <translation>E-Book lesen</translation>
    </message>
    <message>
        <source>Read the EPUB</source>
        <translation>EPUB lesen</translation>
    </message>
    <message>
        <source>View My Library folder</source>
        <translation>Ordner „My Library“ anzeigen</translation>
    </message>
    <message>
        <source>View ebook source files</source>
        <translation>Quelldateien des E-Books anzeigen</translation>
    </message>
    <message>
        <source>View the publishing log</source>
        <translation>Protokoll der Veröffentlichung anzeigen</translation>
    </message>
    <message>
        <source>Publishing a commercial ebook?</source>
        <translation>Veröffentlichen Sie ein kommerzielles E-Book?</translation>
    </message>
    <message>
        <source>Obtain a Publisher&apos;s License from</source>
        <translation>Eine Verlagslizenz erhalten Sie bei</translation>
    </message>
    <message>
        <source>Microsoft.</source>
        <translation>Microsoft.</translation>
    </message>
    <message>
        <source>It&apos;s free and only takes a couple of minutes to obtain online.</source>
        <translation>Sie ist kostenlos und online in wenigen Minuten zu haben.</translation>
    </message>
    <message>
        <source>An problem occurred during ebook publication. Please review the error log, located in the &quot;My Documents&quot; folder, and correct any problems in the source documents. Nothing in My Library or in your saved sources was changed.</source>
        <translation>Bei der Veröffentlichung des E-Books ist ein Problem aufgetreten. Bitte lesen Sie das Fehlerprotokoll im Ordner „Dokumente“ und beheben Sie die Probleme in den Quelldokumenten. In „My Library“ und in Ihren gespeicherten Quellen wurde nichts geändert.</translation>
    </message>
    <message>
        <source>View error log</source>
        <translation>Fehlerprotokoll anzeigen</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Content type</source>
        <translation>Inhaltstyp</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>Hauptsprache</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Browse... standard cover</source>
        <translation>Auswählen… Titelbild Standard</translation>
    </message>
    <message>
        <source>Browse... Pocket PC cover</source>
        <translation>Auswählen… Titelbild Pocket PC</translation>
    </message>
    <message>
        <source>Default standard cover</source>
        <translation>Vorgegebenes Titelbild Standard</translation>
    </message>
    <message>
        <source>Default Pocket PC cover</source>
        <translation>Vorgegebenes Titelbild Pocket PC</translation>
    </message>
    <message>
        <source>About Lumevra</source>
        <translation>Über Lumevra</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Images (*.jpeg, *.jpg, *.png)</source>
        <translation>Bilder (*.jpeg, *.jpg, *.png)</translation>
    </message>
    <message>
        <source>The following chacters are not allowed:<byte value="xd"/>
\ / : * ? &quot; &lt; &gt; |</source>
        <translation>Die folgenden Zeichen sind nicht erlaubt:<byte value="xd"/>
\ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>To go on, choose the OEB package file to publish.</source>
        <translation>Um fortzufahren, wählen Sie die zu veröffentlichende OEB-Paketdatei.</translation>
    </message>
    <message>
        <source>OEB Package files (*.opf)</source>
        <translation>OEB-Paketdateien (*.opf)</translation>
    </message>
    <message>
        <source>Enter the %1 &amp;value:</source>
        <translation>&amp;Geben Sie den Wert für %1 ein:</translation>
    </message>
    <message>
        <source>Without a Table of Contents page, readers cannot navigate through an ebook. <byte value="xd"/>
<byte value="xd"/>
If you DO NOT want one generated for you, then you MUST create and include your own Table of Contents page named &quot;%1&quot;.</source>
        <translation>Ohne eine Seite mit Inhaltsverzeichnis können Leser nicht durch ein E-Book navigieren.<byte value="xd"/>
<byte value="xd"/>
Wenn Sie KEINE erstellen lassen möchten, MÜSSEN Sie selbst eine Inhaltsverzeichnisseite mit dem Namen „%1“ erstellen und hinzufügen.</translation>
    </message>
    <message>
        <source>Pages (htm, html, txt, xml)</source>
        <translation>Seiten (htm, html, txt, xml)</translation>
    </message>
    <message>
        <source>The documents listed come from the folder &quot;%1&quot;, and these come from &quot;%2&quot;.<byte value="xd"/>
<byte value="xd"/>
All documents, images and other files to be included in the ebook must be located in the same folder or its sub-folders. Copy the documents into one folder, or remove the listed documents first.</source>
        <translation>Die aufgeführten Dokumente stammen aus dem Ordner „%1“, diese hier aus „%2“.<byte value="xd"/>
<byte value="xd"/>
Alle Dokumente, Bilder und anderen Dateien, die in das E-Book aufgenommen werden sollen, müssen sich im selben Ordner oder in dessen Unterordnern befinden. Kopieren Sie die Dokumente in einen Ordner, oder entfernen Sie zuerst die aufgeführten Dokumente.</translation>
    </message>
    <message>
        <source>Please select a document to remove.</source>
        <translation>Bitte wählen Sie das Dokument aus, das entfernt werden soll.</translation>
    </message>
    <message>
        <source>Please select a document to move up.</source>
        <translation>Bitte wählen Sie das Dokument aus, das nach oben verschoben werden soll.</translation>
    </message>
    <message>
        <source>Please select a document to move down.</source>
        <translation>Bitte wählen Sie das Dokument aus, das nach unten verschoben werden soll.</translation>
    </message>
    <message>
        <source>Please select a document.</source>
        <translation>Bitte wählen Sie ein Dokument aus.</translation>
    </message>
    <message>
        <source>The ebook has not been published. Cancel now and lose all data?</source>
        <translation>Das E-Book wurde nicht veröffentlicht. Jetzt abbrechen und alle Daten verlieren?</translation>
    </message>
    <message>
        <source>%1, Copyright © 2026 the Lumevra developers.</source>
        <translation>%1, Copyright © 2026 die Lumevra-Entwickler.</translation>
    </message>
    <message>
        <source>Tessarc ebook compiler, Copyright © 2026 the Lumevra developers.</source>
        <translation>Tessarc-E-Book-Compiler, Copyright © 2026 die Lumevra-Entwickler.</translation>
    </message>
    <message>
        <source>libxml2, Copyright © Daniel Veillard and contributors (MIT licence).</source>
        <translation>libxml2, Copyright © Daniel Veillard und Mitwirkende (MIT-Lizenz).</translation>
    </message>
    <message>
        <source>The easy way for anyone to create Reader ebooks.</source>
        <translation>Der einfache Weg für alle, Reader-E-Books zu erstellen.</translation>
    </message>
    <message>
        <source>To go on, choose the ebook to change.</source>
        <translation>Um fortzufahren, wählen Sie das zu ändernde E-Book.</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the ebooks you made before? The ebook and its saved sources stay where they are.</source>
        <translation>„%1“ aus den früher erstellten E-Books entfernen? Das E-Book und seine gespeicherten Quellen bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
It stays in the list; Delete removes it from there.</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Es bleibt in der Liste; mit Entf entfernen Sie es dort.</translation>
    </message>
    <message>
        <source>These files of &quot;%1&quot; no longer exist:<byte value="xd"/>
%2<byte value="xd"/>
They stay listed: remove them, or add them again, before you publish.</source>
        <translation>Diese Dateien von „%1“ gibt es nicht mehr:<byte value="xd"/>
%2<byte value="xd"/>
Sie bleiben aufgeführt: Entfernen Sie sie oder fügen Sie sie erneut hinzu, bevor Sie veröffentlichen.</translation>
    </message>
    <message>
        <source>The ebook was published, but its description could not be kept for changing it later:<byte value="xd"/>
%1</source>
        <translation>Das E-Book wurde veröffentlicht, aber seine Beschreibung konnte nicht für spätere Änderungen aufbewahrt werden:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Joins the things still missing but the last two: &quot;the title, the file name and the author&apos;s last name&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Joins the last two of the things still missing: &quot;the title, the file name and the author&apos;s last name&quot;.</extracomment>
        <translation> und </translation>
    </message>
    <message>
        <source>To go on, fill in %1.</source>
        <translation>Um fortzufahren, geben Sie %1 ein.</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>den Titel</translation>
    </message>
    <message>
        <source>the author&apos;s first name</source>
        <translation>den Vornamen des Autors</translation>
    </message>
    <message>
        <source>the author&apos;s last name</source>
        <translation>den Nachnamen des Autors</translation>
    </message>
    <message>
        <source>the file name</source>
        <translation>den Dateinamen</translation>
    </message>
    <message>
        <source>a short description</source>
        <translation>eine kurze Beschreibung</translation>
    </message>
    <message>
        <source>the time and/or place this ebook addresses</source>
        <translation>die Zeit und/oder den Ort des E-Books</translation>
    </message>
    <message>
        <source>To go on, add at least one document.</source>
        <translation>Um fortzufahren, fügen Sie mindestens ein Dokument hinzu.</translation>
    </message>
    <message>
        <source>Ebook Source</source>
        <translation>Quelle des E-Books</translation>
    </message>
    <message>
        <source>Title and Author</source>
        <translation>Titel und Autor</translation>
    </message>
    <message>
        <source>Content Type</source>
        <translation>Inhaltstyp</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Table of Contents</source>
        <translation>Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>Ready To Publish</source>
        <translation>Bereit zur Veröffentlichung</translation>
    </message>
    <message>
        <source>Publishing Ebook...</source>
        <translation>E-Book wird veröffentlicht…</translation>
    </message>
    <message>
        <source>Publication Completed</source>
        <translation>Veröffentlichung abgeschlossen</translation>
    </message>
    <message>
        <source>Publication Aborted</source>
        <translation>Veröffentlichung abgebrochen</translation>
    </message>
    <message>
        <source>Add documents, chapters, and other sectional pages to the spine of the ebook. The order listed will be the order in which they will be read.<byte value="xd"/>
<byte value="xd"/>
Only add documents that you want listed in the Table of Contents. During publication all linked pages, images, and out-of-spine content will automatically be scanned for and included in the ebook.<byte value="xd"/>
<byte value="xd"/>
To create pagelets or pop-up definitions, do not add them to the spine. As long as a link to them exists in other documents, the pagelet will automatically be included in the ebook. </source>
        <translation>Fügen Sie Dokumente, Kapitel und andere Abschnittsseiten zur Lesereihenfolge des E-Books hinzu. Sie werden in der aufgeführten Reihenfolge gelesen.<byte value="xd"/>
<byte value="xd"/>
Fügen Sie nur Dokumente hinzu, die im Inhaltsverzeichnis stehen sollen. Verlinkte Seiten, Bilder und Inhalte außerhalb der Lesereihenfolge werden beim Veröffentlichen automatisch gefunden und aufgenommen.<byte value="xd"/>
<byte value="xd"/>
Kurzseiten und Popup-Definitionen gehören nicht in die Lesereihenfolge: Sobald ein anderes Dokument auf sie verweist, kommen sie automatisch in das E-Book.</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>Ab&amp;schließen</translation>
    </message>
    <message>
        <source>Read &quot;%1&quot;</source>
        <translation>„%1“ lesen</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 Warnung</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 Warnungen</translation>
    </message>
    <message>
        <source>The ebook was made; its EPUB was not.</source>
        <translation>Das E-Book wurde erstellt, sein EPUB nicht.</translation>
    </message>
    <message>
        <source>The ebook was made with %1; its EPUB was not.</source>
        <translation>Das E-Book wurde mit %1 erstellt, sein EPUB nicht.</translation>
    </message>
    <message>
        <source>The ebook was made with %1.</source>
        <translation>Das E-Book wurde mit %1 erstellt.</translation>
    </message>
    <message>
        <source>Reading %1 (%2 of %3)</source>
        <translation>%1 wird gelesen (%2 von %3)</translation>
    </message>
    <message>
        <source>Compressing the ebook (%1%)</source>
        <translation>E-Book wird komprimiert (%1 %)</translation>
    </message>
    <message>
        <source>Stop publishing this ebook? Nothing is saved, and the files put together for it are removed.</source>
        <translation>Die Veröffentlichung dieses E-Books abbrechen? Es wird nichts gespeichert, und die dafür zusammengestellten Dateien werden entfernt.</translation>
    </message>
    <message>
        <source>The ebook cannot be published under the file name &quot;%1&quot;. %2<byte value="xd"/>
<byte value="xd"/>
Go back to the title and author page to choose another file name.</source>
        <translation>Das E-Book kann nicht unter dem Dateinamen „%1“ veröffentlicht werden. %2<byte value="xd"/>
<byte value="xd"/>
Gehen Sie zurück zur Seite „Titel und Autor“, um einen anderen Dateinamen zu wählen.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Go back to the source page to choose another package file.</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Gehen Sie zurück zur Seite „Quelle des E-Books“, um eine andere Paketdatei zu wählen.</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 Hinweis</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 Hinweise</translation>
    </message>
    <message>
        <source>I don&apos;t have one.</source>
        <extracomment>The first entry of the identifier list: the ebook has no identifier of its own, the wizard makes one.</extracomment>
        <translation>Nein, keine.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Opens the wizard that makes an ebook in the .lit format from HTML and text documents.
The standard options of Qt programs, such as -platform offscreen, are understood.</source>
        <translation>Öffnet den Assistenten, der aus HTML- und Textdokumenten ein E-Book im Format .lit erstellt.
Die üblichen Optionen von Qt-Programmen wie -platform offscreen werden verstanden.</translation>
    </message>
    <message>
        <source>no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>keine Anzeige, auf der sich das Fenster öffnen lässt (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>die Anzeige %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the wizard takes no file names (%1)</source>
        <translation>der Assistent nimmt keine Dateinamen an (%1)</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>„%1 --help“ liefert weitere Informationen.</translation>
    </message>
</context>
</TS>
