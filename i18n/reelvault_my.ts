<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="my" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>အကြောင်း</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>ဖိုဒါထဲသို့ ထည့်ရန်</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>ဖိုင်အားလုံး</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>အမှားတစ်ခု ဖြစ်ပွားခဲ့သည်</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>အသံ</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>အသံဖော်မက်</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>အသံအရည်အသွေး</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <source>Can't resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>မီဒီယာရင်းမြစ်ကို ရှာမတွေ့ပါ</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>စုစည်းမှုများ</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>အတည်ပြုရန်</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>ပြောင်းရန် အစ</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>ပြောင်းရန် အဆုံး</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>ကလစ်ဘုတ်သို့ ကူးယူပြီးပါပြီ</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>URL ကူးယူရန်</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>အမှောင်</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>ဖျက်ရန်</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>ပြီးပါပြီ</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>ဒေါင်းလုဒ်</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>ဖိုင်များ ဒေါင်းလုဒ်လုပ်ရန်</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>ယခု ဒေါင်းလုဒ်လုပ်ပါ!!</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>ဒေါင်းလုဒ် လမ်းကြောင်း</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>ဒေါင်းလုဒ် အောင်မြင်ပါသည်</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>အမှား</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>မအောင်မြင်ပါ</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>ဖိုင် မရှိပါ</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>format</comment>
        <translation>ဖော်မက်</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>ဘာသာစကား</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>light</comment>
        <translation>အလင်း</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>ပိတ်သည့်အခါ ထရေးသို့ ချုံ့ထားရန်</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>နောက်ထပ် ဆက်တင်များ</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>ကျွန်ုပ်၏ ဖိုင်များ</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>စုစည်းမှု အမည်</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>ပလေးလစ် အမည်</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>ယခု ဖွင့်နေသည်</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>ကူးထည့်ရန်</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>ခဏရပ်ထားသည်</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>ဗီဒီယို URL ကို ကူးထည့်ပြီး ပြောင်းလိုသည့် ဖော်မက်ကို ရွေးပါ</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>ဖွင့်နေသည့် စာရင်း</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>ပလေးလစ်</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>ပြင်ဆင်နေသည်</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>လုပ်ဆောင်နေသည်</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>မကြာသေးမီက ဒေါင်းလုဒ်များ</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>ရှာဖွေရန်</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>အားလုံး ရွေးရန်</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>ဆက်တင်များ</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>မျှဝေရန်</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>ဖိုဒါတွင် ပြရန်</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>ပေါ့ပ်အပ် ပြရန်</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>စနစ်</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>ဤဝင်းဒိုးကို ပိတ်လိုပါသလား။</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>စုစုပေါင်း</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>အပ်ဒိတ်</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>ပြင်ပ ပလေယာကို အသုံးပြုရန်</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>Reelvault ဗီဒီယို ဤနေရာတွင် ပေါ်လာပါမည်</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>video</comment>
        <translation>ဗီဒီယို</translation>
    </message>
    <message>
        <source>Video format</source>
        <comment>videoFormat</comment>
        <translation>ဗီဒီယို ဖော်မက်</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <comment>videoQuality</comment>
        <translation>ဗီဒီယို အရည်အသွေး</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>စာကြည့်တိုက်ကို ပြောင်းလဲ၍ မရပါ။ ထပ်မံကြိုးစားပါ။</translation>
    </message>
</context>
<context>
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>စာတန်းထိုး</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>နောက်အခန်း</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>ယခင်အခန်း</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>နောက်သို့</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>ကျော်ခဲ့သော အပိုင်းသို့ ပြန်သွားရန်</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>အခန်း: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ပိတ်</translation>
    </message>
</context>
<context>
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>စပွန်ဆာ အပိုင်းများ</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>၎င်းတို့ပါသော ဆိုက်များမှ ဒေါင်းလုဒ်အသစ်များအတွက်။ အမှတ်အသားပြုထားသော အပိုင်းများသည် ပလေယာက ကျော်သွားမည့် အခန်းများ ဖြစ်လာပြီး ဖယ်ရှားထားသော အပိုင်းများကို ဖိုင်မှ ဖြတ်ထုတ်ပါသည်။</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ပိတ်</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>အခန်းအဖြစ် အမှတ်အသားပြုရန်</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>ဖိုင်မှ ဖယ်ရှားရန်</translation>
    </message>
