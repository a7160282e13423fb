<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Core</name>
    <message>
        <source>The ebook application could not be started.</source>
        <translation>L’application de lecture n’a pas pu être lancée.</translation>
    </message>
    <message>
        <source>No application for ebooks is installed.</source>
        <translation>Aucune application de lecture de livres numériques n’est installée.</translation>
    </message>
    <message>
        <source>No application for EPUB books is installed.</source>
        <translation>Aucune application de lecture de livres EPUB n’est installée.</translation>
    </message>
    <message>
        <source>Another Lumevra window is publishing an ebook of this name.</source>
        <translation>Une autre fenêtre de Lumevra publie un livre numérique de ce nom.</translation>
    </message>
    <message>
        <source>The package file could not be read: it is not an XML file.</source>
        <translation>Le fichier de paquetage n’a pas pu être lu&#xa0;: ce n’est pas un fichier XML.</translation>
    </message>
    <message>
        <source>The manifest lists no files.</source>
        <translation>Le manifeste ne mentionne aucun fichier.</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>Le nom de fichier est vide.</translation>
    </message>
    <message>
        <source>A file name cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Un nom de fichier ne peut pas être «&#xa0;.&#xa0;» ou «&#xa0;..&#xa0;».</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Un nom de fichier ne peut contenir ni «&#xa0;/&#xa0;» ni «&#xa0;\&#xa0;».</translation>
    </message>
    <message>
        <source>A file name cannot start with a drive.</source>
        <translation>Un nom de fichier ne peut pas commencer par une lettre de lecteur.</translation>
    </message>
    <message>
        <source>A file name cannot hold control characters.</source>
        <translation>Un nom de fichier ne peut pas contenir de caractères de contrôle.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s’est produite.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>KeptEbookFile</name>
    <message>
        <source>The description of the ebook &quot;%1&quot; cannot be used: %2.</source>
        <translation>La description du livre numérique «&#xa0;%1&#xa0;» est inutilisable&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it is damaged (%1 at byte %2)</source>
        <translation>elle est endommagée (%1 à l’octet %2)</translation>
    </message>
    <message>
        <source>it is not an ebook description of this program</source>
        <translation>ce n’est pas une description de livre numérique de ce programme</translation>
    </message>
    <message>
        <source>it was written by another version of this program</source>
        <translation>elle a été écrite par une autre version de ce programme</translation>
    </message>
    <message>
        <source>it names no file name or source folder</source>
        <translation>elle n’indique ni nom de fichier ni dossier source</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Lumevra</source>
        <translation>À propos de Lumevra</translation>
    </message>
    <message>
        <source>Webpage</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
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
        <translation>Bienvenue dans Lumevra</translation>
    </message>
    <message>
        <source>This wizard helps you publish existing text and HTML documents as a Reader ebook.</source>
        <translation>Cet assistant vous aide à publier des documents texte et HTML existants sous forme de livre numérique Reader.</translation>
    </message>
    <message>
        <source>Reader is not installed. It is required in order to read ebooks created with this wizard.</source>
        <translation>Reader n’est pas installé. Il est nécessaire pour lire les livres numériques créés avec cet assistant.</translation>
    </message>
    <message>
        <source>Download Reader.</source>
        <translation>Télécharger Reader.</translation>
    </message>
    <message>
        <source>To continue, click Next.</source>
        <translation>Pour continuer, cliquez sur Suivant.</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Informations générales</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Create a new &amp;ebook.</source>
        <translation>Créer un nouveau &amp;livre numérique.</translation>
    </message>
    <message>
        <source>Use an existing &amp;OEB package file to create an ebook.</source>
        <translation>Partir d’un fichier de paquetage &amp;OEB existant.</translation>
    </message>
    <message>
        <source>Existing OEB package file</source>
        <translation>Fichier de paquetage OEB existant</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Pa&amp;rcourir...</translation>
    </message>
    <message>
        <source>C&amp;hange an ebook you made before:</source>
        <translation>&amp;Modifier un livre numérique publié&#xa0;:</translation>
    </message>
    <message>
        <source>Ebooks you made before</source>
        <translation>Livres numériques déjà créés</translation>
    </message>
    <message>
        <source>Newest first. Delete removes the selected entry from the list; its ebook and sources stay.</source>
        <translation>Les plus récents en premier. Suppr retire l’entrée sélectionnée de la liste&#xa0;; son livre numérique et ses sources sont conservés.</translation>
    </message>
    <message>
        <source>All documents, images and other files to be included in the ebook must be located in the same folder.</source>
        <translation>Tous les documents, images et autres fichiers à inclure dans le livre numérique doivent se trouver dans le même dossier.</translation>
    </message>
    <message>
        <source>What is the &amp;title of this ebook?</source>
        <translation>Quel est le &amp;titre de ce livre numérique&#xa0;?</translation>
    </message>
    <message>
        <source>(Example:  Wuthering Heights)</source>
        <translation>(Exemple&#xa0;: Les Hauts de Hurlevent)</translation>
    </message>
    <message>
        <source>Who is the author of this ebook?</source>
        <translation>Qui est l’auteur de ce livre numérique&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;First name</source>
        <translation>P&amp;rénom</translation>
    </message>
    <message>
        <source>&amp;Last name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>What is the filena&amp;me of this ebook?</source>
        <translation>Quel est le nom de &amp;fichier de ce livre numérique&#xa0;?</translation>
    </message>
    <message>
        <source>.lit</source>
        <translation>.lit</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>Par &amp;défaut</translation>
    </message>
    <message>
        <source>The &amp;ebook is a:</source>
        <translation>&amp;Type de livre numérique&#xa0;:</translation>
    </message>
    <message>
        <source>What is the primary &amp;language of this ebook?</source>
        <translation>Quelle est la &amp;langue principale de ce livre numérique&#xa0;?</translation>
    </message>
    <message>
        <source>Do you have an &amp;ISBN or other identifier for this ebook?</source>
        <translation>Ce livre numérique a-t-il un &amp;ISBN ou un autre identifiant&#xa0;?</translation>
    </message>
    <message>
        <source>ISBN or DOI identification number.</source>
        <translation>Numéro d’identification ISBN ou DOI.</translation>
    </message>
    <message>
        <source>Enter the identifier &amp;value:</source>
        <translation>Saisissez la &amp;valeur de l’identifiant&#xa0;:</translation>
    </message>
    <message>
        <source>Which of the following &amp;relate to this ebook?</source>
        <translation>Lesquels de ces sujets &amp;concernent ce livre numérique&#xa0;?</translation>
    </message>
    <message>
        <source>Which of the following relate to this ebook?</source>
        <translation>Lesquels de ces sujets concernent ce livre numérique&#xa0;?</translation>
    </message>
    <message>
        <source>Enter a short &amp;description of this ebook:</source>
        <translation>Saisissez une courte &amp;description de ce livre numérique&#xa0;:</translation>
    </message>
    <message>
        <source>What &amp;time and/or place does this ebook address?</source>
        <translation>Quelle époque et/ou quel &amp;lieu ce livre numérique aborde-t-il&#xa0;?</translation>
    </message>
    <message>
        <source>(Example: 4th-century towns in Roman Britain)</source>
        <translation>(Exemple&#xa0;: les villes de la Bretagne romaine au IVe siècle)</translation>
    </message>
    <message>
        <source>About the ebook&apos;s spine...</source>
        <translation>À propos de l’ordre de lecture...</translation>
    </message>
    <message>
        <source>Add &amp;documents to the ebook. The order listed is the order in which they will be read.</source>
        <translation>Ajoutez les &amp;documents du livre numérique. Ils seront lus dans l’ordre de la liste.</translation>
    </message>
    <message>
        <source>Add documents to the ebook. The order listed is the order in which they will be read.</source>
        <translation>Ajoutez les documents du livre numérique. Ils seront lus dans l’ordre de la liste.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Aj&amp;outer</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>D&amp;escendre</translation>
    </message>
    <message>
        <source>Create a &amp;Table of Contents page.</source>
        <translation>Créer une page de &amp;table des matières.</translation>
    </message>
    <message>
        <source>Enter a title and description for all TOC &amp;destinations. Uncheck any item to omit it from the Table of Contents.</source>
        <translation>Saisissez un titre et une description pour chaque &amp;destination. Décochez un élément pour l’exclure de la table des matières.</translation>
    </message>
    <message>
        <source>Enter a title and description for all TOC destinations. Uncheck any item to omit it from the Table of Contents.</source>
        <translation>Saisissez un titre et une description pour chaque destination. Décochez un élément pour l’exclure de la table des matières.</translation>
    </message>
    <message>
        <source>C&amp;heck All</source>
        <translation>&amp;Cocher tout</translation>
    </message>
    <message>
        <source>Unchec&amp;k All</source>
        <translation>Déc&amp;ocher tout</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>T&amp;itre&#xa0;:</translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation>D&amp;escription&#xa0;:</translation>
    </message>
    <message>
        <source>Click to select a cover image for the ebook. Images are rescaled to fit the required cover image size.</source>
        <translation>Cliquez pour choisir une image de couverture. Les images sont redimensionnées à la taille de couverture requise.</translation>
    </message>
    <message>
        <source>Standard (510x680)</source>
        <translation>Standard (510x680)</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Standard (510x680) cover image</source>
        <translation>Image de couverture standard (510x680)</translation>
    </message>
    <message>
        <source>Pocket PC (480x240)</source>
        <translation>Pocket PC (480x240)</translation>
    </message>
    <message>
        <source>Pocket PC (480x240) cover image</source>
        <translation>Image de couverture Pocket PC (480x240)</translation>
    </message>
    <message>
        <source>De&amp;fault</source>
        <translation>Par dé&amp;faut</translation>
    </message>
    <message>
        <source>Cover image optimization</source>
        <translation>Optimisation de l’image de couverture</translation>
    </message>
    <message>
        <source>highest quality</source>
        <translation>qualité maximale</translation>
    </message>
    <message>
        <source>smallest size</source>
        <translation>taille minimale</translation>
    </message>
    <message>
        <source>Back&amp;ground color:</source>
        <translation>&amp;Couleur de fond&#xa0;:</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>The source files are ready to be packaged as an ebook.</source>
        <translation>Les sources sont prêtes à être assemblées en livre numérique.</translation>
    </message>
    <message>
        <source>&amp;Save all source files in My Documents.</source>
        <translation>&amp;Enregistrer tous les fichiers sources dans Documents.</translation>
    </message>
    <message>
        <source>(This will overwrite any existing files.)</source>
        <translation>(Les fichiers existants seront écrasés.)</translation>
    </message>
    <message>
        <source>Also make an &amp;EPUB for other ebook readers.</source>
        <translation>Créer aussi un EP&amp;UB pour les autres liseuses.</translation>
    </message>
    <message>
        <source>Publication may take up to a minute.</source>
        <translation>La publication peut prendre jusqu’à une minute.</translation>
    </message>
    <message>
        <source>Publication progress</source>
        <translation>Progression de la publication</translation>
    </message>
    <message>
        <source>scanning documents</source>
        <translation>analyse des documents</translation>
    </message>
    <message>
        <source>copying files</source>
        <translation>copie des fichiers</translation>
    </message>
    <message>
        <source>organizing documents</source>
        <translation>organisation des documents</translation>
    </message>
    <message>
        <source>compiling ebook</source>
        <translation>compilation du livre numérique</translation>
    </message>
    <message>
        <source>cleaning up</source>
        <translation>nettoyage</translation>
    </message>
    <message>
        <source>Compiling progress</source>
        <translation>Progression de la compilation</translation>
    </message>
    <message>
        <source>The ebook was successfully published. It can be found in the &quot;My Documents/My Library&quot; folder.</source>
        <translation>Le livre numérique a bien été publié. Il se trouve dans le dossier «&#xa0;Documents/My Library&#xa0;».</translation>
    </message>
    <message>
        <source>The ebook was made with warnings.</source>
        <translation>Le livre numérique a été créé avec des avertissements.</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Read the ebook</source>
        <translation>Lire le livre numérique</translation>
    </message>
    <message>
        <source>Read the EPUB</source>
        <translation>Lire l’EPUB</translation>
    </message>
    <message>
        <source>View My Library folder</source>
        <translation>Ouvrir le dossier My Library</translation>
    </message>
    <message>
        <source>View ebook source files</source>
        <translation>Afficher les fichiers sources</translation>
    </message>
    <message>
        <source>View the publishing log</source>
        <translation>Afficher le journal de publication</translation>
    </message>
    <message>
        <source>Publishing a commercial ebook?</source>
        <translation>Vous publiez un livre numérique commercial&#xa0;?</translation>
    </message>
    <message>
        <source>Obtain a Publisher&apos;s License from</source>
        <translation>Obtenez une licence d’éditeur auprès de</translation>
    </message>
    <message>
        <source>Microsoft.</source>
        <translation>Microsoft.</translation>
    </message>
    <message>
        <source>It&apos;s free and only takes a couple of minutes to obtain online.</source>
        <translation>Elle est gratuite et s’obtient en ligne en quelques minutes.</translation>
    </message>
    <message>
        <source>An problem occurred during ebook publication. Please review the error log, located in the &quot;My Documents&quot; folder, and correct any problems in the source documents. Nothing in My Library or in your saved sources was changed.</source>
        <translation>Un problème est survenu pendant la publication du livre numérique. Consultez le journal d’erreurs, situé dans le dossier «&#xa0;Documents&#xa0;», et corrigez les problèmes dans les documents sources. Rien n’a été modifié dans le dossier My Library ni dans vos sources enregistrées.</translation>
    </message>
    <message>
        <source>View error log</source>
        <translation>Afficher le journal d’erreurs</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Content type</source>
        <translation>Type de contenu</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>Langue principale</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Browse... standard cover</source>
        <translation>Parcourir... couverture standard</translation>
    </message>
    <message>
        <source>Browse... Pocket PC cover</source>
        <translation>Parcourir... couverture Pocket PC</translation>
    </message>
    <message>
        <source>Default standard cover</source>
        <translation>Couverture standard par défaut</translation>
    </message>
    <message>
        <source>Default Pocket PC cover</source>
        <translation>Couverture Pocket PC par défaut</translation>
    </message>
    <message>
        <source>About Lumevra</source>
        <translation>À propos de Lumevra</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Images (*.jpeg, *.jpg, *.png)</source>
        <translation>Images (*.jpeg, *.jpg, *.png)</translation>
    </message>
    <message>
        <source>The following chacters are not allowed:<byte value="xd"/>
\ / : * ? &quot; &lt; &gt; |</source>
        <translation>Les caractères suivants ne sont pas autorisés&#xa0;:<byte value="xd"/>
\ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>To go on, choose the OEB package file to publish.</source>
        <translation>Pour continuer, choisissez le fichier de paquetage OEB à publier.</translation>
    </message>
    <message>
        <source>OEB Package files (*.opf)</source>
        <translation>Fichiers de paquetage OEB (*.opf)</translation>
    </message>
    <message>
        <source>Enter the %1 &amp;value:</source>
        <translation>Saisissez la &amp;valeur %1&#xa0;:</translation>
    </message>
    <message>
        <source>Without a Table of Contents page, readers cannot navigate through an ebook. <byte value="xd"/>
<byte value="xd"/>
If you DO NOT want one generated for you, then you MUST create and include your own Table of Contents page named &quot;%1&quot;.</source>
        <translation>Sans page de table des matières, les lecteurs ne peuvent pas naviguer dans un livre numérique.<byte value="xd"/>
<byte value="xd"/>
Si vous NE voulez PAS qu’elle soit créée pour vous, vous DEVEZ créer et inclure votre propre page de table des matières nommée «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Pages (htm, html, txt, xml)</source>
        <translation>Pages (htm, html, txt, xml)</translation>
    </message>
    <message>
        <source>The documents listed come from the folder &quot;%1&quot;, and these come from &quot;%2&quot;.<byte value="xd"/>
<byte value="xd"/>
All documents, images and other files to be included in the ebook must be located in the same folder or its sub-folders. Copy the documents into one folder, or remove the listed documents first.</source>
        <translation>Les documents de la liste viennent du dossier «&#xa0;%1&#xa0;», et ceux-ci de «&#xa0;%2&#xa0;».<byte value="xd"/>
<byte value="xd"/>
Tous les documents, images et autres fichiers à inclure dans le livre numérique doivent se trouver dans le même dossier ou dans ses sous-dossiers. Copiez les documents dans un seul dossier, ou retirez d’abord les documents de la liste.</translation>
    </message>
    <message>
        <source>Please select a document to remove.</source>
        <translation>Veuillez sélectionner le document à retirer.</translation>
    </message>
    <message>
        <source>Please select a document to move up.</source>
        <translation>Veuillez sélectionner le document à monter.</translation>
    </message>
    <message>
        <source>Please select a document to move down.</source>
        <translation>Veuillez sélectionner le document à descendre.</translation>
    </message>
    <message>
        <source>Please select a document.</source>
        <translation>Veuillez sélectionner un document.</translation>
    </message>
    <message>
        <source>The ebook has not been published. Cancel now and lose all data?</source>
        <translation>Le livre numérique n’a pas été publié. Annuler maintenant et perdre toutes les données&#xa0;?</translation>
    </message>
    <message>
        <source>%1, Copyright © 2026 the Lumevra developers.</source>
        <translation>%1, Copyright © 2026 les développeurs de Lumevra.</translation>
    </message>
    <message>
        <source>Tessarc ebook compiler, Copyright © 2026 the Lumevra developers.</source>
        <translation>Compilateur de livres numériques Tessarc, Copyright © 2026 les développeurs de Lumevra.</translation>
    </message>
    <message>
        <source>libxml2, Copyright © Daniel Veillard and contributors (MIT licence).</source>
        <translation>libxml2, Copyright © Daniel Veillard et ses contributeurs (licence MIT).</translation>
    </message>
    <message>
        <source>The easy way for anyone to create Reader ebooks.</source>
        <translation>Le moyen simple pour tous de créer des livres numériques Reader.</translation>
    </message>
    <message>
        <source>To go on, choose the ebook to change.</source>
        <translation>Pour continuer, choisissez le livre numérique à modifier.</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the ebooks you made before? The ebook and its saved sources stay where they are.</source>
        <translation>Retirer «&#xa0;%1&#xa0;» des livres numériques déjà créés&#xa0;? Le livre numérique et ses sources enregistrées restent où ils sont.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
It stays in the list; Delete removes it from there.</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Il reste dans la liste&#xa0;; Suppr l’en retire.</translation>
    </message>
    <message>
        <source>These files of &quot;%1&quot; no longer exist:<byte value="xd"/>
%2<byte value="xd"/>
They stay listed: remove them, or add them again, before you publish.</source>
        <translation>Ces fichiers de «&#xa0;%1&#xa0;» n’existent plus&#xa0;:<byte value="xd"/>
%2<byte value="xd"/>
Ils restent dans la liste&#xa0;: retirez-les, ou ajoutez-les de nouveau, avant de publier.</translation>
    </message>
    <message>
        <source>The ebook was published, but its description could not be kept for changing it later:<byte value="xd"/>
%1</source>
        <translation>Le livre numérique a été publié, mais sa description n’a pas pu être conservée pour le modifier plus tard&#xa0;:<byte value="xd"/>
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
        <translation> et </translation>
    </message>
    <message>
        <source>To go on, fill in %1.</source>
        <translation>Pour continuer, indiquez %1.</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>le titre</translation>
    </message>
    <message>
        <source>the author&apos;s first name</source>
        <translation>le prénom de l’auteur</translation>
    </message>
    <message>
        <source>the author&apos;s last name</source>
        <translation>le nom de l’auteur</translation>
    </message>
    <message>
        <source>the file name</source>
        <translation>le nom de fichier</translation>
    </message>
    <message>
        <source>a short description</source>
        <translation>une courte description</translation>
    </message>
    <message>
        <source>the time and/or place this ebook addresses</source>
        <translation>l’époque et/ou le lieu qu’aborde ce livre numérique</translation>
    </message>
    <message>
        <source>To go on, add at least one document.</source>
        <translation>Pour continuer, ajoutez au moins un document.</translation>
    </message>
    <message>
        <source>Ebook Source</source>
        <translation>Source du livre numérique</translation>
    </message>
    <message>
        <source>Title and Author</source>
        <translation>Titre et auteur</translation>
    </message>
    <message>
        <source>Content Type</source>
        <translation>Type de contenu</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Table of Contents</source>
        <translation>Table des matières</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Image de couverture</translation>
    </message>
    <message>
        <source>Ready To Publish</source>
        <translation>Prêt à publier</translation>
    </message>
    <message>
        <source>Publishing Ebook...</source>
        <translation>Publication du livre numérique...</translation>
    </message>
    <message>
        <source>Publication Completed</source>
        <translation>Publication terminée</translation>
    </message>
    <message>
        <source>Publication Aborted</source>
        <translation>Échec de la publication</translation>
    </message>
    <message>
        <source>Add documents, chapters, and other sectional pages to the spine of the ebook. The order listed will be the order in which they will be read.<byte value="xd"/>
<byte value="xd"/>
Only add documents that you want listed in the Table of Contents. During publication all linked pages, images, and out-of-spine content will automatically be scanned for and included in the ebook.<byte value="xd"/>
<byte value="xd"/>
To create pagelets or pop-up definitions, do not add them to the spine. As long as a link to them exists in other documents, the pagelet will automatically be included in the ebook. </source>
        <translation>Ajoutez à l’ordre de lecture du livre numérique les documents, chapitres et autres sections. Ils seront lus dans l’ordre de la liste.<byte value="xd"/>
<byte value="xd"/>
N’ajoutez que les documents que la table des matières doit mentionner. Pendant la publication, toutes les pages liées, les images et les contenus hors de l’ordre de lecture sont recherchés et inclus automatiquement dans le livre numérique.<byte value="xd"/>
<byte value="xd"/>
Pour créer des mini-pages ou des définitions en fenêtre contextuelle, ne les ajoutez pas à l’ordre de lecture. Tant qu’un lien y mène depuis d’autres documents, la mini-page est incluse automatiquement dans le livre numérique. </translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Read &quot;%1&quot;</source>
        <translation>Lire «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 avertissement</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 avertissements</translation>
    </message>
    <message>
        <source>The ebook was made; its EPUB was not.</source>
        <translation>Le livre numérique a été créé, mais pas son EPUB.</translation>
    </message>
    <message>
        <source>The ebook was made with %1; its EPUB was not.</source>
        <translation>Le livre numérique a été créé avec %1, mais pas son EPUB.</translation>
    </message>
    <message>
        <source>The ebook was made with %1.</source>
        <translation>Le livre numérique a été créé avec %1.</translation>
    </message>
    <message>
        <source>Reading %1 (%2 of %3)</source>
        <translation>Lecture de %1 (%2 sur %3)</translation>
    </message>
    <message>
        <source>Compressing the ebook (%1%)</source>
        <translation>Compression du livre numérique (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>Stop publishing this ebook? Nothing is saved, and the files put together for it are removed.</source>
        <translation>Arrêter la publication de ce livre numérique&#xa0;? Rien n’est enregistré, et les fichiers rassemblés pour lui sont supprimés.</translation>
    </message>
    <message>
        <source>The ebook cannot be published under the file name &quot;%1&quot;. %2<byte value="xd"/>
<byte value="xd"/>
Go back to the title and author page to choose another file name.</source>
        <translation>Le livre numérique ne peut pas être publié sous le nom de fichier «&#xa0;%1&#xa0;». %2<byte value="xd"/>
<byte value="xd"/>
Revenez à la page Titre et auteur pour choisir un autre nom de fichier.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Go back to the source page to choose another package file.</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Revenez à la page Source du livre numérique pour choisir un autre fichier de paquetage.</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 remarque</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 remarques</translation>
    </message>
    <message>
        <source>I don&apos;t have one.</source>
        <extracomment>The first entry of the identifier list: the ebook has no identifier of its own, the wizard makes one.</extracomment>
        <translation>Non, aucun.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Opens the wizard that makes an ebook in the .lit format from HTML and text documents.
The standard options of Qt programs, such as -platform offscreen, are understood.</source>
        <translation>Ouvre l’assistant qui crée un livre numérique au format .lit à partir de documents HTML et texte.
Les options standard des programmes Qt, comme -platform offscreen, sont acceptées.</translation>
    </message>
    <message>
        <source>no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>aucun écran où ouvrir la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>impossible d’ouvrir l’écran %1</translation>
    </message>
    <message>
        <source>the wizard takes no file names (%1)</source>
        <translation>l’assistant n’accepte aucun nom de fichier (%1)</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d’informations.</translation>
    </message>
</context>
</TS>
