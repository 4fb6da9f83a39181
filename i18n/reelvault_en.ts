<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>A tool update is already running; see the settings.</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>The update service did not answer; try again later.</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>The application&apos;s own update check is off: no update service is set in the settings file.</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>The update service cannot be reached; try again later.</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>Tools: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Current version</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>Check update</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>Term of Service</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>Refund Policy</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contact Us</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>Last version installed</translation>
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
        <translation>Reelvault logo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1, %n file</numerusform>
            <numerusform>%1, %n files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>About</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>Add to Folder</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>All Files</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>An error has occurred</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>Audio format</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>Audio Quality</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Can&apos;t resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>Can&apos;t resolve media source</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>Collections</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>Convert from</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>Convert to</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>Copied to clipboard</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>Copy Url</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>Done</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>Download</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>Download files</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>Download now!!</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>Download path</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>Download successful</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>Failed</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>File does not exist</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>format</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>Language</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>light</comment>
        <translation>Light</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>Minimize To Tray On Close</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>More Setting</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>MY FILES</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>Collection name</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>Playlist name</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>Playing now</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>Paste the video URL and choose the format to convert</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>Playing list</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>Prepare</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>Recent downloaded</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>Search</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>Share</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>Show in Folder</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>Show popup</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>SYSTEM</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>Would you like to close this window?</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>Update</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>Use External Player</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>Reelvault Video will be here</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>video</comment>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video format</source>
        <comment>videoFormat</comment>
        <translation>Video format</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <comment>videoQuality</comment>
        <translation>Video Quality</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>The library could not be changed. Please try again.</translation>
    </message>
</context>
<context>
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>Repeat: off</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>Repeat: this track</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>Repeat: all</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>Now playing: %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Length %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Previous track</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Next track</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Seek</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Track list</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>Close the player</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>Track picture</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Go back to the skipped segment</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>start</translation>
    </message>
    <message>
        <source>end</source>
        <translation>end</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>Cut: %1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>Later downloads keep only this part of the media</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>Clear the cut</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>%n download in progress will be paused. You can resume it the next time you open Reelvault.</numerusform>
            <numerusform>%n downloads in progress will be paused. You can resume them the next time you open Reelvault.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>This is not a link. Enter a web address that starts with http:// or https://.</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>Paste or type a link to a video or a playlist first.</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>The link was taken from the clipboard. Press Download again to start it.</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>This link is already in your library.</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>This link is already in your library as “%1”.</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>Already downloaded</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>Open it</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Download again</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ExplorerPage</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Clear search</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>New collection</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>New playlist folder</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>The file could not be moved to the trash and was left where it is: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>Update yt-dlp and retry</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>Sites change often; a newer yt-dlp usually downloads again.</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>Updating yt-dlp: %1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>Updating yt-dlp…</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>Its file goes to the trash, from where you can restore it.</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>Remove from this folder</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>Removed from “%1”; the item stays in the library.</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>Choose a collection inside Collections. To make one, open Collections and press the + button.</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>Items cannot be added to this folder.</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Removed at the source</source>
        <translation>Removed at the source</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>Getting information</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>Downloading video stream</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>Downloading audio stream</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Merging</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Converting</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>Cutting and converting</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>Moving to the download folder</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>%1 of about %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>The site could not be reached, or it stopped answering.</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>The site refused access to this video (HTTP 403).</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>The site is limiting requests: too many downloads in a short time (HTTP 429).</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>The site asks for a sign-in, an age check or a check that you are not a bot.</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>The video is private, removed or no longer available.</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>The video is not available in your country.</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>The chosen format or quality is not offered for this video.</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>This link is not supported: no video was found at it.</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>The downloader could not read this site; it looks out of date.</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>The disk is full, or the download folder cannot be written.</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>A download tool is missing or cannot run.</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>The chosen cut lies outside the video.</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>The download failed for a reason Reelvault does not recognise.</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>Check your internet connection, then retry.</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>Wait a while before you retry.</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>Check the link; if the video is gone, it cannot be downloaded.</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>This video cannot be downloaded from where you are.</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>Choose another format or quality, then download again.</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>Copy the link of the video&apos;s own page and try again.</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>Update the download tools, then retry.</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>Free some space or choose another download folder in the settings, then retry.</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>Restart Reelvault so that it can install the tools again.</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>Choose a start time before the end of the video, then download again.</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>Retry; if it fails again, the tool&apos;s own words below may help.</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>Why the download failed</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>What you can do</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>What the tool said</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>The tool said nothing more.</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Copy details</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Show details</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Open the link in your browser to check that it plays there, then retry later.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault cannot sign in for you; this video cannot be downloaded.</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>Bringing over your library from the previous version...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>Your library from the previous version was imported: %n item and %1 folder(s).</numerusform>
            <numerusform>Your library from the previous version was imported: %n items and %1 folder(s).</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</translation>
    </message>
</context>
<context>
    <name>LibraryListView</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Enter opens the folder</source>
        <translation>Enter opens the folder</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>Menu key opens the menu</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>Enter plays</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>Enter shows why it failed</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>Space pauses</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>Space resumes</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>Space retries</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Delete removes</translation>
    </message>
