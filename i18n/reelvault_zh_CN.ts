<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>已有工具更新正在进行，请查看设置。</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>更新服务没有响应，请稍后重试。</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>应用自身的更新检查已关闭：设置文件中未指定更新服务。</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>无法连接更新服务，请稍后重试。</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>工具：%1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>由 Reelvault 团队用心打造，基于 yt-dlp 和 FFmpeg。</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>退款政策</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>已安装最新版本</translation>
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
        <source>Can&apos;t resolve media source</source>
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
    <message>
        <source>Go back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>返回跳过的片段</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>开头</translation>
    </message>
    <message>
        <source>end</source>
        <translation>结尾</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>剪辑：%1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>之后的下载只保留媒体的这一部分</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>清除剪辑</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>正在进行的 %n 个下载将被暂停。下次打开 Reelvault 时可以继续。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>这不是链接。请输入以 http:// 或 https:// 开头的网址。</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>请先粘贴或输入视频或播放列表的链接。</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>已从剪贴板获取链接。再次点击“下载”即可开始。</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>此链接已在你的媒体库中。</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>此链接已在你的媒体库中，名为“%1”。</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>重新下载</translation>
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
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>无法将文件移到回收站，已保留在原处：%1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>更新 yt-dlp 并重试</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>网站经常变化；较新的 yt-dlp 通常又能下载了。</translation>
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
        <translation>其文件将移到回收站，你可以从那里恢复。</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>从此文件夹移除</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>已从“%1”移除；该项目仍保留在媒体库中。</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>请选择“收藏集”中的某个收藏集。要新建，请打开“收藏集”并点击 + 按钮。</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>无法向此文件夹添加项目。</translation>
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
    <message>
        <source>Removed at the source</source>
        <translation>已从来源移除</translation>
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
        <source>Wait a while before you retry.</source>
        <translation>请稍等片刻再重试。</translation>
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
    <message>
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>请在浏览器中打开链接，确认能否播放。如果网站要求登录，请在“设置”的“登录与网络”中选择登录 Cookie，然后重试。</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>请在“设置”的“登录与网络”中选择登录 Cookie（已登录的浏览器，或 cookies.txt 文件），然后重试。</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>请在浏览器中打开链接，确认能否播放，然后稍后重试。</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault 无法替你登录；此视频无法下载。</translation>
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
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>每个链接的下载格式：%1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>找到的链接</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>新链接：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>已在媒体库中：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated</source>
        <translation>
            <numerusform>重复：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a link</source>
        <translation>
            <numerusform>非链接：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>下载链接（%n）</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>添加链接</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>从文件导入链接…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>链接列表 (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>无法从 %1 读取链接：%2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>%1 太大，不像是链接列表。</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>已加入队列的下载：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>文件中没有链接</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>新链接</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>列表中重复</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>已在媒体库中</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>不是链接</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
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
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>登录与网络</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>来自浏览器</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>来自 cookies.txt 文件</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>登录 Cookie</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>浏览器配置文件</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1（未找到）</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>此电脑上未找到浏览器配置文件。请在 Firefox、Chromium、Chrome、Brave、Edge、Opera 或 Vivaldi 中登录，或使用 cookies.txt 文件。</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Cookie 文件</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>未选择文件</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>选择文件…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>选择 Cookie 文件</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>适用于要求登录、确认年龄或证明你不是机器人的视频。Cookie 仅在下载程序运行时交给它，Reelvault 从不保存。</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>将下载速度限制为</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>速度限制</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>速度限制单位</translation>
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
        <translation>不使用代理</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>系统代理</translation>
    </message>
    <message>
        <source>Manual proxy</source>
        <translation>手动代理</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>密码保存在系统密钥环中，绝不写入设置文件。</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Cookie 文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>没有可用的系统密钥环：无法保存密码，密码仅在 Reelvault 关闭前有效。</translation>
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
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>订阅此播放列表</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>订阅...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>订阅</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>此频道或播放列表的新视频将下载到此文件夹。</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>频道或播放列表链接</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>仅通知新视频</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>取消订阅</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>下载新视频</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>重新允许已删除的视频</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>请输入以 http:// 或 https:// 开头的链接。</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>正在关注 %1</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>从未检查</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>上次检查 %1：失败。%2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>上次检查 %1：%n 个新项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>%n 个新项目，未下载</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>%n 个已删除，不会再次获取</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>%n 个已不在来源中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>%1 中有 %n 个新视频</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>订阅</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>检查订阅</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>每 %n 小时</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>连续遇到这么多已知视频后停止列出</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>立即全部检查</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>订阅中有 %n 个新项目</numerusform>
        </translation>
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
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>无法连接发布服务器。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>发布服务器出现问题（状态 %1）。请稍后重试。</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>服务器上找不到该版本或其文件。请在设置中检查来源。</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>发布服务器暂时不再接受请求。请在 %1 之后重试。</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>发布服务器暂时不再接受请求。请稍后重试。</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>无法读取版本列表。请在设置中检查来源。</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>此版本没有适用于这台电脑的构建。</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>此版本未发布该文件的校验和，因此未安装。</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>下载的文件与发布的校验和不符，因此未安装。</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>此版本的校验和未由预期的密钥签名，未安装任何内容。</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>无法在这台电脑上验证此版本的签名（缺少 gpgv），未安装任何内容。</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>磁盘可用空间不足，无法安装该工具。</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>无法写入工具文件夹，未替换任何内容。</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>下载的压缩包中没有预期的程序，未替换任何内容。</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>更新已取消，未替换任何内容。</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>已有更新正在进行。</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>已安装 %1 %2。</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>未检查：正在使用系统自带的工具。</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>已安装：%1。</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>一切都是最新的。</translation>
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
        <translation>使用上一个版本</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>使用 %1 的上一个版本</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>yt-dlp 通道：</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>稳定版</translation>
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
        <translation>自动检查工具更新（每天一次）</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>使用系统自带的工具</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>运行系统软件包安装的版本，而不是这里保持更新的版本。</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>立即检查工具更新</translation>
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
        <translation>工具下载进度</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>版本未知</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1，来自官方发布</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1，来自更新服务</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1，系统自带（%2）</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>回到版本 %1</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>没有保留上一个版本</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>上次检查：%1。%2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>上次检查：从未。</translation>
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
</TS>
