<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>正在檢查…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>已有工具更新正在進行，請查看設定。</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>更新服務沒有回應，請稍後再試。</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>應用程式本身的更新檢查已關閉：設定檔中未指定更新服務。</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>無法連線到更新服務，請稍後再試。</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>工具：%1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>目前版本</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>由 Reelvault 團隊用心打造，基於 yt-dlp 與 FFmpeg。</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>服務條款</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>退款政策</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>已安裝最新版本</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Navigation</source>
        <translation>導覽</translation>
    </message>
    <message>
        <source>Reelvault logo</source>
        <translation>Reelvault 標誌</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1，%n 個檔案</numerusform>
        </translation>
    </message>
</context>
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
        <source>Can&apos;t resolve media source</source>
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
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消靜音</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>重複：關閉</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>重複：單曲</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>重複：全部</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>正在播放：%1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>位置 %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>長度 %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>隨機播放</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>進度列</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>曲目清單</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>關閉播放器</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>曲目圖片</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>返回略過的片段</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>開頭</translation>
    </message>
    <message>
        <source>end</source>
        <translation>結尾</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>剪輯：%1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>之後的下載只保留媒體的這一部分</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>清除剪輯</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>正在進行的 %n 個下載將會暫停。下次開啟 Reelvault 時可以繼續。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>這不是連結。請輸入以 http:// 或 https:// 開頭的網址。</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>請先貼上或輸入影片或播放清單的連結。</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>已從剪貼簿取得連結。再按一次「下載」即可開始。</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>此連結已在你的媒體庫中。</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>此連結已在你的媒體庫中，名為「%1」。</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>已下載</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>重新下載</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ExplorerPage</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>清除搜尋</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>新增收藏集</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>新增播放清單資料夾</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>無法將檔案移到資源回收筒，已保留在原處：%1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>更新 yt-dlp 並重試</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>網站經常變動；較新的 yt-dlp 通常又能下載了。</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>正在更新 yt-dlp：%1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>正在更新 yt-dlp…</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>其檔案會移到資源回收筒，你可以從那裡還原。</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>從此資料夾移除</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>已從「%1」移除；該項目仍保留在媒體庫中。</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>請選擇「收藏集」中的某個收藏集。要新增，請開啟「收藏集」並按下 + 按鈕。</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>無法將項目加入此資料夾。</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Removed at the source</source>
        <translation>已從來源移除</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>正在取得資訊</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下載</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>正在下載影像串流</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>正在下載音訊串流</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>正在合併</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在轉換</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>正在剪輯並轉換</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>正在移至下載資料夾</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>%1 / 約 %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/秒</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩餘 %1</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>無法連上該網站，或網站已停止回應。</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>網站拒絕存取此影片 (HTTP 403)。</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>網站正在限制請求：短時間內下載次數過多 (HTTP 429)。</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>網站要求登入、年齡驗證或確認你不是機器人。</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>此影片為私人、已移除或已不再提供。</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>此影片在你所在的國家/地區無法觀看。</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>此影片不提供所選的格式或畫質。</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>不支援此連結：找不到任何影片。</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>下載器無法讀取此網站，似乎已經過時。</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>磁碟已滿，或無法寫入下載資料夾。</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>缺少下載工具，或工具無法執行。</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>所選的剪輯範圍超出影片。</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>下載失敗，原因 Reelvault 無法辨識。</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>請檢查網路連線，然後再試一次。</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>請稍候片刻再試一次。</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>請檢查連結；如果影片已不存在，就無法下載。</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>無法在你所在的位置下載此影片。</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>請選擇其他格式或畫質，然後重新下載。</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>請複製影片本身頁面的連結，然後再試一次。</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>請更新下載工具，然後再試一次。</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>請釋放空間，或在設定中選擇其他下載資料夾，然後再試一次。</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>請重新啟動 Reelvault，讓它重新安裝工具。</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>請選擇影片結束之前的開始時間，然後重新下載。</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>請再試一次；如果仍然失敗，下方工具的原始訊息可能有幫助。</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>下載失敗的原因</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>你可以怎麼做</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>工具的輸出</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>工具沒有其他輸出。</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>複製詳細資料</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>顯示詳細資料</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>請在瀏覽器中開啟連結，確認能否播放。如果網站要求登入，請在「設定」的「登入與網路」中選擇登入 Cookie，然後重試。</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>請在「設定」的「登入與網路」中選擇登入 Cookie（已登入的瀏覽器，或 cookies.txt 檔案），然後重試。</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>請在瀏覽器中開啟連結，確認能否播放，然後稍後再試。</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault 無法替你登入；此影片無法下載。</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>正在從舊版本移轉您的媒體庫...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>已匯入舊版本的媒體庫：%n 個項目和 %1 個資料夾。</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>暫時無法匯入舊版本的媒體庫。其檔案保持原樣；Reelvault 會在下次啟動時重試。</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>無法讀取位於 %1 的舊版本媒體庫：檔案已損毀或並非由 Reelvault 寫入。未匯入任何內容，舊檔案保持原樣。Reelvault 將以目前的媒體庫啟動。</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>無法匯入舊版本的媒體庫：%1 未做任何變更；舊檔案保持原樣，Reelvault 會在下次啟動時重試。</translation>
    </message>
