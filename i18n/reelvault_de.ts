<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>Eine Werkzeug-Aktualisierung läuft bereits; siehe Einstellungen.</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>Der Aktualisierungsdienst hat nicht geantwortet; versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>Die Update-Prüfung der Anwendung selbst ist aus: In der Einstellungsdatei ist kein Aktualisierungsdienst eingetragen.</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>Der Aktualisierungsdienst ist nicht erreichbar; versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>Werkzeuge: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Aktuelle Version</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>Mit Sorgfalt gemacht vom Reelvault-Team, auf Basis von yt-dlp und FFmpeg.</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>Rückerstattungsrichtlinie</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>Neueste Version installiert</translation>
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
        <source>Can&apos;t resolve media source</source>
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
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Zum übersprungenen Abschnitt zurück</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>end</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>Schnitt: %1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>Weitere Downloads behalten nur diesen Teil des Mediums</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>Schnitt entfernen</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>%n laufender Download wird angehalten. Sie können ihn beim nächsten Start von Reelvault fortsetzen.</numerusform>
            <numerusform>%n laufende Downloads werden angehalten. Sie können sie beim nächsten Start von Reelvault fortsetzen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>Das ist kein Link. Geben Sie eine Webadresse ein, die mit http:// oder https:// beginnt.</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>Fügen Sie zuerst einen Link zu einem Video oder einer Playlist ein oder tippen Sie ihn.</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>Der Link wurde aus der Zwischenablage übernommen. Drücken Sie erneut auf Herunterladen, um zu starten.</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>Dieser Link ist bereits in Ihrer Bibliothek.</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>Dieser Link ist bereits als „%1“ in Ihrer Bibliothek.</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>Bereits heruntergeladen</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Erneut herunterladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>Die Datei konnte nicht in den Papierkorb verschoben werden und bleibt, wo sie ist: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>yt-dlp aktualisieren und erneut versuchen</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>Websites ändern sich oft; ein neueres yt-dlp lädt meist wieder herunter.</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>yt-dlp wird aktualisiert: %1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>yt-dlp wird aktualisiert …</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>Die Datei wandert in den Papierkorb, aus dem Sie sie wiederherstellen können.</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>Aus diesem Ordner entfernen</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>Aus „%1“ entfernt; das Element bleibt in der Bibliothek.</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>Wählen Sie eine Sammlung innerhalb von „Sammlungen“. Um eine anzulegen, öffnen Sie „Sammlungen“ und drücken Sie +.</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>Diesem Ordner können keine Elemente hinzugefügt werden.</translation>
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
    <message>
        <source>Removed at the source</source>
        <translation>An der Quelle entfernt</translation>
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
        <source>Wait a while before you retry.</source>
        <translation>Warten Sie eine Weile, bevor Sie es erneut versuchen.</translation>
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
    <message>
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>Öffnen Sie den Link im Browser, um zu prüfen, ob er dort abgespielt wird. Verlangt die Seite eine Anmeldung, wählen Sie Anmelde-Cookies unter Einstellungen, Anmeldung und Netzwerk, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>Wählen Sie Anmelde-Cookies unter Einstellungen, Anmeldung und Netzwerk (einen Browser, in dem Sie angemeldet sind, oder eine cookies.txt-Datei) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Öffnen Sie den Link im Browser, um zu prüfen, ob er dort abgespielt wird, und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault kann sich nicht für Sie anmelden; dieses Video kann nicht heruntergeladen werden.</translation>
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
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>Jeder Link wird geladen als: %1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>Gefundene Links</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>Neue Links: %n</numerusform>
            <numerusform>Neue Links: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>Bereits in der Mediathek: %n</numerusform>
            <numerusform>Bereits in der Mediathek: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated</source>
        <translation>
            <numerusform>Doppelt: %n</numerusform>
            <numerusform>Doppelt: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a link</source>
        <translation>
            <numerusform>Keine Links: %n</numerusform>
            <numerusform>Keine Links: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>Links herunterladen (%n)</numerusform>
            <numerusform>Links herunterladen (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>Links hinzufügen</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>Links aus Datei importieren…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>Linklisten (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>Links aus %1 konnten nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>%1 ist zu groß für eine Linkliste.</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>Zur Warteschlange hinzugefügte Downloads: %n</numerusform>
            <numerusform>Zur Warteschlange hinzugefügte Downloads: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>die Datei enthält keine Links</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>In dieser Liste doppelt</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>Bereits in der Mediathek</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>Kein Link</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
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
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>Anmeldung und Netzwerk</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>Aus einem Browser</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>Aus einer cookies.txt-Datei</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>Anmelde-Cookies</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>Browserprofil</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (nicht gefunden)</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>Auf diesem Computer wurde kein Browserprofil gefunden. Melden Sie sich mit Firefox, Chromium, Chrome, Brave, Edge, Opera oder Vivaldi an oder verwenden Sie eine cookies.txt-Datei.</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Cookie-Datei</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Keine Datei gewählt</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Datei wählen…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>Cookie-Datei wählen</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>Nötig für Videos, die eine Anmeldung, eine Altersbestätigung oder einen Nachweis verlangen, dass Sie kein Bot sind. Die Cookies gehen nur während des Downloads an das Download-Programm und werden von Reelvault nie gespeichert.</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>Download-Geschwindigkeit begrenzen auf</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Geschwindigkeitsbegrenzung</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Einheit der Begrenzung</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/s</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>Proxy des Systems</translation>
    </message>
    <message>
        <source>Manual proxy</source>
        <translation>Manueller Proxy</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>Das Passwort wird im Schlüsselbund des Systems aufbewahrt, nie in der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Cookie-Dateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>Kein Schlüsselbund des Systems verfügbar: Ein Passwort kann nicht aufbewahrt werden und gilt nur, bis Reelvault beendet wird.</translation>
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
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>Diese Playlist abonnieren</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>Abonnieren...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Abonnieren</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>Neue Videos dieses Kanals oder dieser Playlist werden in diesen Ordner heruntergeladen.</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>Link zum Kanal oder zur Playlist</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>Nur über neue Videos benachrichtigen</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Abo beenden</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>Neue Videos herunterladen</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>Gelöschte Videos wieder zulassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>Geben Sie einen Link ein, der mit http:// oder https:// beginnt.</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>Folgt %1</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>Noch nie geprüft</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>Zuletzt geprüft %1: fehlgeschlagen. %2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>Zuletzt geprüft %1: %n neues</numerusform>
            <numerusform>Zuletzt geprüft %1: %n neue</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>%n neues, nicht heruntergeladen</numerusform>
            <numerusform>%n neue, nicht heruntergeladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>%n gelöscht, wird nicht erneut geladen</numerusform>
            <numerusform>%n gelöscht, werden nicht erneut geladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>%n nicht mehr in der Quelle</numerusform>
            <numerusform>%n nicht mehr in der Quelle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>%n neues Video in %1</numerusform>
            <numerusform>%n neue Videos in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>Abonnements</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>Abonnements prüfen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>Jede Stunde</numerusform>
            <numerusform>Alle %n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>Auflisten nach so vielen bekannten Videos in Folge beenden</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>Alle jetzt prüfen</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>%n neuer Eintrag aus Abonnements</numerusform>
            <numerusform>%n neue Einträge aus Abonnements</numerusform>
        </translation>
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
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>Der Release-Server ist nicht erreichbar. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>Der Release-Server hatte ein Problem (Status %1). Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>Das Release oder seine Datei wurde auf dem Server nicht gefunden. Prüfen Sie die Quelle in den Einstellungen.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>Der Release-Server nimmt vorerst keine Anfragen mehr an. Versuchen Sie es nach %1 erneut.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>Der Release-Server nimmt vorerst keine Anfragen mehr an. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>Die Release-Liste kann nicht gelesen werden. Prüfen Sie die Quelle in den Einstellungen.</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>Dieses Release bietet keinen Build für diesen Computer.</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>Das Release veröffentlicht keine Prüfsumme für diese Datei; sie wurde nicht installiert.</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>Die heruntergeladene Datei entspricht nicht ihrer veröffentlichten Prüfsumme; sie wurde nicht installiert.</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>Die Prüfsummen des Releases sind nicht mit dem erwarteten Schlüssel signiert; nichts wurde installiert.</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>Die Signatur des Releases kann auf diesem Computer nicht geprüft werden (gpgv fehlt); nichts wurde installiert.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>Es ist nicht genug freier Speicherplatz vorhanden, um das Werkzeug zu installieren.</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>In den Werkzeugordner kann nicht geschrieben werden; nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>Das heruntergeladene Archiv enthält das erwartete Programm nicht; nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>Die Aktualisierung wurde abgebrochen; nichts wurde ersetzt.</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>Eine Aktualisierung läuft bereits.</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>%1 %2 installiert.</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>Nicht geprüft: Die Werkzeuge des Systems werden verwendet.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Installiert: %1.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Alles ist aktuell.</translation>
    </message>
</context>
<context>
    <name>ToolsSection</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1, %2/s</source>
        <translation>%1, %2/s</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>Vorherige Version verwenden</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>Vorherige Version von %1 verwenden</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>yt-dlp-Kanal:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>Nightly</translation>
    </message>
    <message>
        <source>yt-dlp channel</source>
        <translation>yt-dlp-Kanal</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>Automatisch nach Werkzeug-Updates suchen (einmal am Tag)</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>Werkzeuge des Systems verwenden</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>Die von den Paketen des Systems installierten Kopien statt der hier aktuell gehaltenen ausführen.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>Jetzt nach Werkzeug-Updates suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>Werkzeug-Update abbrechen</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>Fortschritt des Werkzeug-Downloads</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>Version unbekannt</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1, aus den offiziellen Releases</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1, vom Aktualisierungsdienst</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1, Kopie des Systems (%2)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Nicht installiert</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>Zurück zu Version %1</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>Keine vorherige Version vorhanden</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>Letzte Prüfung: %1. %2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>Letzte Prüfung: noch nie.</translation>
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
</TS>
