<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>Controllo in corso…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>Un aggiornamento degli strumenti è già in corso; vedi le impostazioni.</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>Il servizio di aggiornamento non ha risposto; riprova più tardi.</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>Il controllo degli aggiornamenti dell&apos;applicazione è disattivato: nel file delle impostazioni non è indicato alcun servizio di aggiornamento.</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>Il servizio di aggiornamento non è raggiungibile; riprova più tardi.</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>Strumenti: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Versione attuale</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>Realizzato con cura dal team di Reelvault, basato su yt-dlp e FFmpeg.</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>Termini di servizio</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>Politica di rimborso</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>Ultima versione installata</translation>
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
        <source>Can&apos;t resolve media source</source>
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
    <message>
        <source>Go back</source>
        <translation>Torna indietro</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Torna al segmento saltato</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>inizio</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>Taglio: %1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>I prossimi download terranno solo questa parte del contenuto</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>Rimuovi il taglio</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>%n download in corso verrà messo in pausa. Potrai riprenderlo alla prossima apertura di Reelvault.</numerusform>
            <numerusform>%n download in corso verranno messi in pausa. Potrai riprenderli alla prossima apertura di Reelvault.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>Questo non è un link. Inserisci un indirizzo web che inizi con http:// o https://.</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>Prima incolla o scrivi il link di un video o di una playlist.</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>Il link è stato preso dagli appunti. Premi di nuovo Scarica per avviarlo.</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>Questo link è già nella tua libreria.</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>Questo link è già nella tua libreria come «%1».</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>Già scaricato</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>Aprilo</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Scarica di nuovo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>Impossibile spostare il file nel cestino; è stato lasciato dov’era: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>Aggiorna yt-dlp e riprova</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>I siti cambiano spesso; un yt-dlp più recente di solito torna a scaricare.</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>Aggiornamento di yt-dlp: %1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>Aggiornamento di yt-dlp…</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>Il suo file va nel cestino, da cui puoi ripristinarlo.</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>Rimuovi da questa cartella</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>Rimosso da «%1»; l’elemento resta nella libreria.</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>Scegli una raccolta dentro Raccolte. Per crearne una, apri Raccolte e premi il pulsante +.</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>Non è possibile aggiungere elementi a questa cartella.</translation>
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
    <message>
        <source>Removed at the source</source>
        <translation>Rimosso dalla fonte</translation>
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
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>Apri il link nel browser per verificare che venga riprodotto. Se il sito richiede l&apos;accesso, scegli i cookie di accesso in Impostazioni, Accesso e rete, poi riprova.</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>Attendi un po’ prima di riprovare.</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>Scegli i cookie di accesso in Impostazioni, Accesso e rete (un browser in cui hai effettuato l&apos;accesso o un file cookies.txt), poi riprova.</translation>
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
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Apri il link nel browser per verificare che venga riprodotto, poi riprova più tardi.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault non può accedere al posto tuo; questo video non può essere scaricato.</translation>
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
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>Ogni link viene scaricato come: %1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>Link trovati</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>Link nuovi: %n</numerusform>
            <numerusform>Link nuovi: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>Già nella libreria: %n</numerusform>
            <numerusform>Già nella libreria: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated</source>
        <translation>
            <numerusform>Ripetuti: %n</numerusform>
            <numerusform>Ripetuti: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a link</source>
        <translation>
            <numerusform>Non link: %n</numerusform>
            <numerusform>Non link: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>Scarica i link (%n)</numerusform>
            <numerusform>Scarica i link (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>Aggiungi link</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>Importa link da file…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>Elenchi di link (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>Impossibile leggere i link da %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>%1 è troppo grande per essere un elenco di link.</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>Download aggiunti alla coda: %n</numerusform>
            <numerusform>Download aggiunti alla coda: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>il file non contiene link</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>Ripetuto in questo elenco</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>Già nella libreria</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>Non è un link</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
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
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>Accesso e rete</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>Da un browser</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>Da un file cookies.txt</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>Cookie di accesso</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>Profilo del browser</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (non trovato)</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>Nessun profilo del browser trovato su questo computer. Accedi con Firefox, Chromium, Chrome, Brave, Edge, Opera o Vivaldi, oppure usa un file cookies.txt.</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>File dei cookie</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Nessun file scelto</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Scegli file…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>Scegli il file dei cookie</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>Necessari per i video che chiedono di accedere, confermare l&apos;età o dimostrare di non essere un bot. I cookie vengono passati al downloader solo mentre è in esecuzione e Reelvault non li salva mai.</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>Limita la velocità di download a</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limite di velocità</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Unità del limite di velocità</translation>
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
        <translation>Nessun proxy</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>Proxy di sistema</translation>
    </message>
    <message>
        <source>Manual proxy</source>
        <translation>Proxy manuale</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>La password è conservata nel portachiavi di sistema, mai nel file delle impostazioni.</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>File dei cookie (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>Nessun portachiavi di sistema disponibile: la password non può essere conservata e vale solo finché Reelvault resta aperto.</translation>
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
        <translation>Questo desktop non ha un&apos;area di notifica, quindi chiudere la finestra chiede conferma prima di uscire.</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>Cartella dei download: %1</translation>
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
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>Iscriviti a questa playlist</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>Iscriviti...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Iscriviti</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>I nuovi video di questo canale o playlist verranno scaricati in questa cartella.</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>Link del canale o della playlist</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>Avvisami solo dei nuovi video</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Controlla ora</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Controllo in corso...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Annulla iscrizione</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>Scarica i nuovi video</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>Consenti di nuovo i video eliminati</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>Inserisci un link che inizi con http:// o https://.</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>Segue %1</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>Mai controllato</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>Ultimo controllo %1: non riuscito. %2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>Ultimo controllo %1: %n nuovo</numerusform>
            <numerusform>Ultimo controllo %1: %n nuovi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>%n nuovo, non scaricato</numerusform>
            <numerusform>%n nuovi, non scaricati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>%n eliminato, non riscaricato</numerusform>
            <numerusform>%n eliminati, non riscaricati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>%n non è più alla fonte</numerusform>
            <numerusform>%n non sono più alla fonte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>%n nuovo video in %1</numerusform>
            <numerusform>%n nuovi video in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>Iscrizioni</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>Controlla iscrizioni</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>Ogni ora</numerusform>
            <numerusform>Ogni %n ore</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>Interrompi l’elenco dopo questo numero di video noti consecutivi</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>Controlla tutto ora</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>%n nuovo elemento dalle iscrizioni</numerusform>
            <numerusform>%n nuovi elementi dalle iscrizioni</numerusform>
        </translation>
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
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>Il server delle versioni non è raggiungibile. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>Il server delle versioni ha avuto un problema (stato %1). Riprova più tardi.</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>La versione o il suo file non è stato trovato sul server. Controlla l&apos;origine nelle impostazioni.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>Il server delle versioni non accetta altre richieste per ora. Riprova dopo le %1.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>Il server delle versioni non accetta altre richieste per ora. Riprova più tardi.</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>L&apos;elenco delle versioni non è leggibile. Controlla l&apos;origine nelle impostazioni.</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>Questa versione non offre una build per questo computer.</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>La versione non pubblica alcun checksum per questo file; non è stato installato.</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>Il file scaricato non corrisponde al checksum pubblicato; non è stato installato.</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>I checksum della versione non sono firmati con la chiave prevista; non è stato installato nulla.</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>La firma della versione non può essere verificata su questo computer (manca gpgv); non è stato installato nulla.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>Non c&apos;è abbastanza spazio libero su disco per installare lo strumento.</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>Impossibile scrivere nella cartella degli strumenti; non è stato sostituito nulla.</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>L&apos;archivio scaricato non contiene il programma previsto; non è stato sostituito nulla.</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>L&apos;aggiornamento è stato annullato; non è stato sostituito nulla.</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>Un aggiornamento è già in corso.</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>%1 %2 installato.</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>Non controllato: sono in uso gli strumenti del sistema.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Installato: %1.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>È tutto aggiornato.</translation>
    </message>
</context>
<context>
    <name>ToolsSection</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1, %2/s</source>
        <translation>%1, %2/s</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>Usa la versione precedente</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>Usa la versione precedente di %1</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>Canale di yt-dlp:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabile</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>Nightly</translation>
    </message>
    <message>
        <source>yt-dlp channel</source>
        <translation>Canale di yt-dlp</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>Cerca automaticamente aggiornamenti degli strumenti (una volta al giorno)</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>Usa gli strumenti del sistema</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>Esegui le copie installate dai pacchetti del sistema invece di quelle tenute aggiornate qui.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>Cerca ora aggiornamenti degli strumenti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>Annulla l&apos;aggiornamento dello strumento</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>Avanzamento del download dello strumento</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>versione sconosciuta</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1, dalle versioni ufficiali</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1, dal servizio di aggiornamento</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1, copia del sistema (%2)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Non installato</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>Torna alla versione %1</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>Nessuna versione precedente conservata</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>Ultimo controllo: %1. %2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>Ultimo controllo: mai.</translation>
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
        <translation>Mostra l&apos;elenco</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>Nascondi l&apos;elenco</translation>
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
        <translation>L&apos;immagine non può essere mostrata su questo schermo. L&apos;audio continua.</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>Nessuna applicazione di questo computer apre questo file: %1</translation>
    </message>
</context>
</TS>
