<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>Über</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>Zu Ordner hinzufügen</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>Ein Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>Audioformat</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>Audioqualität</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Can't resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>Medienquelle kann nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>Sammlungen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>Konvertieren ab</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>Konvertieren bis</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>URL kopieren</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>Download</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>Dateien herunterladen</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>Jetzt herunterladen!!</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>Download-Ordner</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>Download erfolgreich</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>Datei existiert nicht</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>format</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>light</comment>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>Beim Schließen in den Infobereich minimieren</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>MEINE DATEIEN</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>Name der Sammlung</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>Name der Playlist</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>Aktuelle Wiedergabe</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>Video-URL einfügen und Zielformat für die Konvertierung wählen</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>Vorbereitung</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>Zuletzt heruntergeladen</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>Popup anzeigen</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>SYSTEM</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>Möchten Sie dieses Fenster schließen?</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>Externen Player verwenden</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>Das Reelvault-Video wird hier angezeigt</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>video</comment>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video format</source>
        <comment>videoFormat</comment>
        <translation>Videoformat</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <comment>videoQuality</comment>
        <translation>Videoqualität</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>Die Bibliothek konnte nicht geändert werden. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Nächstes Kapitel</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Vorheriges Kapitel</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Zum übersprungenen Abschnitt zurück</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>Kapitel: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>Sponsorenabschnitte</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>Für neue Downloads von Seiten, die sie anbieten. Markierte Abschnitte werden zu Kapiteln, die die Player überspringen; entfernte werden aus der Datei geschnitten.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>Als Kapitel markieren</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>Aus der Datei entfernen</translation>
    </message>
</context>
<context>
    <name>SponsorTexts</name>
    <message>
        <source>sponsor</source>
        <translation>Sponsor</translation>
    </message>
    <message>
        <source>intro</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>self-promotion</source>
        <translation>Eigenwerbung</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>Interaktionserinnerung</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>Füllmaterial</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>Nicht-Musik</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>automatische Untertitel</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Keine Untertitel</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>In der Videodatei</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>Neben der Videodatei</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Untertitel:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>Wohin die Untertitel kommen</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>Fügen Sie einen Link ein, um seine Untertitel zu sehen.</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>Untertitel werden gesucht…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>Dieses Video hat keine Untertitel.</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>Die Untertitel dieses Links konnten nicht ermittelt werden.</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>Download-Ordner auswählen</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Download-Ordner wählen</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>Diese Arbeitsumgebung hat keinen Systembereich (Tray), daher fragt das Schließen des Fensters vor dem Beenden nach.</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>Download-Ordner: %1</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>Informationen werden abgerufen</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>Videospur wird heruntergeladen</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>Audiospur wird heruntergeladen</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Wird zusammengeführt</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Wird umgewandelt</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>Wird geschnitten und umgewandelt</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>Wird in den Download-Ordner verschoben</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>%1 von etwa %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>Die Website ist nicht erreichbar oder antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>Die Website verweigert den Zugriff auf dieses Video (HTTP 403).</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>Die Website begrenzt Anfragen: zu viele Downloads in kurzer Zeit (HTTP 429).</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>Die Website verlangt eine Anmeldung, eine Altersprüfung oder einen Nachweis, dass Sie kein Bot sind.</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>Das Video ist privat, wurde entfernt oder ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>Das Video ist in Ihrem Land nicht verfügbar.</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>Das gewählte Format oder die gewählte Qualität wird für dieses Video nicht angeboten.</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>Dieser Link wird nicht unterstützt: Dort wurde kein Video gefunden.</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>Der Downloader konnte diese Website nicht lesen; er scheint veraltet zu sein.</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>Der Datenträger ist voll, oder in den Download-Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>Ein Download-Werkzeug fehlt oder lässt sich nicht starten.</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>Der gewählte Schnitt liegt außerhalb des Videos.</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>Der Download ist aus einem Grund fehlgeschlagen, den Reelvault nicht kennt.</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Öffnen Sie den Link im Browser, um zu prüfen, ob er dort abgespielt wird, und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>Warten Sie eine Weile, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault kann sich nicht für Sie anmelden; dieses Video kann nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>Prüfen Sie den Link; wenn das Video entfernt wurde, kann es nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>Dieses Video kann von Ihrem Standort aus nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>Wählen Sie ein anderes Format oder eine andere Qualität und laden Sie erneut herunter.</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>Kopieren Sie den Link der eigenen Seite des Videos und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>Aktualisieren Sie die Download-Werkzeuge und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>Geben Sie Speicherplatz frei oder wählen Sie in den Einstellungen einen anderen Download-Ordner und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>Starten Sie Reelvault neu, damit die Werkzeuge erneut installiert werden können.</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>Wählen Sie eine Startzeit vor dem Ende des Videos und laden Sie erneut herunter.</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>Versuchen Sie es erneut; schlägt es wieder fehl, helfen vielleicht die Worte des Werkzeugs unten.</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>Warum der Download fehlgeschlagen ist</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>Was Sie tun können</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>Was das Werkzeug gemeldet hat</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>Das Werkzeug hat nichts weiter gemeldet.</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Details kopieren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Details anzeigen</translation>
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
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>Liste anzeigen</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>Liste ausblenden</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>Videoplayer</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>Miniplayer</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>Videoliste im Ordner %1</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>Diese Datei kann nicht abgespielt werden: %1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>Das Bild kann auf diesem Bildschirm nicht angezeigt werden. Der Ton läuft weiter.</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>Keine Anwendung auf diesem Computer öffnet diese Datei: %1</translation>
    </message>
