<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>Zaten bir araç güncellemesi çalışıyor; ayarlara bakın.</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>Güncelleme hizmeti yanıt vermedi; daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>Uygulamanın kendi güncelleme denetimi kapalı: ayar dosyasında güncelleme hizmeti tanımlı değil.</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>Güncelleme hizmetine ulaşılamıyor; daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>Araçlar: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Geçerli sürüm</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>Reelvault ekibi tarafından özenle yapıldı; yt-dlp ve FFmpeg üzerine kuruludur.</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>Güncellemeyi denetle</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>Hizmet Koşulları</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Gizlilik Politikası</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>İade Politikası</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Bize Ulaşın</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>En son sürüm yüklü</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Navigation</source>
        <translation>Gezinme</translation>
    </message>
    <message>
        <source>Reelvault logo</source>
        <translation>Reelvault logosu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1, %n dosya</numerusform>
        </translation>
    </message>
</context>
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
        <source>Can&apos;t resolve media source</source>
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
        <translation>URL&apos;yi Kopyala</translation>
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
        <translation>Video URL&apos;sini yapıştırın ve dönüştürülecek biçimi seçin</translation>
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
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sesi kapat</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Sesi aç</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>Tekrarla: kapalı</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>Tekrarla: bu parça</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>Tekrarla: tümü</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>Şimdi çalıyor: %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Konum %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Süre %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Karıştır</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Önceki parça</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Sonraki parça</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>İlerleme çubuğu</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Parça listesi</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>Oynatıcıyı kapat</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>Parça görseli</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Geri dön</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Atlanan bölüme geri dön</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>başlangıç</translation>
    </message>
    <message>
        <source>end</source>
        <translation>son</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>Kesit: %1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>Sonraki indirmeler medyanın yalnızca bu bölümünü tutar</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>Kesiti temizle</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>Devam eden %n indirme duraklatılacak. Reelvault&apos;u bir sonraki açışınızda sürdürebilirsiniz.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>Bu bir bağlantı değil. http:// veya https:// ile başlayan bir web adresi girin.</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>Önce bir videonun veya oynatma listesinin bağlantısını yapıştırın ya da yazın.</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>Bağlantı panodan alındı. Başlatmak için İndir&apos;e yeniden basın.</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>Bu bağlantı zaten kitaplığınızda.</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>Bu bağlantı kitaplığınızda zaten “%1” olarak var.</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>Zaten indirildi</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Yeniden indir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ExplorerPage</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Aramayı temizle</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Yeni koleksiyon</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>Yeni çalma listesi klasörü</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>Dosya çöp kutusuna taşınamadı ve olduğu yerde bırakıldı: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>yt-dlp&apos;yi güncelle ve yeniden dene</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>Siteler sık değişir; daha yeni bir yt-dlp genellikle yeniden indirebilir.</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>yt-dlp güncelleniyor: %1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>yt-dlp güncelleniyor…</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>Dosyası çöp kutusuna taşınır; oradan geri yükleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>Bu klasörden çıkar</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>“%1” klasöründen çıkarıldı; öğe kitaplıkta kalır.</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>Koleksiyonlar içindeki bir koleksiyonu seçin. Oluşturmak için Koleksiyonlar&apos;ı açıp + düğmesine basın.</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>Bu klasöre öğe eklenemez.</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Removed at the source</source>
        <translation>Kaynakta kaldırıldı</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>Bilgiler alınıyor</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>İndiriliyor</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>Video akışı indiriliyor</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>Ses akışı indiriliyor</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Birleştiriliyor</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Dönüştürülüyor</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>Kesiliyor ve dönüştürülüyor</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>İndirme klasörüne taşınıyor</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>%1 / yaklaşık %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/sn</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 kaldı</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>Siteye ulaşılamadı ya da site yanıt vermeyi bıraktı.</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>Site bu videoya erişimi reddetti (HTTP 403).</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>Site istekleri sınırlıyor: kısa sürede çok fazla indirme (HTTP 429).</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>Site oturum açmanızı, yaş doğrulaması ya da bot olmadığınızı kanıtlamanızı istiyor.</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>Video gizli, kaldırılmış ya da artık mevcut değil.</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>Video ülkenizde kullanılamıyor.</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>Seçilen biçim ya da kalite bu video için sunulmuyor.</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>Bu bağlantı desteklenmiyor: bağlantıda video bulunamadı.</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>İndirici bu siteyi okuyamadı; güncel değil gibi görünüyor.</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>Disk dolu ya da indirme klasörüne yazılamıyor.</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>Bir indirme aracı eksik ya da çalıştırılamıyor.</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>Seçilen kesim videonun dışında kalıyor.</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>İndirme, Reelvault&apos;un tanımadığı bir nedenle başarısız oldu.</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>İnternet bağlantınızı kontrol edin, sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>Yeniden denemeden önce bir süre bekleyin.</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>Bağlantıyı kontrol edin; video kaldırıldıysa indirilemez.</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>Bu video bulunduğunuz yerden indirilemez.</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>Başka bir biçim ya da kalite seçin, sonra yeniden indirin.</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>Videonun kendi sayfasının bağlantısını kopyalayıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>İndirme araçlarını güncelleyin, sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>Yer açın ya da ayarlardan başka bir indirme klasörü seçin, sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>Araçları yeniden kurabilmesi için Reelvault&apos;u yeniden başlatın.</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>Videonun bitişinden önce bir başlangıç zamanı seçin, sonra yeniden indirin.</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>Yeniden deneyin; yine başarısız olursa aşağıdaki araç çıktısı yardımcı olabilir.</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>İndirme neden başarısız oldu</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>Neler yapabilirsiniz</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>Aracın söyledikleri</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>Araç başka bir şey söylemedi.</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Ayrıntıları kopyala</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Ayrıntıları göster</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>Orada oynatılıp oynatılmadığını görmek için bağlantıyı tarayıcınızda açın. Site oturum açmanızı istiyorsa Ayarlar, Oturum açma ve ağ bölümünden oturum açma çerezlerini seçip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>Ayarlar, Oturum açma ve ağ bölümünden oturum açma çerezlerini seçin (oturum açtığınız bir tarayıcı ya da bir cookies.txt dosyası), ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Bağlantıyı tarayıcınızda açıp orada oynatıldığını kontrol edin, sonra daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault sizin yerinize oturum açamaz; bu video indirilemez.</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>Kitaplığınız önceki sürümden aktarılıyor...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>Önceki sürümdeki kitaplığınız içe aktarıldı: %n öğe ve %1 klasör.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>Önceki sürümdeki kitaplığınız şu anda içe aktarılamadı. Dosyalarına dokunulmadı; Reelvault bir sonraki açılışta yeniden deneyecek.</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>Önceki sürümdeki kitaplığınız (%1) okunamadı: dosya bozuk veya Reelvault tarafından yazılmamış. Hiçbir şey içe aktarılmadı ve eski dosyalara dokunulmadı. Reelvault kitaplığın mevcut hâliyle başlıyor.</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>Önceki sürümdeki kitaplığınız içe aktarılamadı: %1 Hiçbir şey değiştirilmedi; eski dosyalara dokunulmadı ve Reelvault bir sonraki açılışta yeniden deneyecek.</translation>
    </message>
