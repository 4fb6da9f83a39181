<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>যাচাই করা হচ্ছে…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>একটি টুল আপডেট ইতিমধ্যে চলছে; সেটিংস দেখুন।</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>আপডেট সার্ভিস সাড়া দেয়নি; পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>অ্যাপ্লিকেশনের নিজস্ব আপডেট যাচাই বন্ধ: সেটিংস ফাইলে কোনো আপডেট সার্ভিস নির্ধারিত নেই।</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>আপডেট সার্ভিসে পৌঁছানো যাচ্ছে না; পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>টুল: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>সম্পর্কে</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>বর্তমান সংস্করণ</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>Reelvault দল যত্ন সহকারে তৈরি করেছে, yt-dlp ও FFmpeg-এর উপর ভিত্তি করে।</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>আপডেট দেখুন</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>পরিষেবার শর্তাবলী</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>গোপনীয়তা নীতি</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>ফেরত নীতি</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>যোগাযোগ করুন</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>সর্বশেষ সংস্করণ ইনস্টল করা আছে</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Navigation</source>
        <translation>নেভিগেশন</translation>
    </message>
    <message>
        <source>Reelvault logo</source>
        <translation>Reelvault লোগো</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1, %n টি ফাইল</numerusform>
            <numerusform>%1, %n টি ফাইল</numerusform>
        </translation>
    </message>
</context>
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
        <source>Can&apos;t resolve media source</source>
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
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>চালান</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>বিরতি</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>নিঃশব্দ করুন</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>শব্দ চালু করুন</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>পুনরাবৃত্তি: বন্ধ</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>পুনরাবৃত্তি: এই ট্র্যাক</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>পুনরাবৃত্তি: সব</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>এখন চলছে: %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>অবস্থান %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>দৈর্ঘ্য %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>এলোমেলো</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>আগের ট্র্যাক</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>পরের ট্র্যাক</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>অগ্রগতি বার</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ভলিউম</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>ট্র্যাক তালিকা</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>প্লেয়ার বন্ধ করুন</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>ট্র্যাকের ছবি</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>ফিরে যান</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>বাদ দেওয়া অংশে ফিরে যান</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>শুরু</translation>
    </message>
    <message>
        <source>end</source>
        <translation>শেষ</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>কাটা অংশ: %1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>পরের ডাউনলোডগুলো মিডিয়ার শুধু এই অংশটুকু রাখবে</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>কাটা অংশ মুছুন</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>চলমান %nটি ডাউনলোড বিরতিতে থাকবে। পরের বার Reelvault খুললে আবার চালু করতে পারবেন।</numerusform>
            <numerusform>চলমান %nটি ডাউনলোড বিরতিতে থাকবে। পরের বার Reelvault খুললে আবার চালু করতে পারবেন।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>এটি কোনো লিংক নয়। http:// বা https:// দিয়ে শুরু হওয়া একটি ওয়েব ঠিকানা লিখুন।</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>প্রথমে একটি ভিডিও বা প্লেলিস্টের লিংক পেস্ট করুন বা লিখুন।</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>লিংকটি ক্লিপবোর্ড থেকে নেওয়া হয়েছে। শুরু করতে আবার ডাউনলোড চাপুন।</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>এই লিংকটি ইতিমধ্যে আপনার লাইব্রেরিতে আছে।</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>এই লিংকটি ইতিমধ্যে আপনার লাইব্রেরিতে “%1” নামে আছে।</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>ইতিমধ্যে ডাউনলোড করা হয়েছে</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>আবার ডাউনলোড করুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