</context>
<context>
    <name>LibraryListView</name>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Enter opens the folder</source>
        <translation>Enter 鍵開啟資料夾</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>選單鍵開啟選單</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>Enter 鍵播放</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>Enter 鍵顯示失敗原因</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>空白鍵暫停</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>空白鍵繼續</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>空白鍵重試</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Delete 鍵刪除</translation>
    </message>
</context>
<context>
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>每個連結的下載格式：%1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>找到的連結</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>新連結：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>已在媒體庫中：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated</source>
        <translation>
            <numerusform>重複：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a link</source>
        <translation>
            <numerusform>非連結：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>下載連結（%n）</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>新增連結</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>從檔案匯入連結…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>連結清單 (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>無法從 %1 讀取連結：%2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>%1 太大，不像是連結清單。</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>已加入佇列的下載：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>檔案中沒有連結</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>新連結</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>清單中重複</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>已在媒體庫中</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>不是連結</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>隱藏曲目清單</translation>
    </message>
</context>
<context>
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>下一章節</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>上一章節</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>返回略過的片段</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>章節：%1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>登入與網路</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>來自瀏覽器</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>來自 cookies.txt 檔案</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>登入 Cookie</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>瀏覽器設定檔</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1（找不到）</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>此電腦上找不到瀏覽器設定檔。請在 Firefox、Chromium、Chrome、Brave、Edge、Opera 或 Vivaldi 中登入，或使用 cookies.txt 檔案。</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Cookie 檔案</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>未選擇檔案</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>選擇檔案…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>選擇 Cookie 檔案</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>適用於要求登入、確認年齡或證明你不是機器人的影片。Cookie 僅在下載程式執行時交給它，Reelvault 從不儲存。</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>將下載速度限制為</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>速度限制</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>速度限制單位</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/秒</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/秒</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用 Proxy</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>系統 Proxy</translation>
    </message>
    <message>
        <source>Manual proxy</source>
        <translation>手動 Proxy</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>選填</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>密碼保存在系統金鑰圈中，絕不寫入設定檔。</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Cookie 檔案 (*.txt);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>沒有可用的系統金鑰圈：無法保存密碼，密碼僅在 Reelvault 關閉前有效。</translation>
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
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>贊助片段</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>適用於提供此類資訊之網站的新下載。標記的片段會成為播放器略過的章節；移除的片段會從檔案中剪除。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>標記為章節</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>從檔案中移除</translation>
    </message>
</context>
<context>
    <name>SponsorTexts</name>
    <message>
        <source>sponsor</source>
        <translation>贊助</translation>
    </message>
    <message>
        <source>intro</source>
        <translation>片頭</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>片尾</translation>
    </message>
    <message>
        <source>self-promotion</source>
        <translation>自我推廣</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>互動提醒</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>填充內容</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>非音樂</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>已略過：%1</translation>
    </message>
</context>
<context>
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>訂閱此播放清單</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>訂閱...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>訂閱</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>此頻道或播放清單的新影片將下載到此資料夾。</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>頻道或播放清單連結</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>僅通知新影片</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>立即檢查</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在檢查...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>取消訂閱</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>下載新影片</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>重新允許已刪除的影片</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>請輸入以 http:// 或 https:// 開頭的連結。</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>正在關注 %1</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>從未檢查</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>上次檢查 %1：失敗。%2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>上次檢查 %1：%n 個新項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>%n 個新項目，未下載</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>%n 個已刪除，不會再次取得</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>%n 個已不在來源中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>%1 中有 %n 部新影片</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>訂閱</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>檢查訂閱</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>每 %n 小時</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>連續遇到這麼多已知影片後停止列出</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>立即全部檢查</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>訂閱中有 %n 個新項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>自動字幕</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>無字幕</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>嵌入影片檔案</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>儲存在影片檔案旁</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>字幕：</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>字幕位置</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>貼上連結以查看其字幕。</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>正在尋找字幕…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>此影片沒有字幕。</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>無法列出此連結的字幕。</translation>
    </message>
</context>
<context>
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>無法連線到發行伺服器。請檢查網路連線後再試一次。</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>發行伺服器發生問題（狀態 %1）。請稍後再試。</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>伺服器上找不到該版本或其檔案。請在設定中檢查來源。</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>發行伺服器暫時不再接受要求。請在 %1 之後再試。</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>發行伺服器暫時不再接受要求。請稍後再試。</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>無法讀取版本清單。請在設定中檢查來源。</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>此版本沒有適用於這台電腦的組建。</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>此版本未發布該檔案的校驗碼，因此未安裝。</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>下載的檔案與發布的校驗碼不符，因此未安裝。</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>此版本的校驗碼並非由預期的金鑰簽署，未安裝任何內容。</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>無法在這台電腦上驗證此版本的簽章（缺少 gpgv），未安裝任何內容。</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>磁碟可用空間不足，無法安裝此工具。</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>無法寫入工具資料夾，未取代任何內容。</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>下載的壓縮檔中沒有預期的程式，未取代任何內容。</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>更新已取消，未取代任何內容。</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>已有更新正在進行。</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>已安裝 %1 %2。</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>未檢查：正在使用系統內建的工具。</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>已安裝：%1。</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>一切皆為最新。</translation>
    </message>
</context>
<context>
    <name>ToolsSection</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1, %2/s</source>
        <translation>%1，%2/秒</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>使用上一個版本</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>使用 %1 的上一個版本</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>yt-dlp 通道：</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>穩定版</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>每夜版</translation>
    </message>
    <message>
        <source>yt-dlp channel</source>
        <translation>yt-dlp 通道</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>自動檢查工具更新（每天一次）</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>使用系統內建的工具</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>執行系統套件安裝的版本，而不是這裡保持更新的版本。</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>立即檢查工具更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>取消工具更新</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>工具下載進度</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>版本不明</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1，來自官方發行</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1，來自更新服務</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1，系統內建（%2）</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未安裝</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>回到版本 %1</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>沒有保留上一個版本</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>上次檢查：%1。%2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>上次檢查：從未。</translation>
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
    <name>VideoPlayer</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消靜音</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>播放位置</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>結束全螢幕</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>顯示清單</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>隱藏清單</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>影片播放器</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>迷你播放器</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>資料夾 %1 中的影片清單</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>無法播放此檔案：%1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>無法在此顯示器上顯示畫面。聲音會繼續播放。</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>這台電腦上沒有可以開啟此檔案的應用程式：%1</translation>
    </message>
</context>
</TS>
