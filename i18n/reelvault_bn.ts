<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>সম্পর্কে</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>ফোল্ডারে যোগ করুন</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>সব ফাইল</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>একটি ত্রুটি ঘটেছে</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>অডিও</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>অডিও ফরম্যাট</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>অডিওর মান</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Can't resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>মিডিয়া উৎস শনাক্ত করা যায়নি</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>সংগ্রহ</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>নিশ্চিত করুন</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>রূপান্তর শুরু</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>রূপান্তর শেষ</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>ক্লিপবোর্ডে কপি করা হয়েছে</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>URL কপি করুন</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>ডার্ক</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>সম্পন্ন</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>ডাউনলোড</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>ফাইল ডাউনলোড করুন</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>এখনই ডাউনলোড করুন!!</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>ডাউনলোডের পথ</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>ডাউনলোড সফল হয়েছে</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>ব্যর্থ</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>ফাইলটি বিদ্যমান নেই</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>format</comment>
        <translation>ফরম্যাট</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>ভাষা</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>light</comment>
        <translation>লাইট</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>বন্ধ করার সময় ট্রেতে মিনিমাইজ করুন</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>আরও সেটিংস</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>আমার ফাইল</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>সংগ্রহের নাম</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>প্লেলিস্টের নাম</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>এখন চলছে</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>পেস্ট করুন</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>বিরতি দেওয়া হয়েছে</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>ভিডিওর URL পেস্ট করুন এবং রূপান্তরের ফরম্যাট বেছে নিন</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>চলমান তালিকা</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>প্লেলিস্ট</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>প্রস্তুত হচ্ছে</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>প্রক্রিয়াকরণ চলছে</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>সাম্প্রতিক ডাউনলোড</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>অনুসন্ধান</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>সব নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>শেয়ার করুন</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>ফোল্ডারে দেখান</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>পপআপ দেখান</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>সিস্টেম</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>আপনি কি এই উইন্ডোটি বন্ধ করতে চান?</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>মোট</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>আপডেট</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>বাহ্যিক প্লেয়ার ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>Reelvault ভিডিও এখানে দেখা যাবে</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>video</comment>
        <translation>ভিডিও</translation>
    </message>
    <message>
        <source>Video format</source>
        <comment>videoFormat</comment>
        <translation>ভিডিও ফরম্যাট</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <comment>videoQuality</comment>
        <translation>ভিডিওর মান</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>লাইব্রেরি পরিবর্তন করা যায়নি। অনুগ্রহ করে আবার চেষ্টা করুন।</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>উইন্ডো দেখান</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>লুকান</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>প্রস্থান</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Browse</source>
        <translation>ব্রাউজ</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>ডাউনলোড ফোল্ডার খুঁজুন</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>ডাউনলোড ফোল্ডার বেছে নিন</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>এই ডেস্কটপে কোনো সিস্টেম ট্রে নেই, তাই উইন্ডো বন্ধ করলে বের হওয়ার আগে জিজ্ঞাসা করা হয়।</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>ডাউনলোড ফোল্ডার: %1</translation>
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
