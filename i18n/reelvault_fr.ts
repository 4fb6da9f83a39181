<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>Ajouter au dossier</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>Une erreur s’est produite</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>Format audio</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>Qualité audio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Can't resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>Impossible de résoudre la source multimédia</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>Collections</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>Convertir à partir de</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>Convertir jusqu’à</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>Copier l’URL</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>Télécharger des fichiers</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>Télécharger maintenant !!</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>Emplacement de téléchargement</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>Téléchargement réussi</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>Échec</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>Le fichier n’existe pas</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>format</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>light</comment>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>Réduire dans la zone de notification à la fermeture</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>Plus de paramètres</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>MES FICHIERS</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>Nom de la collection</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>Nom de la playlist</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>En cours de lecture</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>Collez l’URL de la vidéo et choisissez le format de conversion</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>Liste en cours de lecture</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>Téléchargements récents</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>Afficher les fenêtres contextuelles</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>SYSTÈME</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>Voulez-vous fermer cette fenêtre ?</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>Utiliser un lecteur externe</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>La vidéo Reelvault s’affichera ici</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>video</comment>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Video format</source>
        <comment>videoFormat</comment>
        <translation>Format vidéo</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <comment>videoQuality</comment>
        <translation>Qualité vidéo</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>La bibliothèque n’a pas pu être modifiée. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Chapitre suivant</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Chapitre précédent</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Revenir au segment ignoré</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>Chapitre : %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>Segments sponsorisés</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>Pour les nouveaux téléchargements des sites qui les proposent. Les segments marqués deviennent des chapitres que les lecteurs sautent ; les segments supprimés sont coupés du fichier.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>Marquer comme chapitre</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>Retirer du fichier</translation>
    </message>
</context>
<context>
    <name>SponsorTexts</name>
    <message>
        <source>sponsor</source>
        <translation>sponsor</translation>
    </message>
    <message>
        <source>intro</source>
        <translation>intro</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>outro</translation>
    </message>
    <message>
        <source>self-promotion</source>
        <translation>autopromotion</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>rappel d’interaction</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>aperçu</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>remplissage</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>hors musique</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignoré : %1</translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>sous-titres automatiques</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Pas de sous-titres</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>Dans le fichier vidéo</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>À côté du fichier vidéo</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Sous-titres :</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>Emplacement des sous-titres</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>Collez un lien pour voir ses sous-titres.</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>Recherche des sous-titres…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>Cette vidéo n’a pas de sous-titres.</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>Impossible de lister les sous-titres de ce lien.</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>Choisir le dossier de téléchargement</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Choisissez le dossier de téléchargement</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>Ce bureau n’a pas de zone de notification : fermer la fenêtre demande une confirmation avant de quitter.</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>Dossier de téléchargement : %1</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>Récupération des informations</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>Téléchargement du flux vidéo</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>Téléchargement du flux audio</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>Découpe et conversion</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>Déplacement vers le dossier de téléchargement</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>%1 sur environ %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 restantes</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>Le site est injoignable ou ne répond plus.</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>Le site a refusé l’accès à cette vidéo (HTTP 403).</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>Le site limite les requêtes : trop de téléchargements en peu de temps (HTTP 429).</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>Le site demande une connexion, une vérification d’âge ou la preuve que vous n’êtes pas un robot.</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>La vidéo est privée, supprimée ou n’est plus disponible.</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>La vidéo n’est pas disponible dans votre pays.</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>Le format ou la qualité choisis ne sont pas proposés pour cette vidéo.</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>Ce lien n’est pas pris en charge : aucune vidéo n’y a été trouvée.</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>Le téléchargeur n’a pas pu lire ce site ; il semble obsolète.</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>Le disque est plein, ou le dossier de téléchargement n’est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>Un outil de téléchargement est absent ou ne peut pas s’exécuter.</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>La découpe choisie se trouve en dehors de la vidéo.</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>Le téléchargement a échoué pour une raison que Reelvault ne reconnaît pas.</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>Vérifiez votre connexion Internet, puis réessayez.</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Ouvrez le lien dans votre navigateur pour vérifier qu’il y est lu, puis réessayez plus tard.</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>Patientez un moment avant de réessayer.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault ne peut pas se connecter à votre place ; cette vidéo ne peut pas être téléchargée.</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>Vérifiez le lien ; si la vidéo a disparu, elle ne peut pas être téléchargée.</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>Cette vidéo ne peut pas être téléchargée depuis votre emplacement.</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>Choisissez un autre format ou une autre qualité, puis relancez le téléchargement.</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>Copiez le lien de la page propre de la vidéo et réessayez.</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>Mettez à jour les outils de téléchargement, puis réessayez.</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>Libérez de l’espace ou choisissez un autre dossier de téléchargement dans les paramètres, puis réessayez.</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>Redémarrez Reelvault pour qu’il puisse réinstaller les outils.</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>Choisissez une heure de début avant la fin de la vidéo, puis relancez le téléchargement.</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>Réessayez ; en cas de nouvel échec, les messages de l’outil ci-dessous peuvent aider.</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>Pourquoi le téléchargement a échoué</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>Ce que vous pouvez faire</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>Ce que l’outil a indiqué</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>L’outil n’a rien indiqué de plus.</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Copier les détails</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Afficher les détails</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>VideoPlayer</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Rétablir le son</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>Afficher la liste</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>Masquer la liste</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>Lecteur vidéo</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>Mini-lecteur</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>Liste des vidéos du dossier %1</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>Impossible de lire ce fichier : %1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>L'image ne peut pas être affichée sur cet écran. Le son continue.</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>Aucune application de cet ordinateur n'ouvre ce fichier : %1</translation>
    </message>
</context>
<context>
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Rétablir le son</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>Répéter : désactivé</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>Répéter : ce titre</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>Répéter : tout</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>En cours de lecture : %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Durée %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Lecture aléatoire</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Titre précédent</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Titre suivant</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Barre de progression</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Liste des titres</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>Fermer le lecteur</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>Image du titre</translation>
    </message>
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>Masquer la liste des titres</translation>
    </message>
</context>
<context>
    <name>ExplorerPage</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Nouvelle collection</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>Nouveau dossier de playlists</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>Récupération de votre bibliothèque de la version précédente...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>Votre bibliothèque de la version précédente a été importée : %n élément et %1 dossier(s).</numerusform>
            <numerusform>Votre bibliothèque de la version précédente a été importée : %n éléments et %1 dossier(s).</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>Votre bibliothèque de la version précédente n’a pas pu être importée pour l’instant. Ses fichiers n’ont pas été modifiés ; Reelvault réessaiera au prochain démarrage.</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>Votre bibliothèque de la version précédente, dans %1, n’a pas pu être lue : le fichier est endommagé ou n’a pas été écrit par Reelvault. Rien n’a été importé et les anciens fichiers n’ont pas été modifiés. Reelvault démarre avec la bibliothèque telle quelle.</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>Votre bibliothèque de la version précédente n’a pas pu être importée : %1 Rien n’a été modifié ; les anciens fichiers sont intacts et Reelvault réessaiera au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>LibraryListView</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Enter opens the folder</source>
        <translation>Entrée ouvre le dossier</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>La touche Menu ouvre le menu</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>Entrée lance la lecture</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>Entrée montre pourquoi cela a échoué</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>Espace met en pause</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>Espace reprend</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>Espace réessaie</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Suppr supprime</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Reelvault logo</source>
        <translation>Logo de Reelvault</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1, %n fichier</numerusform>
            <numerusform>%1, %n fichiers</numerusform>
        </translation>
    </message>
</context>
</TS>
