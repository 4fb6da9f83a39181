<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>Une mise à jour des outils est déjà en cours ; voir les paramètres.</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>Le service de mise à jour n&apos;a pas répondu ; réessayez plus tard.</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>La vérification des mises à jour de l&apos;application elle-même est désactivée : aucun service de mise à jour n&apos;est défini dans le fichier de paramètres.</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>Le service de mise à jour est injoignable ; réessayez plus tard.</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>Outils : %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Version actuelle</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>Conçu avec soin par l’équipe Reelvault, à partir de yt-dlp et FFmpeg.</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>Politique de remboursement</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>Dernière version installée</translation>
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
        <source>Can&apos;t resolve media source</source>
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
    <message>
        <source>Go back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Revenir au segment ignoré</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>début</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>Découpe : %1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>Les prochains téléchargements ne gardent que cette partie du média</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>Supprimer la découpe</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>%n téléchargement en cours sera mis en pause. Vous pourrez le reprendre à la prochaine ouverture de Reelvault.</numerusform>
            <numerusform>%n téléchargements en cours seront mis en pause. Vous pourrez les reprendre à la prochaine ouverture de Reelvault.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>Ce n’est pas un lien. Saisissez une adresse web commençant par http:// ou https://.</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>Collez ou saisissez d’abord le lien d’une vidéo ou d’une playlist.</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>Le lien a été pris dans le presse-papiers. Appuyez de nouveau sur Télécharger pour commencer.</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>Ce lien est déjà dans votre bibliothèque.</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>Ce lien est déjà dans votre bibliothèque sous le nom « %1 ».</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>Déjà téléchargé</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>L’ouvrir</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Télécharger à nouveau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>Le fichier n’a pas pu être placé dans la corbeille et reste à sa place : %1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>Mettre à jour yt-dlp et réessayer</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>Les sites changent souvent ; un yt-dlp plus récent télécharge généralement de nouveau.</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>Mise à jour de yt-dlp : %1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>Mise à jour de yt-dlp…</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>Son fichier va dans la corbeille, d’où vous pouvez le restaurer.</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>Retirer de ce dossier</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>Retiré de « %1 » ; l’élément reste dans la bibliothèque.</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>Choisissez une collection dans Collections. Pour en créer une, ouvrez Collections et appuyez sur +.</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>Impossible d’ajouter des éléments à ce dossier.</translation>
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
    <message>
        <source>Removed at the source</source>
        <translation>Retiré de la source</translation>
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
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>Ouvrez le lien dans votre navigateur pour vérifier qu&apos;il s&apos;y lit. Si le site demande une connexion, choisissez des cookies de connexion dans Paramètres, Connexion et réseau, puis réessayez.</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>Patientez un moment avant de réessayer.</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>Choisissez des cookies de connexion dans Paramètres, Connexion et réseau (un navigateur où vous êtes connecté, ou un fichier cookies.txt), puis réessayez.</translation>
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
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Ouvrez le lien dans votre navigateur pour vérifier qu’il y est lu, puis réessayez plus tard.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault ne peut pas se connecter à votre place ; cette vidéo ne peut pas être téléchargée.</translation>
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
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>Chaque lien est téléchargé en : %1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>Liens trouvés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>Nouveaux liens : %n</numerusform>
            <numerusform>Nouveaux liens : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>Déjà dans la bibliothèque : %n</numerusform>
            <numerusform>Déjà dans la bibliothèque : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated</source>
        <translation>
            <numerusform>Répétés : %n</numerusform>
            <numerusform>Répétés : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a link</source>
        <translation>
            <numerusform>Pas des liens : %n</numerusform>
            <numerusform>Pas des liens : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>Télécharger les liens (%n)</numerusform>
            <numerusform>Télécharger les liens (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>Ajouter des liens</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>Importer des liens depuis un fichier…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>Listes de liens (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>Impossible de lire les liens de %1 : %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>%1 est trop volumineux pour être une liste de liens.</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>Téléchargements ajoutés à la file : %n</numerusform>
            <numerusform>Téléchargements ajoutés à la file : %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>le fichier ne contient aucun lien</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>Répété dans cette liste</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>Déjà dans la bibliothèque</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>Pas un lien</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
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
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>Connexion et réseau</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>Depuis un navigateur</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>Depuis un fichier cookies.txt</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>Cookies de connexion</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>Profil du navigateur</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (introuvable)</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>Aucun profil de navigateur n&apos;a été trouvé sur cet ordinateur. Connectez-vous avec Firefox, Chromium, Chrome, Brave, Edge, Opera ou Vivaldi, ou utilisez un fichier cookies.txt.</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Fichier de cookies</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Aucun fichier choisi</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>Choisir le fichier de cookies</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>Nécessaires pour les vidéos qui demandent de se connecter, de confirmer son âge ou de prouver qu&apos;on n&apos;est pas un robot. Les cookies ne sont transmis au téléchargeur que pendant son exécution et ne sont jamais enregistrés par Reelvault.</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>Limiter la vitesse de téléchargement à</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limite de vitesse</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Unité de la limite de vitesse</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>Ko/s</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>Mo/s</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Aucun proxy</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>Proxy du système</translation>
    </message>
    <message>
        <source>Manual proxy</source>
        <translation>Proxy manuel</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>Le mot de passe est conservé dans le trousseau du système, jamais dans le fichier de paramètres.</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Fichiers de cookies (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>Aucun trousseau système disponible : le mot de passe ne peut pas être conservé et ne vaut que jusqu&apos;à la fermeture de Reelvault.</translation>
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
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>S’abonner à cette playlist</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>S’abonner...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>S’abonner</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>Les nouvelles vidéos de cette chaîne ou playlist seront téléchargées dans ce dossier.</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>Lien de la chaîne ou de la playlist</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>Me prévenir seulement des nouvelles vidéos</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Se désabonner</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>Télécharger les nouvelles vidéos</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>Autoriser à nouveau les vidéos supprimées</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>Saisissez un lien commençant par http:// ou https://.</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>Suit %1</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>Jamais vérifié</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>Dernière vérification %1 : échec. %2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>Dernière vérification %1 : %n nouvelle</numerusform>
            <numerusform>Dernière vérification %1 : %n nouvelles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>%n nouvelle, non téléchargée</numerusform>
            <numerusform>%n nouvelles, non téléchargées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>%n supprimée, non reprise</numerusform>
            <numerusform>%n supprimées, non reprises</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>%n n’est plus à la source</numerusform>
            <numerusform>%n ne sont plus à la source</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>%n nouvelle vidéo dans %1</numerusform>
            <numerusform>%n nouvelles vidéos dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>Abonnements</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>Vérifier les abonnements</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>Toutes les heures</numerusform>
            <numerusform>Toutes les %n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>Arrêter la liste après ce nombre de vidéos connues d’affilée</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>Tout vérifier maintenant</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>%n nouvel élément des abonnements</numerusform>
            <numerusform>%n nouveaux éléments des abonnements</numerusform>
        </translation>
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
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>Le serveur des versions est injoignable. Vérifiez la connexion et réessayez.</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>Le serveur des versions a rencontré un problème (statut %1). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>La version ou son fichier est introuvable sur le serveur. Vérifiez la source dans les paramètres.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>Le serveur des versions n&apos;accepte plus de requêtes pour le moment. Réessayez après %1.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>Le serveur des versions n&apos;accepte plus de requêtes pour le moment. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>La liste des versions est illisible. Vérifiez la source dans les paramètres.</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>Cette version ne propose pas de build pour cet ordinateur.</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>La version ne publie aucune somme de contrôle pour ce fichier ; il n&apos;a pas été installé.</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>Le fichier téléchargé ne correspond pas à sa somme de contrôle publiée ; il n&apos;a pas été installé.</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>Les sommes de contrôle de la version ne sont pas signées par la clé attendue ; rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>La signature de la version ne peut pas être vérifiée sur cet ordinateur (gpgv manque) ; rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>L&apos;espace disque libre est insuffisant pour installer l&apos;outil.</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>Impossible d&apos;écrire dans le dossier des outils ; rien n&apos;a été remplacé.</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>L&apos;archive téléchargée ne contient pas le programme attendu ; rien n&apos;a été remplacé.</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>La mise à jour a été annulée ; rien n&apos;a été remplacé.</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>Une mise à jour est déjà en cours.</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>%1 %2 installé.</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>Non vérifié : les outils du système sont utilisés.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Installé : %1.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Tout est à jour.</translation>
    </message>
</context>
<context>
    <name>ToolsSection</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1, %2/s</source>
        <translation>%1, %2/s</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>Utiliser la version précédente</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>Utiliser la version précédente de %1</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>Canal de yt-dlp :</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>Nightly</translation>
    </message>
    <message>
        <source>yt-dlp channel</source>
        <translation>Canal de yt-dlp</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>Rechercher automatiquement les mises à jour des outils (une fois par jour)</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>Utiliser les outils du système</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>Exécuter les copies installées par les paquets du système plutôt que celles tenues à jour ici.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>Rechercher maintenant les mises à jour des outils</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>Annuler la mise à jour de l&apos;outil</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>Progression du téléchargement de l&apos;outil</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>version inconnue</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1, depuis les versions officielles</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1, depuis le service de mise à jour</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1, copie du système (%2)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Non installé</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>Revenir à la version %1</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>Aucune version précédente n&apos;est conservée</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>Dernière vérification : %1. %2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>Dernière vérification : jamais.</translation>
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
        <translation>L&apos;image ne peut pas être affichée sur cet écran. Le son continue.</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>Aucune application de cet ordinateur n&apos;ouvre ce fichier : %1</translation>
    </message>
</context>
</TS>