</context>
<context>
    <name>ExplorerPage</name>
    <message>
        <source>Back</source>
        <translation>ফিরে যান</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>অনুসন্ধান মুছুন</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>নতুন সংগ্রহ</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>নতুন প্লেলিস্ট ফোল্ডার</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>ফাইলটি ট্র্যাশে সরানো যায়নি, তাই যেখানে ছিল সেখানেই রাখা হয়েছে: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>yt-dlp আপডেট করে আবার চেষ্টা করুন</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>সাইটগুলো প্রায়ই বদলায়; নতুন yt-dlp সাধারণত আবার ডাউনলোড করতে পারে।</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>yt-dlp আপডেট হচ্ছে: %1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>yt-dlp আপডেট হচ্ছে…</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>এর ফাইলটি ট্র্যাশে যাবে, সেখান থেকে আপনি এটি ফিরিয়ে আনতে পারবেন।</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>এই ফোল্ডার থেকে সরান</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>“%1” থেকে সরানো হয়েছে; আইটেমটি লাইব্রেরিতে থাকবে।</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>কালেকশনসের ভেতরের একটি কালেকশন বেছে নিন। নতুন বানাতে কালেকশনস খুলে + বোতাম চাপুন।</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>এই ফোল্ডারে আইটেম যোগ করা যায় না।</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>চালান</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message>
        <source>More</source>
        <translation>আরও</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>বিরতি</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>আবার শুরু করুন</translation>
    </message>
    <message>
        <source>Removed at the source</source>
        <translation>উৎস থেকে সরানো হয়েছে</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>তথ্য আনা হচ্ছে</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ডাউনলোড হচ্ছে</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>ভিডিও স্ট্রিম ডাউনলোড হচ্ছে</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>অডিও স্ট্রিম ডাউনলোড হচ্ছে</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>একত্র করা হচ্ছে</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>রূপান্তর করা হচ্ছে</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>কাটা ও রূপান্তর করা হচ্ছে</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>ডাউনলোড ফোল্ডারে সরানো হচ্ছে</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>প্রায় %2-এর মধ্যে %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2-এর মধ্যে %1</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/সে.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 বাকি</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>সাইটে পৌঁছানো যায়নি, অথবা সাইটটি সাড়া দেওয়া বন্ধ করেছে।</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>সাইটটি এই ভিডিওতে প্রবেশ প্রত্যাখ্যান করেছে (HTTP 403)।</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>সাইটটি অনুরোধ সীমিত করছে: অল্প সময়ে অনেক বেশি ডাউনলোড (HTTP 429)।</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>সাইটটি সাইন-ইন, বয়স যাচাই বা আপনি বট নন তার প্রমাণ চাইছে।</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>ভিডিওটি ব্যক্তিগত, সরানো হয়েছে বা আর পাওয়া যায় না।</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>ভিডিওটি আপনার দেশে পাওয়া যায় না।</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>বেছে নেওয়া ফরম্যাট বা মান এই ভিডিওর জন্য দেওয়া হয় না।</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>এই লিংক সমর্থিত নয়: এতে কোনো ভিডিও পাওয়া যায়নি।</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>ডাউনলোডার এই সাইটটি পড়তে পারেনি; এটি পুরোনো হয়ে গেছে বলে মনে হচ্ছে।</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>ডিস্ক ভর্তি, অথবা ডাউনলোড ফোল্ডারে লেখা যাচ্ছে না।</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>একটি ডাউনলোড টুল নেই বা চালানো যাচ্ছে না।</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>বেছে নেওয়া কাটা অংশটি ভিডিওর বাইরে পড়েছে।</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>ডাউনলোড এমন কারণে ব্যর্থ হয়েছে যা Reelvault চেনে না।</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>আপনার ইন্টারনেট সংযোগ পরীক্ষা করুন, তারপর আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>আবার চেষ্টা করার আগে কিছুক্ষণ অপেক্ষা করুন।</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>লিংকটি পরীক্ষা করুন; ভিডিওটি মুছে গেলে তা ডাউনলোড করা যাবে না।</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>আপনার অবস্থান থেকে এই ভিডিও ডাউনলোড করা যাবে না।</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>অন্য ফরম্যাট বা মান বেছে নিন, তারপর আবার ডাউনলোড করুন।</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>ভিডিওর নিজস্ব পাতার লিংক কপি করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>ডাউনলোড টুলগুলো হালনাগাদ করুন, তারপর আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>কিছু জায়গা খালি করুন বা সেটিংসে অন্য ডাউনলোড ফোল্ডার বেছে নিন, তারপর আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>টুলগুলো আবার ইনস্টল করতে Reelvault পুনরায় চালু করুন।</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>ভিডিও শেষ হওয়ার আগের একটি শুরুর সময় বেছে নিন, তারপর আবার ডাউনলোড করুন।</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>আবার চেষ্টা করুন; আবারও ব্যর্থ হলে নিচে টুলের বার্তা সাহায্য করতে পারে।</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>ডাউনলোড কেন ব্যর্থ হলো</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>আপনি যা করতে পারেন</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>টুল যা বলেছে</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>টুল আর কিছু বলেনি।</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>বিস্তারিত কপি করুন</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>কপি হয়েছে</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>বিস্তারিত দেখান</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>লিংকটি আপনার ব্রাউজারে খুলে দেখুন সেখানে চলে কি না। সাইটটি সাইন-ইন চাইলে সেটিংসের সাইন-ইন ও নেটওয়ার্ক অংশে সাইন-ইন কুকি বেছে নিন, তারপর আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>সেটিংসের সাইন-ইন ও নেটওয়ার্ক অংশে সাইন-ইন কুকি বেছে নিন (যে ব্রাউজারে আপনি সাইন ইন করা আছেন, বা একটি cookies.txt ফাইল), তারপর আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>ব্রাউজারে লিংকটি খুলে দেখুন সেখানে চলে কিনা, তারপর পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault আপনার হয়ে সাইন ইন করতে পারে না; এই ভিডিও ডাউনলোড করা যাবে না।</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>আগের সংস্করণ থেকে আপনার লাইব্রেরি আনা হচ্ছে...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>আগের সংস্করণ থেকে আপনার লাইব্রেরি আমদানি করা হয়েছে: %nটি আইটেম এবং %1টি ফোল্ডার।</numerusform>
            <numerusform>আগের সংস্করণ থেকে আপনার লাইব্রেরি আমদানি করা হয়েছে: %nটি আইটেম এবং %1টি ফোল্ডার।</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>আগের সংস্করণের আপনার লাইব্রেরি এখন আমদানি করা যায়নি। এর ফাইলগুলো অক্ষত রাখা হয়েছে; Reelvault পরের বার চালু হলে আবার চেষ্টা করবে।</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>%1-এ থাকা আগের সংস্করণের আপনার লাইব্রেরি পড়া যায়নি: ফাইলটি নষ্ট অথবা Reelvault দিয়ে লেখা নয়। কিছুই আমদানি হয়নি এবং পুরনো ফাইলগুলো অক্ষত রাখা হয়েছে। Reelvault লাইব্রেরি যেমন আছে তেমনভাবেই চালু হচ্ছে।</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>আগের সংস্করণের আপনার লাইব্রেরি আমদানি করা যায়নি: %1 কিছুই বদলানো হয়নি; পুরনো ফাইলগুলো অক্ষত রাখা হয়েছে এবং Reelvault পরের বার চালু হলে আবার চেষ্টা করবে।</translation>
    </message>
