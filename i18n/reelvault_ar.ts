<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>حول</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>إضافة إلى مجلد</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>جميع الملفات</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>حدث خطأ</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>صوت</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>صيغة الصوت</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>جودة الصوت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Can't resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>تعذّر تحديد مصدر الوسائط</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>المجموعات</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>التحويل من</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>التحويل إلى</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>تم النسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>تنزيل الملفات</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>نزّل الآن!!</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>مسار التنزيل</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>تم التنزيل بنجاح</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>فشل</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>format</comment>
        <translation>الصيغة</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>light</comment>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>التصغير إلى علبة النظام عند الإغلاق</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>مزيد من الإعدادات</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>ملفاتي</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>اسم المجموعة</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>اسم قائمة التشغيل</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>قيد التشغيل الآن</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>الصق رابط الفيديو واختر الصيغة المراد التحويل إليها</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>القائمة قيد التشغيل</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>قائمة التشغيل</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>جارٍ التحضير</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>جارٍ المعالجة</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>التنزيلات الأخيرة</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>إظهار في المجلد</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>إظهار النافذة المنبثقة</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>هل تريد إغلاق هذه النافذة؟</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>استخدام مشغّل خارجي</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>سيظهر فيديو Reelvault هنا</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>video</comment>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Video format</source>
        <comment>videoFormat</comment>
        <translation>صيغة الفيديو</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <comment>videoQuality</comment>
        <translation>جودة الفيديو</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>تعذّر تعديل المكتبة. يرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>إظهار النافذة</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Browse</source>
        <translation>استعراض</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>استعراض مجلد التنزيل</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>اختر مجلد التنزيل</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>لا يحتوي سطح المكتب هذا على علبة نظام، لذا يسألك إغلاق النافذة قبل الخروج.</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>مجلد التنزيل: %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
</TS>
