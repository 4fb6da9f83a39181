<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>هناك تحديث للأدوات قيد التشغيل؛ راجع الإعدادات.</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>لم تُجب خدمة التحديث؛ حاول لاحقًا.</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>التحقق من تحديثات التطبيق نفسه متوقف: لم تُحدَّد خدمة تحديث في ملف الإعدادات.</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>تعذّر الوصول إلى خدمة التحديث؛ حاول لاحقًا.</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>الأدوات: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>الإصدار الحالي</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>صُنع بعناية من فريق Reelvault، مبني على yt-dlp وFFmpeg.</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>التحقق من التحديث</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>شروط الخدمة</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>سياسة الاسترداد</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>اتصل بنا</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>تم تثبيت أحدث إصدار</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Navigation</source>
        <translation>التنقل</translation>
    </message>
    <message>
        <source>Reelvault logo</source>
        <translation>شعار Reelvault</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1، لا ملفات</numerusform>
            <numerusform>%1، ملف واحد</numerusform>
            <numerusform>%1، ملفان</numerusform>
            <numerusform>%1، %n ملفات</numerusform>
            <numerusform>%1، %n ملفًا</numerusform>
            <numerusform>%1، %n ملف</numerusform>
        </translation>
    </message>
</context>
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
        <source>Can&apos;t resolve media source</source>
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
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>إلغاء كتم الصوت</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>التكرار: متوقف</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>التكرار: هذا المقطع</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>التكرار: الكل</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>قيد التشغيل الآن: %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>الموضع %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>المدة %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>ترتيب عشوائي</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>المقطع السابق</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>المقطع التالي</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>شريط التقدم</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>قائمة المقاطع</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>إغلاق المشغل</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>صورة المقطع</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>العودة إلى المقطع الذي تم تخطيه</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>end</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>مقطع: %1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>التنزيلات اللاحقة تحتفظ بهذا الجزء فقط من الوسائط</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>إلغاء المقطع</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>سيُوقف %n تنزيل جارٍ مؤقتًا. يمكنك استئنافه في المرة القادمة التي تفتح فيها Reelvault.</numerusform>
            <numerusform>سيُوقف التنزيل الجاري مؤقتًا. يمكنك استئنافه في المرة القادمة التي تفتح فيها Reelvault.</numerusform>
            <numerusform>سيُوقف التنزيلان الجاريان مؤقتًا. يمكنك استئنافهما في المرة القادمة التي تفتح فيها Reelvault.</numerusform>
            <numerusform>ستُوقف %n تنزيلات جارية مؤقتًا. يمكنك استئنافها في المرة القادمة التي تفتح فيها Reelvault.</numerusform>
            <numerusform>سيُوقف %n تنزيلًا جاريًا مؤقتًا. يمكنك استئنافها في المرة القادمة التي تفتح فيها Reelvault.</numerusform>
            <numerusform>سيُوقف %n تنزيل جارٍ مؤقتًا. يمكنك استئنافها في المرة القادمة التي تفتح فيها Reelvault.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>هذا ليس رابطًا. أدخل عنوان ويب يبدأ بـ ⁦http://⁩ أو ⁦https://⁩.</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>الصق رابط فيديو أو قائمة تشغيل أو اكتبه أولًا.</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>أُخذ الرابط من الحافظة. اضغط «تنزيل» مرة أخرى لبدء التنزيل.</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>هذا الرابط موجود بالفعل في مكتبتك.</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>هذا الرابط موجود بالفعل في مكتبتك باسم «%1».</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>تم تنزيله من قبل</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>افتحه</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>نزّله مرة أخرى</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ExplorerPage</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>مسح البحث</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>مجموعة جديدة</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>مجلد قوائم تشغيل جديد</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>تعذّر نقل الملف إلى سلة المهملات، فبقي في مكانه: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>تحديث yt-dlp وإعادة المحاولة</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>تتغيّر المواقع كثيرًا؛ غالبًا ما يعود التنزيل للعمل مع إصدار أحدث من yt-dlp.</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>جارٍ تحديث yt-dlp: %1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>جارٍ تحديث yt-dlp…</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>سيُنقل ملفه إلى سلة المهملات، ويمكنك استعادته من هناك.</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>إزالة من هذا المجلد</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>أُزيل من «%1»؛ ويبقى العنصر في المكتبة.</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>اختر مجموعة داخل «المجموعات». لإنشاء واحدة، افتح «المجموعات» واضغط زر +.</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>لا يمكن إضافة عناصر إلى هذا المجلد.</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Removed at the source</source>
        <translation>أُزيل من المصدر</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>جارٍ جلب المعلومات</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>جارٍ التنزيل</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>جارٍ تنزيل مسار الفيديو</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>جارٍ تنزيل مسار الصوت</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>جارٍ الدمج</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>جارٍ التحويل</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>جارٍ القص والتحويل</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>جارٍ النقل إلى مجلد التنزيلات</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>%1 من نحو %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/ث</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>متبقٍ %1</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>تعذّر الوصول إلى الموقع، أو توقف عن الاستجابة.</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>رفض الموقع الوصول إلى هذا الفيديو (HTTP 403).</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>يحدّ الموقع من الطلبات: تنزيلات كثيرة جدًا في وقت قصير (HTTP 429).</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>يطلب الموقع تسجيل الدخول أو التحقق من العمر أو التأكد من أنك لست روبوتًا.</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>الفيديو خاص أو محذوف أو لم يعد متاحًا.</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>الفيديو غير متاح في بلدك.</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>التنسيق أو الجودة المختاران غير متوفرين لهذا الفيديو.</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>هذا الرابط غير مدعوم: لم يُعثر فيه على أي فيديو.</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>تعذّر على أداة التنزيل قراءة هذا الموقع؛ يبدو أنها قديمة.</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>القرص ممتلئ، أو لا يمكن الكتابة في مجلد التنزيلات.</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>إحدى أدوات التنزيل مفقودة أو لا يمكن تشغيلها.</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>المقطع المختار يقع خارج الفيديو.</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>فشل التنزيل لسبب لا يتعرّف عليه Reelvault.</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>تحقّق من اتصالك بالإنترنت، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>انتظر قليلًا قبل أن تعيد المحاولة.</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>تحقّق من الرابط؛ إذا كان الفيديو قد حُذف فلا يمكن تنزيله.</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>لا يمكن تنزيل هذا الفيديو من موقعك الحالي.</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>اختر تنسيقًا أو جودة أخرى، ثم نزّل مرة أخرى.</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>انسخ رابط الصفحة الخاصة بالفيديو نفسه وأعد المحاولة.</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>حدّث أدوات التنزيل، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>حرّر بعض المساحة أو اختر مجلد تنزيلات آخر من الإعدادات، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>أعد تشغيل Reelvault ليتمكن من تثبيت الأدوات من جديد.</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>اختر وقت بدء قبل نهاية الفيديو، ثم نزّل مرة أخرى.</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>أعد المحاولة؛ إذا فشلت مجددًا فقد تساعدك رسائل الأداة أدناه.</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>سبب فشل التنزيل</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>ما يمكنك فعله</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>ما قالته الأداة</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>لم تقل الأداة شيئًا آخر.</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>نسخ التفاصيل</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>عرض التفاصيل</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>افتح الرابط في متصفحك للتحقق من أنه يعمل هناك. إذا طلب الموقع تسجيل الدخول، فاختر ملفات تعريف ارتباط تسجيل الدخول في الإعدادات، قسم تسجيل الدخول والشبكة، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>اختر ملفات تعريف ارتباط تسجيل الدخول في الإعدادات، قسم تسجيل الدخول والشبكة (متصفح سجّلت الدخول فيه، أو ملف cookies.txt)، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>افتح الرابط في المتصفح للتأكد من أنه يعمل هناك، ثم أعد المحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>لا يستطيع Reelvault تسجيل الدخول نيابةً عنك؛ لا يمكن تنزيل هذا الفيديو.</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>جارٍ نقل مكتبتك من الإصدار السابق...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>تم استيراد مكتبتك من الإصدار السابق: %n عنصر، وعدد المجلدات %1.</numerusform>
            <numerusform>تم استيراد مكتبتك من الإصدار السابق: عنصر واحد (%n)، وعدد المجلدات %1.</numerusform>
            <numerusform>تم استيراد مكتبتك من الإصدار السابق: عنصران (%n)، وعدد المجلدات %1.</numerusform>
            <numerusform>تم استيراد مكتبتك من الإصدار السابق: %n عناصر، وعدد المجلدات %1.</numerusform>
            <numerusform>تم استيراد مكتبتك من الإصدار السابق: %n عنصرًا، وعدد المجلدات %1.</numerusform>
            <numerusform>تم استيراد مكتبتك من الإصدار السابق: %n عنصر، وعدد المجلدات %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>تعذّر استيراد مكتبتك من الإصدار السابق الآن. لم تُمسّ ملفاتها؛ سيحاول Reelvault مرة أخرى عند التشغيل التالي.</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>تعذّرت قراءة مكتبتك من الإصدار السابق في %1: الملف تالف أو لم يكتبه Reelvault. لم يُستورد شيء ولم تُمسّ الملفات القديمة. يبدأ Reelvault بالمكتبة كما هي.</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>تعذّر استيراد مكتبتك من الإصدار السابق: %1 لم يتغيّر شيء؛ لم تُمسّ الملفات القديمة وسيحاول Reelvault مرة أخرى عند التشغيل التالي.</translation>
    </message>