</context>
<context>
    <name>LibraryListView</name>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>Enter opens the folder</source>
        <translation>Enter ফোল্ডার খোলে</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>মেনু কী মেনু খোলে</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>Enter চালায়</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>Enter ব্যর্থতার কারণ দেখায়</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>স্পেস বিরতি দেয়</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>স্পেস আবার শুরু করে</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>স্পেস আবার চেষ্টা করে</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Delete সরিয়ে দেয়</translation>
    </message>
</context>
<context>
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>প্রতিটি লিংক এভাবে ডাউনলোড হবে: %1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>পাওয়া লিংক</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>নতুন লিংক: %n</numerusform>
            <numerusform>নতুন লিংক: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>ইতিমধ্যে লাইব্রেরিতে: %n</numerusform>
            <numerusform>ইতিমধ্যে লাইব্রেরিতে: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated</source>
        <translation>
            <numerusform>পুনরাবৃত্ত: %n</numerusform>
            <numerusform>পুনরাবৃত্ত: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a link</source>
        <translation>
            <numerusform>লিংক নয়: %n</numerusform>
            <numerusform>লিংক নয়: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>লিংক ডাউনলোড করুন (%n)</numerusform>
            <numerusform>লিংক ডাউনলোড করুন (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>লিংক যোগ করুন</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>ফাইল থেকে লিংক আমদানি করুন…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>লিংকের তালিকা (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>%1 থেকে লিংক পড়া যায়নি: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>%1 লিংকের তালিকা হওয়ার পক্ষে খুব বড়।</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>সারিতে যোগ হওয়া ডাউনলোড: %n</numerusform>
            <numerusform>সারিতে যোগ হওয়া ডাউনলোড: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>ফাইলটিতে কোনো লিংক নেই</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>নতুন</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>এই তালিকায় পুনরাবৃত্ত</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>ইতিমধ্যে লাইব্রেরিতে আছে</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>লিংক নয়</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>লিংক</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>অবস্থা</translation>
    </message>
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>ট্র্যাক তালিকা লুকান</translation>
    </message>
</context>
<context>
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>সাবটাইটেল</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>পরবর্তী অধ্যায়</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>পূর্ববর্তী অধ্যায়</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>ফিরে যান</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>বাদ দেওয়া অংশে ফিরে যান</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>অধ্যায়: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>বন্ধ</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>সাইন-ইন ও নেটওয়ার্ক</translation>
    </message>
    <message>
        <source>None</source>
        <translation>কিছু নয়</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>ব্রাউজার থেকে</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>একটি cookies.txt ফাইল থেকে</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>সাইন-ইন কুকি</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>ব্রাউজার প্রোফাইল</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (পাওয়া যায়নি)</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>এই কম্পিউটারে কোনো ব্রাউজার প্রোফাইল পাওয়া যায়নি। Firefox, Chromium, Chrome, Brave, Edge, Opera বা Vivaldi দিয়ে সাইন ইন করুন, অথবা একটি cookies.txt ফাইল ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>কুকি ফাইল</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>কোনো ফাইল বেছে নেওয়া হয়নি</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>ফাইল বেছে নিন…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>কুকি ফাইলটি বেছে নিন</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>যে ভিডিওগুলো সাইন ইন, বয়স নিশ্চিত করা বা আপনি বট নন তা প্রমাণ করতে বলে, সেগুলোর জন্য দরকার। কুকিগুলো শুধু ডাউনলোডার চলার সময় তার কাছে যায় এবং Reelvault কখনো সেগুলো সংরক্ষণ করে না।</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>ডাউনলোডের গতি সীমিত করুন</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>গতির সীমা</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>গতির সীমার একক</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/সে</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/সে</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>কোনো প্রক্সি নয়</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>সিস্টেমের প্রক্সি</translation>
    </message>
    <message>
        <source>Manual proxy</source>
        <translation>ম্যানুয়াল প্রক্সি</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>প্রক্সি</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ধরন</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>হোস্ট</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>পোর্ট</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>ঐচ্ছিক</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ব্যবহারকারীর নাম</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>পাসওয়ার্ডটি সিস্টেমের কীরিংয়ে রাখা হয়, কখনো সেটিংস ফাইলে নয়।</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>কুকি ফাইল (*.txt);;সব ফাইল (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>কোনো সিস্টেম কীরিং নেই: পাসওয়ার্ড রাখা যাবে না, Reelvault বন্ধ হওয়া পর্যন্তই কাজ করবে।</translation>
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
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>স্পনসর অংশ</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>যেসব সাইটে এগুলো আছে তাদের নতুন ডাউনলোডের জন্য। চিহ্নিত অংশগুলো অধ্যায় হয়ে যায় যা প্লেয়ার বাদ দেয়; সরানো অংশগুলো ফাইল থেকে কেটে ফেলা হয়।</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>অধ্যায় হিসেবে চিহ্নিত করুন</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>ফাইল থেকে সরান</translation>
    </message>
</context>
<context>
    <name>SponsorTexts</name>
    <message>
        <source>sponsor</source>
        <translation>স্পনসর</translation>
    </message>
    <message>
        <source>intro</source>
        <translation>ভূমিকা</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>সমাপ্তি</translation>
    </message>
    <message>
        <source>self-promotion</source>
        <translation>নিজস্ব প্রচার</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>ইন্টার‌্যাকশন অনুস্মারক</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>প্রিভিউ</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>অপ্রাসঙ্গিক অংশ</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>সংগীত নয়</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>বাদ দেওয়া হয়েছে: %1</translation>
    </message>
</context>
<context>
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>এই প্লেলিস্টে সাবস্ক্রাইব করুন</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>সাবস্ক্রাইব...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>সাবস্ক্রাইব</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>এই চ্যানেল বা প্লেলিস্টের নতুন ভিডিও এই ফোল্ডারে ডাউনলোড হবে।</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>চ্যানেল বা প্লেলিস্টের লিংক</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>শুধু নতুন ভিডিওর কথা জানাও</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>এখনই দেখুন</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>দেখা হচ্ছে...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>আনসাবস্ক্রাইব</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>নতুন ভিডিও ডাউনলোড করুন</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>মুছে ফেলা ভিডিও আবার অনুমতি দিন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>http:// বা https:// দিয়ে শুরু হওয়া একটি লিংক দিন।</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>অনুসরণ করছে %1</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>কখনো দেখা হয়নি</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>শেষ দেখা %1: ব্যর্থ। %2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>শেষ দেখা %1: %nটি নতুন</numerusform>
            <numerusform>শেষ দেখা %1: %nটি নতুন</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>%nটি নতুন, ডাউনলোড হয়নি</numerusform>
            <numerusform>%nটি নতুন, ডাউনলোড হয়নি</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>%nটি মুছে ফেলা, আবার নেওয়া হবে না</numerusform>
            <numerusform>%nটি মুছে ফেলা, আবার নেওয়া হবে না</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>%nটি আর উৎসে নেই</numerusform>
            <numerusform>%nটি আর উৎসে নেই</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>%1-এ %nটি নতুন ভিডিও</numerusform>
            <numerusform>%1-এ %nটি নতুন ভিডিও</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>সাবস্ক্রিপশন</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>সাবস্ক্রিপশন দেখুন</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>বন্ধ</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>প্রতি %n ঘণ্টায়</numerusform>
            <numerusform>প্রতি %n ঘণ্টায়</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>পরপর এতগুলো চেনা ভিডিও পেলে তালিকা থামান</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>এখনই সব দেখুন</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>সাবস্ক্রিপশন থেকে %nটি নতুন আইটেম</numerusform>
            <numerusform>সাবস্ক্রিপশন থেকে %nটি নতুন আইটেম</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>স্বয়ংক্রিয় ক্যাপশন</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>সাবটাইটেল নেই</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>ভিডিও ফাইলের ভিতরে</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>ভিডিও ফাইলের পাশে</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>সাবটাইটেল:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>সাবটাইটেল</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>সাবটাইটেল কোথায় যাবে</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>সাবটাইটেল দেখতে একটি লিঙ্ক পেস্ট করুন।</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>সাবটাইটেল খোঁজা হচ্ছে…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>এই ভিডিওর কোনো সাবটাইটেল নেই।</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>এই লিঙ্কের সাবটাইটেল তালিকা পাওয়া যায়নি।</translation>
    </message>
</context>
<context>
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>রিলিজ সার্ভারে পৌঁছানো যাচ্ছে না। সংযোগ পরীক্ষা করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>রিলিজ সার্ভারে সমস্যা হয়েছে (স্ট্যাটাস %1)। পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>সার্ভারে রিলিজ বা তার ফাইল পাওয়া যায়নি। সেটিংসে উৎসটি পরীক্ষা করুন।</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>রিলিজ সার্ভার এখন আর কোনো অনুরোধ নিচ্ছে না। %1-এর পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>রিলিজ সার্ভার এখন আর কোনো অনুরোধ নিচ্ছে না। পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>রিলিজ তালিকা পড়া যাচ্ছে না। সেটিংসে উৎসটি পরীক্ষা করুন।</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>এই রিলিজে এই কম্পিউটারের জন্য কোনো বিল্ড নেই।</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>রিলিজে এই ফাইলের কোনো চেকসাম প্রকাশিত নেই; এটি ইনস্টল করা হয়নি।</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>ডাউনলোড করা ফাইলটি প্রকাশিত চেকসামের সাথে মেলে না; এটি ইনস্টল করা হয়নি।</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>রিলিজের চেকসামগুলো প্রত্যাশিত কী দিয়ে স্বাক্ষরিত নয়; কিছুই ইনস্টল করা হয়নি।</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>এই কম্পিউটারে রিলিজের স্বাক্ষর যাচাই করা যাচ্ছে না (gpgv নেই); কিছুই ইনস্টল করা হয়নি।</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>টুলটি ইনস্টল করার মতো যথেষ্ট ফাঁকা ডিস্ক স্পেস নেই।</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>টুল ফোল্ডারে লেখা যাচ্ছে না; কিছুই প্রতিস্থাপন করা হয়নি।</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>ডাউনলোড করা আর্কাইভে প্রত্যাশিত প্রোগ্রামটি নেই; কিছুই প্রতিস্থাপন করা হয়নি।</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>আপডেট বাতিল করা হয়েছে; কিছুই প্রতিস্থাপন করা হয়নি।</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>একটি আপডেট ইতিমধ্যে চলছে।</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>%1 %2 ইনস্টল হয়েছে।</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>পরীক্ষা করা হয়নি: সিস্টেমের টুল ব্যবহার হচ্ছে।</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>ইনস্টল হয়েছে: %1।</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>সবকিছু হালনাগাদ আছে।</translation>
    </message>
</context>
<context>
    <name>ToolsSection</name>
    <message>
        <source>%1 of %2</source>
        <translation>%2-এর মধ্যে %1</translation>
    </message>
    <message>
        <source>%1, %2/s</source>
        <translation>%1, %2/সে</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>টুল</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>আগের সংস্করণ ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>%1-এর আগের সংস্করণ ব্যবহার করুন</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>yt-dlp চ্যানেল:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>স্থিতিশীল</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>নাইটলি</translation>
    </message>
    <message>
        <source>yt-dlp channel</source>
        <translation>yt-dlp চ্যানেল</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>স্বয়ংক্রিয়ভাবে টুল আপডেট খুঁজুন (দিনে একবার)</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>সিস্টেমের টুল ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>এখানে হালনাগাদ রাখা কপির বদলে সিস্টেমের প্যাকেজ দিয়ে ইনস্টল করা কপি চালান।</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>আপডেট খুঁজুন</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>এখনই টুল আপডেট খুঁজুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>টুল আপডেট বাতিল করুন</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>টুল ডাউনলোডের অগ্রগতি</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>সংস্করণ অজানা</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1, অফিশিয়াল রিলিজ থেকে</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1, আপডেট সার্ভিস থেকে</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1, সিস্টেমের কপি (%2)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>ইনস্টল করা নেই</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>সংস্করণ %1-এ ফিরে যান</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>আগের কোনো সংস্করণ রাখা নেই</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>শেষ যাচাই: %1। %2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>শেষ যাচাই: কখনও হয়নি।</translation>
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
    <name>VideoPlayer</name>
    <message>
        <source>Back</source>
        <translation>ফিরে যান</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>বড় করুন</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>চালান</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>বিরতি</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>নিঃশব্দ করুন</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>শব্দ চালু করুন</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ভলিউম</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>অবস্থান</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>পূর্ণ স্ক্রিন</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>পূর্ণ স্ক্রিন থেকে বেরোন</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>তালিকা দেখান</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>তালিকা লুকান</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>ভিডিও প্লেয়ার</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>মিনি প্লেয়ার</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ভিডিও</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>%1 ফোল্ডারের ভিডিও তালিকা</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>এই ফাইলটি চালানো যাচ্ছে না: %1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>এই ডিসপ্লেতে ছবি দেখানো যাচ্ছে না। শব্দ চলতে থাকবে।</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>এই কম্পিউটারে কোনো অ্যাপ্লিকেশন এই ফাইলটি খোলে না: %1</translation>
    </message>
</context>
</TS>
