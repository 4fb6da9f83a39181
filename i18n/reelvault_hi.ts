<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>जाँच हो रही है…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>एक टूल अपडेट पहले से चल रहा है; सेटिंग्स देखें।</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>अपडेट सेवा ने उत्तर नहीं दिया; बाद में फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>ऐप्लिकेशन की अपनी अपडेट जाँच बंद है: सेटिंग्स फ़ाइल में कोई अपडेट सेवा सेट नहीं है।</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>अपडेट सेवा तक नहीं पहुँचा जा सका; बाद में फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>टूल: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>वर्तमान संस्करण</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>Reelvault टीम द्वारा सावधानी से बनाया गया, yt-dlp और FFmpeg पर आधारित।</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>अपडेट जाँचें</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>सेवा की शर्तें</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>गोपनीयता नीति</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>धनवापसी नीति</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>संपर्क करें</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>नवीनतम संस्करण इंस्टॉल है</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Navigation</source>
        <translation>नेविगेशन</translation>
    </message>
    <message>
        <source>Reelvault logo</source>
        <translation>Reelvault लोगो</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1, %n फ़ाइल</numerusform>
            <numerusform>%1, %n फ़ाइलें</numerusform>
        </translation>
    </message>
</context>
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
        <source>Can&apos;t resolve media source</source>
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
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>म्यूट करें</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>अनम्यूट करें</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>दोहराएँ: बंद</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>दोहराएँ: यह ट्रैक</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>दोहराएँ: सभी</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>अभी चल रहा है: %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>स्थिति %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>अवधि %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>शफ़ल</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>पिछला ट्रैक</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>अगला ट्रैक</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>प्रगति पट्टी</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>आवाज़</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>ट्रैक सूची</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>प्लेयर बंद करें</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>ट्रैक का चित्र</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>वापस जाएँ</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>छोड़े गए हिस्से पर वापस जाएँ</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>शुरुआत</translation>
    </message>
    <message>
        <source>end</source>
        <translation>अंत</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>कट: %1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>आगे के डाउनलोड मीडिया का केवल यही हिस्सा रखेंगे</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>कट हटाएँ</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>चल रहा %n डाउनलोड रोक दिया जाएगा। अगली बार Reelvault खोलने पर आप इसे फिर से शुरू कर सकते हैं।</numerusform>
            <numerusform>चल रहे %n डाउनलोड रोक दिए जाएँगे। अगली बार Reelvault खोलने पर आप उन्हें फिर से शुरू कर सकते हैं।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>यह लिंक नहीं है। http:// या https:// से शुरू होने वाला वेब पता दर्ज करें।</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>पहले किसी वीडियो या प्लेलिस्ट का लिंक पेस्ट करें या टाइप करें।</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>लिंक क्लिपबोर्ड से लिया गया। शुरू करने के लिए फिर से डाउनलोड दबाएँ।</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>यह लिंक पहले से आपकी लाइब्रेरी में है।</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>यह लिंक पहले से आपकी लाइब्रेरी में “%1” के रूप में है।</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>पहले ही डाउनलोड हो चुका है</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>इसे खोलें</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>फिर से डाउनलोड करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>ExplorerPage</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>खोज साफ़ करें</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>नया संग्रह</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>नया प्लेलिस्ट फ़ोल्डर</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>फ़ाइल ट्रैश में नहीं जा सकी, इसलिए जहाँ थी वहीं छोड़ दी गई: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>yt-dlp अपडेट करें और फिर कोशिश करें</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>साइटें अक्सर बदलती हैं; नया yt-dlp आम तौर पर फिर से डाउनलोड कर लेता है।</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>yt-dlp अपडेट हो रहा है: %1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>yt-dlp अपडेट हो रहा है…</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>इसकी फ़ाइल ट्रैश में जाएगी, जहाँ से आप इसे वापस ला सकते हैं।</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>इस फ़ोल्डर से हटाएँ</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>“%1” से हटाया गया; आइटम लाइब्रेरी में बना रहेगा।</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>कलेक्शंस के अंदर कोई कलेक्शन चुनें। नया बनाने के लिए कलेक्शंस खोलें और + बटन दबाएँ।</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>इस फ़ोल्डर में आइटम नहीं जोड़े जा सकते।</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Removed at the source</source>
        <translation>स्रोत से हटाया गया</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>जानकारी ली जा रही है</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>डाउनलोड हो रहा है</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>वीडियो स्ट्रीम डाउनलोड हो रही है</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>ऑडियो स्ट्रीम डाउनलोड हो रही है</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>जोड़ा जा रहा है</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>बदला जा रहा है</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>काटा और बदला जा रहा है</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>डाउनलोड फ़ोल्डर में ले जाया जा रहा है</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>लगभग %2 में से %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 में से %1</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/से.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 बाकी</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>साइट तक नहीं पहुँचा जा सका, या उसने जवाब देना बंद कर दिया।</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>साइट ने इस वीडियो तक पहुँच से मना कर दिया (HTTP 403)।</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>साइट अनुरोध सीमित कर रही है: कम समय में बहुत ज़्यादा डाउनलोड (HTTP 429)।</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>साइट साइन-इन, उम्र की जाँच या यह पुष्टि माँग रही है कि आप बॉट नहीं हैं।</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>वीडियो निजी है, हटा दिया गया है या अब उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>यह वीडियो आपके देश में उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>चुना गया फ़ॉर्मैट या गुणवत्ता इस वीडियो के लिए उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>यह लिंक समर्थित नहीं है: इसमें कोई वीडियो नहीं मिला।</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>डाउनलोडर इस साइट को नहीं पढ़ सका; लगता है वह पुराना हो गया है।</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>डिस्क भर गई है, या डाउनलोड फ़ोल्डर में लिखा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>कोई डाउनलोड टूल मौजूद नहीं है या चल नहीं पा रहा।</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>चुना गया कट वीडियो की सीमा से बाहर है।</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>डाउनलोड ऐसे कारण से विफल हुआ जिसे Reelvault नहीं पहचानता।</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>अपना इंटरनेट कनेक्शन जाँचें, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>दोबारा कोशिश करने से पहले थोड़ी देर रुकें।</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>लिंक जाँचें; अगर वीडियो हट चुका है, तो उसे डाउनलोड नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>यह वीडियो आपकी जगह से डाउनलोड नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>कोई दूसरा फ़ॉर्मैट या गुणवत्ता चुनें, फिर दोबारा डाउनलोड करें।</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>वीडियो के अपने पेज का लिंक कॉपी करें और दोबारा कोशिश करें।</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>डाउनलोड टूल अपडेट करें, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>कुछ जगह खाली करें या सेटिंग में कोई दूसरा डाउनलोड फ़ोल्डर चुनें, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>Reelvault को फिर से शुरू करें ताकि वह टूल दोबारा इंस्टॉल कर सके।</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>वीडियो खत्म होने से पहले का शुरुआती समय चुनें, फिर दोबारा डाउनलोड करें।</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>दोबारा कोशिश करें; फिर विफल हो तो नीचे टूल के संदेश मदद कर सकते हैं।</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>डाउनलोड क्यों विफल हुआ</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>आप क्या कर सकते हैं</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>टूल ने क्या कहा</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>टूल ने और कुछ नहीं कहा।</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>विवरण कॉपी करें</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>विवरण दिखाएँ</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>लिंक को अपने ब्राउज़र में खोलकर देखें कि वह वहाँ चलता है या नहीं। अगर साइट साइन-इन चाहती है, तो सेटिंग्स में साइन-इन और नेटवर्क के अंतर्गत साइन-इन कुकीज़ चुनें, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>सेटिंग्स में साइन-इन और नेटवर्क के अंतर्गत साइन-इन कुकीज़ चुनें (वह ब्राउज़र जिसमें आप साइन इन हैं, या एक cookies.txt फ़ाइल), फिर दोबारा कोशिश करें।</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>लिंक को ब्राउज़र में खोलकर देखें कि वह वहाँ चलता है, फिर बाद में दोबारा कोशिश करें।</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault आपकी जगह साइन इन नहीं कर सकता; यह वीडियो डाउनलोड नहीं किया जा सकता।</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>पिछले संस्करण से आपकी लाइब्रेरी लाई जा रही है...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>पिछले संस्करण से आपकी लाइब्रेरी आयात की गई: %n आइटम और %1 फ़ोल्डर।</numerusform>
            <numerusform>पिछले संस्करण से आपकी लाइब्रेरी आयात की गई: %n आइटम और %1 फ़ोल्डर।</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>पिछले संस्करण की आपकी लाइब्रेरी अभी आयात नहीं हो सकी। उसकी फ़ाइलों को छुआ नहीं गया; Reelvault अगली बार शुरू होने पर फिर कोशिश करेगा।</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>%1 में पिछले संस्करण की आपकी लाइब्रेरी पढ़ी नहीं जा सकी: फ़ाइल खराब है या उसे Reelvault ने नहीं लिखा। कुछ भी आयात नहीं हुआ और पुरानी फ़ाइलों को छुआ नहीं गया। Reelvault लाइब्रेरी को जैसी है वैसी ही लेकर शुरू होता है।</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>पिछले संस्करण की आपकी लाइब्रेरी आयात नहीं हो सकी: %1 कुछ भी नहीं बदला गया; पुरानी फ़ाइलों को छुआ नहीं गया और Reelvault अगली बार शुरू होने पर फिर कोशिश करेगा।</translation>
    </message>
