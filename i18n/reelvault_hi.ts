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
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>लिंक को ब्राउज़र में खोलकर देखें कि वह वहाँ चलता है, फिर बाद में दोबारा कोशिश करें।</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>दोबारा कोशिश करने से पहले थोड़ी देर रुकें।</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault आपकी जगह साइन इन नहीं कर सकता; यह वीडियो डाउनलोड नहीं किया जा सकता।</translation>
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
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>ट्रैक सूची छिपाएँ</translation>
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
</TS>
