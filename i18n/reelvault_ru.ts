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
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
</TS>
