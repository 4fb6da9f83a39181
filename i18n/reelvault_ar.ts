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
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>افتح الرابط في المتصفح للتأكد من أنه يعمل هناك، ثم أعد المحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>انتظر قليلًا قبل أن تعيد المحاولة.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>لا يستطيع Reelvault تسجيل الدخول نيابةً عنك؛ لا يمكن تنزيل هذا الفيديو.</translation>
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
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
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
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>إخفاء قائمة المقاطع</translation>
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
</TS>
