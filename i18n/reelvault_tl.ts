<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tl" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>Sinusuri…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>May update ng tool na tumatakbo na; tingnan ang mga setting.</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>Hindi sumagot ang serbisyo ng update; subukang muli mamaya.</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>Naka-off ang sariling pagsuri ng update ng application: walang nakatakdang serbisyo ng update sa file ng mga setting.</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>Hindi maabot ang serbisyo ng update; subukang muli mamaya.</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>Mga tool: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tungkol</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Kasalukuyang bersyon</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>Maingat na ginawa ng koponan ng Reelvault, batay sa yt-dlp at FFmpeg.</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>Tingnan ang update</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>Mga Tuntunin ng Serbisyo</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Patakaran sa Privacy</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>Patakaran sa Refund</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Makipag-ugnayan sa Amin</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>Naka-install na ang pinakabagong bersyon</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Navigation</source>
        <translation>Nabigasyon</translation>
    </message>
    <message>
        <source>Reelvault logo</source>
        <translation>Logo ng Reelvault</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1, %n file</numerusform>
            <numerusform>%1, %n na file</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>Tungkol sa</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>Idagdag sa Folder</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>Lahat ng File</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>May naganap na error</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>Format ng audio</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>Kalidad ng Audio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Can&apos;t resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>Hindi matukoy ang pinagmulan ng media</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>Mga Koleksyon</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>Kumpirmahin</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>I-convert mula sa</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>I-convert hanggang</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>Nakopya sa clipboard</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>Kopyahin ang URL</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>Madilim</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>Burahin</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>Tapos na</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>I-download</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>I-download ang mga file</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>I-download na ngayon!!</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>Lokasyon ng download</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>Matagumpay ang pag-download</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>Nabigo</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>Hindi umiiral ang file</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>format</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>Wika</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>light</comment>
        <translation>Maliwanag</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>I-minimize sa Tray Kapag Isinara</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>Iba Pang Setting</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>AKING MGA FILE</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>Pangalan ng koleksyon</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>Pangalan ng playlist</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>Nagpe-play ngayon</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>I-paste</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>Naka-pause</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>I-paste ang URL ng video at piliin ang format na iko-convert</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>Listahang nagpe-play</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>Inihahanda</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>Pinoproseso</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>Mga kamakailang na-download</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>Maghanap</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>Piliin lahat</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>Mga Setting</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>Ibahagi</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>Ipakita sa Folder</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>Ipakita ang popup</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>SISTEMA</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>Gusto mo bang isara ang window na ito?</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>Kabuuan</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>I-update</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>Gumamit ng External na Player</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>Dito lalabas ang Reelvault Video</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>video</comment>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video format</source>
        <comment>videoFormat</comment>
        <translation>Format ng video</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <comment>videoQuality</comment>
        <translation>Kalidad ng Video</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>Hindi mabago ang library. Pakisubukang muli.</translation>
    </message>
</context>
<context>
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>I-play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>I-pause</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>I-mute</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>I-unmute</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>Ulitin: naka-off</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>Ulitin: ang track na ito</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>Ulitin: lahat</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>Nagpe-play ngayon: %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Posisyon %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Haba %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>I-shuffle</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Nakaraang track</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Susunod na track</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Bar ng progreso</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lakas ng tunog</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Listahan ng track</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>Isara ang player</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>Larawan ng track</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Bumalik</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Bumalik sa nilaktawang bahagi</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>simula</translation>
    </message>
    <message>
        <source>end</source>
        <translation>dulo</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>Putol: %1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>Ang mga susunod na download ay bahaging ito lang ng media ang itatago</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>Alisin ang putol</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>Ipo-pause ang %n download na kasalukuyang tumatakbo. Maipagpapatuloy mo ito sa susunod na buksan mo ang Reelvault.</numerusform>
            <numerusform>Ipo-pause ang %n download na kasalukuyang tumatakbo. Maipagpapatuloy mo ang mga ito sa susunod na buksan mo ang Reelvault.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>Hindi ito link. Maglagay ng web address na nagsisimula sa http:// o https://.</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>Mag-paste o mag-type muna ng link ng video o playlist.</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>Kinuha ang link mula sa clipboard. Pindutin muli ang I-download para simulan.</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>Nasa library mo na ang link na ito.</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>Nasa library mo na ang link na ito bilang “%1”.</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>Na-download na</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>Buksan</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>I-download muli</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
