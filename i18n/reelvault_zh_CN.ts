<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>添加到文件夹</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>发生错误</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>音频</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>音频格式</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>音频质量</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can't resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>无法解析媒体源</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>合集</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>确认</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>起始时间</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>已复制到剪贴板</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>深色</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>删除</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>下载</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>下载文件</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>立即下载！！</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>下载路径</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>下载成功</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>失败</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>format</comment>
        <translation>格式</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>语言</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>light</comment>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>关闭时最小化到托盘</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>更多设置</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>我的文件</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>合集名称</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>播放列表名称</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>粘贴视频链接并选择要转换的格式</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>当前播放列表</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>准备中</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>处理中</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>最近下载</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>全选</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>设置</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>分享</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>显示弹窗</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>系统</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>要关闭此窗口吗？</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>总计</translation>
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
        <translation>Reelvault 视频将显示在这里</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>video</comment>
        <translation>视频</translation>
    </message>
    <message>
        <source>Video format</source>
        <comment>videoFormat</comment>
        <translation>视频格式</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <comment>videoQuality</comment>
        <translation>视频质量</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>无法更改资料库。请重试。</translation>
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
        <translation>下一章节</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>上一章节</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>返回跳过的片段</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>章节：%1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>赞助片段</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>适用于提供此类信息的网站的新下载。标记的片段会成为播放器跳过的章节；移除的片段会从文件中剪掉。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>标记为章节</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>从文件中移除</translation>
    </message>
</context>
<context>
    <name>SponsorTexts</name>
    <message>
        <source>sponsor</source>
        <translation>赞助</translation>
    </message>
    <message>
        <source>intro</source>
        <translation>片头</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>片尾</translation>
    </message>
    <message>
        <source>self-promotion</source>
        <translation>自我推广</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>互动提醒</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>填充内容</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>非音乐</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>已跳过：%1</translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>自动字幕</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>无字幕</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>嵌入视频文件</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>保存在视频文件旁</translation>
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
        <translation>粘贴链接以查看其字幕。</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>正在查找字幕…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>此视频没有字幕。</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>无法列出此链接的字幕。</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>显示窗口</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>浏览下载文件夹</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>选择下载文件夹</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>此桌面没有系统托盘，因此关闭窗口时会先询问是否退出。</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>下载文件夹：%1</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>正在获取信息</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>正在下载视频流</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>正在下载音频流</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>正在合并</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>正在剪切并转换</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>正在移动到下载文件夹</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>%1 / 约 %2</translation>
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
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>无法访问该网站，或网站已停止响应。</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>网站拒绝访问此视频 (HTTP 403)。</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>网站正在限制请求：短时间内下载次数过多 (HTTP 429)。</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>网站要求登录、年龄验证或确认你不是机器人。</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>该视频为私享、已被删除或已不再提供。</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>该视频在你所在的国家/地区不可用。</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>此视频不提供所选的格式或画质。</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>不支持此链接：未在其中找到视频。</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>下载器无法读取此网站，似乎已过时。</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>磁盘已满，或无法写入下载文件夹。</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>缺少下载工具，或工具无法运行。</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>所选剪切范围超出了视频。</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>下载失败，原因 Reelvault 无法识别。</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>请检查网络连接，然后重试。</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>请在浏览器中打开链接，确认能否播放，然后稍后重试。</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>请稍等片刻再重试。</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault 无法替你登录；此视频无法下载。</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>请检查链接；如果视频已不存在，则无法下载。</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>无法在你所在的位置下载此视频。</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>请选择其他格式或画质，然后重新下载。</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>请复制视频本身页面的链接，然后重试。</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>请更新下载工具，然后重试。</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>请释放空间，或在设置中选择其他下载文件夹，然后重试。</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>请重新启动 Reelvault，以便重新安装工具。</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>请选择视频结束之前的开始时间，然后重新下载。</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>请重试；如果再次失败，下方工具的原始信息可能有帮助。</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>下载失败的原因</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>你可以怎么做</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>工具的输出</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>工具没有更多输出。</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>复制详情</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>显示详情</translation>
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
        <translation>返回</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>暂停</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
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
        <translation>全屏</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>显示列表</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>隐藏列表</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>视频播放器</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>迷你播放器</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>文件夹 %1 中的视频列表</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>无法播放此文件：%1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>无法在此显示器上显示画面。声音继续播放。</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>此电脑上没有可以打开此文件的应用程序：%1</translation>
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
        <translation>暂停</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>重复：关闭</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>重复：单曲</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>重复：全部</translation>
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
        <translation>时长 %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>随机播放</translation>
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
        <translation>进度条</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>曲目列表</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>关闭播放器</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>曲目图片</translation>
    </message>
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>隐藏曲目列表</translation>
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
        <translation>清除搜索</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>新建收藏集</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>新建播放列表文件夹</translation>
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
        <translation>重试</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>正在从旧版本迁移您的媒体库...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>已导入旧版本的媒体库：%n 个项目和 %1 个文件夹。</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>暂时无法导入旧版本的媒体库。其文件保持原样；Reelvault 将在下次启动时重试。</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>无法读取位于 %1 的旧版本媒体库：文件已损坏或并非由 Reelvault 写入。未导入任何内容，旧文件保持原样。Reelvault 将以当前媒体库启动。</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>无法导入旧版本的媒体库：%1 未做任何更改；旧文件保持原样，Reelvault 将在下次启动时重试。</translation>
    </message>
</context>
<context>
    <name>LibraryListView</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Enter opens the folder</source>
        <translation>回车键打开文件夹</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>菜单键打开菜单</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>回车键播放</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>回车键显示失败原因</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>空格键暂停</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>空格键继续</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>空格键重试</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Delete 键删除</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Reelvault logo</source>
        <translation>Reelvault 标志</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1，%n 个文件</numerusform>
        </translation>
    </message>
</context>
</TS>
