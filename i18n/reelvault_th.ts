<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>กำลังตรวจสอบ…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>มีการอัปเดตเครื่องมือกำลังทำงานอยู่ ดูที่การตั้งค่า</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>บริการอัปเดตไม่ตอบสนอง ลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>การตรวจหาอัปเดตของแอปเองปิดอยู่: ไม่ได้กำหนดบริการอัปเดตไว้ในไฟล์การตั้งค่า</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>ไม่สามารถเชื่อมต่อบริการอัปเดตได้ ลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>เครื่องมือ: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>เวอร์ชันปัจจุบัน</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>สร้างอย่างพิถีพิถันโดยทีม Reelvault บนพื้นฐานของ yt-dlp และ FFmpeg</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>ตรวจสอบการอัปเดต</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>ข้อกำหนดการให้บริการ</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>นโยบายการคืนเงิน</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>ติดต่อเรา</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>ติดตั้งเวอร์ชันล่าสุดแล้ว</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Navigation</source>
        <translation>การนำทาง</translation>
    </message>
    <message>
        <source>Reelvault logo</source>
        <translation>โลโก้ Reelvault</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1, %n ไฟล์</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>เพิ่มลงในโฟลเดอร์</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>ไฟล์ทั้งหมด</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>เกิดข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>รูปแบบเสียง</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>คุณภาพเสียง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Can&apos;t resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>ไม่สามารถระบุแหล่งที่มาของสื่อได้</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>คอลเลกชัน</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>ยืนยัน</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>แปลงตั้งแต่</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>แปลงถึง</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>คัดลอกไปยังคลิปบอร์ดแล้ว</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>คัดลอก URL</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>มืด</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>ดาวน์โหลดไฟล์</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>ดาวน์โหลดเลย!!</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>ตำแหน่งดาวน์โหลด</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>ดาวน์โหลดสำเร็จ</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>ล้มเหลว</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>ไม่มีไฟล์นี้อยู่</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>format</comment>
        <translation>รูปแบบ</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>light</comment>
        <translation>สว่าง</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>ย่อไปที่ถาดระบบเมื่อปิด</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>การตั้งค่าเพิ่มเติม</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>ไฟล์ของฉัน</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>ชื่อคอลเลกชัน</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>ชื่อเพลย์ลิสต์</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>กำลังเล่น</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>วาง</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>วาง URL ของวิดีโอแล้วเลือกรูปแบบที่จะแปลง</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>รายการที่กำลังเล่น</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>เพลย์ลิสต์</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>กำลังเตรียม</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>กำลังประมวลผล</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>ดาวน์โหลดล่าสุด</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>แชร์</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>แสดงในโฟลเดอร์</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>แสดงป๊อปอัป</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>ระบบ</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>คุณต้องการปิดหน้าต่างนี้หรือไม่</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>รวม</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>ใช้เครื่องเล่นภายนอก</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>วิดีโอ Reelvault จะแสดงที่นี่</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>video</comment>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>Video format</source>
        <comment>videoFormat</comment>
        <translation>รูปแบบวิดีโอ</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <comment>videoQuality</comment>
        <translation>คุณภาพวิดีโอ</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>ไม่สามารถเปลี่ยนแปลงคลังได้ โปรดลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>เล่นซ้ำ: ปิด</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>เล่นซ้ำ: เพลงนี้</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>เล่นซ้ำ: ทั้งหมด</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>กำลังเล่น: %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>ตำแหน่ง %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>ความยาว %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>สุ่มเพลง</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>เพลงก่อนหน้า</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>เพลงถัดไป</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>แถบความคืบหน้า</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ระดับเสียง</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>รายการเพลง</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>ปิดเครื่องเล่น</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>รูปภาพเพลง</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>ย้อนกลับไปยังช่วงที่ข้าม</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>ต้น</translation>
    </message>
    <message>
        <source>end</source>
        <translation>ท้าย</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>ตัด: %1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>การดาวน์โหลดถัดไปจะเก็บเฉพาะส่วนนี้ของสื่อ</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>ล้างการตัด</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>การดาวน์โหลดที่กำลังดำเนินอยู่ %n รายการจะถูกหยุดชั่วคราว คุณดาวน์โหลดต่อได้เมื่อเปิด Reelvault ครั้งถัดไป</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>นี่ไม่ใช่ลิงก์ ป้อนที่อยู่เว็บที่ขึ้นต้นด้วย http:// หรือ https://</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>วางหรือพิมพ์ลิงก์ของวิดีโอหรือเพลย์ลิสต์ก่อน</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>นำลิงก์มาจากคลิปบอร์ดแล้ว กดดาวน์โหลดอีกครั้งเพื่อเริ่ม</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>ลิงก์นี้อยู่ในคลังของคุณแล้ว</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>ลิงก์นี้อยู่ในคลังของคุณแล้วในชื่อ “%1”</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>ดาวน์โหลดแล้ว</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>ดาวน์โหลดอีกครั้ง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>ExplorerPage</name>
    <message>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>ล้างการค้นหา</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>คอลเลกชันใหม่</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>โฟลเดอร์เพลย์ลิสต์ใหม่</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>ย้ายไฟล์ไปที่ถังขยะไม่ได้ จึงคงไว้ที่เดิม: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>อัปเดต yt-dlp แล้วลองใหม่</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>เว็บไซต์เปลี่ยนบ่อย yt-dlp รุ่นใหม่มักดาวน์โหลดได้อีกครั้ง</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>กำลังอัปเดต yt-dlp: %1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>กำลังอัปเดต yt-dlp…</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>ไฟล์จะถูกย้ายไปที่ถังขยะ ซึ่งคุณกู้คืนได้</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>นำออกจากโฟลเดอร์นี้</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>นำออกจาก “%1” แล้ว รายการยังอยู่ในคลัง</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>เลือกคอลเลกชันที่อยู่ในคอลเลกชัน หากต้องการสร้าง ให้เปิดคอลเลกชันแล้วกดปุ่ม +</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>ไม่สามารถเพิ่มรายการลงในโฟลเดอร์นี้ได้</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>More</source>
        <translation>เพิ่มเติม</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Removed at the source</source>
        <translation>ถูกนำออกจากต้นทางแล้ว</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>กำลังดึงข้อมูล</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>กำลังดาวน์โหลด</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>กำลังดาวน์โหลดสตรีมวิดีโอ</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>กำลังดาวน์โหลดสตรีมเสียง</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>กำลังรวมไฟล์</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>กำลังแปลงไฟล์</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>กำลังตัดและแปลงไฟล์</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>กำลังย้ายไปยังโฟลเดอร์ดาวน์โหลด</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>%1 จากประมาณ %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 จาก %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/วิ</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>เหลืออีก %1</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>ไม่สามารถเข้าถึงเว็บไซต์ได้ หรือเว็บไซต์หยุดตอบสนอง</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>เว็บไซต์ปฏิเสธการเข้าถึงวิดีโอนี้ (HTTP 403)</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>เว็บไซต์กำลังจำกัดคำขอ: ดาวน์โหลดมากเกินไปในเวลาสั้น ๆ (HTTP 429)</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>เว็บไซต์ต้องการให้ลงชื่อเข้าใช้ ยืนยันอายุ หรือยืนยันว่าคุณไม่ใช่บอต</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>วิดีโอนี้เป็นแบบส่วนตัว ถูกลบ หรือไม่มีให้บริการแล้ว</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>วิดีโอนี้ไม่มีให้บริการในประเทศของคุณ</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>รูปแบบหรือคุณภาพที่เลือกไม่มีให้สำหรับวิดีโอนี้</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>ไม่รองรับลิงก์นี้: ไม่พบวิดีโอในลิงก์</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>ตัวดาวน์โหลดอ่านเว็บไซต์นี้ไม่ได้ ดูเหมือนว่าจะล้าสมัย</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>ดิสก์เต็ม หรือไม่สามารถเขียนลงโฟลเดอร์ดาวน์โหลดได้</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>เครื่องมือดาวน์โหลดหายไปหรือไม่สามารถทำงานได้</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>ช่วงที่เลือกตัดอยู่นอกวิดีโอ</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>การดาวน์โหลดล้มเหลวด้วยสาเหตุที่ Reelvault ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>ตรวจสอบการเชื่อมต่ออินเทอร์เน็ต แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>รอสักครู่ก่อนลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>ตรวจสอบลิงก์ หากวิดีโอถูกลบไปแล้วจะดาวน์โหลดไม่ได้</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>ไม่สามารถดาวน์โหลดวิดีโอนี้จากตำแหน่งที่คุณอยู่ได้</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>เลือกรูปแบบหรือคุณภาพอื่น แล้วดาวน์โหลดอีกครั้ง</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>คัดลอกลิงก์ของหน้าวิดีโอโดยตรง แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>อัปเดตเครื่องมือดาวน์โหลด แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>เพิ่มพื้นที่ว่างหรือเลือกโฟลเดอร์ดาวน์โหลดอื่นในการตั้งค่า แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>รีสตาร์ต Reelvault เพื่อให้ติดตั้งเครื่องมือใหม่ได้</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>เลือกเวลาเริ่มต้นก่อนวิดีโอจบ แล้วดาวน์โหลดอีกครั้ง</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>ลองอีกครั้ง หากยังล้มเหลว ข้อความจากเครื่องมือด้านล่างอาจช่วยได้</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>สาเหตุที่การดาวน์โหลดล้มเหลว</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>สิ่งที่คุณทำได้</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>ข้อความจากเครื่องมือ</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>เครื่องมือไม่ได้แจ้งอะไรเพิ่มเติม</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>คัดลอกรายละเอียด</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>แสดงรายละเอียด</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>เปิดลิงก์ในเบราว์เซอร์เพื่อตรวจว่าเล่นได้หรือไม่ หากเว็บไซต์ต้องการให้ลงชื่อเข้าใช้ ให้เลือกคุกกี้สำหรับลงชื่อเข้าใช้ในการตั้งค่า ส่วนการลงชื่อเข้าใช้และเครือข่าย แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>เลือกคุกกี้สำหรับลงชื่อเข้าใช้ในการตั้งค่า ส่วนการลงชื่อเข้าใช้และเครือข่าย (เบราว์เซอร์ที่คุณลงชื่อเข้าใช้อยู่ หรือไฟล์ cookies.txt) แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>เปิดลิงก์ในเบราว์เซอร์เพื่อตรวจสอบว่าเล่นได้ แล้วลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault ลงชื่อเข้าใช้แทนคุณไม่ได้ จึงดาวน์โหลดวิดีโอนี้ไม่ได้</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>กำลังย้ายคลังของคุณจากเวอร์ชันก่อนหน้า...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>นำเข้าคลังของคุณจากเวอร์ชันก่อนหน้าแล้ว: %n รายการ และ %1 โฟลเดอร์</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>ยังนำเข้าคลังของคุณจากเวอร์ชันก่อนหน้าไม่ได้ในตอนนี้ ไฟล์ของคลังไม่ถูกแตะต้อง Reelvault จะลองอีกครั้งเมื่อเริ่มครั้งถัดไป</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>อ่านคลังของคุณจากเวอร์ชันก่อนหน้าใน %1 ไม่ได้ ไฟล์เสียหายหรือไม่ได้เขียนโดย Reelvault ไม่มีสิ่งใดถูกนำเข้าและไฟล์เก่าไม่ถูกแตะต้อง Reelvault จะเริ่มด้วยคลังตามที่เป็นอยู่</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>นำเข้าคลังของคุณจากเวอร์ชันก่อนหน้าไม่ได้: %1 ไม่มีสิ่งใดถูกเปลี่ยนแปลง ไฟล์เก่าไม่ถูกแตะต้อง และ Reelvault จะลองอีกครั้งเมื่อเริ่มครั้งถัดไป</translation>
    </message>