</context>
<context>
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>Every link is downloaded as: %1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>Links found</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>%n new link</numerusform>
            <numerusform>%n new links</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>%n already in the library</numerusform>
            <numerusform>%n already in the library</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated</source>
        <translation>
            <numerusform>%n repeated</numerusform>
            <numerusform>%n repeated</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a link</source>
        <translation>
            <numerusform>%n not a link</numerusform>
            <numerusform>%n not a link</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>Download %n link</numerusform>
            <numerusform>Download %n links</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>Add links</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>Import links from file…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>Link lists (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>Could not read links from %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>%1 is too large to be a list of links.</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>%n download added to the queue</numerusform>
            <numerusform>%n downloads added to the queue</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>the file holds no links</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>Repeated in this list</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>Already in the library</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>Not a link</translation>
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
        <translation>Hide the track list</translation>
    </message>
</context>
<context>
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>Subtitles</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Next chapter</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Previous chapter</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Go back to the skipped segment</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>Chapter: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>Sign-in and network</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>From a browser</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>From a cookies.txt file</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>Sign-in cookies</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>Browser profile</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (not found)</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Cookies file</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>No file chosen</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Choose file…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>Choose the cookies file</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>Limit the download speed to</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Speed limit</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Speed limit unit</translation>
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
        <translation>No proxy</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>The system&apos;s proxy</translation>
    </message>
    <message>
        <source>Manual proxy</source>
        <translation>Manual proxy</translation>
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
        <translation>User name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>The password is kept in the system keyring, never in the settings file.</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Cookie files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</translation>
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
        <translation>Browse</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>Browse for the download folder</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Choose the download folder</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>This desktop has no system tray, so closing the window asks before quitting.</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>Download folder: %1</translation>
    </message>
</context>
<context>
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>Sponsor segments</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>Mark as chapter</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>Remove from the file</translation>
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
        <translation>self-promotion</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>interaction reminder</translation>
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
        <translation>non-music</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Skipped: %1</translation>
    </message>
</context>
<context>
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>Subscribe to this playlist</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>Subscribe...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Subscribe</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>New videos of this channel or playlist will be downloaded into this folder.</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>Channel or playlist link</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>Only notify me of new videos</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Check now</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Unsubscribe</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>Download new videos</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>Allow deleted videos again</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>Enter a link that starts with http:// or https://.</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>Follows %1</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>Never checked</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>Last checked %1: failed. %2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>Last checked %1: %n new</numerusform>
            <numerusform>Last checked %1: %n new</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>%n new, not downloaded</numerusform>
            <numerusform>%n new, not downloaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>%n deleted, not taken again</numerusform>
            <numerusform>%n deleted, not taken again</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>%n no longer at the source</numerusform>
            <numerusform>%n no longer at the source</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>%n new video in %1</numerusform>
            <numerusform>%n new videos in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>Subscriptions</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>Check subscriptions</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>Every hour</numerusform>
            <numerusform>Every %n hours</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>Stop listing after this many known videos in a row</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>Check all now</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>%n new item from subscriptions</numerusform>
            <numerusform>%n new items from subscriptions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>automatic captions</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>No subtitles</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>In the video file</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>Beside the video file</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Subtitles:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtitles</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>Where subtitles go</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>Paste a link to see its subtitles.</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>Looking for subtitles…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>This video has no subtitles.</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>Could not list the subtitles of this link.</translation>
    </message>
</context>
<context>
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>The release server cannot be reached. Check the connection and try again.</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>The release server had a problem (status %1). Try again later.</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>The release or its file was not found on the server. Check the source in the settings.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>The release server allows no more requests for now. Try again after %1.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>The release server allows no more requests for now. Try again later.</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>The release listing cannot be read. Check the source in the settings.</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>This release offers no build for this computer.</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>The release publishes no checksum for this file; it was not installed.</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>The downloaded file does not match its published checksum; it was not installed.</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>The release&apos;s checksums are not signed by the expected key; nothing was installed.</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>There is not enough free disk space to install the tool.</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>The tools folder cannot be written; nothing was replaced.</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>The downloaded archive does not contain the expected program; nothing was replaced.</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>The update was cancelled; nothing was replaced.</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>An update is already running.</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>%1 %2 installed.</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>Not checked: the system&apos;s tools are in use.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Installed: %1.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Everything is up to date.</translation>
    </message>
</context>
<context>
    <name>ToolsSection</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1, %2/s</source>
        <translation>%1, %2/s</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>Use previous version</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>Use the previous version of %1</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>yt-dlp channel:</translation>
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
        <translation>yt-dlp channel</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>Check for tool updates automatically (once a day)</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>Use the system&apos;s tools</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>Check for tool updates now</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>Cancel the tool update</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>Tool download progress</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>version unknown</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1, from the official releases</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1, from the update service</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1, the system&apos;s copy (%2)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Not installed</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>Go back to version %1</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>No previous version is kept</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>Last check: %1. %2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>Last check: never.</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>Show window</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>VideoPlayer</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Enlarge</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Unmute</translation>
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
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Leave full screen</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>Show the list</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>Hide the list</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>Video player</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>Mini player</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>Video List in folder %1</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>Cannot play this file: %1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>The picture cannot be shown on this display. The sound plays on.</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>No application on this computer opens this file: %1</translation>
    </message>
</context>
</TS>