</context>
<context>
    <name>LibraryListView</name>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Enter opens the folder</source>
        <translation>Enter klasörü açar</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>Menü tuşu menüyü açar</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>Enter oynatır</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>Enter neden başarısız olduğunu gösterir</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>Boşluk duraklatır</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>Boşluk sürdürür</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>Boşluk yeniden dener</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Delete kaldırır</translation>
    </message>
</context>
<context>
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>Her bağlantı şu biçimde indirilir: %1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>Bulunan bağlantılar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>Yeni bağlantı: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>Zaten kitaplıkta: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated</source>
        <translation>
            <numerusform>Tekrarlanan: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a link</source>
        <translation>
            <numerusform>Bağlantı olmayan: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>Bağlantıları indir (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>Bağlantı ekle</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>Dosyadan bağlantı içe aktar…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>Bağlantı listeleri (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>%1 dosyasından bağlantılar okunamadı: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>%1 bir bağlantı listesi olamayacak kadar büyük.</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>Kuyruğa eklenen indirme: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>dosyada bağlantı yok</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>Bu listede tekrarlanıyor</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>Zaten kitaplıkta</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>Bağlantı değil</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>Parça listesini gizle</translation>
    </message>
</context>
<context>
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>Altyazı</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Sonraki bölüm</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Önceki bölüm</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Geri dön</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Atlanan bölüme geri dön</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>Bölüm: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>Oturum açma ve ağ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>Bir tarayıcıdan</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>Bir cookies.txt dosyasından</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>Oturum açma çerezleri</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>Tarayıcı profili</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (bulunamadı)</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>Bu bilgisayarda tarayıcı profili bulunamadı. Firefox, Chromium, Chrome, Brave, Edge, Opera veya Vivaldi ile oturum açın ya da bir cookies.txt dosyası kullanın.</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Çerez dosyası</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Dosya seçilmedi</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Dosya seç…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>Çerez dosyasını seçin</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>Oturum açmanızı, yaşınızı doğrulamanızı veya bot olmadığınızı kanıtlamanızı isteyen videolar için gerekir. Çerezler indiriciye yalnızca çalışırken verilir ve Reelvault bunları asla saklamaz.</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>İndirme hızını sınırla:</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Hız sınırı</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Hız sınırı birimi</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/sn</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/sn</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Proxy yok</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>Sistem proxy&apos;si</translation>
    </message>
    <message>
        <source>Manual proxy</source>
        <translation>Elle proxy</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>İsteğe bağlı</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>Parola sistem anahtarlığında tutulur, asla ayar dosyasında tutulmaz.</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Çerez dosyaları (*.txt);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>Sistem anahtarlığı yok: parola saklanamaz ve yalnızca Reelvault kapanana kadar geçerli olur.</translation>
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
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>Sponsor bölümleri</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>Bunları sunan sitelerden yapılan yeni indirmeler için. İşaretlenen bölümler oynatıcıların atladığı bölümlere dönüşür; kaldırılanlar dosyadan kesilir.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>Bölüm olarak işaretle</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>Dosyadan kaldır</translation>
    </message>
</context>
<context>
    <name>SponsorTexts</name>
    <message>
        <source>sponsor</source>
        <translation>sponsor</translation>
    </message>
    <message>
        <source>intro</source>
        <translation>giriş</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>kapanış</translation>
    </message>
    <message>
        <source>self-promotion</source>
        <translation>kendi tanıtımı</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>etkileşim hatırlatması</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>önizleme</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>dolgu</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>müzik dışı</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Atlandı: %1</translation>
    </message>
</context>
<context>
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>Bu oynatma listesine abone ol</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>Abone ol...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Abone ol</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>Bu kanalın veya listenin yeni videoları bu klasöre indirilecek.</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>Kanal veya liste bağlantısı</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>Yalnızca yeni videoları bildir</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Şimdi denetle</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Denetleniyor...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Abonelikten çık</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>Yeni videoları indir</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>Silinen videolara yeniden izin ver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>http:// veya https:// ile başlayan bir bağlantı girin.</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>%1 takip ediliyor</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>Hiç denetlenmedi</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>Son denetim %1: başarısız. %2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>Son denetim %1: %n yeni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>%n yeni, indirilmedi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>%n silindi, yeniden alınmayacak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>%n artık kaynakta yok</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>%1 içinde %n yeni video</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>Abonelikler</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>Abonelikleri denetle</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>%n saatte bir</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>Art arda bu kadar bilinen video görülünce listelemeyi durdur</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>Hepsini şimdi denetle</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>Aboneliklerden %n yeni öge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>otomatik altyazı</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Altyazı yok</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>Video dosyasının içinde</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>Video dosyasının yanında</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Altyazı:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Altyazı</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>Altyazının yeri</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>Altyazılarını görmek için bir bağlantı yapıştırın.</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>Altyazılar aranıyor…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>Bu videonun altyazısı yok.</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>Bu bağlantının altyazıları listelenemedi.</translation>
    </message>
</context>
<context>
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>Sürüm sunucusuna ulaşılamıyor. Bağlantıyı kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>Sürüm sunucusunda bir sorun oluştu (durum %1). Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>Sürüm ya da dosyası sunucuda bulunamadı. Ayarlardaki kaynağı kontrol edin.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>Sürüm sunucusu şimdilik başka istek kabul etmiyor. %1 sonrasında yeniden deneyin.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>Sürüm sunucusu şimdilik başka istek kabul etmiyor. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>Sürüm listesi okunamıyor. Ayarlardaki kaynağı kontrol edin.</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>Bu sürüm bu bilgisayar için bir derleme sunmuyor.</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>Sürüm bu dosya için sağlama toplamı yayımlamıyor; kurulmadı.</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>İndirilen dosya yayımlanan sağlama toplamıyla eşleşmiyor; kurulmadı.</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>Sürümün sağlama toplamları beklenen anahtarla imzalanmamış; hiçbir şey kurulmadı.</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>Sürümün imzası bu bilgisayarda denetlenemiyor (gpgv yok); hiçbir şey kurulmadı.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>Aracı kurmak için yeterli boş disk alanı yok.</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>Araçlar klasörüne yazılamıyor; hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>İndirilen arşivde beklenen program yok; hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>Güncelleme iptal edildi; hiçbir şey değiştirilmedi.</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>Zaten bir güncelleme çalışıyor.</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>%1 %2 kuruldu.</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>Denetlenmedi: sistemin araçları kullanılıyor.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Kuruldu: %1.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Her şey güncel.</translation>
    </message>
</context>
<context>
    <name>ToolsSection</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1, %2/s</source>
        <translation>%1, %2/sn</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>Önceki sürümü kullan</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>%1 için önceki sürümü kullan</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>yt-dlp kanalı:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Kararlı</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>Gecelik</translation>
    </message>
    <message>
        <source>yt-dlp channel</source>
        <translation>yt-dlp kanalı</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>Araç güncellemelerini otomatik denetle (günde bir kez)</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>Sistemin araçlarını kullan</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>Burada güncel tutulanlar yerine sistem paketlerinin kurduğu kopyaları çalıştır.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>Araç güncellemelerini şimdi denetle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>Araç güncellemesini iptal et</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>Araç indirme ilerlemesi</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>sürüm bilinmiyor</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1, resmî sürümlerden</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1, güncelleme hizmetinden</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1, sistemin kopyası (%2)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Kurulu değil</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>%1 sürümüne dön</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>Önceki sürüm saklanmıyor</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>Son denetim: %1. %2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>Son denetim: hiç.</translation>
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
    <name>VideoPlayer</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Büyüt</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sesi kapat</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Sesi aç</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Tam ekrandan çık</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>Listeyi göster</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>Listeyi gizle</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>Video oynatıcı</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>Mini oynatıcı</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>%1 klasöründeki video listesi</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>Bu dosya oynatılamıyor: %1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>Görüntü bu ekranda gösterilemiyor. Ses çalmaya devam ediyor.</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>Bu bilgisayardaki hiçbir uygulama bu dosyayı açmıyor: %1</translation>
    </message>
</context>
</TS>