</context>
<context>
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ton einschalten</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>Wiederholen: aus</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>Wiederholen: dieser Titel</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>Wiederholen: alle</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>Wird gespielt: %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Länge %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Zufallswiedergabe</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Fortschrittsleiste</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Titelliste</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>Player schließen</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>Titelbild</translation>
    </message>
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>Titelliste ausblenden</translation>
    </message>
</context>
<context>
    <name>ExplorerPage</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Neue Sammlung</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>Neuer Playlist-Ordner</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>Ihre Bibliothek aus der vorherigen Version wird übernommen...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>Ihre Bibliothek aus der vorherigen Version wurde übernommen: %n Eintrag und %1 Ordner.</numerusform>
            <numerusform>Ihre Bibliothek aus der vorherigen Version wurde übernommen: %n Einträge und %1 Ordner.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>Ihre Bibliothek aus der vorherigen Version konnte jetzt nicht übernommen werden. Ihre Dateien blieben unverändert; Reelvault versucht es beim nächsten Start erneut.</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>Ihre Bibliothek aus der vorherigen Version in %1 konnte nicht gelesen werden: Die Datei ist beschädigt oder wurde nicht von Reelvault geschrieben. Es wurde nichts übernommen, und die alten Dateien blieben unverändert. Reelvault startet mit der Bibliothek, wie sie ist.</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>Ihre Bibliothek aus der vorherigen Version konnte nicht übernommen werden: %1 Es wurde nichts geändert; die alten Dateien blieben unverändert, und Reelvault versucht es beim nächsten Start erneut.</translation>
    </message>
</context>
<context>
    <name>LibraryListView</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Enter opens the folder</source>
        <translation>Eingabetaste öffnet den Ordner</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>Menütaste öffnet das Menü</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>Eingabetaste spielt ab</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>Eingabetaste zeigt, warum es fehlschlug</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>Leertaste pausiert</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>Leertaste setzt fort</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>Leertaste versucht es erneut</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Entf entfernt</translation>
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
        <translation>Reelvault-Logo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1, %n Datei</numerusform>
            <numerusform>%1, %n Dateien</numerusform>
        </translation>
    </message>
</context>
</TS>
