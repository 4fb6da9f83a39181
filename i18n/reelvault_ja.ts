<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>アプリについて</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>フォルダーに追加</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>エラーが発生しました</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>音声</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>音声形式</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>音質</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Can't resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>メディアソースを解決できません</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>コレクション</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>確認</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>変換開始位置</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>変換終了位置</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>URL をコピー</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>完了</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>ファイルをダウンロード</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>今すぐダウンロード！！</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>ダウンロード先</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>ダウンロードが完了しました</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>失敗</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>format</comment>
        <translation>形式</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>言語</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>light</comment>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>閉じるときにトレイに最小化</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>マイファイル</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>コレクション名</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>プレイリスト名</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>再生中</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>動画の URL を貼り付けて、変換する形式を選択してください</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>再生中のリスト</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>最近のダウンロード</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>検索</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>設定</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>共有</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>ポップアップを表示</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>システム</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>このウィンドウを閉じますか？</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>合計</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>外部プレーヤーを使用</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>ここに Reelvault の動画が表示されます</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>video</comment>
        <translation>動画</translation>
    </message>
    <message>
        <source>Video format</source>
        <comment>videoFormat</comment>
        <translation>動画形式</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <comment>videoQuality</comment>
        <translation>画質</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>ライブラリを変更できませんでした。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>ウィンドウを表示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>ダウンロードフォルダーを参照</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>ダウンロードフォルダーを選択</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>このデスクトップにはシステムトレイがないため、ウィンドウを閉じると終了前に確認します。</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>ダウンロードフォルダー: %1</translation>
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
