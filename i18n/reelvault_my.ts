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
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
</TS>