</context>
<context>
    <name>ExplorerPage</name>
    <message>
        <source>Back</source>
        <translation>Bumalik</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>I-clear ang paghahanap</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Bagong koleksyon</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>Bagong folder ng playlist</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>Hindi mailipat sa basurahan ang file kaya iniwan ito sa kinalalagyan: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>I-update ang yt-dlp at subukang muli</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>Madalas magbago ang mga site; kadalasang nakakapag-download muli ang mas bagong yt-dlp.</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>Ina-update ang yt-dlp: %1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>Ina-update ang yt-dlp…</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>Mapupunta sa basurahan ang file nito, at maibabalik mo ito mula roon.</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>Alisin sa folder na ito</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>Inalis sa “%1”; mananatili ang item sa library.</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>Pumili ng koleksyon sa loob ng Collections. Para gumawa, buksan ang Collections at pindutin ang +.</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>Hindi maaaring magdagdag ng mga item sa folder na ito.</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>I-play</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Subukang muli</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Higit pa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>I-pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Ituloy</translation>
    </message>
    <message>
        <source>Removed at the source</source>
        <translation>Inalis sa pinagmulan</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>Kinukuha ang impormasyon</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Dina-download</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>Dina-download ang video stream</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>Dina-download ang audio stream</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Pinagsasama</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Kino-convert</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>Pinuputol at kino-convert</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>Inililipat sa folder ng mga download</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>%1 sa humigit-kumulang %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sa %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/seg</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 na lang</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>Hindi maabot ang site, o tumigil na itong sumagot.</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>Tinanggihan ng site ang access sa video na ito (HTTP 403).</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>Nililimitahan ng site ang mga kahilingan: sobrang daming download sa maikling oras (HTTP 429).</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>Humihingi ang site ng pag-sign in, pagsusuri ng edad, o patunay na hindi ka bot.</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>Pribado, inalis, o hindi na available ang video.</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>Hindi available ang video sa iyong bansa.</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>Hindi iniaalok para sa video na ito ang napiling format o kalidad.</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>Hindi suportado ang link na ito: walang nakitang video rito.</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>Hindi mabasa ng downloader ang site na ito; mukhang luma na ito.</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>Puno na ang disk, o hindi masulatan ang folder ng mga download.</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>Nawawala o hindi mapatakbo ang isang tool sa pag-download.</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>Nasa labas ng video ang napiling putol.</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>Nabigo ang download dahil sa dahilang hindi kilala ng Reelvault.</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>Suriin ang iyong koneksyon sa internet, saka subukang muli.</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>Maghintay muna bago subukang muli.</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>Suriin ang link; kung wala na ang video, hindi na ito ma-download.</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>Hindi ma-download ang video na ito mula sa kinaroroonan mo.</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>Pumili ng ibang format o kalidad, saka i-download muli.</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>Kopyahin ang link ng sariling pahina ng video at subukang muli.</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>I-update ang mga tool sa pag-download, saka subukang muli.</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>Magbakante ng espasyo o pumili ng ibang folder ng mga download sa mga setting, saka subukang muli.</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>I-restart ang Reelvault para mai-install nitong muli ang mga tool.</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>Pumili ng oras ng simula bago matapos ang video, saka i-download muli.</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>Subukang muli; kung mabigo ulit, maaaring makatulong ang mga salita ng tool sa ibaba.</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>Bakit nabigo ang download</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>Ang maaari mong gawin</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>Ang sinabi ng tool</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>Wala nang ibang sinabi ang tool.</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Kopyahin ang detalye</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Nakopya</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Ipakita ang detalye</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>Buksan ang link sa iyong browser para tingnan kung nagpe-play ito roon. Kung hinihingi ng site na mag-sign in ka, pumili ng sign-in cookies sa Settings, Sign-in at network, saka subukang muli.</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>Pumili ng sign-in cookies sa Settings, Sign-in at network (isang browser kung saan naka-sign in ka, o isang cookies.txt file), saka subukang muli.</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Buksan ang link sa iyong browser para tiyaking napapatugtog ito roon, saka subukang muli mamaya.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Hindi makakapag-sign in ang Reelvault para sa iyo; hindi ma-download ang video na ito.</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>Inililipat ang iyong library mula sa nakaraang bersyon...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>Na-import na ang iyong library mula sa nakaraang bersyon: %n item at %1 folder.</numerusform>
            <numerusform>Na-import na ang iyong library mula sa nakaraang bersyon: %n item at %1 folder.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>Hindi ma-import ngayon ang iyong library mula sa nakaraang bersyon. Hindi ginalaw ang mga file nito; susubukan muli ng Reelvault sa susunod na pagbukas.</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>Hindi mabasa ang iyong library mula sa nakaraang bersyon, sa %1: sira ang file o hindi ito isinulat ng Reelvault. Walang na-import at hindi ginalaw ang mga lumang file. Magsisimula ang Reelvault sa library kung ano ito ngayon.</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>Hindi ma-import ang iyong library mula sa nakaraang bersyon: %1 Walang binago; hindi ginalaw ang mga lumang file at susubukan muli ng Reelvault sa susunod na pagbukas.</translation>
    </message>
