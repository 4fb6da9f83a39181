<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>Thêm vào thư mục</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>Tất cả tệp</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>Đã xảy ra lỗi</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>Âm thanh</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>Định dạng âm thanh</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>Chất lượng âm thanh</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Can't resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>Không thể xác định nguồn phương tiện</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>Bộ sưu tập</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>Chuyển đổi từ</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>Chuyển đổi đến</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>Đã sao chép vào bộ nhớ tạm</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>Sao chép URL</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>Hoàn tất</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>Tải tệp xuống</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>Tải xuống ngay!!</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>Đường dẫn tải xuống</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>Tải xuống thành công</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>Thất bại</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>Tệp không tồn tại</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>format</comment>
        <translation>Định dạng</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>light</comment>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>Thu nhỏ xuống khay hệ thống khi đóng</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>Cài đặt thêm</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>TỆP CỦA TÔI</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>Tên bộ sưu tập</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>Tên danh sách phát</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>Đang phát</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>Đã tạm dừng</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>Dán URL video và chọn định dạng để chuyển đổi</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>Danh sách đang phát</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>Danh sách phát</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>Đang chuẩn bị</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>Đang xử lý</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>Tải xuống gần đây</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>Chia sẻ</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>Hiển thị trong thư mục</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>Hiển thị cửa sổ bật lên</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>HỆ THỐNG</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>Bạn có muốn đóng cửa sổ này không?</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>Tổng cộng</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>Dùng trình phát bên ngoài</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>Video Reelvault sẽ hiển thị ở đây</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>video</comment>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video format</source>
        <comment>videoFormat</comment>
        <translation>Định dạng video</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <comment>videoQuality</comment>
        <translation>Chất lượng video</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>Không thể thay đổi thư viện. Vui lòng thử lại.</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>Hiện cửa sổ</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ẩn</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Browse</source>
        <translation>Duyệt</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>Duyệt thư mục tải xuống</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Chọn thư mục tải xuống</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>Màn hình này không có khay hệ thống, vì vậy khi đóng cửa sổ ứng dụng sẽ hỏi trước khi thoát.</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>Thư mục tải xuống: %1</translation>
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