</context>
<context>
    <name>LibraryListView</name>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Enter opens the folder</source>
        <translation>Enter: เปิดโฟลเดอร์</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>ปุ่มเมนู: เปิดเมนู</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>Enter: เล่น</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>Enter: แสดงสาเหตุที่ล้มเหลว</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>แป้นเว้นวรรค: หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>แป้นเว้นวรรค: ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>แป้นเว้นวรรค: ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Delete: ลบ</translation>
    </message>
</context>
<context>
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>ทุกลิงก์จะดาวน์โหลดเป็น: %1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>ลิงก์ที่พบ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>ลิงก์ใหม่: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>มีในคลังแล้ว: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated</source>
        <translation>
            <numerusform>ซ้ำ: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a link</source>
        <translation>
            <numerusform>ไม่ใช่ลิงก์: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>ดาวน์โหลดลิงก์ (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>เพิ่มลิงก์</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>นำเข้าลิงก์จากไฟล์…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>รายการลิงก์ (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>อ่านลิงก์จาก %1 ไม่ได้: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>%1 ใหญ่เกินกว่าจะเป็นรายการลิงก์</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>เพิ่มการดาวน์โหลดในคิวแล้ว: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>ไฟล์ไม่มีลิงก์</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>ซ้ำในรายการนี้</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>มีในคลังแล้ว</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>ไม่ใช่ลิงก์</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>ลิงก์</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>ซ่อนรายการเพลง</translation>
    </message>
</context>
<context>
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>บทถัดไป</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>บทก่อนหน้า</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>ย้อนกลับไปยังช่วงที่ข้าม</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>บท: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>การลงชื่อเข้าใช้และเครือข่าย</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>จากเบราว์เซอร์</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>จากไฟล์ cookies.txt</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>คุกกี้สำหรับลงชื่อเข้าใช้</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>โปรไฟล์เบราว์เซอร์</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (ไม่พบ)</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>ไม่พบโปรไฟล์เบราว์เซอร์ในคอมพิวเตอร์นี้ ลงชื่อเข้าใช้ด้วย Firefox, Chromium, Chrome, Brave, Edge, Opera หรือ Vivaldi หรือใช้ไฟล์ cookies.txt</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>ไฟล์คุกกี้</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>ยังไม่ได้เลือกไฟล์</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>เลือกไฟล์…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>เลือกไฟล์คุกกี้</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>จำเป็นสำหรับวิดีโอที่ขอให้ลงชื่อเข้าใช้ ยืนยันอายุ หรือพิสูจน์ว่าคุณไม่ใช่บอต คุกกี้จะส่งให้ตัวดาวน์โหลดเฉพาะขณะทำงานเท่านั้น และ Reelvault จะไม่เก็บไว้เลย</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>จำกัดความเร็วดาวน์โหลดที่</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>จำกัดความเร็ว</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>หน่วยของความเร็วที่จำกัด</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/วินาที</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/วินาที</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>ไม่ใช้พร็อกซี</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>พร็อกซีของระบบ</translation>
    </message>
    <message>
        <source>Manual proxy</source>
        <translation>พร็อกซีแบบกำหนดเอง</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>พร็อกซี</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ประเภท</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>โฮสต์</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>ไม่บังคับ</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>รหัสผ่านเก็บไว้ในพวงกุญแจของระบบ ไม่เคยเก็บในไฟล์การตั้งค่า</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>ไฟล์คุกกี้ (*.txt);;ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>ไม่มีพวงกุญแจของระบบ: เก็บรหัสผ่านไม่ได้ และใช้ได้จนกว่าจะปิด Reelvault เท่านั้น</translation>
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
        <translation>เรียกดู</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>เรียกดูโฟลเดอร์ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>เลือกโฟลเดอร์ดาวน์โหลด</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>เดสก์ท็อปนี้ไม่มีถาดระบบ การปิดหน้าต่างจึงถามก่อนออกจากโปรแกรม</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>โฟลเดอร์ดาวน์โหลด: %1</translation>
    </message>
</context>
<context>
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>ช่วงผู้สนับสนุน</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>สำหรับการดาวน์โหลดใหม่จากเว็บไซต์ที่มีข้อมูลนี้ ช่วงที่ทำเครื่องหมายจะกลายเป็นบทที่เครื่องเล่นข้ามไป ส่วนช่วงที่ลบจะถูกตัดออกจากไฟล์</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>ทำเครื่องหมายเป็นบท</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>ลบออกจากไฟล์</translation>
    </message>
</context>
<context>
    <name>SponsorTexts</name>
    <message>
        <source>sponsor</source>
        <translation>ผู้สนับสนุน</translation>
    </message>
    <message>
        <source>intro</source>
        <translation>บทนำ</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>ตอนจบ</translation>
    </message>
    <message>
        <source>self-promotion</source>
        <translation>โปรโมตตัวเอง</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>การเตือนให้มีส่วนร่วม</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>เนื้อหาเสริม</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>ไม่ใช่เพลง</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>ข้ามแล้ว: %1</translation>
    </message>
</context>
<context>
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>ติดตามเพลย์ลิสต์นี้</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>ติดตาม...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>ติดตาม</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>วิดีโอใหม่ของช่องหรือเพลย์ลิสต์นี้จะถูกดาวน์โหลดลงในโฟลเดอร์นี้</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>ลิงก์ช่องหรือเพลย์ลิสต์</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>แจ้งเตือนวิดีโอใหม่เท่านั้น</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>ตรวจสอบตอนนี้</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>กำลังตรวจสอบ...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>เลิกติดตาม</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>ดาวน์โหลดวิดีโอใหม่</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>อนุญาตวิดีโอที่ลบแล้วอีกครั้ง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>ป้อนลิงก์ที่ขึ้นต้นด้วย http:// หรือ https://</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>ติดตาม %1</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>ยังไม่เคยตรวจสอบ</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>ตรวจสอบล่าสุด %1: ล้มเหลว %2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>ตรวจสอบล่าสุด %1: ใหม่ %n รายการ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>ใหม่ %n รายการ ยังไม่ได้ดาวน์โหลด</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>ลบแล้ว %n รายการ จะไม่ดาวน์โหลดอีก</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>%n รายการไม่มีในต้นทางแล้ว</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>วิดีโอใหม่ %n รายการใน %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>การติดตาม</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>ตรวจสอบการติดตาม</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>ทุก %n ชั่วโมง</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>หยุดดึงรายการเมื่อพบวิดีโอที่รู้จักติดกันครบจำนวนนี้</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>ตรวจสอบทั้งหมดตอนนี้</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>รายการใหม่จากการติดตาม %n รายการ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>คำบรรยายอัตโนมัติ</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>ไม่มีคำบรรยาย</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>ในไฟล์วิดีโอ</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>ข้างไฟล์วิดีโอ</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>คำบรรยาย:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>ตำแหน่งของคำบรรยาย</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>วางลิงก์เพื่อดูคำบรรยาย</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>กำลังค้นหาคำบรรยาย…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>วิดีโอนี้ไม่มีคำบรรยาย</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>ไม่สามารถแสดงรายการคำบรรยายของลิงก์นี้ได้</translation>
    </message>
</context>
<context>
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>ไม่สามารถเชื่อมต่อเซิร์ฟเวอร์รุ่นเผยแพร่ได้ ตรวจสอบการเชื่อมต่อแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>เซิร์ฟเวอร์รุ่นเผยแพร่มีปัญหา (สถานะ %1) ลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>ไม่พบรุ่นเผยแพร่หรือไฟล์บนเซิร์ฟเวอร์ ตรวจสอบแหล่งที่มาในการตั้งค่า</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>ขณะนี้เซิร์ฟเวอร์รุ่นเผยแพร่ไม่รับคำขอเพิ่ม ลองอีกครั้งหลัง %1</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>ขณะนี้เซิร์ฟเวอร์รุ่นเผยแพร่ไม่รับคำขอเพิ่ม ลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>อ่านรายการรุ่นเผยแพร่ไม่ได้ ตรวจสอบแหล่งที่มาในการตั้งค่า</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>รุ่นเผยแพร่นี้ไม่มีบิลด์สำหรับคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>รุ่นเผยแพร่ไม่ได้เผยแพร่ค่าตรวจสอบของไฟล์นี้ จึงไม่ได้ติดตั้ง</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>ไฟล์ที่ดาวน์โหลดไม่ตรงกับค่าตรวจสอบที่เผยแพร่ จึงไม่ได้ติดตั้ง</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>ค่าตรวจสอบของรุ่นเผยแพร่ไม่ได้ลงนามด้วยกุญแจที่คาดไว้ จึงไม่ได้ติดตั้งสิ่งใด</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>ไม่สามารถตรวจสอบลายเซ็นของรุ่นเผยแพร่บนคอมพิวเตอร์นี้ได้ (ไม่มี gpgv) จึงไม่ได้ติดตั้งสิ่งใด</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>พื้นที่ว่างบนดิสก์ไม่พอสำหรับติดตั้งเครื่องมือ</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>เขียนลงโฟลเดอร์เครื่องมือไม่ได้ จึงไม่ได้แทนที่สิ่งใด</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>ไฟล์บีบอัดที่ดาวน์โหลดไม่มีโปรแกรมที่คาดไว้ จึงไม่ได้แทนที่สิ่งใด</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>ยกเลิกการอัปเดตแล้ว ไม่ได้แทนที่สิ่งใด</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>มีการอัปเดตกำลังทำงานอยู่แล้ว</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>ติดตั้ง %1 %2 แล้ว</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>ไม่ได้ตรวจสอบ: กำลังใช้เครื่องมือของระบบ</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>ติดตั้งแล้ว: %1</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>ทุกอย่างเป็นรุ่นล่าสุดแล้ว</translation>
    </message>
</context>
<context>
    <name>ToolsSection</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 จาก %2</translation>
    </message>
    <message>
        <source>%1, %2/s</source>
        <translation>%1, %2/วินาที</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>เครื่องมือ</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>ใช้รุ่นก่อนหน้า</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>ใช้ %1 รุ่นก่อนหน้า</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>ช่องทาง yt-dlp:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>เสถียร</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>รายคืน</translation>
    </message>
    <message>
        <source>yt-dlp channel</source>
        <translation>ช่องทาง yt-dlp</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>ตรวจหาอัปเดตเครื่องมือโดยอัตโนมัติ (วันละครั้ง)</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>ใช้เครื่องมือของระบบ</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>เรียกใช้สำเนาที่ติดตั้งจากแพ็กเกจของระบบแทนสำเนาที่อัปเดตไว้ที่นี่</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>ตรวจหาอัปเดต</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>ตรวจหาอัปเดตเครื่องมือตอนนี้</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>ยกเลิกการอัปเดตเครื่องมือ</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>ความคืบหน้าการดาวน์โหลดเครื่องมือ</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>ไม่ทราบรุ่น</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1 จากรุ่นเผยแพร่อย่างเป็นทางการ</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1 จากบริการอัปเดต</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1 สำเนาของระบบ (%2)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>ยังไม่ได้ติดตั้ง</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>กลับไปใช้รุ่น %1</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>ไม่มีรุ่นก่อนหน้าที่เก็บไว้</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>ตรวจสอบล่าสุด: %1 %2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>ตรวจสอบล่าสุด: ยังไม่เคย</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>แสดงหน้าต่าง</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>ซ่อน</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
</context>
<context>
    <name>VideoPlayer</name>
    <message>
        <source>Back</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>ขยาย</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ระดับเสียง</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>ตำแหน่ง</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>เต็มจอ</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>ออกจากโหมดเต็มจอ</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>แสดงรายการ</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>ซ่อนรายการ</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>เครื่องเล่นวิดีโอ</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>เครื่องเล่นขนาดเล็ก</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>รายการวิดีโอในโฟลเดอร์ %1</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>ไม่สามารถเล่นไฟล์นี้ได้: %1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>ไม่สามารถแสดงภาพบนจอนี้ได้ เสียงยังคงเล่นต่อไป</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>ไม่มีแอปพลิเคชันในคอมพิวเตอร์นี้ที่เปิดไฟล์นี้ได้: %1</translation>
    </message>
</context>
</TS>
