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
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
</TS>
