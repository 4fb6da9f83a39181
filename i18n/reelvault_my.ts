<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="my" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>စစ်ဆေးနေသည်…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>ကိရိယာအပ်ဒိတ် လုပ်ဆောင်နေပြီဖြစ်သည်။ ဆက်တင်များကို ကြည့်ပါ။</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>အပ်ဒိတ်ဝန်ဆောင်မှုက မတုံ့ပြန်ပါ။ နောက်မှ ထပ်စမ်းကြည့်ပါ။</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>အက်ပ်ကိုယ်တိုင်၏ အပ်ဒိတ်စစ်ဆေးမှု ပိတ်ထားသည် - ဆက်တင်ဖိုင်တွင် အပ်ဒိတ်ဝန်ဆောင်မှု သတ်မှတ်မထားပါ။</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>အပ်ဒိတ်ဝန်ဆောင်မှုသို့ ချိတ်ဆက်၍မရပါ။ နောက်မှ ထပ်စမ်းကြည့်ပါ။</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>ကိရိယာများ - %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>အကြောင်း</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>လက်ရှိဗားရှင်း</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>Reelvault အဖွဲ့က ဂရုတစိုက် ပြုလုပ်ထားပြီး yt-dlp နှင့် FFmpeg ပေါ်တွင် တည်ဆောက်ထားသည်။</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>အပ်ဒိတ်ကို စစ်ဆေးရန်</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>ဝန်ဆောင်မှုစည်းမျဉ်းများ</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>ကိုယ်ရေးအချက်အလက် မူဝါဒ</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>ငွေပြန်အမ်းမူဝါဒ</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>ဆက်သွယ်ရန်</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>နောက်ဆုံးဗားရှင်း ထည့်သွင်းပြီးပါပြီ</translation>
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
        <source>Can&apos;t resolve media source</source>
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
    <message>
        <source>Go back</source>
        <translation>နောက်သို့</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>ကျော်ခဲ့သော အပိုင်းသို့ ပြန်သွားရန်</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>အစ</translation>
    </message>
    <message>
        <source>end</source>
        <translation>အဆုံး</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>ဖြတ်ထားသည်: %1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>နောက်ထပ် ဒေါင်းလုဒ်များတွင် မီဒီယာ၏ ဤအပိုင်းကိုသာ ထားရှိမည်</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>ဖြတ်ထားမှုကို ဖယ်ရှားရန်</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>လုပ်ဆောင်ဆဲ ဒေါင်းလုဒ် %n ခုကို ခဏရပ်ထားမည်။ နောက်တစ်ကြိမ် Reelvault ဖွင့်သောအခါ ဆက်လုပ်နိုင်သည်။</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>ဤအရာသည် လင့်ခ်မဟုတ်ပါ။ http:// သို့မဟုတ် https:// ဖြင့် စသော ဝဘ်လိပ်စာကို ထည့်ပါ။</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>ဗီဒီယို သို့မဟုတ် ပလေးလစ်၏ လင့်ခ်ကို အရင် ကူးထည့် သို့မဟုတ် ရိုက်ထည့်ပါ။</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>လင့်ခ်ကို ကလစ်ဘုတ်မှ ယူထားပါသည်။ စတင်ရန် ဒေါင်းလုဒ်ကို ထပ်နှိပ်ပါ။</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>ဤလင့်ခ်သည် သင့်စာကြည့်တိုက်တွင် ရှိပြီးဖြစ်သည်။</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>ဤလင့်ခ်သည် သင့်စာကြည့်တိုက်တွင် “%1” အဖြစ် ရှိပြီးဖြစ်သည်။</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>ဒေါင်းလုဒ်လုပ်ပြီးသား</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>ဖွင့်ရန်</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>ထပ်မံဒေါင်းလုဒ်လုပ်ရန်</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>မလုပ်တော့ပါ</translation>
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
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>ဖိုင်ကို အမှိုက်ပုံးသို့ ရွှေ့၍မရသဖြင့် မူလနေရာတွင် ထားခဲ့သည်: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>yt-dlp ကို အပ်ဒိတ်လုပ်ပြီး ထပ်စမ်းရန်</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>ဝက်ဘ်ဆိုက်များ မကြာခဏ ပြောင်းလဲတတ်သည်။ yt-dlp အသစ်က ပုံမှန်အားဖြင့် ပြန်ဒေါင်းလုဒ်လုပ်နိုင်သည်။</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>yt-dlp ကို အပ်ဒိတ်လုပ်နေသည် - %1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>yt-dlp ကို အပ်ဒိတ်လုပ်နေသည်…</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>၎င်း၏ဖိုင်ကို အမှိုက်ပုံးသို့ ရွှေ့မည်ဖြစ်ပြီး ထိုနေရာမှ ပြန်ယူနိုင်သည်။</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>ဤဖိုင်တွဲမှ ဖယ်ရှားရန်</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>“%1” မှ ဖယ်ရှားပြီးပါပြီ၊ အရာသည် စာကြည့်တိုက်တွင် ဆက်ရှိမည်။</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>Collections အတွင်းရှိ စုစည်းမှုတစ်ခုကို ရွေးပါ။ အသစ်ပြုလုပ်ရန် Collections ကိုဖွင့်ပြီး + ခလုတ်ကို နှိပ်ပါ။</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>ဤဖိုင်တွဲထဲသို့ အရာများ ထည့်၍မရပါ။</translation>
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
    <message>
        <source>Removed at the source</source>
        <translation>မူရင်းနေရာတွင် ဖယ်ရှားထားသည်</translation>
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
        <source>Wait a while before you retry.</source>
        <translation>ထပ်မစမ်းမီ ခဏစောင့်ပါ။</translation>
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
    <message>
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>လင့်ခ်ကို ဘရောက်ဇာတွင် ဖွင့်ပြီး ဖွင့်၍ရမရ စစ်ကြည့်ပါ။ ဆိုက်က အကောင့်ဝင်ရန် တောင်းလျှင် ဆက်တင်များ၊ အကောင့်ဝင်ခြင်းနှင့် ကွန်ရက် တွင် အကောင့်ဝင် ကွတ်ကီးများကို ရွေးပြီး ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>ဆက်တင်များ၊ အကောင့်ဝင်ခြင်းနှင့် ကွန်ရက် တွင် အကောင့်ဝင် ကွတ်ကီးများ (အကောင့်ဝင်ထားသော ဘရောက်ဇာ သို့မဟုတ် cookies.txt ဖိုင်) ကို ရွေးပြီး ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>ဘရောက်ဇာတွင် လင့်ခ်ကိုဖွင့်ပြီး ဖွင့်၍ရမရ စစ်ဆေးကာ နောက်မှ ထပ်စမ်းပါ။</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault သည် သင့်ကိုယ်စား အကောင့်ဝင်၍ မရပါ၊ ဤဗီဒီယိုကို ဒေါင်းလုဒ်လုပ်၍ မရပါ။</translation>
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
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>လင့်ခ်တိုင်းကို ဤပုံစံဖြင့် ဒေါင်းလုဒ်လုပ်မည်: %1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>တွေ့ရှိသော လင့်ခ်များ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>မလုပ်တော့ပါ</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>လင့်ခ်အသစ်: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>စာကြည့်တိုက်တွင် ရှိပြီး: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated</source>
        <translation>
            <numerusform>ထပ်နေသည်: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a link</source>
        <translation>
            <numerusform>လင့်ခ် မဟုတ်: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>လင့်ခ်များ ဒေါင်းလုဒ်လုပ်ရန် (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>လင့်ခ်များ ထည့်ရန်</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>ဖိုင်မှ လင့်ခ်များ တင်သွင်းရန်…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>လင့်ခ်စာရင်းများ (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>%1 မှ လင့်ခ်များကို မဖတ်နိုင်ပါ: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>%1 သည် လင့်ခ်စာရင်းတစ်ခုအဖြစ် အလွန်ကြီးလွန်းသည်။</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>တန်းစီထဲ ထည့်ပြီးသော ဒေါင်းလုဒ်: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>ဖိုင်တွင် လင့်ခ်မရှိပါ</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>အသစ်</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>ဤစာရင်းတွင် ထပ်နေသည်</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>စာကြည့်တိုက်တွင် ရှိပြီးသား</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>လင့်ခ် မဟုတ်ပါ</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>လင့်ခ်</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>အခြေအနေ</translation>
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
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>အကောင့်ဝင်ခြင်းနှင့် ကွန်ရက်</translation>
    </message>
    <message>
        <source>None</source>
        <translation>မရှိ</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>ဘရောက်ဇာမှ</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>cookies.txt ဖိုင်မှ</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>အကောင့်ဝင် ကွတ်ကီးများ</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>ဘရောက်ဇာ ပရိုဖိုင်</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (မတွေ့ပါ)</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>ဤကွန်ပျူတာတွင် ဘရောက်ဇာ ပရိုဖိုင် မတွေ့ပါ။ Firefox၊ Chromium၊ Chrome၊ Brave၊ Edge၊ Opera သို့မဟုတ် Vivaldi ဖြင့် အကောင့်ဝင်ပါ၊ သို့မဟုတ် cookies.txt ဖိုင်ကို သုံးပါ။</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>ကွတ်ကီး ဖိုင်</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>ဖိုင် မရွေးရသေးပါ</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>ဖိုင် ရွေးရန်…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>ကွတ်ကီး ဖိုင်ကို ရွေးရန်</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>အကောင့်ဝင်ရန်၊ အသက်အတည်ပြုရန် သို့မဟုတ် ဘော့မဟုတ်ကြောင်း သက်သေပြရန် တောင်းသော ဗီဒီယိုများအတွက် လိုအပ်သည်။ ကွတ်ကီးများကို ဒေါင်းလုဒ်ဆွဲသူ အလုပ်လုပ်နေစဉ်သာ ပေးပြီး Reelvault က ဘယ်တော့မှ မသိမ်းပါ။</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>ဒေါင်းလုဒ် အမြန်နှုန်းကို ကန့်သတ်ရန်</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>အမြန်နှုန်း ကန့်သတ်ချက်</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>အမြန်နှုန်း ယူနစ်</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/စက္ကန့်</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/စက္ကန့်</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>ပရောက်စီ မသုံးပါ</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>စနစ်၏ ပရောက်စီ</translation>
    </message>
    <message>
        <source>Manual proxy</source>
        <translation>ကိုယ်တိုင်သတ်မှတ်သော ပရောက်စီ</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>ပရောက်စီ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>အမျိုးအစား</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ဟို့စ်</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ပို့တ်</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>မဖြစ်မနေ မဟုတ်</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>အသုံးပြုသူအမည်</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>စကားဝှက်</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>စကားဝှက်ကို စနစ်၏ သော့ကွင်းတွင် သိမ်းထားပြီး ဆက်တင်ဖိုင်တွင် ဘယ်တော့မှ မသိမ်းပါ။</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>ကွတ်ကီး ဖိုင်များ (*.txt);;ဖိုင်အားလုံး (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>စနစ်၏ သော့ကွင်း မရှိပါ။ စကားဝှက်ကို သိမ်း၍မရဘဲ Reelvault ပိတ်သည်အထိသာ အသုံးဝင်မည်။</translation>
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
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>ဤပလေးလစ်ကို စာရင်းသွင်းရန်</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>စာရင်းသွင်းရန်...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>စာရင်းသွင်းရန်</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>ဤချန်နယ် သို့မဟုတ် ပလေးလစ်၏ ဗီဒီယိုအသစ်များကို ဤဖိုင်တွဲထဲသို့ ဒေါင်းလုဒ်လုပ်ပါမည်။</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>ချန်နယ် သို့မဟုတ် ပလေးလစ် လင့်ခ်</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>ဗီဒီယိုအသစ်များကိုသာ အသိပေးရန်</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>ယခု စစ်ဆေးရန်</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>စစ်ဆေးနေသည်...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>စာရင်းသွင်းမှု ရပ်ရန်</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>ဗီဒီယိုအသစ်များ ဒေါင်းလုဒ်လုပ်ရန်</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>ဖျက်ထားသော ဗီဒီယိုများကို ထပ်ခွင့်ပြုရန်</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>မလုပ်တော့ပါ</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>http:// သို့မဟုတ် https:// ဖြင့် စသော လင့်ခ်ကို ထည့်ပါ။</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>%1 ကို လိုက်နေသည်</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>မစစ်ဆေးရသေးပါ</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>နောက်ဆုံးစစ်ဆေးချိန် %1: မအောင်မြင်ပါ။ %2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>နောက်ဆုံးစစ်ဆေးချိန် %1: အသစ် %n ခု</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>အသစ် %n ခု၊ ဒေါင်းလုဒ် မလုပ်ရသေး</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>ဖျက်ထားသည့် %n ခု၊ ထပ်မယူပါ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>မူရင်းတွင် မရှိတော့သည့် %n ခု</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>%1 တွင် ဗီဒီယိုအသစ် %n ခု</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>စာရင်းသွင်းမှုများ</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>စာရင်းသွင်းမှုများ စစ်ဆေးရန်</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ပိတ်</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>%n နာရီတိုင်း</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>သိပြီးသား ဗီဒီယို ဤမျှ ဆက်တိုက်တွေ့လျှင် စာရင်းယူခြင်း ရပ်ရန်</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>ယခု အားလုံး စစ်ဆေးရန်</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>စာရင်းသွင်းမှုများမှ အသစ် %n ခု</numerusform>
        </translation>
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
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>ထုတ်ဝေမှုဆာဗာသို့ ချိတ်ဆက်၍မရပါ။ ချိတ်ဆက်မှုကို စစ်ဆေးပြီး ထပ်စမ်းကြည့်ပါ။</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>ထုတ်ဝေမှုဆာဗာတွင် ပြဿနာရှိနေသည် (အခြေအနေ %1)။ နောက်မှ ထပ်စမ်းကြည့်ပါ။</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>ဆာဗာပေါ်တွင် ထုတ်ဝေမှု သို့မဟုတ် ၎င်း၏ဖိုင်ကို မတွေ့ပါ။ ဆက်တင်များတွင် ရင်းမြစ်ကို စစ်ဆေးပါ။</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>ထုတ်ဝေမှုဆာဗာသည် ယခုအချိန်တွင် တောင်းဆိုမှုများ ထပ်မလက်ခံပါ။ %1 နောက်ပိုင်းတွင် ထပ်စမ်းကြည့်ပါ။</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>ထုတ်ဝေမှုဆာဗာသည် ယခုအချိန်တွင် တောင်းဆိုမှုများ ထပ်မလက်ခံပါ။ နောက်မှ ထပ်စမ်းကြည့်ပါ။</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>ထုတ်ဝေမှုစာရင်းကို ဖတ်၍မရပါ။ ဆက်တင်များတွင် ရင်းမြစ်ကို စစ်ဆေးပါ။</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>ဤထုတ်ဝေမှုတွင် ဤကွန်ပျူတာအတွက် ဗားရှင်းမပါပါ။</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>ထုတ်ဝေမှုတွင် ဤဖိုင်အတွက် checksum မပါသဖြင့် ထည့်သွင်းမထားပါ။</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>ဒေါင်းလုဒ်ဖိုင်သည် ထုတ်ပြန်ထားသော checksum နှင့် မကိုက်ညီသဖြင့် ထည့်သွင်းမထားပါ။</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>ထုတ်ဝေမှု၏ checksum များကို မျှော်မှန်းထားသော key ဖြင့် လက်မှတ်မထိုးထားသဖြင့် ဘာမှ ထည့်သွင်းမထားပါ။</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>ဤကွန်ပျူတာတွင် ထုတ်ဝေမှုလက်မှတ်ကို စစ်ဆေး၍မရပါ (gpgv မရှိပါ)။ ဘာမှ ထည့်သွင်းမထားပါ။</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>ကိရိယာကို ထည့်သွင်းရန် ဒစ်နေရာ လုံလောက်စွာ မလွတ်ပါ။</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>ကိရိယာဖိုင်တွဲသို့ ရေး၍မရပါ။ ဘာမှ အစားထိုးမထားပါ။</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>ဒေါင်းလုဒ်လုပ်ထားသော archive တွင် မျှော်မှန်းထားသော ပရိုဂရမ် မပါပါ။ ဘာမှ အစားထိုးမထားပါ။</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>အပ်ဒိတ်ကို ပယ်ဖျက်ခဲ့သည်။ ဘာမှ အစားထိုးမထားပါ။</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>အပ်ဒိတ်တစ်ခု လုပ်ဆောင်နေပြီဖြစ်သည်။</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>%1 %2 ထည့်သွင်းပြီးပါပြီ။</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>မစစ်ဆေးပါ - စနစ်၏ ကိရိယာများကို အသုံးပြုနေသည်။</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>ထည့်သွင်းပြီး - %1။</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>အားလုံး နောက်ဆုံးဗားရှင်း ဖြစ်နေပါသည်။</translation>
    </message>
</context>
<context>
    <name>ToolsSection</name>
    <message>
        <source>%1 of %2</source>
        <translation>%2 အနက် %1</translation>
    </message>
    <message>
        <source>%1, %2/s</source>
        <translation>%1၊ %2/စက္ကန့်</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ကိရိယာများ</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>ယခင်ဗားရှင်းကို သုံးရန်</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>%1 ၏ ယခင်ဗားရှင်းကို သုံးရန်</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>yt-dlp ချန်နယ် -</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>တည်ငြိမ်</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>နေ့စဉ်ထုတ်</translation>
    </message>
    <message>
        <source>yt-dlp channel</source>
        <translation>yt-dlp ချန်နယ်</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>ကိရိယာအပ်ဒိတ်များကို အလိုအလျောက် စစ်ဆေးရန် (တစ်ရက်တစ်ကြိမ်)</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>စနစ်၏ ကိရိယာများကို သုံးရန်</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>ဤနေရာတွင် နောက်ဆုံးထားရှိသည့်မိတ္တူများအစား စနစ်ပက်ကေ့ဂျ်များမှ ထည့်သွင်းထားသော မိတ္တူများကို အသုံးပြုရန်။</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>အပ်ဒိတ်များ စစ်ဆေးရန်</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>ကိရိယာအပ်ဒိတ်များကို ယခု စစ်ဆေးရန်</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>ကိရိယာအပ်ဒိတ်ကို ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>ကိရိယာ ဒေါင်းလုဒ် တိုးတက်မှု</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>ဗားရှင်း မသိပါ</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1၊ တရားဝင်ထုတ်ဝေမှုများမှ</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1၊ အပ်ဒိတ်ဝန်ဆောင်မှုမှ</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1၊ စနစ်၏မိတ္တူ (%2)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>ထည့်သွင်းမထားပါ</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>ဗားရှင်း %1 သို့ ပြန်သွားရန်</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>ယခင်ဗားရှင်း သိမ်းမထားပါ</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>နောက်ဆုံးစစ်ဆေးချိန် - %1။ %2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>နောက်ဆုံးစစ်ဆေးချိန် - မရှိသေးပါ။</translation>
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
</TS>
