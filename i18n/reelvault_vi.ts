<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>Đang kiểm tra…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>Đang có bản cập nhật công cụ chạy; xem phần cài đặt.</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>Dịch vụ cập nhật không phản hồi; hãy thử lại sau.</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>Việc kiểm tra cập nhật của chính ứng dụng đang tắt: chưa đặt dịch vụ cập nhật trong tệp cài đặt.</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>Không thể kết nối dịch vụ cập nhật; hãy thử lại sau.</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>Công cụ: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Phiên bản hiện tại</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>Được đội ngũ Reelvault làm tỉ mỉ, dựa trên yt-dlp và FFmpeg.</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>Điều khoản dịch vụ</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>Chính sách hoàn tiền</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Liên hệ với chúng tôi</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>Đã cài phiên bản mới nhất</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Navigation</source>
        <translation>Điều hướng</translation>
    </message>
    <message>
        <source>Reelvault logo</source>
        <translation>Biểu trưng Reelvault</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1, %n tệp</numerusform>
        </translation>
    </message>
</context>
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
        <source>Can&apos;t resolve media source</source>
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
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Tắt tiếng</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Bật tiếng</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>Lặp lại: tắt</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>Lặp lại: bài này</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>Lặp lại: tất cả</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>Đang phát: %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Vị trí %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Thời lượng %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Phát ngẫu nhiên</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Bài trước</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Bài tiếp theo</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Thanh tiến trình</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Âm lượng</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Danh sách bài</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>Đóng trình phát</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>Ảnh bài hát</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Quay lại đoạn đã bỏ qua</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>đầu</translation>
    </message>
    <message>
        <source>end</source>
        <translation>cuối</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>Cắt: %1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>Các lượt tải sau chỉ giữ phần này của nội dung</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>Bỏ cắt</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>%n lượt tải đang chạy sẽ bị tạm dừng. Bạn có thể tiếp tục vào lần mở Reelvault tiếp theo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>Đây không phải là liên kết. Hãy nhập địa chỉ web bắt đầu bằng http:// hoặc https://.</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>Hãy dán hoặc nhập liên kết tới video hoặc danh sách phát trước.</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>Đã lấy liên kết từ bộ nhớ tạm. Nhấn Tải xuống lần nữa để bắt đầu.</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>Liên kết này đã có trong thư viện của bạn.</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>Liên kết này đã có trong thư viện của bạn với tên “%1”.</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>Đã tải xuống</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Tải lại</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>ExplorerPage</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Xóa tìm kiếm</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Bộ sưu tập mới</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>Thư mục danh sách phát mới</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>Không thể chuyển tệp vào thùng rác nên tệp được giữ nguyên chỗ cũ: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>Cập nhật yt-dlp và thử lại</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>Các trang thay đổi thường xuyên; yt-dlp mới hơn thường tải lại được.</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>Đang cập nhật yt-dlp: %1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>Đang cập nhật yt-dlp…</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>Tệp của mục này sẽ được chuyển vào thùng rác, bạn có thể khôi phục từ đó.</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>Xóa khỏi thư mục này</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>Đã xóa khỏi “%1”; mục vẫn còn trong thư viện.</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>Hãy chọn một bộ sưu tập bên trong Bộ sưu tập. Để tạo mới, mở Bộ sưu tập rồi nhấn nút +.</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>Không thể thêm mục vào thư mục này.</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Removed at the source</source>
        <translation>Đã bị gỡ khỏi nguồn</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>Đang lấy thông tin</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Đang tải xuống</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>Đang tải luồng video</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>Đang tải luồng âm thanh</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Đang ghép</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Đang chuyển đổi</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>Đang cắt và chuyển đổi</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>Đang chuyển vào thư mục tải xuống</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>%1 trên khoảng %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 trên %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/giây</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>còn %1</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>Không thể kết nối tới trang, hoặc trang đã ngừng phản hồi.</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>Trang đã từ chối truy cập video này (HTTP 403).</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>Trang đang giới hạn yêu cầu: quá nhiều lượt tải trong thời gian ngắn (HTTP 429).</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>Trang yêu cầu đăng nhập, xác minh tuổi hoặc xác nhận bạn không phải là bot.</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>Video ở chế độ riêng tư, đã bị gỡ hoặc không còn nữa.</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>Video không có sẵn ở quốc gia của bạn.</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>Định dạng hoặc chất lượng đã chọn không có cho video này.</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>Liên kết này không được hỗ trợ: không tìm thấy video nào.</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>Trình tải không đọc được trang này; có vẻ nó đã lỗi thời.</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>Ổ đĩa đã đầy, hoặc không thể ghi vào thư mục tải xuống.</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>Thiếu một công cụ tải xuống hoặc công cụ không chạy được.</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>Đoạn cắt đã chọn nằm ngoài video.</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>Tải xuống thất bại vì một lý do Reelvault không nhận ra.</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>Kiểm tra kết nối internet rồi thử lại.</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>Chờ một lúc rồi hãy thử lại.</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>Kiểm tra liên kết; nếu video không còn, không thể tải xuống.</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>Không thể tải video này từ nơi bạn đang ở.</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>Chọn định dạng hoặc chất lượng khác rồi tải lại.</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>Sao chép liên kết của chính trang video rồi thử lại.</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>Cập nhật các công cụ tải xuống rồi thử lại.</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>Giải phóng dung lượng hoặc chọn thư mục tải xuống khác trong phần cài đặt, rồi thử lại.</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>Khởi động lại Reelvault để ứng dụng cài lại các công cụ.</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>Chọn thời điểm bắt đầu trước khi video kết thúc, rồi tải lại.</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>Thử lại; nếu vẫn thất bại, lời báo của công cụ bên dưới có thể giúp ích.</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>Vì sao tải xuống thất bại</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>Bạn có thể làm gì</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>Công cụ đã báo gì</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>Công cụ không báo gì thêm.</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Sao chép chi tiết</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Xem chi tiết</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>Mở liên kết trong trình duyệt để kiểm tra xem có phát được không. Nếu trang yêu cầu đăng nhập, hãy chọn cookie đăng nhập trong Cài đặt, Đăng nhập và mạng, rồi thử lại.</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>Chọn cookie đăng nhập trong Cài đặt, Đăng nhập và mạng (trình duyệt bạn đã đăng nhập hoặc tệp cookies.txt), rồi thử lại.</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Mở liên kết trong trình duyệt để kiểm tra video có phát được không, rồi thử lại sau.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault không thể đăng nhập thay bạn; không thể tải video này.</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>Đang chuyển thư viện của bạn từ phiên bản trước...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>Đã nhập thư viện của bạn từ phiên bản trước: %n mục và %1 thư mục.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>Hiện chưa thể nhập thư viện của bạn từ phiên bản trước. Các tệp của nó được giữ nguyên; Reelvault sẽ thử lại ở lần khởi động sau.</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>Không thể đọc thư viện của bạn từ phiên bản trước, tại %1: tệp bị hỏng hoặc không phải do Reelvault ghi. Không có gì được nhập và các tệp cũ được giữ nguyên. Reelvault khởi động với thư viện như hiện tại.</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>Không thể nhập thư viện của bạn từ phiên bản trước: %1 Không có gì bị thay đổi; các tệp cũ được giữ nguyên và Reelvault sẽ thử lại ở lần khởi động sau.</translation>
    </message>
