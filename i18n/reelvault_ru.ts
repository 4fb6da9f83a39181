<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>Добавить в папку</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>Произошла ошибка</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>Формат аудио</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>Качество аудио</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Can't resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>Не удалось определить источник медиа</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>Коллекции</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>Конвертировать с</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>Конвертировать до</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>Скопировано в буфер обмена</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>Копировать URL</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>Скачать файлы</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>Скачать сейчас!!</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>Папка для загрузок</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>Загрузка завершена</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>Файл не существует</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>format</comment>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>light</comment>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>Сворачивать в трей при закрытии</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>МОИ ФАЙЛЫ</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>Название коллекции</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>Название плейлиста</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>Сейчас играет</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>Вставьте URL видео и выберите формат для конвертации</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>Список воспроизведения</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>Недавние загрузки</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>Показывать всплывающие окна</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>СИСТЕМА</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>Закрыть это окно?</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>Использовать внешний плеер</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>Здесь появится видео Reelvault</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>video</comment>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Video format</source>
        <comment>videoFormat</comment>
        <translation>Формат видео</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <comment>videoQuality</comment>
        <translation>Качество видео</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>Не удалось изменить библиотеку. Попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Следующая глава</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Предыдущая глава</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Вернуться</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Вернуться к пропущенному фрагменту</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>Глава: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
</context>
<context>
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>Спонсорские фрагменты</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>Для новых загрузок с сайтов, где они есть. Отмеченные фрагменты становятся главами, которые плееры пропускают; удалённые вырезаются из файла.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>Отметить как главу</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>Удалить из файла</translation>
    </message>
</context>
<context>
    <name>SponsorTexts</name>
    <message>
        <source>sponsor</source>
        <translation>спонсор</translation>
    </message>
    <message>
        <source>intro</source>
        <translation>вступление</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>концовка</translation>
    </message>
    <message>
        <source>self-promotion</source>
        <translation>самореклама</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>напоминание о подписке</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>превью</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>отступление</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>не музыка</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Пропущено: %1</translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>автоматические субтитры</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Без субтитров</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>Внутри видеофайла</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>Рядом с видеофайлом</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Субтитры:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>Куда сохранить субтитры</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>Вставьте ссылку, чтобы увидеть её субтитры.</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>Поиск субтитров…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>У этого видео нет субтитров.</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>Не удалось получить список субтитров этой ссылки.</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>Показать окно</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>Выбрать папку загрузок</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Выберите папку загрузок</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>На этом рабочем столе нет системного лотка, поэтому при закрытии окна программа спрашивает, завершить ли работу.</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>Папка загрузок: %1</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>Получение информации</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>Загрузка видеодорожки</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>Загрузка аудиодорожки</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Объединение</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>Обрезка и преобразование</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>Перемещение в папку загрузок</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>%1 из примерно %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/с</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>осталось %1</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>Сайт недоступен или перестал отвечать.</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>Сайт запретил доступ к этому видео (HTTP 403).</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>Сайт ограничивает запросы: слишком много загрузок за короткое время (HTTP 429).</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>Сайт требует входа, проверки возраста или подтверждения, что вы не робот.</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>Видео закрыто, удалено или больше недоступно.</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>Видео недоступно в вашей стране.</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>Выбранный формат или качество для этого видео не предлагается.</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>Эта ссылка не поддерживается: видео по ней не найдено.</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>Загрузчику не удалось прочитать этот сайт; похоже, он устарел.</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>Диск заполнен, или в папку загрузок нельзя записывать.</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>Инструмент загрузки отсутствует или не запускается.</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>Выбранный фрагмент находится за пределами видео.</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>Загрузка не удалась по причине, которую Reelvault не распознаёт.</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Откройте ссылку в браузере, чтобы убедиться, что видео там воспроизводится, и повторите попытку позже.</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>Подождите немного, прежде чем повторить попытку.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault не может войти за вас; это видео нельзя загрузить.</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>Проверьте ссылку; если видео удалено, его нельзя загрузить.</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>Это видео нельзя загрузить из вашего местоположения.</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>Выберите другой формат или качество и загрузите снова.</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>Скопируйте ссылку на собственную страницу видео и попробуйте снова.</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>Обновите инструменты загрузки и повторите попытку.</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>Освободите место или выберите другую папку загрузок в настройках и повторите попытку.</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>Перезапустите Reelvault, чтобы он смог заново установить инструменты.</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>Выберите время начала раньше конца видео и загрузите снова.</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>Повторите попытку; если снова не получится, помогут слова инструмента ниже.</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>Почему загрузка не удалась</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>Что можно сделать</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>Что сообщил инструмент</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>Инструмент больше ничего не сообщил.</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Копировать подробности</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Показать подробности</translation>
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
        <translation>Назад</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>Показать список</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>Скрыть список</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>Видеоплеер</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>Мини-плеер</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>Список видео в папке %1</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>Не удаётся воспроизвести этот файл: %1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>Изображение нельзя показать на этом экране. Звук продолжает играть.</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>Ни одно приложение на этом компьютере не открывает этот файл: %1</translation>
    </message>
</context>
<context>
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>Повтор: выкл.</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>Повтор: этот трек</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>Повтор: все</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>Сейчас играет: %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Позиция %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Длительность %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Перемешать</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Предыдущий трек</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Следующий трек</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Полоса прогресса</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Список треков</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>Закрыть плеер</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>Обложка трека</translation>
    </message>
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>Скрыть список треков</translation>
    </message>
</context>
<context>
    <name>ExplorerPage</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Новая коллекция</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>Новая папка плейлистов</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>Переносим вашу библиотеку из предыдущей версии...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>Библиотека из предыдущей версии импортирована: %n элемент, папок: %1.</numerusform>
            <numerusform>Библиотека из предыдущей версии импортирована: %n элемента, папок: %1.</numerusform>
            <numerusform>Библиотека из предыдущей версии импортирована: %n элементов, папок: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>Не удалось сейчас импортировать библиотеку из предыдущей версии. Её файлы не тронуты; Reelvault попробует снова при следующем запуске.</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>Не удалось прочитать библиотеку из предыдущей версии в %1: файл повреждён или записан не Reelvault. Ничего не импортировано, старые файлы не тронуты. Reelvault запускается с библиотекой в текущем виде.</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>Не удалось импортировать библиотеку из предыдущей версии: %1 Ничего не изменено; старые файлы не тронуты, и Reelvault попробует снова при следующем запуске.</translation>
    </message>
</context>
<context>
    <name>LibraryListView</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Enter opens the folder</source>
        <translation>Enter открывает папку</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>Клавиша меню открывает меню</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>Enter воспроизводит</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>Enter показывает причину ошибки</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>Пробел приостанавливает</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>Пробел продолжает</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>Пробел повторяет попытку</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Delete удаляет</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Reelvault logo</source>
        <translation>Логотип Reelvault</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1, %n файл</numerusform>
            <numerusform>%1, %n файла</numerusform>
            <numerusform>%1, %n файлов</numerusform>
        </translation>
    </message>
</context>
</TS>