</context>
<context>
    <name>LibraryListView</name>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Enter opens the folder</source>
        <translation>Enter फ़ोल्डर खोलता है</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>मेनू कुंजी मेनू खोलती है</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>Enter चलाता है</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>Enter विफलता का कारण दिखाता है</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>स्पेस रोकता है</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>स्पेस फिर से शुरू करता है</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>स्पेस फिर से कोशिश करता है</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Delete हटाता है</translation>
    </message>
</context>
<context>
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>हर लिंक इस रूप में डाउनलोड होगा: %1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>मिले लिंक</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>नए लिंक: %n</numerusform>
            <numerusform>नए लिंक: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>पहले से लाइब्रेरी में: %n</numerusform>
            <numerusform>पहले से लाइब्रेरी में: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated</source>
        <translation>
            <numerusform>दोहराए गए: %n</numerusform>
            <numerusform>दोहराए गए: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a link</source>
        <translation>
            <numerusform>लिंक नहीं: %n</numerusform>
            <numerusform>लिंक नहीं: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>लिंक डाउनलोड करें (%n)</numerusform>
            <numerusform>लिंक डाउनलोड करें (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>लिंक जोड़ें</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>फ़ाइल से लिंक आयात करें…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>लिंक सूचियाँ (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>%1 से लिंक नहीं पढ़े जा सके: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>%1 लिंक सूची होने के लिए बहुत बड़ी है।</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>कतार में जोड़े गए डाउनलोड: %n</numerusform>
            <numerusform>कतार में जोड़े गए डाउनलोड: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>फ़ाइल में कोई लिंक नहीं है</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>नया</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>इस सूची में दोहराया गया</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>पहले से लाइब्रेरी में है</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>लिंक नहीं है</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>लिंक</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>ट्रैक सूची छिपाएँ</translation>
    </message>
</context>
<context>
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>उपशीर्षक</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>अगला अध्याय</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>पिछला अध्याय</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>वापस जाएँ</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>छोड़े गए हिस्से पर वापस जाएँ</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>अध्याय: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>साइन-इन और नेटवर्क</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>ब्राउज़र से</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>cookies.txt फ़ाइल से</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>साइन-इन कुकीज़</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>ब्राउज़र प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (नहीं मिला)</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>इस कंप्यूटर पर कोई ब्राउज़र प्रोफ़ाइल नहीं मिली। Firefox, Chromium, Chrome, Brave, Edge, Opera या Vivaldi से साइन इन करें, या cookies.txt फ़ाइल इस्तेमाल करें।</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>कुकी फ़ाइल</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>कोई फ़ाइल नहीं चुनी गई</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>फ़ाइल चुनें…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>कुकी फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>उन वीडियो के लिए ज़रूरी है जो साइन इन करने, उम्र की पुष्टि करने या यह साबित करने को कहते हैं कि आप बॉट नहीं हैं। कुकीज़ केवल डाउनलोडर के चलने के दौरान उसे दी जाती हैं और Reelvault उन्हें कभी सहेजता नहीं।</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>डाउनलोड गति सीमित करें</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>गति सीमा</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>गति सीमा की इकाई</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/से</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/से</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>कोई प्रॉक्सी नहीं</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>सिस्टम की प्रॉक्सी</translation>
    </message>
    <message>
        <source>Manual proxy</source>
        <translation>मैन्युअल प्रॉक्सी</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>प्रॉक्सी</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>होस्ट</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>पोर्ट</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>वैकल्पिक</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>पासवर्ड सिस्टम कीरिंग में रखा जाता है, कभी सेटिंग्स फ़ाइल में नहीं।</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>कुकी फ़ाइलें (*.txt);;सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>कोई सिस्टम कीरिंग उपलब्ध नहीं है: पासवर्ड रखा नहीं जा सकता और केवल Reelvault बंद होने तक मान्य रहेगा।</translation>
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
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>प्रायोजित हिस्से</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>जिन साइटों पर ये उपलब्ध हैं, उनके नए डाउनलोड के लिए। चिह्नित हिस्से अध्याय बन जाते हैं जिन्हें प्लेयर छोड़ देते हैं; हटाए गए हिस्से फ़ाइल से काट दिए जाते हैं।</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>अध्याय के रूप में चिह्नित करें</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>फ़ाइल से हटाएँ</translation>
    </message>
</context>
<context>
    <name>SponsorTexts</name>
    <message>
        <source>sponsor</source>
        <translation>प्रायोजक</translation>
    </message>
    <message>
        <source>intro</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>समापन</translation>
    </message>
    <message>
        <source>self-promotion</source>
        <translation>स्व-प्रचार</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>सहभागिता अनुस्मारक</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>भराव</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>गैर-संगीत</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>छोड़ा गया: %1</translation>
    </message>
</context>
<context>
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>इस प्लेलिस्ट की सदस्यता लें</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>सदस्यता लें...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>सदस्यता लें</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>इस चैनल या प्लेलिस्ट के नए वीडियो इस फ़ोल्डर में डाउनलोड होंगे।</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>चैनल या प्लेलिस्ट का लिंक</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>केवल नए वीडियो की सूचना दें</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>अभी जाँचें</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>जाँच हो रही है...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>सदस्यता छोड़ें</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>नए वीडियो डाउनलोड करें</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>हटाए गए वीडियो फिर से अनुमति दें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>http:// या https:// से शुरू होने वाला लिंक दर्ज करें।</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>%1 को फ़ॉलो करता है</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>कभी नहीं जाँचा गया</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>पिछली जाँच %1: विफल। %2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>पिछली जाँच %1: %n नए</numerusform>
            <numerusform>पिछली जाँच %1: %n नए</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>%n नए, डाउनलोड नहीं हुए</numerusform>
            <numerusform>%n नए, डाउनलोड नहीं हुए</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>%n हटाए गए, फिर से नहीं लिए जाएँगे</numerusform>
            <numerusform>%n हटाए गए, फिर से नहीं लिए जाएँगे</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>%n अब स्रोत पर नहीं हैं</numerusform>
            <numerusform>%n अब स्रोत पर नहीं हैं</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>%1 में %n नए वीडियो</numerusform>
            <numerusform>%1 में %n नए वीडियो</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>सदस्यताएँ</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>सदस्यताएँ जाँचें</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>हर %n घंटे</numerusform>
            <numerusform>हर %n घंटे</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>लगातार इतने जाने-पहचाने वीडियो के बाद सूची बनाना रोकें</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>अभी सब जाँचें</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>सदस्यताओं से %n नए आइटम</numerusform>
            <numerusform>सदस्यताओं से %n नए आइटम</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>स्वचालित कैप्शन</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>कोई उपशीर्षक नहीं</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>वीडियो फ़ाइल के अंदर</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>वीडियो फ़ाइल के साथ</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>उपशीर्षक:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>उपशीर्षक</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>उपशीर्षक कहाँ जाएँ</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>उपशीर्षक देखने के लिए लिंक पेस्ट करें।</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>उपशीर्षक खोजे जा रहे हैं…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>इस वीडियो में कोई उपशीर्षक नहीं है।</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>इस लिंक के उपशीर्षक सूचीबद्ध नहीं हो सके।</translation>
    </message>
</context>
<context>
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>रिलीज़ सर्वर तक नहीं पहुँचा जा सका। कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>रिलीज़ सर्वर में समस्या हुई (स्थिति %1)। बाद में फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>सर्वर पर रिलीज़ या उसकी फ़ाइल नहीं मिली। सेटिंग्स में स्रोत जाँचें।</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>रिलीज़ सर्वर अभी और अनुरोध स्वीकार नहीं कर रहा। %1 के बाद फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>रिलीज़ सर्वर अभी और अनुरोध स्वीकार नहीं कर रहा। बाद में फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>रिलीज़ सूची पढ़ी नहीं जा सकी। सेटिंग्स में स्रोत जाँचें।</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>इस रिलीज़ में इस कंप्यूटर के लिए कोई बिल्ड नहीं है।</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>रिलीज़ इस फ़ाइल का कोई चेकसम प्रकाशित नहीं करती; इसे इंस्टॉल नहीं किया गया।</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>डाउनलोड की गई फ़ाइल अपने प्रकाशित चेकसम से मेल नहीं खाती; इसे इंस्टॉल नहीं किया गया।</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>रिलीज़ के चेकसम अपेक्षित कुंजी से हस्ताक्षरित नहीं हैं; कुछ भी इंस्टॉल नहीं किया गया।</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>इस कंप्यूटर पर रिलीज़ का हस्ताक्षर जाँचा नहीं जा सकता (gpgv मौजूद नहीं); कुछ भी इंस्टॉल नहीं किया गया।</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>टूल इंस्टॉल करने के लिए डिस्क में पर्याप्त खाली जगह नहीं है।</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>टूल फ़ोल्डर में लिखा नहीं जा सकता; कुछ भी बदला नहीं गया।</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>डाउनलोड किए गए आर्काइव में अपेक्षित प्रोग्राम नहीं है; कुछ भी बदला नहीं गया।</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>अपडेट रद्द कर दिया गया; कुछ भी बदला नहीं गया।</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>एक अपडेट पहले से चल रहा है।</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>%1 %2 इंस्टॉल हो गया।</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>जाँच नहीं हुई: सिस्टम के टूल उपयोग में हैं।</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>इंस्टॉल हुआ: %1।</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>सब कुछ अद्यतन है।</translation>
    </message>
</context>
<context>
    <name>ToolsSection</name>
    <message>
        <source>%1 of %2</source>
        <translation>%2 में से %1</translation>
    </message>
    <message>
        <source>%1, %2/s</source>
        <translation>%1, %2/से</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>टूल</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>पिछला संस्करण उपयोग करें</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>%1 का पिछला संस्करण उपयोग करें</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>yt-dlp चैनल:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>स्थिर</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>नाइटली</translation>
    </message>
    <message>
        <source>yt-dlp channel</source>
        <translation>yt-dlp चैनल</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>टूल अपडेट अपने आप जाँचें (दिन में एक बार)</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>सिस्टम के टूल उपयोग करें</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>यहाँ अद्यतन रखी गई प्रतियों के बजाय सिस्टम पैकेज से इंस्टॉल की गई प्रतियाँ चलाएँ।</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>अपडेट जाँचें</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>अभी टूल अपडेट जाँचें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>टूल अपडेट रद्द करें</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>टूल डाउनलोड की प्रगति</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>संस्करण अज्ञात</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1, आधिकारिक रिलीज़ से</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1, अपडेट सेवा से</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1, सिस्टम की प्रति (%2)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>इंस्टॉल नहीं है</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>संस्करण %1 पर लौटें</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>कोई पिछला संस्करण नहीं रखा गया</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>पिछली जाँच: %1। %2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>पिछली जाँच: कभी नहीं।</translation>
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
    <name>VideoPlayer</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>बड़ा करें</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>म्यूट करें</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>अनम्यूट करें</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>आवाज़</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>पूर्ण स्क्रीन</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>पूर्ण स्क्रीन से बाहर निकलें</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>सूची दिखाएँ</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>सूची छिपाएँ</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>वीडियो प्लेयर</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>मिनी प्लेयर</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>फ़ोल्डर %1 में वीडियो सूची</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>यह फ़ाइल नहीं चलाई जा सकती: %1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>इस डिस्प्ले पर चित्र नहीं दिखाया जा सकता। आवाज़ चलती रहेगी।</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>इस कंप्यूटर पर कोई ऐप्लिकेशन यह फ़ाइल नहीं खोलता: %1</translation>
    </message>
</context>
</TS>
