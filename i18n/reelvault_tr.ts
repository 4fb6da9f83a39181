<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>Klasöre Ekle</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>Tüm Dosyalar</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>Bir hata oluştu</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>Ses biçimi</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>Ses Kalitesi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Can't resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>Medya kaynağı çözümlenemedi</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>Koleksiyonlar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>Dönüştürme başlangıcı</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>Dönüştürme bitişi</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>Panoya kopyalandı</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>URL'yi Kopyala</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>Dosyaları indir</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>Hemen indir!!</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>İndirme konumu</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>İndirme başarılı</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>Dosya mevcut değil</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>format</comment>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>light</comment>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>Kapatınca Sistem Tepsisine Küçült</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>Diğer Ayarlar</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>DOSYALARIM</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>Koleksiyon adı</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>Çalma listesi adı</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>Şimdi çalıyor</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>Video URL'sini yapıştırın ve dönüştürülecek biçimi seçin</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>Oynatılan liste</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>Çalma listesi</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>Hazırlanıyor</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>İşleniyor</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>Son indirilenler</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>Paylaş</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>Klasörde Göster</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>Açılır pencere göster</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>SİSTEM</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>Bu pencereyi kapatmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>Harici Oynatıcı Kullan</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>Reelvault videosu burada görünecek</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>video</comment>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video format</source>
        <comment>videoFormat</comment>
        <translation>Video biçimi</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <comment>videoQuality</comment>
        <translation>Video Kalitesi</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>Kitaplık değiştirilemedi. Lütfen yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>Pencereyi göster</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Browse</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>İndirme klasörüne gözat</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>İndirme klasörünü seçin</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>Bu masaüstünde sistem tepsisi yok, bu yüzden pencereyi kapatmak çıkmadan önce sorar.</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>İndirme klasörü: %1</translation>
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
