<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>फ़ोल्डर में जोड़ें</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>सभी फ़ाइलें</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>एक त्रुटि हुई है</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>ऑडियो</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>ऑडियो फ़ॉर्मैट</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>ऑडियो गुणवत्ता</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Can't resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>मीडिया स्रोत का पता नहीं लगाया जा सका</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>संग्रह</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>पुष्टि करें</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>कन्वर्ट की शुरुआत</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>कन्वर्ट का अंत</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>क्लिपबोर्ड पर कॉपी किया गया</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>URL कॉपी करें</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>डार्क</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>पूर्ण</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>डाउनलोड</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>फ़ाइलें डाउनलोड करें</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>अभी डाउनलोड करें!!</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>डाउनलोड पथ</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>डाउनलोड सफल रहा</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>विफल</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>फ़ाइल मौजूद नहीं है</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>format</comment>
        <translation>फ़ॉर्मैट</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>light</comment>
        <translation>लाइट</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>बंद करने पर ट्रे में छोटा करें</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>अधिक सेटिंग्स</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>मेरी फ़ाइलें</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>संग्रह का नाम</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>प्लेलिस्ट का नाम</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>अभी चल रहा है</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>पेस्ट करें</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>रोका गया</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>वीडियो URL पेस्ट करें और कन्वर्ट करने के लिए फ़ॉर्मैट चुनें</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>चल रही सूची</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>प्लेलिस्ट</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>तैयार हो रहा है</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>प्रोसेस हो रहा है</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>हाल ही में डाउनलोड किए गए</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>सभी चुनें</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>शेयर करें</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>पॉपअप दिखाएँ</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>क्या आप यह विंडो बंद करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>कुल</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>अपडेट करें</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>बाहरी प्लेयर का उपयोग करें</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>Reelvault वीडियो यहाँ दिखाई देगा</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>video</comment>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Video format</source>
        <comment>videoFormat</comment>
        <translation>वीडियो फ़ॉर्मैट</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <comment>videoQuality</comment>
        <translation>वीडियो गुणवत्ता</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>लाइब्रेरी में बदलाव नहीं हो सका। कृपया फिर से कोशिश करें।</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>विंडो दिखाएँ</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>छिपाएँ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Browse</source>
        <translation>ब्राउज़ करें</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>डाउनलोड फ़ोल्डर खोजें</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>डाउनलोड फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>इस डेस्कटॉप में सिस्टम ट्रे नहीं है, इसलिए विंडो बंद करने पर बाहर निकलने से पहले पूछा जाता है।</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>डाउनलोड फ़ोल्डर: %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
</TS>
