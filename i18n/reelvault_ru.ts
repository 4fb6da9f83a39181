<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>Обновление инструментов уже выполняется; см. настройки.</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>Служба обновлений не ответила; повторите попытку позже.</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>Проверка обновлений самого приложения отключена: в файле настроек не указана служба обновлений.</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>Служба обновлений недоступна; повторите попытку позже.</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>Инструменты: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Текущая версия</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>Сделано с заботой командой Reelvault на основе yt-dlp и FFmpeg.</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>Политика возврата средств</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>Установлена последняя версия</translation>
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
        <source>Can&apos;t resolve media source</source>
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
    <message>
        <source>Go back</source>
        <translation>Вернуться</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Вернуться к пропущенному фрагменту</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>начало</translation>
    </message>
    <message>
        <source>end</source>
        <translation>конец</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>Фрагмент: %1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>Следующие загрузки сохранят только эту часть медиафайла</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>Сбросить фрагмент</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>%n загрузка будет приостановлена. Её можно будет продолжить при следующем запуске Reelvault.</numerusform>
            <numerusform>%n загрузки будут приостановлены. Их можно будет продолжить при следующем запуске Reelvault.</numerusform>
            <numerusform>%n загрузок будут приостановлены. Их можно будет продолжить при следующем запуске Reelvault.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>Это не ссылка. Введите веб-адрес, начинающийся с http:// или https://.</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>Сначала вставьте или введите ссылку на видео или плейлист.</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>Ссылка взята из буфера обмена. Нажмите «Скачать» ещё раз, чтобы начать.</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>Эта ссылка уже есть в вашей библиотеке.</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>Эта ссылка уже есть в вашей библиотеке: «%1».</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>Уже скачано</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Скачать снова</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>Не удалось переместить файл в корзину; он оставлен на месте: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>Обновить yt-dlp и повторить</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>Сайты часто меняются; более новый yt-dlp обычно снова скачивает.</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>Обновление yt-dlp: %1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>Обновление yt-dlp…</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>Файл будет перемещён в корзину, откуда его можно восстановить.</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>Убрать из этой папки</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>Убрано из «%1»; элемент остаётся в библиотеке.</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>Выберите коллекцию внутри раздела «Коллекции». Чтобы создать её, откройте «Коллекции» и нажмите кнопку +.</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>В эту папку нельзя добавлять элементы.</translation>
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
    <message>
        <source>Removed at the source</source>
        <translation>Удалено в источнике</translation>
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
        <source>Wait a while before you retry.</source>
        <translation>Подождите немного, прежде чем повторить попытку.</translation>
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
    <message>
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>Откройте ссылку в браузере и проверьте, воспроизводится ли видео. Если сайт требует входа, выберите файлы cookie для входа в разделе «Настройки», «Вход и сеть» и повторите попытку.</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>Выберите файлы cookie для входа в разделе «Настройки», «Вход и сеть» (браузер, в котором вы вошли, или файл cookies.txt) и повторите попытку.</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Откройте ссылку в браузере, чтобы убедиться, что видео там воспроизводится, и повторите попытку позже.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault не может войти за вас; это видео нельзя загрузить.</translation>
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
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>Каждая ссылка скачивается как: %1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>Найденные ссылки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>Новых ссылок: %n</numerusform>
            <numerusform>Новых ссылок: %n</numerusform>
            <numerusform>Новых ссылок: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>Уже в библиотеке: %n</numerusform>
            <numerusform>Уже в библиотеке: %n</numerusform>
            <numerusform>Уже в библиотеке: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated</source>
        <translation>
            <numerusform>Повторов: %n</numerusform>
            <numerusform>Повторов: %n</numerusform>
            <numerusform>Повторов: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a link</source>
        <translation>
            <numerusform>Не ссылок: %n</numerusform>
            <numerusform>Не ссылок: %n</numerusform>
            <numerusform>Не ссылок: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>Скачать ссылки (%n)</numerusform>
            <numerusform>Скачать ссылки (%n)</numerusform>
            <numerusform>Скачать ссылки (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>Добавить ссылки</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>Импорт ссылок из файла…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>Списки ссылок (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>Не удалось прочитать ссылки из %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>%1 слишком велик для списка ссылок.</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>Добавлено загрузок в очередь: %n</numerusform>
            <numerusform>Добавлено загрузок в очередь: %n</numerusform>
            <numerusform>Добавлено загрузок в очередь: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>в файле нет ссылок</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>Новая</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>Повтор в этом списке</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>Уже в библиотеке</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>Не ссылка</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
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
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>Вход и сеть</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>Из браузера</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>Из файла cookies.txt</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>Файлы cookie для входа</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>Профиль браузера</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (не найден)</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>На этом компьютере не найден профиль браузера. Войдите в Firefox, Chromium, Chrome, Brave, Edge, Opera или Vivaldi либо используйте файл cookies.txt.</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Файл cookie</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Файл не выбран</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Выбрать файл…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>Выберите файл cookie</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>Нужны для видео, которые требуют войти, подтвердить возраст или доказать, что вы не бот. Файлы cookie передаются загрузчику только во время его работы, и Reelvault никогда их не сохраняет.</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>Ограничить скорость загрузки до</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Ограничение скорости</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Единица ограничения скорости</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>КБ/с</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>МБ/с</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Без прокси</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>Системный прокси</translation>
    </message>
    <message>
        <source>Manual proxy</source>
        <translation>Прокси вручную</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необязательно</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>Пароль хранится в системной связке ключей, а не в файле настроек.</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Файлы cookie (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>Системная связка ключей недоступна: пароль нельзя сохранить, он действует только до закрытия Reelvault.</translation>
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
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>Подписаться на этот плейлист</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>Подписаться...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Подписаться</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>Новые видео этого канала или плейлиста будут загружаться в эту папку.</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>Ссылка на канал или плейлист</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>Только уведомлять о новых видео</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Проверить сейчас</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Отписаться</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>Скачать новые видео</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>Снова разрешить удалённые видео</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>Введите ссылку, начинающуюся с http:// или https://.</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>Подписка: %1</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>Ещё не проверялось</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>Последняя проверка %1: ошибка. %2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>Последняя проверка %1: новых — %n</numerusform>
            <numerusform>Последняя проверка %1: новых — %n</numerusform>
            <numerusform>Последняя проверка %1: новых — %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>Новых, не скачанных: %n</numerusform>
            <numerusform>Новых, не скачанных: %n</numerusform>
            <numerusform>Новых, не скачанных: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>Удалённых, повторно не скачиваются: %n</numerusform>
            <numerusform>Удалённых, повторно не скачиваются: %n</numerusform>
            <numerusform>Удалённых, повторно не скачиваются: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>Больше нет в источнике: %n</numerusform>
            <numerusform>Больше нет в источнике: %n</numerusform>
            <numerusform>Больше нет в источнике: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>Новых видео в «%1»: %n</numerusform>
            <numerusform>Новых видео в «%1»: %n</numerusform>
            <numerusform>Новых видео в «%1»: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>Подписки</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>Проверять подписки</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>Раз в %n ч</numerusform>
            <numerusform>Раз в %n ч</numerusform>
            <numerusform>Раз в %n ч</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>Прекращать список после стольких известных видео подряд</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>Проверить все сейчас</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>Новое из подписок: %n</numerusform>
            <numerusform>Новое из подписок: %n</numerusform>
            <numerusform>Новое из подписок: %n</numerusform>
        </translation>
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
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>Сервер выпусков недоступен. Проверьте подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>На сервере выпусков произошла ошибка (код %1). Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>Выпуск или его файл не найден на сервере. Проверьте источник в настройках.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>Сервер выпусков временно не принимает запросы. Повторите попытку после %1.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>Сервер выпусков временно не принимает запросы. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>Не удаётся прочитать список выпусков. Проверьте источник в настройках.</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>В этом выпуске нет сборки для этого компьютера.</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>Для этого файла в выпуске нет контрольной суммы; он не установлен.</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>Загруженный файл не совпадает с опубликованной контрольной суммой; он не установлен.</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>Контрольные суммы выпуска не подписаны ожидаемым ключом; ничего не установлено.</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>Подпись выпуска нельзя проверить на этом компьютере (нет gpgv); ничего не установлено.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>Недостаточно свободного места на диске для установки инструмента.</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>Нет доступа на запись в папку инструментов; ничего не заменено.</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>Загруженный архив не содержит нужной программы; ничего не заменено.</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>Обновление отменено; ничего не заменено.</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>Обновление уже выполняется.</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>Установлен %1 %2.</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>Не проверялось: используются системные инструменты.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Установлено: %1.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Всё обновлено.</translation>
    </message>
</context>
<context>
    <name>ToolsSection</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1, %2/s</source>
        <translation>%1, %2/с</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>Вернуть предыдущую версию</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>Вернуть предыдущую версию %1</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>Канал yt-dlp:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабильный</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>Ночной</translation>
    </message>
    <message>
        <source>yt-dlp channel</source>
        <translation>Канал yt-dlp</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>Проверять обновления инструментов автоматически (раз в день)</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>Использовать системные инструменты</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>Запускать копии из системных пакетов вместо тех, что обновляются здесь.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>Проверить обновления инструментов сейчас</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>Отменить обновление инструмента</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>Ход загрузки инструмента</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>версия неизвестна</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1, из официальных выпусков</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1, из службы обновлений</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1, системная копия (%2)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Не установлен</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>Вернуться к версии %1</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>Предыдущая версия не сохранена</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>Последняя проверка: %1. %2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>Последняя проверка: ещё не было.</translation>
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
</TS>
