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
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>次のチャプター</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>前のチャプター</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>スキップした区間に戻る</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>チャプター: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>スポンサー区間</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>対応サイトからの新しいダウンロードに適用されます。マークした区間はプレーヤーがスキップするチャプターになり、削除した区間はファイルから取り除かれます。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>チャプターとしてマーク</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>ファイルから削除</translation>
    </message>
</context>
<context>
    <name>SponsorTexts</name>
    <message>
        <source>sponsor</source>
        <translation>スポンサー</translation>
    </message>
    <message>
        <source>intro</source>
        <translation>イントロ</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>アウトロ</translation>
    </message>
    <message>
        <source>self-promotion</source>
        <translation>自己宣伝</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>高評価・登録の呼びかけ</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>余談</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>音楽以外</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>スキップしました: %1</translation>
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
        <translation>字幕なし</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>動画ファイルに埋め込む</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>動画ファイルの横に保存</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>字幕:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>字幕の保存先</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>リンクを貼り付けると字幕が表示されます。</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>字幕を探しています…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>この動画には字幕がありません。</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>このリンクの字幕を取得できませんでした。</translation>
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
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>情報を取得中</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>映像ストリームをダウンロード中</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>音声ストリームをダウンロード中</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>結合中</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>カットと変換中</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>ダウンロードフォルダーへ移動中</translation>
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
        <translation>残り %1</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>サイトに接続できないか、応答が止まりました。</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>サイトがこの動画へのアクセスを拒否しました (HTTP 403)。</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>サイトがリクエストを制限しています。短時間にダウンロードが多すぎます (HTTP 429)。</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>サイトがサインイン、年齢確認、またはボットでないことの確認を求めています。</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>動画は非公開、削除済み、または公開が終了しています。</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>この動画はお住まいの国では利用できません。</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>選んだ形式または画質はこの動画では提供されていません。</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>このリンクには対応していません。動画が見つかりませんでした。</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>ダウンローダーがこのサイトを読み取れませんでした。古くなっているようです。</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>ディスクがいっぱいか、ダウンロードフォルダーに書き込めません。</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>ダウンロードツールが見つからないか、実行できません。</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>選んだカット範囲が動画の外にあります。</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>Reelvault が認識できない理由でダウンロードに失敗しました。</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>インターネット接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>ブラウザーでリンクを開いて再生できるか確認し、しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>しばらく待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault は代わりにサインインできません。この動画はダウンロードできません。</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>リンクを確認してください。動画が削除されている場合はダウンロードできません。</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>この動画はお住まいの地域からはダウンロードできません。</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>別の形式または画質を選んで、もう一度ダウンロードしてください。</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>動画そのもののページのリンクをコピーして、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>ダウンロードツールを更新してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>空き容量を増やすか、設定で別のダウンロードフォルダーを選んでから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>ツールを再インストールできるように Reelvault を再起動してください。</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>動画の終わりより前の開始時刻を選んで、もう一度ダウンロードしてください。</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>もう一度お試しください。再び失敗する場合は、下のツールのメッセージが役立つかもしれません。</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>ダウンロードに失敗した理由</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>できること</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>ツールからのメッセージ</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>ツールからのメッセージはありません。</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>詳細をコピー</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>詳細を表示</translation>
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
        <translation>戻る</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>全画面を終了</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>リストを表示</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>リストを隠す</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>ビデオプレーヤー</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>ミニプレーヤー</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>フォルダー %1 のビデオリスト</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>このファイルは再生できません: %1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>このディスプレイでは映像を表示できません。音声は再生を続けます。</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>このコンピューターにはこのファイルを開くアプリケーションがありません: %1</translation>
    </message>
</context>
<context>
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>リピート: オフ</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>リピート: この曲</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>リピート: すべて</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>再生中: %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>再生位置 %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>長さ %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>前の曲</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>次の曲</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>シークバー</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>曲リスト</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>プレーヤーを閉じる</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>曲の画像</translation>
    </message>
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>曲リストを隠す</translation>
    </message>
</context>
<context>
    <name>ExplorerPage</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>新しいコレクション</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>新しいプレイリストフォルダー</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>以前のバージョンからライブラリを移行しています...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>以前のバージョンのライブラリを取り込みました: %n 件の項目と %1 個のフォルダー。</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>以前のバージョンのライブラリを今は取り込めませんでした。ファイルはそのまま残っています。Reelvault は次回の起動時にもう一度試します。</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>%1 にある以前のバージョンのライブラリを読み取れませんでした。ファイルが壊れているか、Reelvault が書いたものではありません。何も取り込まず、古いファイルはそのまま残しています。Reelvault は現在のライブラリのまま起動します。</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>以前のバージョンのライブラリを取り込めませんでした: %1 何も変更していません。古いファイルはそのまま残しており、Reelvault は次回の起動時にもう一度試します。</translation>
    </message>
</context>
<context>
    <name>LibraryListView</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Enter opens the folder</source>
        <translation>Enter キーでフォルダーを開く</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>メニューキーでメニューを開く</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>Enter キーで再生</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>Enter キーで失敗の理由を表示</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>スペースキーで一時停止</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>スペースキーで再開</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>スペースキーで再試行</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Delete キーで削除</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Navigation</source>
        <translation>ナビゲーション</translation>
    </message>
    <message>
        <source>Reelvault logo</source>
        <translation>Reelvault のロゴ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1、%n 個のファイル</numerusform>
        </translation>
    </message>
</context>
</TS>
