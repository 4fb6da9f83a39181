<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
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
        <source>Can't resolve media source</source>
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
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>เปิดลิงก์ในเบราว์เซอร์เพื่อตรวจสอบว่าเล่นได้ แล้วลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>รอสักครู่ก่อนลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault ลงชื่อเข้าใช้แทนคุณไม่ได้ จึงดาวน์โหลดวิดีโอนี้ไม่ได้</translation>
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
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>ซ่อนรายการเพลง</translation>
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
</TS>
