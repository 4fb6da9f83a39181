<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>ツールの更新をすでに実行中です。設定をご覧ください。</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>更新サービスから応答がありませんでした。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>アプリ自体の更新確認はオフです: 設定ファイルに更新サービスが指定されていません。</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>更新サービスに接続できません。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>ツール: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>アプリについて</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>現在のバージョン</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>Reelvault チームが心を込めて制作。yt-dlp と FFmpeg を利用しています。</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>返金ポリシー</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>最新バージョンがインストールされています</translation>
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
        <source>Can&apos;t resolve media source</source>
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
    <message>
        <source>Go back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>スキップした区間に戻る</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>最初</translation>
    </message>
    <message>
        <source>end</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>切り出し: %1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>これ以降のダウンロードでは、メディアのこの部分だけが保存されます</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>切り出しを解除</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>進行中の %n 件のダウンロードは一時停止されます。次に Reelvault を開いたときに再開できます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>これはリンクではありません。http:// または https:// で始まるウェブアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>まず動画または再生リストのリンクを貼り付けるか入力してください。</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>クリップボードからリンクを取り込みました。開始するにはもう一度［ダウンロード］を押してください。</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>このリンクはすでにライブラリにあります。</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>このリンクはすでに「%1」としてライブラリにあります。</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>ダウンロード済み</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>もう一度ダウンロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>ファイルをゴミ箱に移動できなかったため、元の場所に残しました: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>yt-dlp を更新して再試行</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>サイトは頻繁に変わります。新しい yt-dlp なら多くの場合また保存できます。</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>yt-dlp を更新中: %1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>yt-dlp を更新中…</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>ファイルはゴミ箱に移動され、そこから元に戻せます。</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>このフォルダーから外す</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>「%1」から外しました。項目はライブラリに残ります。</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>コレクションの中のコレクションを選んでください。作るには、コレクションを開いて＋ボタンを押します。</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>このフォルダーには項目を追加できません。</translation>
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
    <message>
        <source>Removed at the source</source>
        <translation>配信元で削除済み</translation>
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
        <source>Wait a while before you retry.</source>
        <translation>しばらく待ってから、もう一度お試しください。</translation>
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
    <message>
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>ブラウザーでリンクを開き、再生できるか確認してください。サイトがサインインを求める場合は、設定の「サインインとネットワーク」でサインイン用 Cookie を選んでから再試行してください。</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>設定の「サインインとネットワーク」でサインイン用 Cookie（サインイン済みのブラウザーか cookies.txt ファイル）を選んでから再試行してください。</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>ブラウザーでリンクを開いて再生できるか確認し、しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault は代わりにサインインできません。この動画はダウンロードできません。</translation>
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
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>すべてのリンクの保存形式: %1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>見つかったリンク</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>新しいリンク: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>ライブラリに登録済み: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated</source>
        <translation>
            <numerusform>重複: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a link</source>
        <translation>
            <numerusform>リンク以外: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>リンクをダウンロード (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>リンクを追加</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>ファイルからリンクを読み込む…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>リンク一覧 (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>%1 からリンクを読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>%1 はリンク一覧としては大きすぎます。</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>キューに追加したダウンロード: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>ファイルにリンクがありません</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>この一覧で重複</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>ライブラリに登録済み</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>リンクではありません</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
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
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>サインインとネットワーク</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>ブラウザーから</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>cookies.txt ファイルから</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>サインイン用 Cookie</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>ブラウザーのプロファイル</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1（見つかりません）</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>このコンピューターにブラウザーのプロファイルが見つかりません。Firefox、Chromium、Chrome、Brave、Edge、Opera、Vivaldi でサインインするか、cookies.txt ファイルを使ってください。</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Cookie ファイル</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>ファイルが選ばれていません</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>ファイルを選択…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>Cookie ファイルを選択</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>サインイン、年齢確認、ボットでないことの確認を求める動画に必要です。Cookie はダウンローダーの実行中だけ渡され、Reelvault が保存することはありません。</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>ダウンロード速度の上限</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>速度制限</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>速度制限の単位</translation>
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
        <translation>プロキシなし</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>システムのプロキシ</translation>
    </message>
    <message>
        <source>Manual proxy</source>
        <translation>手動プロキシ</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>プロキシ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>パスワードはシステムのキーリングに保存され、設定ファイルには保存されません。</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Cookie ファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>システムのキーリングがありません。パスワードは保存できず、Reelvault を閉じるまでしか有効ではありません。</translation>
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
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>このプレイリストを購読</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>購読...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>購読</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>このチャンネルまたはプレイリストの新しい動画がこのフォルダーにダウンロードされます。</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>チャンネルまたはプレイリストのリンク</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>新しい動画の通知のみ</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>確認中...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>購読解除</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>新しい動画をダウンロード</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>削除した動画を再び許可</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>http:// または https:// で始まるリンクを入力してください。</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>%1 を購読中</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>未確認</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>最終確認 %1: 失敗しました。%2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>最終確認 %1: 新着 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>新着 %n 件 (未ダウンロード)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>削除済み %n 件 (再取得しません)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>配信元から消えた項目 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>%1 に %n 本の新しい動画</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>購読</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>購読の確認</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>%n 時間ごと</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>既知の動画がこの数だけ続いたら一覧の取得を止める</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>今すぐすべて確認</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>購読の新着 %n 件</numerusform>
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
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>リリースサーバーに接続できません。接続を確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>リリースサーバーで問題が発生しました (ステータス %1)。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>サーバー上にリリースまたはそのファイルが見つかりません。設定でソースを確認してください。</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>リリースサーバーは現在これ以上のリクエストを受け付けていません。%1 以降にもう一度お試しください。</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>リリースサーバーは現在これ以上のリクエストを受け付けていません。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>リリース一覧を読み取れません。設定でソースを確認してください。</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>このリリースにはこのコンピューター向けのビルドがありません。</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>このリリースはこのファイルのチェックサムを公開していないため、インストールしませんでした。</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>ダウンロードしたファイルが公開されたチェックサムと一致しないため、インストールしませんでした。</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>リリースのチェックサムが想定された鍵で署名されていないため、何もインストールしませんでした。</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>このコンピューターではリリースの署名を確認できません (gpgv がありません)。何もインストールしませんでした。</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>ツールをインストールするための空きディスク容量が足りません。</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>ツールフォルダーに書き込めません。何も置き換えていません。</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>ダウンロードしたアーカイブに想定したプログラムが含まれていません。何も置き換えていません。</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>更新はキャンセルされました。何も置き換えていません。</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>すでに更新を実行中です。</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>%1 %2 をインストールしました。</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>確認していません: システムのツールを使用中です。</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>インストール済み: %1。</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>すべて最新です。</translation>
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
        <translation>%1、%2/秒</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>以前のバージョンを使う</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>%1 の以前のバージョンを使う</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>yt-dlp のチャンネル:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>安定版</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>ナイトリー</translation>
    </message>
    <message>
        <source>yt-dlp channel</source>
        <translation>yt-dlp のチャンネル</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>ツールの更新を自動で確認する (1 日 1 回)</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>システムのツールを使う</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>ここで最新に保っているものの代わりに、システムのパッケージでインストールされたものを実行します。</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>今すぐツールの更新を確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>ツールの更新をキャンセル</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>ツールのダウンロードの進行状況</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>バージョン不明</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1 (公式リリースから)</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1 (更新サービスから)</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1 (システムのもの: %2)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>バージョン %1 に戻す</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>以前のバージョンは保持されていません</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>前回の確認: %1。%2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>前回の確認: まだありません。</translation>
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
</TS>