</context>
<context>
    <name>LibraryListView</name>
    <message>
        <source>Open</source>
        <translation>Buksan</translation>
    </message>
    <message>
        <source>Enter opens the folder</source>
        <translation>Binubuksan ng Enter ang folder</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>Binubuksan ng Menu key ang menu</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>Pinapatugtog ng Enter</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>Ipinapakita ng Enter kung bakit ito nabigo</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>Pinapahinto ng Space</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>Itinutuloy ng Space</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>Sinusubukang muli ng Space</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Inaalis ng Delete</translation>
    </message>
</context>
<context>
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>Ida-download ang bawat link bilang: %1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>Mga nahanap na link</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>Mga bagong link: %n</numerusform>
            <numerusform>Mga bagong link: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>Nasa library na: %n</numerusform>
            <numerusform>Nasa library na: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated</source>
        <translation>
            <numerusform>Naulit: %n</numerusform>
            <numerusform>Naulit: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a link</source>
        <translation>
            <numerusform>Hindi link: %n</numerusform>
            <numerusform>Hindi link: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>I-download ang mga link (%n)</numerusform>
            <numerusform>I-download ang mga link (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>Magdagdag ng mga link</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>Mag-import ng mga link mula sa file…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>Mga listahan ng link (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>Hindi mabasa ang mga link mula sa %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>Masyadong malaki ang %1 para maging listahan ng mga link.</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>Mga download na idinagdag sa pila: %n</numerusform>
            <numerusform>Mga download na idinagdag sa pila: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>walang link ang file</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>Bago</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>Naulit sa listahang ito</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>Nasa library na</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>Hindi link</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Katayuan</translation>
    </message>
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>Itago ang listahan ng track</translation>
    </message>
</context>
<context>
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Susunod na kabanata</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Nakaraang kabanata</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Bumalik</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Bumalik sa nilaktawang bahagi</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>Kabanata: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Naka-off</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>Sign-in at network</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Wala</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>Mula sa browser</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>Mula sa cookies.txt file</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>Sign-in cookies</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>Profile ng browser</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (hindi nahanap)</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>Walang nahanap na profile ng browser sa computer na ito. Mag-sign in gamit ang Firefox, Chromium, Chrome, Brave, Edge, Opera o Vivaldi, o gumamit ng cookies.txt file.</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>File ng cookies</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Walang napiling file</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Pumili ng file…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>Piliin ang file ng cookies</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>Kailangan para sa mga video na humihinging mag-sign in ka, kumpirmahin ang edad mo o patunayang hindi ka bot. Ibinibigay lang ang cookies sa downloader habang tumatakbo ito at hindi kailanman iniimbak ng Reelvault.</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>Limitahan ang bilis ng pag-download sa</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limitasyon ng bilis</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Yunit ng limitasyon ng bilis</translation>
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
        <translation>Walang proxy</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>Proxy ng system</translation>
    </message>
    <message>
        <source>Manual proxy</source>
        <translation>Manwal na proxy</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Uri</translation>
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
        <translation>Opsyonal</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>Nakatago ang password sa keyring ng system, hindi kailanman sa settings file.</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Mga file ng cookies (*.txt);;Lahat ng file (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>Walang keyring ng system: hindi maitatago ang password at gagana lang ito hanggang isara ang Reelvault.</translation>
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
        <translation>Mag-browse</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>Hanapin ang folder ng download</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Piliin ang folder ng download</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>Walang system tray ang desktop na ito, kaya nagtatanong muna bago lumabas kapag isinara ang window.</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>Folder ng download: %1</translation>
    </message>
</context>
<context>
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>Mga bahaging sponsor</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>Para sa mga bagong download mula sa mga site na mayroon nito. Ang mga minarkahang bahagi ay nagiging kabanata na nilalaktawan ng mga player; ang mga inalis ay tinatanggal sa file.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Naka-off</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>Markahan bilang kabanata</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>Alisin sa file</translation>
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
        <translation>sariling promosyon</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>paalala sa interaksyon</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>filler</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>hindi musika</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Nilaktawan: %1</translation>
    </message>
</context>
<context>
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>Mag-subscribe sa playlist na ito</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>Mag-subscribe...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Mag-subscribe</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>Ida-download sa folder na ito ang mga bagong video ng channel o playlist na ito.</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>Link ng channel o playlist</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>Abisuhan lang ako sa mga bagong video</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Suriin ngayon</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Sinusuri...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Mag-unsubscribe</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>I-download ang mga bagong video</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>Payagan muli ang mga binurang video</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>Maglagay ng link na nagsisimula sa http:// o https://.</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>Sinusundan ang %1</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>Hindi pa nasusuri</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>Huling nasuri %1: nabigo. %2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>Huling nasuri %1: %n bago</numerusform>
            <numerusform>Huling nasuri %1: %n bago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>%n bago, hindi pa na-download</numerusform>
            <numerusform>%n bago, hindi pa na-download</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>%n binura, hindi na kukunin muli</numerusform>
            <numerusform>%n binura, hindi na kukunin muli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>%n wala na sa pinagmulan</numerusform>
            <numerusform>%n wala na sa pinagmulan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>%n bagong video sa %1</numerusform>
            <numerusform>%n bagong video sa %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>Mga subscription</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>Suriin ang mga subscription</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Naka-off</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>Bawat %n oras</numerusform>
            <numerusform>Bawat %n oras</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>Itigil ang paglista pagkatapos ng ganito karaming kilalang video nang sunod-sunod</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>Suriin lahat ngayon</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>%n bagong item mula sa mga subscription</numerusform>
            <numerusform>%n bagong item mula sa mga subscription</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>awtomatikong caption</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Walang subtitle</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>Sa loob ng video file</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>Katabi ng video file</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Subtitle:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>Kung saan ilalagay ang subtitle</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>Mag-paste ng link para makita ang mga subtitle nito.</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>Naghahanap ng subtitle…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>Walang subtitle ang video na ito.</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>Hindi mailista ang mga subtitle ng link na ito.</translation>
    </message>
</context>
<context>
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>Hindi maabot ang server ng mga release. Suriin ang koneksyon at subukang muli.</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>Nagkaproblema ang server ng mga release (status %1). Subukang muli mamaya.</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>Hindi nakita sa server ang release o ang file nito. Suriin ang pinagmulan sa mga setting.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>Hindi na tumatanggap ng kahilingan ang server ng mga release sa ngayon. Subukang muli pagkalipas ng %1.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>Hindi na tumatanggap ng kahilingan ang server ng mga release sa ngayon. Subukang muli mamaya.</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>Hindi mabasa ang listahan ng mga release. Suriin ang pinagmulan sa mga setting.</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>Walang build ang release na ito para sa computer na ito.</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>Walang inilathalang checksum ang release para sa file na ito; hindi ito na-install.</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>Hindi tugma ang na-download na file sa inilathalang checksum nito; hindi ito na-install.</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>Hindi pinirmahan ng inaasahang key ang mga checksum ng release; walang na-install.</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>Hindi masuri ang pirma ng release sa computer na ito (walang gpgv); walang na-install.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>Kulang ang libreng espasyo sa disk para i-install ang tool.</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>Hindi masulatan ang folder ng mga tool; walang napalitan.</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>Walang inaasahang program ang na-download na archive; walang napalitan.</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>Kinansela ang update; walang napalitan.</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>May update na tumatakbo na.</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>Na-install ang %1 %2.</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>Hindi sinuri: ginagamit ang mga tool ng system.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Na-install: %1.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Napapanahon ang lahat.</translation>
    </message>
</context>
<context>
    <name>ToolsSection</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 ng %2</translation>
    </message>
    <message>
        <source>%1, %2/s</source>
        <translation>%1, %2/s</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Mga tool</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>Gamitin ang naunang bersyon</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>Gamitin ang naunang bersyon ng %1</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>Channel ng yt-dlp:</translation>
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
        <translation>Channel ng yt-dlp</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>Awtomatikong tingnan ang mga update ng tool (isang beses bawat araw)</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>Gamitin ang mga tool ng system</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>Patakbuhin ang mga kopyang na-install ng mga package ng system sa halip na ang mga pinapanatiling napapanahon dito.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Tingnan ang mga update</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>Tingnan ngayon ang mga update ng tool</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>Kanselahin ang update ng tool</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>Progreso ng pag-download ng tool</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>hindi alam ang bersyon</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1, mula sa mga opisyal na release</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1, mula sa serbisyo ng update</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1, kopya ng system (%2)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Hindi naka-install</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>Bumalik sa bersyon %1</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>Walang naitabing naunang bersyon</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>Huling pagsuri: %1. %2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>Huling pagsuri: hindi pa kailanman.</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>Ipakita ang window</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Itago</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lumabas</translation>
    </message>
</context>
<context>
    <name>VideoPlayer</name>
    <message>
        <source>Back</source>
        <translation>Bumalik</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Palakihin</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>I-play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>I-pause</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>I-mute</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>I-unmute</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lakas ng tunog</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posisyon</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Buong screen</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Umalis sa buong screen</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>Ipakita ang listahan</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>Itago ang listahan</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>Manlalaro ng video</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>Maliit na manlalaro</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>Listahan ng video sa folder na %1</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>Hindi ma-play ang file na ito: %1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>Hindi maipakita ang larawan sa display na ito. Patuloy ang tunog.</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>Walang application sa computer na ito na nagbubukas ng file na ito: %1</translation>
    </message>
</context>
</TS>