</context>
<context>
    <name>SponsorTexts</name>
    <message>
        <source>sponsor</source>
        <translation>စပွန်ဆာ</translation>
    </message>
    <message>
        <source>intro</source>
        <translation>နိဒါန်း</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>နိဂုံး</translation>
    </message>
    <message>
        <source>self-promotion</source>
        <translation>ကိုယ်ပိုင်ကြော်ငြာ</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>တုံ့ပြန်ရန် သတိပေးချက်</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>အစမ်းကြည့်ရှုမှု</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>ဖြည့်စွက်အပိုင်း</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>ဂီတမဟုတ်သော</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>ကျော်ခဲ့သည်: %1</translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>အလိုအလျောက် စာတန်းထိုး</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>စာတန်းထိုး မပါ</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>ဗီဒီယိုဖိုင်အတွင်း</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>ဗီဒီယိုဖိုင်ဘေးတွင်</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>စာတန်းထိုး:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>စာတန်းထိုး</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>စာတန်းထိုး သိမ်းမည့်နေရာ</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>စာတန်းထိုးများကြည့်ရန် လင့်ခ်တစ်ခု ကူးထည့်ပါ။</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>စာတန်းထိုးများ ရှာနေသည်…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>ဤဗီဒီယိုတွင် စာတန်းထိုး မရှိပါ။</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>ဤလင့်ခ်၏ စာတန်းထိုးများကို မပြနိုင်ပါ။</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>ဝင်းဒိုးကို ပြပါ</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>ဖျောက်ပါ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ထွက်ပါ</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Browse</source>
        <translation>ရှာဖွေပါ</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>ဒေါင်းလုဒ်ဖိုင်တွဲကို ရှာဖွေပါ</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>ဒေါင်းလုဒ်ဖိုင်တွဲကို ရွေးပါ</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>ဤဒက်စ်တော့တွင် စနစ်ထရေး မရှိသောကြောင့် ဝင်းဒိုးကို ပိတ်လျှင် မထွက်မီ မေးပါမည်။</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>ဒေါင်းလုဒ်ဖိုင်တွဲ- %1</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>အချက်အလက် ရယူနေသည်</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ဒေါင်းလုဒ်လုပ်နေသည်</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>ဗီဒီယို စထရီးမ် ဒေါင်းလုဒ်လုပ်နေသည်</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>အသံ စထရီးမ် ဒေါင်းလုဒ်လုပ်နေသည်</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>ပေါင်းစပ်နေသည်</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>ပြောင်းလဲနေသည်</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>ဖြတ်ပြီး ပြောင်းလဲနေသည်</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>ဒေါင်းလုဒ်ဖိုင်တွဲသို့ ရွှေ့နေသည်</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>ခန့်မှန်း %2 အနက် %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 အနက် %1</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/စက္ကန့်</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 ကျန်သည်</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>ဆိုက်ကို ဆက်သွယ်၍ မရပါ၊ သို့မဟုတ် တုံ့ပြန်မှု ရပ်သွားသည်။</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>ဆိုက်က ဤဗီဒီယိုကို ဝင်ရောက်ခွင့် ငြင်းပယ်သည် (HTTP 403)။</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>ဆိုက်က တောင်းဆိုမှုများကို ကန့်သတ်နေသည်- အချိန်တိုအတွင်း ဒေါင်းလုဒ် များလွန်းသည် (HTTP 429)။</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>ဆိုက်က အကောင့်ဝင်ရန်၊ အသက်စစ်ဆေးရန် သို့မဟုတ် ဘော့ မဟုတ်ကြောင်း အတည်ပြုရန် တောင်းဆိုသည်။</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>ဗီဒီယိုသည် သီးသန့်ဖြစ်သည်၊ ဖယ်ရှားထားသည် သို့မဟုတ် မရရှိနိုင်တော့ပါ။</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>ဤဗီဒီယိုကို သင့်နိုင်ငံတွင် မရရှိနိုင်ပါ။</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>ရွေးထားသော ဖော်မတ် သို့မဟုတ် အရည်အသွေးကို ဤဗီဒီယိုအတွက် မပေးပါ။</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>ဤလင့်ခ်ကို မပံ့ပိုးပါ- ဗီဒီယို မတွေ့ပါ။</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>ဒေါင်းလုဒ်ကိရိယာက ဤဆိုက်ကို မဖတ်နိုင်ပါ၊ ခေတ်နောက်ကျနေပုံရသည်။</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>ဒစ်ခ် ပြည့်နေသည်၊ သို့မဟုတ် ဒေါင်းလုဒ်ဖိုင်တွဲတွင် ရေး၍ မရပါ။</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>ဒေါင်းလုဒ်ကိရိယာ တစ်ခု မရှိပါ သို့မဟုတ် လည်ပတ်၍ မရပါ။</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>ရွေးထားသော ဖြတ်တောက်မှုသည် ဗီဒီယို၏ အပြင်ဘက်တွင် ရှိသည်။</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>Reelvault မသိသော အကြောင်းရင်းဖြင့် ဒေါင်းလုဒ် မအောင်မြင်ပါ။</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>အင်တာနက်ချိတ်ဆက်မှုကို စစ်ဆေးပြီး ထပ်စမ်းပါ။</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>ဘရောက်ဇာတွင် လင့်ခ်ကိုဖွင့်ပြီး ဖွင့်၍ရမရ စစ်ဆေးကာ နောက်မှ ထပ်စမ်းပါ။</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>ထပ်မစမ်းမီ ခဏစောင့်ပါ။</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault သည် သင့်ကိုယ်စား အကောင့်ဝင်၍ မရပါ၊ ဤဗီဒီယိုကို ဒေါင်းလုဒ်လုပ်၍ မရပါ။</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>လင့်ခ်ကို စစ်ဆေးပါ၊ ဗီဒီယို မရှိတော့လျှင် ဒေါင်းလုဒ်လုပ်၍ မရပါ။</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>သင်ရှိရာနေရာမှ ဤဗီဒီယိုကို ဒေါင်းလုဒ်လုပ်၍ မရပါ။</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>အခြား ဖော်မတ် သို့မဟုတ် အရည်အသွေးကို ရွေးပြီး ထပ်ဒေါင်းလုဒ်လုပ်ပါ။</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>ဗီဒီယို၏ ကိုယ်ပိုင်စာမျက်နှာ လင့်ခ်ကို ကူးယူပြီး ထပ်စမ်းပါ။</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>ဒေါင်းလုဒ်ကိရိယာများကို အပ်ဒိတ်လုပ်ပြီး ထပ်စမ်းပါ။</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>နေရာလွတ် ပြုလုပ်ပါ သို့မဟုတ် ဆက်တင်တွင် အခြားဒေါင်းလုဒ်ဖိုင်တွဲကို ရွေးပြီး ထပ်စမ်းပါ။</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>ကိရိယာများကို ပြန်ထည့်သွင်းနိုင်ရန် Reelvault ကို ပြန်စတင်ပါ။</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>ဗီဒီယို မဆုံးမီ စတင်ချိန်ကို ရွေးပြီး ထပ်ဒေါင်းလုဒ်လုပ်ပါ။</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>ထပ်စမ်းပါ၊ ထပ်မံ မအောင်မြင်ပါက အောက်ပါ ကိရိယာ၏ စာသားများက အထောက်အကူ ဖြစ်နိုင်သည်။</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>ဒေါင်းလုဒ် မအောင်မြင်ရသည့် အကြောင်းရင်း</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>သင်လုပ်နိုင်သည်များ</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>ကိရိယာ ပြောခဲ့သည်များ</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>ကိရိယာက ထပ်မံ ဘာမှ မပြောပါ။</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>အသေးစိတ် ကူးယူရန်</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>ကူးယူပြီး</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ပိတ်ရန်</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>အသေးစိတ် ပြရန်</translation>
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
        <translation>နောက်သို့</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ပိတ်ရန်</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>ချဲ့ရန်</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>ဖွင့်ရန်</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>ခဏရပ်ရန်</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>အသံပိတ်ရန်</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>အသံပြန်ဖွင့်ရန်</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>အသံအတိုးအကျယ်</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>နေရာ</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>မျက်နှာပြင်အပြည့်</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>မျက်နှာပြင်အပြည့်မှ ထွက်ရန်</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>စာရင်းကို ပြရန်</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>စာရင်းကို ဖျောက်ရန်</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>ဗီဒီယိုပလေယာ</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>ပလေယာအသေး</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ဗီဒီယို</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>%1 ဖိုင်တွဲရှိ ဗီဒီယိုစာရင်း</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>ဤဖိုင်ကို ဖွင့်၍မရပါ: %1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>ဤမျက်နှာပြင်တွင် ရုပ်ပုံကို ပြ၍မရပါ။ အသံဆက်ဖွင့်နေပါမည်။</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>ဤကွန်ပျူတာတွင် ဤဖိုင်ကို ဖွင့်နိုင်သော အက်ပ်မရှိပါ: %1</translation>
    </message>
