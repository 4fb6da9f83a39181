<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>Aggiungi a cartella</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>Si è verificato un errore</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>Formato audio</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>Qualità audio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Can't resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>Impossibile risolvere la sorgente multimediale</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>Raccolte</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>Converti da</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>Converti fino a</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>Copia URL</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>Download</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>Scarica file</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>Scarica ora!!</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>Percorso di download</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>Download completato</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>format</comment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>light</comment>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>Riduci nell’area di notifica alla chiusura</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>Altre impostazioni</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>I MIEI FILE</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>Nome della raccolta</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>Nome della playlist</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>Incolla l’URL del video e scegli il formato di conversione</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>Elenco in riproduzione</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>Download recenti</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>Mostra popup</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>SISTEMA</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>Vuoi chiudere questa finestra?</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>Usa lettore esterno</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>Il video di Reelvault apparirà qui</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>video</comment>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video format</source>
        <comment>videoFormat</comment>
        <translation>Formato video</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <comment>videoQuality</comment>
        <translation>Qualità video</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>Non è stato possibile modificare la libreria. Riprova.</translation>
    </message>
</context>
<context>
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Capitolo successivo</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Capitolo precedente</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Torna indietro</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Torna al segmento saltato</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>Capitolo: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivati</translation>
    </message>
</context>
<context>
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>Segmenti sponsorizzati</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>Per i nuovi download dai siti che li forniscono. I segmenti contrassegnati diventano capitoli che i lettori saltano; quelli rimossi vengono tagliati dal file.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivati</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>Segna come capitolo</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>Rimuovi dal file</translation>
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
        <translation>autopromozione</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>promemoria di interazione</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>anteprima</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>riempitivo</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>non musicale</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Saltato: %1</translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>sottotitoli automatici</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Nessun sottotitolo</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>Nel file video</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>Accanto al file video</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Sottotitoli:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>Dove vanno i sottotitoli</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>Incolla un link per vederne i sottotitoli.</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>Ricerca dei sottotitoli…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>Questo video non ha sottotitoli.</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>Impossibile elencare i sottotitoli di questo link.</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>Mostra finestra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>Scegli la cartella dei download</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Scegli la cartella dei download</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>Questo desktop non ha un'area di notifica, quindi chiudere la finestra chiede conferma prima di uscire.</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>Cartella dei download: %1</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>Recupero delle informazioni</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>Download della traccia video</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>Download della traccia audio</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Unione in corso</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversione in corso</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>Taglio e conversione</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>Spostamento nella cartella dei download</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>%1 di circa %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 rimanenti</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>Il sito non è raggiungibile oppure ha smesso di rispondere.</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>Il sito ha negato l’accesso a questo video (HTTP 403).</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>Il sito sta limitando le richieste: troppi download in poco tempo (HTTP 429).</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>Il sito richiede un accesso, una verifica dell’età o la prova che non sei un bot.</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>Il video è privato, rimosso o non più disponibile.</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>Il video non è disponibile nel tuo paese.</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>Il formato o la qualità scelti non sono disponibili per questo video.</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>Questo link non è supportato: non è stato trovato alcun video.</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>Il downloader non è riuscito a leggere questo sito; sembra obsoleto.</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>Il disco è pieno oppure non è possibile scrivere nella cartella dei download.</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>Uno strumento di download manca o non può essere avviato.</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>Il taglio scelto è al di fuori del video.</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>Il download non è riuscito per un motivo che Reelvault non riconosce.</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>Controlla la connessione a Internet, poi riprova.</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Apri il link nel browser per verificare che venga riprodotto, poi riprova più tardi.</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>Attendi un po’ prima di riprovare.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault non può accedere al posto tuo; questo video non può essere scaricato.</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>Controlla il link; se il video non c’è più, non può essere scaricato.</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>Questo video non può essere scaricato dalla tua posizione.</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>Scegli un altro formato o un’altra qualità, poi scarica di nuovo.</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>Copia il link della pagina del video e riprova.</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>Aggiorna gli strumenti di download, poi riprova.</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>Libera spazio o scegli un’altra cartella dei download nelle impostazioni, poi riprova.</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>Riavvia Reelvault in modo che possa reinstallare gli strumenti.</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>Scegli un orario di inizio precedente alla fine del video, poi scarica di nuovo.</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>Riprova; se non riesce di nuovo, i messaggi dello strumento qui sotto possono aiutare.</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>Perché il download non è riuscito</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>Cosa puoi fare</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>Cosa ha detto lo strumento</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>Lo strumento non ha detto altro.</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Copia dettagli</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Mostra dettagli</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva audio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>Mostra l'elenco</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>Nascondi l'elenco</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>Lettore video</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>Mini lettore</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>Elenco video nella cartella %1</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>Impossibile riprodurre questo file: %1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>L'immagine non può essere mostrata su questo schermo. L'audio continua.</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>Nessuna applicazione di questo computer apre questo file: %1</translation>
    </message>
</context>
<context>
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva audio</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>Ripeti: disattivato</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>Ripeti: questo brano</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>Ripeti: tutti</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>In riproduzione: %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Posizione %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Durata %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Riproduzione casuale</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Brano precedente</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Brano successivo</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Barra di avanzamento</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Elenco brani</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>Chiudi il lettore</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>Immagine del brano</translation>
    </message>
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>Nascondi l&apos;elenco dei brani</translation>
    </message>
</context>
<context>
    <name>ExplorerPage</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Cancella ricerca</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Nuova raccolta</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>Nuova cartella di playlist</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>Trasferimento della libreria dalla versione precedente...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>La libreria della versione precedente è stata importata: %n elemento e %1 cartella/e.</numerusform>
            <numerusform>La libreria della versione precedente è stata importata: %n elementi e %1 cartella/e.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>Non è stato possibile importare ora la libreria della versione precedente. I suoi file non sono stati toccati; Reelvault riproverà al prossimo avvio.</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>Non è stato possibile leggere la libreria della versione precedente, in %1: il file è danneggiato o non è stato scritto da Reelvault. Non è stato importato nulla e i vecchi file non sono stati toccati. Reelvault si avvia con la libreria così com’è.</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>Non è stato possibile importare la libreria della versione precedente: %1 Non è stato modificato nulla; i vecchi file non sono stati toccati e Reelvault riproverà al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>LibraryListView</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Enter opens the folder</source>
        <translation>Invio apre la cartella</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>Il tasto Menu apre il menu</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>Invio riproduce</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>Invio mostra perché non è riuscito</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>Spazio mette in pausa</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>Spazio riprende</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>Spazio riprova</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Canc rimuove</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Reelvault logo</source>
        <translation>Logo di Reelvault</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1, %n file</numerusform>
            <numerusform>%1, %n file</numerusform>
        </translation>
    </message>
</context>
</TS>