</context>
<context>
    <name>LibraryListView</name>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Enter opens the folder</source>
        <translation>Enter mở thư mục</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>Phím Menu mở menu</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>Enter phát</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>Enter cho biết lý do thất bại</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>Phím cách tạm dừng</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>Phím cách tiếp tục</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>Phím cách thử lại</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Delete xóa</translation>
    </message>
</context>
<context>
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>Mỗi liên kết được tải xuống dưới dạng: %1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>Liên kết tìm thấy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>Liên kết mới: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>Đã có trong thư viện: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated</source>
        <translation>
            <numerusform>Lặp lại: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a link</source>
        <translation>
            <numerusform>Không phải liên kết: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>Tải xuống liên kết (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>Thêm liên kết</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>Nhập liên kết từ tệp…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>Danh sách liên kết (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>Không thể đọc liên kết từ %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>%1 quá lớn để là một danh sách liên kết.</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>Lượt tải đã thêm vào hàng đợi: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>tệp không chứa liên kết nào</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>Lặp lại trong danh sách này</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>Đã có trong thư viện</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>Không phải liên kết</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Liên kết</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>Ẩn danh sách bài</translation>
    </message>
</context>
<context>
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>Phụ đề</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Chương tiếp theo</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Chương trước</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Quay lại đoạn đã bỏ qua</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>Chương: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>Đăng nhập và mạng</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>Từ trình duyệt</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>Từ tệp cookies.txt</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>Cookie đăng nhập</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>Hồ sơ trình duyệt</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (không tìm thấy)</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>Không tìm thấy hồ sơ trình duyệt nào trên máy tính này. Hãy đăng nhập bằng Firefox, Chromium, Chrome, Brave, Edge, Opera hoặc Vivaldi, hoặc dùng tệp cookies.txt.</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Tệp cookie</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Chưa chọn tệp</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Chọn tệp…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>Chọn tệp cookie</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>Cần cho các video yêu cầu đăng nhập, xác nhận tuổi hoặc chứng minh bạn không phải bot. Cookie chỉ được chuyển cho trình tải xuống khi nó đang chạy và Reelvault không bao giờ lưu chúng.</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>Giới hạn tốc độ tải xuống ở</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Giới hạn tốc độ</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Đơn vị giới hạn tốc độ</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/giây</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/giây</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Không dùng proxy</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>Proxy của hệ thống</translation>
    </message>
    <message>
        <source>Manual proxy</source>
        <translation>Proxy thủ công</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Không bắt buộc</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>Mật khẩu được giữ trong chùm khóa của hệ thống, không bao giờ nằm trong tệp cài đặt.</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Tệp cookie (*.txt);;Tất cả tệp (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>Không có chùm khóa hệ thống: không thể lưu mật khẩu và nó chỉ có hiệu lực cho tới khi đóng Reelvault.</translation>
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
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>Đoạn tài trợ</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>Áp dụng cho các lượt tải mới từ những trang có dữ liệu này. Đoạn được đánh dấu trở thành chương mà trình phát sẽ bỏ qua; đoạn bị xóa sẽ được cắt khỏi tệp.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>Đánh dấu thành chương</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>Xóa khỏi tệp</translation>
    </message>
</context>
<context>
    <name>SponsorTexts</name>
    <message>
        <source>sponsor</source>
        <translation>nhà tài trợ</translation>
    </message>
    <message>
        <source>intro</source>
        <translation>phần mở đầu</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>phần kết</translation>
    </message>
    <message>
        <source>self-promotion</source>
        <translation>tự quảng cáo</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>nhắc tương tác</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>xem trước</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>nội dung phụ</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>không phải nhạc</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Đã bỏ qua: %1</translation>
    </message>
</context>
<context>
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>Đăng ký danh sách phát này</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>Đăng ký...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Đăng ký</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>Video mới của kênh hoặc danh sách phát này sẽ được tải vào thư mục này.</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>Liên kết kênh hoặc danh sách phát</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>Chỉ thông báo video mới</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Kiểm tra ngay</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Đang kiểm tra...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Hủy đăng ký</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>Tải video mới</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>Cho phép lại các video đã xóa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>Nhập liên kết bắt đầu bằng http:// hoặc https://.</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>Đang theo dõi %1</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>Chưa kiểm tra lần nào</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>Kiểm tra lần cuối %1: thất bại. %2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>Kiểm tra lần cuối %1: %n mới</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>%n mới, chưa tải</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>%n đã xóa, không tải lại</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>%n không còn ở nguồn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>%n video mới trong %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>Đăng ký</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>Kiểm tra đăng ký</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>Mỗi %n giờ</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>Ngừng liệt kê sau chừng này video đã biết liên tiếp</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>Kiểm tra tất cả ngay</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>%n mục mới từ đăng ký</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>phụ đề tự động</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Không có phụ đề</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>Trong tệp video</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>Bên cạnh tệp video</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Phụ đề:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Phụ đề</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>Vị trí phụ đề</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>Dán liên kết để xem phụ đề.</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>Đang tìm phụ đề…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>Video này không có phụ đề.</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>Không thể liệt kê phụ đề của liên kết này.</translation>
    </message>
</context>
<context>
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>Không thể kết nối máy chủ phát hành. Hãy kiểm tra kết nối và thử lại.</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>Máy chủ phát hành gặp sự cố (mã %1). Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>Không tìm thấy bản phát hành hoặc tệp của nó trên máy chủ. Hãy kiểm tra nguồn trong phần cài đặt.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>Máy chủ phát hành tạm thời không nhận thêm yêu cầu. Hãy thử lại sau %1.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>Máy chủ phát hành tạm thời không nhận thêm yêu cầu. Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>Không đọc được danh sách phát hành. Hãy kiểm tra nguồn trong phần cài đặt.</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>Bản phát hành này không có bản dựng cho máy tính này.</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>Bản phát hành không công bố mã kiểm tra cho tệp này; tệp chưa được cài đặt.</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>Tệp đã tải không khớp với mã kiểm tra được công bố; tệp chưa được cài đặt.</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>Mã kiểm tra của bản phát hành không được ký bằng khóa mong đợi; không có gì được cài đặt.</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>Không thể kiểm tra chữ ký của bản phát hành trên máy này (thiếu gpgv); không có gì được cài đặt.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>Không đủ dung lượng trống trên ổ đĩa để cài đặt công cụ.</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>Không thể ghi vào thư mục công cụ; không có gì bị thay thế.</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>Tệp nén đã tải không chứa chương trình cần có; không có gì bị thay thế.</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>Đã hủy cập nhật; không có gì bị thay thế.</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>Đang có một bản cập nhật chạy.</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>Đã cài đặt %1 %2.</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>Không kiểm tra: đang dùng công cụ của hệ thống.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Đã cài đặt: %1.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Mọi thứ đều đã mới nhất.</translation>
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
        <translation>%1, %2/giây</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Công cụ</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>Dùng phiên bản trước</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>Dùng phiên bản trước của %1</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>Kênh yt-dlp:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Ổn định</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>Hằng đêm</translation>
    </message>
    <message>
        <source>yt-dlp channel</source>
        <translation>Kênh yt-dlp</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>Tự động kiểm tra bản cập nhật công cụ (mỗi ngày một lần)</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>Dùng công cụ của hệ thống</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>Chạy các bản do gói của hệ thống cài thay vì các bản được cập nhật tại đây.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>Kiểm tra cập nhật công cụ ngay</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>Hủy cập nhật công cụ</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>Tiến trình tải công cụ</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>không rõ phiên bản</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1, từ bản phát hành chính thức</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1, từ dịch vụ cập nhật</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1, bản của hệ thống (%2)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Chưa cài đặt</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>Quay lại phiên bản %1</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>Không lưu phiên bản trước nào</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>Lần kiểm tra cuối: %1. %2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>Lần kiểm tra cuối: chưa từng.</translation>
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
    <name>VideoPlayer</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Tắt tiếng</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Bật tiếng</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Âm lượng</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Toàn màn hình</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Thoát toàn màn hình</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>Hiện danh sách</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>Ẩn danh sách</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>Trình phát video</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>Trình phát thu nhỏ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>Danh sách video trong thư mục %1</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>Không thể phát tệp này: %1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>Không thể hiển thị hình ảnh trên màn hình này. Âm thanh vẫn tiếp tục phát.</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>Không có ứng dụng nào trên máy tính này mở được tệp này: %1</translation>
    </message>
</context>
</TS>
