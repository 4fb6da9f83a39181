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
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
</TS>
