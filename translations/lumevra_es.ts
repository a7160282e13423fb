<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Core</name>
    <message>
        <source>The ebook application could not be started.</source>
        <translation>No se pudo iniciar la aplicación de libros electrónicos.</translation>
    </message>
    <message>
        <source>No application for ebooks is installed.</source>
        <translation>No hay instalada ninguna aplicación para libros electrónicos.</translation>
    </message>
    <message>
        <source>No application for EPUB books is installed.</source>
        <translation>No hay instalada ninguna aplicación para libros EPUB.</translation>
    </message>
    <message>
        <source>Another Lumevra window is publishing an ebook of this name.</source>
        <translation>Otra ventana de Lumevra está publicando un libro electrónico con este nombre.</translation>
    </message>
    <message>
        <source>The package file could not be read: it is not an XML file.</source>
        <translation>No se pudo leer el archivo de paquete: no es un archivo XML.</translation>
    </message>
    <message>
        <source>The manifest lists no files.</source>
        <translation>El manifiesto no enumera ningún archivo.</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>El nombre de archivo está vacío.</translation>
    </message>
    <message>
        <source>A file name cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Un nombre de archivo no puede ser «.» ni «..».</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Un nombre de archivo no puede contener «/» ni «\».</translation>
    </message>
    <message>
        <source>A file name cannot start with a drive.</source>
        <translation>Un nombre de archivo no puede empezar por una letra de unidad.</translation>
    </message>
    <message>
        <source>A file name cannot hold control characters.</source>
        <translation>Un nombre de archivo no puede contener caracteres de control.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>KeptEbookFile</name>
    <message>
        <source>The description of the ebook &quot;%1&quot; cannot be used: %2.</source>
        <translation>No se puede usar la descripción del libro electrónico «%1»: %2.</translation>
    </message>
    <message>
        <source>it is damaged (%1 at byte %2)</source>
        <translation>está dañada (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>it is not an ebook description of this program</source>
        <translation>no es una descripción de libro electrónico de este programa</translation>
    </message>
    <message>
        <source>it was written by another version of this program</source>
        <translation>la escribió otra versión de este programa</translation>
    </message>
    <message>
        <source>it names no file name or source folder</source>
        <translation>no indica ningún nombre de archivo ni carpeta de origen</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Lumevra</source>
        <translation>Acerca de Lumevra</translation>
    </message>
    <message>
        <source>Webpage</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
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
        <translation>Bienvenido a Lumevra</translation>
    </message>
    <message>
        <source>This wizard helps you publish existing text and HTML documents as a Reader ebook.</source>
        <translation>Este asistente le ayuda a publicar documentos de texto y HTML como un libro electrónico de Reader.</translation>
    </message>
    <message>
        <source>Reader is not installed. It is required in order to read ebooks created with this wizard.</source>
        <translation>Reader no está instalado. Es necesario para leer los libros electrónicos creados con este asistente.</translation>
    </message>
    <message>
        <source>Download Reader.</source>
        <translation>Descargar Reader.</translation>
    </message>
    <message>
        <source>To continue, click Next.</source>
        <translation>Para continuar, pulse Siguiente.</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Información general</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Create a new &amp;ebook.</source>
        <translation>Crear un libro &amp;electrónico nuevo.</translation>
    </message>
    <message>
        <source>Use an existing &amp;OEB package file to create an ebook.</source>
        <translation>Crear a partir de un archivo de paquete &amp;OEB existente.</translation>
    </message>
    <message>
        <source>Existing OEB package file</source>
        <translation>Archivo de paquete OEB existente</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Examina&amp;r...</translation>
    </message>
    <message>
        <source>C&amp;hange an ebook you made before:</source>
        <translation>&amp;Modificar un libro ya creado:</translation>
    </message>
    <message>
        <source>Ebooks you made before</source>
        <translation>Libros electrónicos creados antes</translation>
    </message>
    <message>
        <source>Newest first. Delete removes the selected entry from the list; its ebook and sources stay.</source>
        <translation>Los más recientes primero. Supr quita de la lista la entrada seleccionada; su libro electrónico y sus archivos de origen se conservan.</translation>
    </message>
    <message>
        <source>All documents, images and other files to be included in the ebook must be located in the same folder.</source>
        <translation>Todos los documentos, imágenes y demás archivos que vaya a incluir en el libro electrónico deben estar en la misma carpeta.</translation>
    </message>
    <message>
        <source>What is the &amp;title of this ebook?</source>
        <translation>¿Cuál es el &amp;título de este libro electrónico?</translation>
    </message>
    <message>
        <source>(Example:  Wuthering Heights)</source>
        <translation>(Ejemplo: Cumbres borrascosas)</translation>
    </message>
    <message>
        <source>Who is the author of this ebook?</source>
        <translation>¿Quién es el autor de este libro electrónico?</translation>
    </message>
    <message>
        <source>&amp;First name</source>
        <translation>N&amp;ombre</translation>
    </message>
    <message>
        <source>&amp;Last name</source>
        <translation>A&amp;pellidos</translation>
    </message>
    <message>
        <source>What is the filena&amp;me of this ebook?</source>
        <translation>¿Cuál es el nombre de a&amp;rchivo de este libro electrónico?</translation>
    </message>
    <message>
        <source>.lit</source>
        <translation>.lit</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>Por &amp;defecto</translation>
    </message>
    <message>
        <source>The &amp;ebook is a:</source>
        <translation>El libro &amp;electrónico es:</translation>
    </message>
    <message>
        <source>What is the primary &amp;language of this ebook?</source>
        <translation>¿Cuál es el &amp;idioma principal de este libro electrónico?</translation>
    </message>
    <message>
        <source>Do you have an &amp;ISBN or other identifier for this ebook?</source>
        <translation>¿Tiene un I&amp;SBN u otro identificador para este libro electrónico?</translation>
    </message>
    <message>
        <source>ISBN or DOI identification number.</source>
        <translation>Número de identificación ISBN o DOI.</translation>
    </message>
    <message>
        <source>Enter the identifier &amp;value:</source>
        <translation>Escriba el &amp;valor del identificador:</translation>
    </message>
    <message>
        <source>Which of the following &amp;relate to this ebook?</source>
        <translation>¿Con cuáles de estos temas se &amp;relaciona este libro electrónico?</translation>
    </message>
    <message>
        <source>Which of the following relate to this ebook?</source>
        <translation>¿Con cuáles de estos temas se relaciona este libro electrónico?</translation>
    </message>
    <message>
        <source>Enter a short &amp;description of this ebook:</source>
        <translation>Escriba una breve &amp;descripción de este libro electrónico:</translation>
    </message>
    <message>
        <source>What &amp;time and/or place does this ebook address?</source>
        <translation>¿De qué época y/o &amp;lugar trata este libro electrónico?</translation>
    </message>
    <message>
        <source>(Example: 4th-century towns in Roman Britain)</source>
        <translation>(Ejemplo: ciudades del siglo IV en la Britania romana)</translation>
    </message>
    <message>
        <source>About the ebook&apos;s spine...</source>
        <translation>Acerca del orden de lectura del libro electrónico...</translation>
    </message>
    <message>
        <source>Add &amp;documents to the ebook. The order listed is the order in which they will be read.</source>
        <translation>Añada d&amp;ocumentos al libro electrónico. El orden de la lista es el orden en que se leerán.</translation>
    </message>
    <message>
        <source>Add documents to the ebook. The order listed is the order in which they will be read.</source>
        <translation>Añada documentos al libro electrónico. El orden de la lista es el orden en que se leerán.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Create a &amp;Table of Contents page.</source>
        <translation>Crear una &amp;página de índice.</translation>
    </message>
    <message>
        <source>Enter a title and description for all TOC &amp;destinations. Uncheck any item to omit it from the Table of Contents.</source>
        <translation>Escriba un título y una descripción para cada &amp;destino del índice. Desmarque los elementos que quiera omitir del índice.</translation>
    </message>
    <message>
        <source>Enter a title and description for all TOC destinations. Uncheck any item to omit it from the Table of Contents.</source>
        <translation>Escriba un título y una descripción para cada destino del índice. Desmarque los elementos que quiera omitir del índice.</translation>
    </message>
    <message>
        <source>C&amp;heck All</source>
        <translation>&amp;Marcar todo</translation>
    </message>
    <message>
        <source>Unchec&amp;k All</source>
        <translation>De&amp;smarcar</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation>D&amp;escripción:</translation>
    </message>
    <message>
        <source>Click to select a cover image for the ebook. Images are rescaled to fit the required cover image size.</source>
        <translation>Pulse en una portada para elegir su imagen. Las imágenes se ajustan al tamaño de la portada.</translation>
    </message>
    <message>
        <source>Standard (510x680)</source>
        <translation>Estándar (510x680)</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Standard (510x680) cover image</source>
        <translation>Imagen de portada estándar (510x680)</translation>
    </message>
    <message>
        <source>Pocket PC (480x240)</source>
        <translation>Pocket PC (480x240)</translation>
    </message>
    <message>
        <source>Pocket PC (480x240) cover image</source>
        <translation>Imagen de portada Pocket PC (480x240)</translation>
    </message>
    <message>
        <source>De&amp;fault</source>
        <translation>Por d&amp;efecto</translation>
    </message>
    <message>
        <source>Cover image optimization</source>
        <translation>Optimización de la imagen de portada</translation>
    </message>
    <message>
        <source>highest quality</source>
        <translation>calidad máxima</translation>
    </message>
    <message>
        <source>smallest size</source>
        <translation>tamaño mínimo</translation>
    </message>
    <message>
        <source>Back&amp;ground color:</source>
        <translation>Color de &amp;fondo:</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>The source files are ready to be packaged as an ebook.</source>
        <translation>Los archivos de origen están listos para empaquetarse.</translation>
    </message>
    <message>
        <source>&amp;Save all source files in My Documents.</source>
        <translation>&amp;Guardar todos los archivos de origen en Documentos.</translation>
    </message>
    <message>
        <source>(This will overwrite any existing files.)</source>
        <translation>(Se sobrescribirán los archivos que ya existan.)</translation>
    </message>
    <message>
        <source>Also make an &amp;EPUB for other ebook readers.</source>
        <translation>Crear también un &amp;EPUB para otros lectores.</translation>
    </message>
    <message>
        <source>Publication may take up to a minute.</source>
        <translation>La publicación puede tardar hasta un minuto.</translation>
    </message>
    <message>
        <source>Publication progress</source>
        <translation>Progreso de la publicación</translation>
    </message>
    <message>
        <source>scanning documents</source>
        <translation>analizando los documentos</translation>
    </message>
    <message>
        <source>copying files</source>
        <translation>copiando los archivos</translation>
    </message>
    <message>
        <source>organizing documents</source>
        <translation>organizando los documentos</translation>
    </message>
    <message>
        <source>compiling ebook</source>
        <translation>compilando el libro electrónico</translation>
    </message>
    <message>
        <source>cleaning up</source>
        <translation>limpiando</translation>
    </message>
    <message>
        <source>Compiling progress</source>
        <translation>Progreso de la compilación</translation>
    </message>
    <message>
        <source>The ebook was successfully published. It can be found in the &quot;My Documents/My Library&quot; folder.</source>
        <translation>El libro electrónico se ha publicado correctamente. Está en la carpeta «Documentos/My Library».</translation>
    </message>
    <message>
        <source>The ebook was made with warnings.</source>
        <translation>El libro electrónico se creó con advertencias.</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Read the ebook</source>
        <translation>Leer el libro electrónico</translation>
    </message>
    <message>
        <source>Read the EPUB</source>
        <translation>Leer el EPUB</translation>
    </message>
    <message>
        <source>View My Library folder</source>
        <translation>Ver la carpeta My Library</translation>
    </message>
    <message>
        <source>View ebook source files</source>
        <translation>Ver los archivos de origen del libro electrónico</translation>
    </message>
    <message>
        <source>View the publishing log</source>
        <translation>Ver el registro de publicación</translation>
    </message>
    <message>
        <source>Publishing a commercial ebook?</source>
        <translation>¿Va a publicar un libro electrónico comercial?</translation>
    </message>
    <message>
        <source>Obtain a Publisher&apos;s License from</source>
        <translation>Obtenga una licencia de editor de</translation>
    </message>
    <message>
        <source>Microsoft.</source>
        <translation>Microsoft.</translation>
    </message>
    <message>
        <source>It&apos;s free and only takes a couple of minutes to obtain online.</source>
        <translation>Es gratuita y se obtiene en línea en un par de minutos.</translation>
    </message>
    <message>
        <source>An problem occurred during ebook publication. Please review the error log, located in the &quot;My Documents&quot; folder, and correct any problems in the source documents. Nothing in My Library or in your saved sources was changed.</source>
        <translation>Se ha producido un problema al publicar el libro electrónico. Revise el registro de errores, que está en la carpeta «Documentos», y corrija los problemas de los documentos de origen. No se ha cambiado nada en My Library ni en sus archivos de origen guardados.</translation>
    </message>
    <message>
        <source>View error log</source>
        <translation>Ver el registro de errores</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>Siguie&amp;nte &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Content type</source>
        <translation>Tipo de contenido</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>Idioma principal</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Browse... standard cover</source>
        <translation>Examinar... portada estándar</translation>
    </message>
    <message>
        <source>Browse... Pocket PC cover</source>
        <translation>Examinar... portada Pocket PC</translation>
    </message>
    <message>
        <source>Default standard cover</source>
        <translation>Portada estándar por defecto</translation>
    </message>
    <message>
        <source>Default Pocket PC cover</source>
        <translation>Portada Pocket PC por defecto</translation>
    </message>
    <message>
        <source>About Lumevra</source>
        <translation>Acerca de Lumevra</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Images (*.jpeg, *.jpg, *.png)</source>
        <translation>Imágenes (*.jpeg, *.jpg, *.png)</translation>
    </message>
    <message>
        <source>The following chacters are not allowed:<byte value="xd"/>
\ / : * ? &quot; &lt; &gt; |</source>
        <translation>No se permiten los siguientes caracteres:<byte value="xd"/>
\ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>To go on, choose the OEB package file to publish.</source>
        <translation>Para continuar, elija el archivo de paquete OEB que quiere publicar.</translation>
    </message>
    <message>
        <source>OEB Package files (*.opf)</source>
        <translation>Archivos de paquete OEB (*.opf)</translation>
    </message>
    <message>
        <source>Enter the %1 &amp;value:</source>
        <translation>Escriba el &amp;valor de %1:</translation>
    </message>
    <message>
        <source>Without a Table of Contents page, readers cannot navigate through an ebook. <byte value="xd"/>
<byte value="xd"/>
If you DO NOT want one generated for you, then you MUST create and include your own Table of Contents page named &quot;%1&quot;.</source>
        <translation>Sin una página de índice, los lectores no pueden moverse por el libro electrónico.<byte value="xd"/>
<byte value="xd"/>
Si NO quiere que se genere una, DEBE crear e incluir su propia página de índice con el nombre «%1».</translation>
    </message>
    <message>
        <source>Pages (htm, html, txt, xml)</source>
        <translation>Páginas (htm, html, txt, xml)</translation>
    </message>
    <message>
        <source>The documents listed come from the folder &quot;%1&quot;, and these come from &quot;%2&quot;.<byte value="xd"/>
<byte value="xd"/>
All documents, images and other files to be included in the ebook must be located in the same folder or its sub-folders. Copy the documents into one folder, or remove the listed documents first.</source>
        <translation>Los documentos de la lista proceden de la carpeta «%1», y estos, de «%2».<byte value="xd"/>
<byte value="xd"/>
Todos los documentos, imágenes y demás archivos que vaya a incluir en el libro electrónico deben estar en la misma carpeta o en sus subcarpetas. Copie los documentos en una sola carpeta o quite antes los documentos de la lista.</translation>
    </message>
    <message>
        <source>Please select a document to remove.</source>
        <translation>Seleccione el documento que quiere quitar.</translation>
    </message>
    <message>
        <source>Please select a document to move up.</source>
        <translation>Seleccione el documento que quiere subir.</translation>
    </message>
    <message>
        <source>Please select a document to move down.</source>
        <translation>Seleccione el documento que quiere bajar.</translation>
    </message>
    <message>
        <source>Please select a document.</source>
        <translation>Seleccione un documento.</translation>
    </message>
    <message>
        <source>The ebook has not been published. Cancel now and lose all data?</source>
        <translation>El libro electrónico no se ha publicado. ¿Quiere cancelar ahora y perder todos los datos?</translation>
    </message>
    <message>
        <source>%1, Copyright © 2026 the Lumevra developers.</source>
        <translation>%1, Copyright © 2026 los desarrolladores de Lumevra.</translation>
    </message>
    <message>
        <source>Tessarc ebook compiler, Copyright © 2026 the Lumevra developers.</source>
        <translation>Compilador de libros electrónicos Tessarc, Copyright © 2026 los desarrolladores de Lumevra.</translation>
    </message>
    <message>
        <source>libxml2, Copyright © Daniel Veillard and contributors (MIT licence).</source>
        <translation>libxml2, Copyright © Daniel Veillard y colaboradores (licencia MIT).</translation>
    </message>
    <message>
        <source>The easy way for anyone to create Reader ebooks.</source>
        <translation>La forma sencilla de crear libros electrónicos de Reader, al alcance de todos.</translation>
    </message>
    <message>
        <source>To go on, choose the ebook to change.</source>
        <translation>Para continuar, elija el libro electrónico que quiere modificar.</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the ebooks you made before? The ebook and its saved sources stay where they are.</source>
        <translation>¿Quitar «%1» de los libros electrónicos creados antes? El libro electrónico y sus archivos de origen guardados se quedan donde están.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
It stays in the list; Delete removes it from there.</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Sigue en la lista; Supr lo quita de ella.</translation>
    </message>
    <message>
        <source>These files of &quot;%1&quot; no longer exist:<byte value="xd"/>
%2<byte value="xd"/>
They stay listed: remove them, or add them again, before you publish.</source>
        <translation>Estos archivos de «%1» ya no existen:<byte value="xd"/>
%2<byte value="xd"/>
Siguen en la lista: quítelos o vuelva a añadirlos antes de publicar.</translation>
    </message>
    <message>
        <source>The ebook was published, but its description could not be kept for changing it later:<byte value="xd"/>
%1</source>
        <translation>El libro electrónico se ha publicado, pero no se pudo guardar su descripción para modificarlo más adelante:<byte value="xd"/>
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
        <translation> y </translation>
    </message>
    <message>
        <source>To go on, fill in %1.</source>
        <translation>Para continuar, rellene %1.</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>el título</translation>
    </message>
    <message>
        <source>the author&apos;s first name</source>
        <translation>el nombre del autor</translation>
    </message>
    <message>
        <source>the author&apos;s last name</source>
        <translation>los apellidos del autor</translation>
    </message>
    <message>
        <source>the file name</source>
        <translation>el nombre de archivo</translation>
    </message>
    <message>
        <source>a short description</source>
        <translation>una breve descripción</translation>
    </message>
    <message>
        <source>the time and/or place this ebook addresses</source>
        <translation>la época y/o el lugar de los que trata este libro electrónico</translation>
    </message>
    <message>
        <source>To go on, add at least one document.</source>
        <translation>Para continuar, añada al menos un documento.</translation>
    </message>
    <message>
        <source>Ebook Source</source>
        <translation>Origen del libro electrónico</translation>
    </message>
    <message>
        <source>Title and Author</source>
        <translation>Título y autor</translation>
    </message>
    <message>
        <source>Content Type</source>
        <translation>Tipo de contenido</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Table of Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Imagen de portada</translation>
    </message>
    <message>
        <source>Ready To Publish</source>
        <translation>Listo para publicar</translation>
    </message>
    <message>
        <source>Publishing Ebook...</source>
        <translation>Publicando el libro electrónico...</translation>
    </message>
    <message>
        <source>Publication Completed</source>
        <translation>Publicación completada</translation>
    </message>
    <message>
        <source>Publication Aborted</source>
        <translation>Publicación interrumpida</translation>
    </message>
    <message>
        <source>Add documents, chapters, and other sectional pages to the spine of the ebook. The order listed will be the order in which they will be read.<byte value="xd"/>
<byte value="xd"/>
Only add documents that you want listed in the Table of Contents. During publication all linked pages, images, and out-of-spine content will automatically be scanned for and included in the ebook.<byte value="xd"/>
<byte value="xd"/>
To create pagelets or pop-up definitions, do not add them to the spine. As long as a link to them exists in other documents, the pagelet will automatically be included in the ebook. </source>
        <translation>Añada al orden de lectura del libro electrónico los documentos, capítulos y demás páginas de sección. El orden de la lista será el orden en que se leerán.<byte value="xd"/>
<byte value="xd"/>
Añada solo los documentos que quiera que aparezcan en el índice. Al publicar, las páginas enlazadas, las imágenes y el contenido fuera del orden de lectura se buscarán y se incluirán automáticamente en el libro electrónico.<byte value="xd"/>
<byte value="xd"/>
Para crear minipáginas o definiciones emergentes, no las añada al orden de lectura. Mientras haya un enlace a ellas en otros documentos, la minipágina se incluirá automáticamente en el libro electrónico.</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <source>Read &quot;%1&quot;</source>
        <translation>Leer «%1»</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 advertencia</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 advertencias</translation>
    </message>
    <message>
        <source>The ebook was made; its EPUB was not.</source>
        <translation>Se creó el libro electrónico, pero no su EPUB.</translation>
    </message>
    <message>
        <source>The ebook was made with %1; its EPUB was not.</source>
        <translation>Se creó el libro electrónico con %1, pero no su EPUB.</translation>
    </message>
    <message>
        <source>The ebook was made with %1.</source>
        <translation>El libro electrónico se creó con %1.</translation>
    </message>
    <message>
        <source>Reading %1 (%2 of %3)</source>
        <translation>Leyendo %1 (%2 de %3)</translation>
    </message>
    <message>
        <source>Compressing the ebook (%1%)</source>
        <translation>Comprimiendo el libro electrónico (%1 %)</translation>
    </message>
    <message>
        <source>Stop publishing this ebook? Nothing is saved, and the files put together for it are removed.</source>
        <translation>¿Dejar de publicar este libro electrónico? No se guarda nada y se eliminan los archivos reunidos para él.</translation>
    </message>
    <message>
        <source>The ebook cannot be published under the file name &quot;%1&quot;. %2<byte value="xd"/>
<byte value="xd"/>
Go back to the title and author page to choose another file name.</source>
        <translation>El libro electrónico no se puede publicar con el nombre de archivo «%1». %2<byte value="xd"/>
<byte value="xd"/>
Vuelva a la página de título y autor para elegir otro nombre de archivo.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Go back to the source page to choose another package file.</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Vuelva a la página de origen para elegir otro archivo de paquete.</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 notas</translation>
    </message>
    <message>
        <source>I don&apos;t have one.</source>
        <extracomment>The first entry of the identifier list: the ebook has no identifier of its own, the wizard makes one.</extracomment>
        <translation>No tengo ninguno.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Opens the wizard that makes an ebook in the .lit format from HTML and text documents.
The standard options of Qt programs, such as -platform offscreen, are understood.</source>
        <translation>Abre el asistente que crea un libro electrónico en formato .lit a partir de documentos HTML y de texto.
Admite las opciones estándar de los programas Qt, como -platform offscreen.</translation>
    </message>
    <message>
        <source>no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>no hay ninguna pantalla en la que abrir la ventana (no está definida ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>no se puede abrir la pantalla %1</translation>
    </message>
    <message>
        <source>the wizard takes no file names (%1)</source>
        <translation>el asistente no admite nombres de archivo (%1)</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>Pruebe «%1 --help» para obtener más información.</translation>
    </message>
</context>
</TS>