</context>
<context>
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>ဖွင့်ရန်</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>ခေတ္တရပ်ရန်</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>အသံပိတ်ရန်</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>အသံပြန်ဖွင့်ရန်</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>ထပ်ဖွင့်ခြင်း- ပိတ်</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>ထပ်ဖွင့်ခြင်း- ဤသီချင်း</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>ထပ်ဖွင့်ခြင်း- အားလုံး</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>ယခုဖွင့်နေသည်- %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>တည်နေရာ %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>ကြာချိန် %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>ရောမွှေဖွင့်ရန်</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>ယခင်သီချင်း</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>နောက်သီချင်း</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>တိုးတက်မှုဘား</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>အသံအတိုးအကျယ်</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>သီချင်းစာရင်း</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>ပလေယာကို ပိတ်ရန်</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>သီချင်းပုံ</translation>
    </message>
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>သီချင်းစာရင်းကို ဝှက်ရန်</translation>
    </message>
</context>
<context>
    <name>ExplorerPage</name>
    <message>
        <source>Back</source>
        <translation>နောက်သို့</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>ရှာဖွေမှုကို ရှင်းရန်</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>စုစည်းမှုအသစ်</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>ဖွင့်စာရင်းဖိုင်တွဲအသစ်</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>ဖွင့်ရန်</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ထပ်ကြိုးစားရန်</translation>
    </message>
    <message>
        <source>More</source>
        <translation>နောက်ထပ်</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>ခဏရပ်ရန်</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>ယခင်ဗားရှင်းမှ သင့်စာကြည့်တိုက်ကို ယူဆောင်နေသည်...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>ယခင်ဗားရှင်းမှ သင့်စာကြည့်တိုက်ကို တင်သွင်းပြီးပါပြီ- အရာ %n ခုနှင့် ဖိုင်တွဲ %1 ခု။</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>ယခင်ဗားရှင်းမှ သင့်စာကြည့်တိုက်ကို ယခု တင်သွင်း၍ မရပါ။ ၎င်း၏ဖိုင်များကို မထိခိုက်ဘဲ ထားခဲ့ပါသည်။ နောက်တစ်ကြိမ် စဖွင့်သည့်အခါ Reelvault က ထပ်ကြိုးစားပါမည်။</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>%1 ရှိ ယခင်ဗားရှင်းမှ သင့်စာကြည့်တိုက်ကို ဖတ်၍ မရပါ- ဖိုင် ပျက်စီးနေသည် သို့မဟုတ် Reelvault က ရေးထားခြင်း မဟုတ်ပါ။ မည်သည့်အရာမျှ မတင်သွင်းခဲ့ဘဲ ဖိုင်ဟောင်းများကို မထိခိုက်ဘဲ ထားခဲ့ပါသည်။ Reelvault သည် လက်ရှိစာကြည့်တိုက်ဖြင့် စတင်ပါသည်။</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>ယခင်ဗားရှင်းမှ သင့်စာကြည့်တိုက်ကို တင်သွင်း၍ မရပါ- %1 မည်သည့်အရာမျှ မပြောင်းလဲခဲ့ပါ။ ဖိုင်ဟောင်းများကို မထိခိုက်ဘဲ ထားခဲ့ပြီး နောက်တစ်ကြိမ် စဖွင့်သည့်အခါ Reelvault က ထပ်ကြိုးစားပါမည်။</translation>
    </message>
</context>
<context>
    <name>LibraryListView</name>
    <message>
        <source>Open</source>
        <translation>ဖွင့်ရန်</translation>
    </message>
    <message>
        <source>Enter opens the folder</source>
        <translation>Enter ဖြင့် ဖိုင်တွဲကို ဖွင့်သည်</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>Menu ခလုတ်ဖြင့် မီနူးကို ဖွင့်သည်</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>Enter ဖြင့် ဖွင့်ပြသည်</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>Enter ဖြင့် မအောင်မြင်ရသည့် အကြောင်းရင်းကို ပြသည်</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>Space ဖြင့် ခဏရပ်သည်</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>Space ဖြင့် ဆက်လုပ်သည်</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>Space ဖြင့် ထပ်ကြိုးစားသည်</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Delete ဖြင့် ဖယ်ရှားသည်</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Navigation</source>
        <translation>လမ်းညွှန်</translation>
    </message>
    <message>
        <source>Reelvault logo</source>
        <translation>Reelvault လိုဂို</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ပိတ်ရန်</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1၊ ဖိုင် %n ခု</numerusform>
        </translation>
    </message>
</context>
</TS>
