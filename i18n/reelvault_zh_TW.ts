<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>關於</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>新增至資料夾</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>所有檔案</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>發生錯誤</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>音訊格式</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>音訊品質</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can't resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>無法解析媒體來源</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>合輯</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>確認</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>起始時間</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>已複製到剪貼簿</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>複製網址</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>深色</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>下載</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>下載檔案</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>立即下載！！</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>下載路徑</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>下載成功</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>失敗</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>format</comment>
        <translation>格式</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>語言</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>light</comment>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>關閉時最小化至系統匣</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>更多設定</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>我的檔案</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>合輯名稱</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>播放清單名稱</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>貼上影片網址並選擇要轉換的格式</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>目前播放清單</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>播放清單</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>處理中</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>最近下載</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>全選</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>設定</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>分享</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>在資料夾中顯示</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>顯示彈出視窗</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>系統</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>要關閉此視窗嗎？</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>總計</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>更新</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>使用外部播放器</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>Reelvault 影片將顯示在這裡</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>video</comment>
        <translation>影片</translation>
    </message>
    <message>
        <source>Video format</source>
        <comment>videoFormat</comment>
        <translation>影片格式</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <comment>videoQuality</comment>
        <translation>影片品質</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>無法變更媒體庫。請再試一次。</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>顯示視窗</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>瀏覽下載資料夾</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>選擇下載資料夾</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>此桌面沒有系統匣，因此關閉視窗時會先詢問是否結束。</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>下載資料夾：%1</translation>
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