</context>
<context>
    <name>LibraryListView</name>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Enter opens the folder</source>
        <translation>مفتاح Enter يفتح المجلد</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>مفتاح القائمة يفتح القائمة</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>مفتاح Enter يشغّل</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>مفتاح Enter يعرض سبب الفشل</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>مفتاح المسافة يوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>مفتاح المسافة يستأنف</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>مفتاح المسافة يعيد المحاولة</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>مفتاح Delete يحذف</translation>
    </message>
</context>
<context>
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>يُنزَّل كل رابط بصيغة: %1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>الروابط التي عُثر عليها</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>روابط جديدة: %n</numerusform>
            <numerusform>روابط جديدة: %n</numerusform>
            <numerusform>روابط جديدة: %n</numerusform>
            <numerusform>روابط جديدة: %n</numerusform>
            <numerusform>روابط جديدة: %n</numerusform>
            <numerusform>روابط جديدة: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>موجودة في المكتبة: %n</numerusform>
            <numerusform>موجودة في المكتبة: %n</numerusform>
            <numerusform>موجودة في المكتبة: %n</numerusform>
            <numerusform>موجودة في المكتبة: %n</numerusform>
            <numerusform>موجودة في المكتبة: %n</numerusform>
            <numerusform>موجودة في المكتبة: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated</source>
        <translation>
            <numerusform>مكررة: %n</numerusform>
            <numerusform>مكررة: %n</numerusform>
            <numerusform>مكررة: %n</numerusform>
            <numerusform>مكررة: %n</numerusform>
            <numerusform>مكررة: %n</numerusform>
            <numerusform>مكررة: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a link</source>
        <translation>
            <numerusform>ليست روابط: %n</numerusform>
            <numerusform>ليست روابط: %n</numerusform>
            <numerusform>ليست روابط: %n</numerusform>
            <numerusform>ليست روابط: %n</numerusform>
            <numerusform>ليست روابط: %n</numerusform>
            <numerusform>ليست روابط: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>تنزيل الروابط (%n)</numerusform>
            <numerusform>تنزيل الروابط (%n)</numerusform>
            <numerusform>تنزيل الروابط (%n)</numerusform>
            <numerusform>تنزيل الروابط (%n)</numerusform>
            <numerusform>تنزيل الروابط (%n)</numerusform>
            <numerusform>تنزيل الروابط (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>إضافة روابط</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>استيراد روابط من ملف…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>قوائم الروابط (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>تعذّرت قراءة الروابط من %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>الملف %1 أكبر من أن يكون قائمة روابط.</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>أُضيفت تنزيلات إلى قائمة الانتظار: %n</numerusform>
            <numerusform>أُضيفت تنزيلات إلى قائمة الانتظار: %n</numerusform>
            <numerusform>أُضيفت تنزيلات إلى قائمة الانتظار: %n</numerusform>
            <numerusform>أُضيفت تنزيلات إلى قائمة الانتظار: %n</numerusform>
            <numerusform>أُضيفت تنزيلات إلى قائمة الانتظار: %n</numerusform>
            <numerusform>أُضيفت تنزيلات إلى قائمة الانتظار: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>لا يحتوي الملف على روابط</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>مكرر في هذه القائمة</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>موجود في المكتبة بالفعل</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>ليس رابطًا</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>إخفاء قائمة المقاطع</translation>
    </message>
</context>
<context>
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>الفصل التالي</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>الفصل السابق</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>العودة إلى المقطع الذي تم تخطيه</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>الفصل: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>تسجيل الدخول والشبكة</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بدون</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>من متصفح</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>من ملف cookies.txt</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>ملفات تعريف ارتباط تسجيل الدخول</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>ملف تعريف المتصفح</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (غير موجود)</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>لم يُعثر على أي ملف تعريف متصفح على هذا الحاسوب. سجّل الدخول باستخدام Firefox أو Chromium أو Chrome أو Brave أو Edge أو Opera أو Vivaldi، أو استخدم ملف cookies.txt.</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>ملف ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>لم يُختر أي ملف</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>اختيار ملف…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>اختر ملف ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>مطلوبة للفيديوهات التي تطلب تسجيل الدخول أو تأكيد العمر أو إثبات أنك لست روبوتًا. تُسلَّم ملفات تعريف الارتباط إلى أداة التنزيل أثناء عملها فقط، ولا يخزّنها Reelvault أبدًا.</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>تحديد سرعة التنزيل بـ</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>حد السرعة</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>وحدة حد السرعة</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>كيلوبايت/ث</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>ميغابايت/ث</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>بدون وكيل</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>وكيل النظام</translation>
    </message>
    <message>
        <source>Manual proxy</source>
        <translation>وكيل يدوي</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>الوكيل</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>اختياري</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>تُحفظ كلمة المرور في سلسلة مفاتيح النظام، وليس في ملف الإعدادات أبدًا.</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>ملفات تعريف الارتباط (*.txt);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>لا تتوفر سلسلة مفاتيح للنظام: لا يمكن حفظ كلمة المرور، وتبقى صالحة فقط حتى إغلاق Reelvault.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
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
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>المقاطع الممولة</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>للتنزيلات الجديدة من المواقع التي توفرها. تصبح المقاطع المعلَّمة فصولًا يتخطاها المشغل، وتُقصّ المقاطع المحذوفة من الملف.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>تعليم كفصل</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>حذف من الملف</translation>
    </message>
</context>
<context>
    <name>SponsorTexts</name>
    <message>
        <source>sponsor</source>
        <translation>إعلان ممول</translation>
    </message>
    <message>
        <source>intro</source>
        <translation>مقدمة</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>خاتمة</translation>
    </message>
    <message>
        <source>self-promotion</source>
        <translation>ترويج ذاتي</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>تذكير بالتفاعل</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>حشو</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>غير موسيقي</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>تم التخطي: %1</translation>
    </message>
</context>
<context>
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>الاشتراك في قائمة التشغيل هذه</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>اشتراك...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>اشتراك</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>سيتم تنزيل الفيديوهات الجديدة من هذه القناة أو قائمة التشغيل إلى هذا المجلد.</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>رابط القناة أو قائمة التشغيل</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>أعلمني بالفيديوهات الجديدة فقط</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>تحقق الآن</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>جارٍ التحقق...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>إلغاء الاشتراك</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>تنزيل الفيديوهات الجديدة</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>السماح بالفيديوهات المحذوفة مجددًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>أدخل رابطًا يبدأ بـ http:// أو https://.</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>يتابع %1</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>لم يتم التحقق بعد</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>آخر تحقق %1: فشل. %2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>آخر تحقق %1: الجديد %n</numerusform>
            <numerusform>آخر تحقق %1: الجديد %n</numerusform>
            <numerusform>آخر تحقق %1: الجديد %n</numerusform>
            <numerusform>آخر تحقق %1: الجديد %n</numerusform>
            <numerusform>آخر تحقق %1: الجديد %n</numerusform>
            <numerusform>آخر تحقق %1: الجديد %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>جديد غير منزَّل: %n</numerusform>
            <numerusform>جديد غير منزَّل: %n</numerusform>
            <numerusform>جديد غير منزَّل: %n</numerusform>
            <numerusform>جديد غير منزَّل: %n</numerusform>
            <numerusform>جديد غير منزَّل: %n</numerusform>
            <numerusform>جديد غير منزَّل: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>محذوف ولن يُنزَّل مجددًا: %n</numerusform>
            <numerusform>محذوف ولن يُنزَّل مجددًا: %n</numerusform>
            <numerusform>محذوف ولن يُنزَّل مجددًا: %n</numerusform>
            <numerusform>محذوف ولن يُنزَّل مجددًا: %n</numerusform>
            <numerusform>محذوف ولن يُنزَّل مجددًا: %n</numerusform>
            <numerusform>محذوف ولن يُنزَّل مجددًا: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>لم يعد في المصدر: %n</numerusform>
            <numerusform>لم يعد في المصدر: %n</numerusform>
            <numerusform>لم يعد في المصدر: %n</numerusform>
            <numerusform>لم يعد في المصدر: %n</numerusform>
            <numerusform>لم يعد في المصدر: %n</numerusform>
            <numerusform>لم يعد في المصدر: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>فيديوهات جديدة في %1: %n</numerusform>
            <numerusform>فيديوهات جديدة في %1: %n</numerusform>
            <numerusform>فيديوهات جديدة في %1: %n</numerusform>
            <numerusform>فيديوهات جديدة في %1: %n</numerusform>
            <numerusform>فيديوهات جديدة في %1: %n</numerusform>
            <numerusform>فيديوهات جديدة في %1: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>الاشتراكات</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>التحقق من الاشتراكات</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>متوقف</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>كل %n ساعة</numerusform>
            <numerusform>كل %n ساعة</numerusform>
            <numerusform>كل %n ساعة</numerusform>
            <numerusform>كل %n ساعة</numerusform>
            <numerusform>كل %n ساعة</numerusform>
            <numerusform>كل %n ساعة</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>إيقاف السرد بعد هذا العدد من الفيديوهات المعروفة المتتالية</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>تحقق من الكل الآن</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>عناصر جديدة من الاشتراكات: %n</numerusform>
            <numerusform>عناصر جديدة من الاشتراكات: %n</numerusform>
            <numerusform>عناصر جديدة من الاشتراكات: %n</numerusform>
            <numerusform>عناصر جديدة من الاشتراكات: %n</numerusform>
            <numerusform>عناصر جديدة من الاشتراكات: %n</numerusform>
            <numerusform>عناصر جديدة من الاشتراكات: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>ترجمة تلقائية</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>بدون ترجمة</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>داخل ملف الفيديو</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>بجانب ملف الفيديو</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>الترجمة:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>مكان حفظ الترجمة</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>الصق رابطًا لعرض الترجمات المتاحة.</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>جارٍ البحث عن الترجمات…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>لا توجد ترجمات لهذا الفيديو.</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>تعذّر عرض ترجمات هذا الرابط.</translation>
    </message>
</context>
<context>
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>تعذّر الوصول إلى خادم الإصدارات. تحقّق من الاتصال وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>واجه خادم الإصدارات مشكلة (الحالة %1). حاول لاحقًا.</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>لم يُعثر على الإصدار أو ملفه على الخادم. تحقّق من المصدر في الإعدادات.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>لا يقبل خادم الإصدارات مزيدًا من الطلبات حاليًا. حاول مجددًا بعد %1.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>لا يقبل خادم الإصدارات مزيدًا من الطلبات حاليًا. حاول لاحقًا.</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>تعذّرت قراءة قائمة الإصدارات. تحقّق من المصدر في الإعدادات.</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>لا يوفّر هذا الإصدار نسخة لهذا الحاسوب.</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>لا ينشر الإصدار مجموع تحقق لهذا الملف؛ لم يُثبَّت.</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>الملف المنزَّل لا يطابق مجموع التحقق المنشور؛ لم يُثبَّت.</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>مجاميع التحقق للإصدار ليست موقَّعة بالمفتاح المتوقَّع؛ لم يُثبَّت شيء.</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>لا يمكن التحقق من توقيع الإصدار على هذا الحاسوب (gpgv غير موجود)؛ لم يُثبَّت شيء.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>لا توجد مساحة كافية على القرص لتثبيت الأداة.</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>لا يمكن الكتابة في مجلد الأدوات؛ لم يُستبدَل شيء.</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>الأرشيف المنزَّل لا يحتوي على البرنامج المتوقَّع؛ لم يُستبدَل شيء.</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>أُلغي التحديث؛ لم يُستبدَل شيء.</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>هناك تحديث قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>تم تثبيت %1 %2.</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>لم يُفحص: أدوات النظام قيد الاستخدام.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>تم التثبيت: %1.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>كل شيء محدَّث.</translation>
    </message>
</context>
<context>
    <name>ToolsSection</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>%1, %2/s</source>
        <translation>%1، %2/ث</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>استخدام الإصدار السابق</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>استخدام الإصدار السابق من %1</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>قناة yt-dlp:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>مستقر</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>ليلي</translation>
    </message>
    <message>
        <source>yt-dlp channel</source>
        <translation>قناة yt-dlp</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>التحقق من تحديثات الأدوات تلقائيًا (مرة يوميًا)</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>استخدام أدوات النظام</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>تشغيل النسخ المثبَّتة من حزم النظام بدلًا من النسخ التي تُحدَّث هنا.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>التحقق من تحديثات الأدوات الآن</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>إلغاء تحديث الأداة</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>تقدّم تنزيل الأداة</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>إصدار غير معروف</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1، من الإصدارات الرسمية</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1، من خدمة التحديث</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1، نسخة النظام (%2)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>غير مثبَّت</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>العودة إلى الإصدار %1</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>لا يوجد إصدار سابق محفوظ</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>آخر تحقق: %1. %2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>آخر تحقق: لم يحدث بعد.</translation>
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
    <name>VideoPlayer</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>إلغاء كتم الصوت</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>الخروج من ملء الشاشة</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>إظهار القائمة</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>إخفاء القائمة</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>مشغل الفيديو</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>المشغل المصغر</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>قائمة الفيديو في المجلد %1</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>تعذر تشغيل هذا الملف: %1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>لا يمكن عرض الصورة على هذه الشاشة. يستمر تشغيل الصوت.</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>لا يوجد تطبيق على هذا الكمبيوتر يفتح هذا الملف: %1</translation>
    </message>
</context>
</TS>
