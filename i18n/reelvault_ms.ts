<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>Menyemak…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>Kemas kini alat sedang berjalan; lihat tetapan.</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>Perkhidmatan kemas kini tidak menjawab; cuba lagi nanti.</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>Semakan kemas kini aplikasi itu sendiri dimatikan: tiada perkhidmatan kemas kini ditetapkan dalam fail tetapan.</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>Perkhidmatan kemas kini tidak dapat dicapai; cuba lagi nanti.</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>Alat: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Perihal</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Versi semasa</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>Dibuat dengan teliti oleh pasukan Reelvault, dibina di atas yt-dlp dan FFmpeg.</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>Semak kemas kini</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>Terma Perkhidmatan</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Dasar Privasi</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>Dasar Bayaran Balik</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Hubungi Kami</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>Versi terkini telah dipasang</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Navigation</source>
        <translation>Navigasi</translation>
    </message>
    <message>
        <source>Reelvault logo</source>
        <translation>Logo Reelvault</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1, %n fail</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>Perihal</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>Tambah ke Folder</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>Semua Fail</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>Ralat telah berlaku</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>Format audio</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>Kualiti Audio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Can&apos;t resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>Tidak dapat mengenal pasti sumber media</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>Koleksi</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>Sahkan</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>Tukar dari</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>Tukar hingga</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>Disalin ke papan keratan</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>Salin URL</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>Gelap</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>Muat turun</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>Muat turun fail</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>Muat turun sekarang!!</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>Laluan muat turun</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>Muat turun berjaya</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>Ralat</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>Gagal</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>Fail tidak wujud</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>format</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>light</comment>
        <translation>Cerah</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>Minimumkan ke Dulang Sistem Semasa Ditutup</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>Tetapan Lain</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>FAIL SAYA</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>Nama koleksi</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>Nama senarai main</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>Sedang dimainkan</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>Tampal</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>Dijeda</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>Tampal URL video dan pilih format untuk ditukar</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>Senarai yang sedang dimainkan</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>Senarai main</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>Menyediakan</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>Memproses</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>Muat turun terkini</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>Pilih semua</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>Kongsi</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>Tunjukkan dalam Folder</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>Tunjukkan pop timbul</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>SISTEM</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>Adakah anda mahu menutup tetingkap ini?</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>Kemas kini</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>Guna Pemain Luaran</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>Video Reelvault akan dipaparkan di sini</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>video</comment>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video format</source>
        <comment>videoFormat</comment>
        <translation>Format video</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <comment>videoQuality</comment>
        <translation>Kualiti Video</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>Pustaka tidak dapat diubah. Sila cuba lagi.</translation>
    </message>
</context>
<context>
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Senyapkan</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Nyahsenyap</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>Ulang: mati</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>Ulang: trek ini</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>Ulang: semua</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>Sedang dimainkan: %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Kedudukan %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Tempoh %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Kocok</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Trek sebelumnya</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Trek seterusnya</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Bar kemajuan</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Kelantangan</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Senarai trek</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>Tutup pemain</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>Gambar trek</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Kembali ke segmen yang dilangkau</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>mula</translation>
    </message>
    <message>
        <source>end</source>
        <translation>akhir</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>Potongan: %1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>Muat turun seterusnya hanya menyimpan bahagian media ini</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>Kosongkan potongan</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>%n muat turun yang sedang berjalan akan dijeda. Anda boleh menyambungnya apabila membuka Reelvault lagi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>Ini bukan pautan. Masukkan alamat web yang bermula dengan http:// atau https://.</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>Tampal atau taip pautan ke video atau senarai main dahulu.</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>Pautan diambil daripada papan keratan. Tekan Muat Turun sekali lagi untuk bermula.</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>Pautan ini sudah ada dalam pustaka anda.</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>Pautan ini sudah ada dalam pustaka anda sebagai “%1”.</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>Sudah dimuat turun</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Muat turun semula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>ExplorerPage</name>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Kosongkan carian</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Koleksi baharu</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>Folder senarai main baharu</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>Fail tidak dapat dialihkan ke tong sampah dan dibiarkan di tempatnya: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>Kemas kini yt-dlp dan cuba lagi</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>Laman kerap berubah; yt-dlp yang lebih baharu biasanya boleh memuat turun semula.</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>Mengemas kini yt-dlp: %1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>Mengemas kini yt-dlp…</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>Failnya dialihkan ke tong sampah, dan anda boleh memulihkannya dari sana.</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>Alih keluar daripada folder ini</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>Dialih keluar daripada “%1”; item kekal dalam pustaka.</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>Pilih koleksi di dalam Koleksi. Untuk membuatnya, buka Koleksi dan tekan butang +.</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>Item tidak boleh ditambah ke folder ini.</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Cuba lagi</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lagi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sambung semula</translation>
    </message>
    <message>
        <source>Removed at the source</source>
        <translation>Dialih keluar di sumber</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>Mendapatkan maklumat</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Memuat turun</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>Memuat turun strim video</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>Memuat turun strim audio</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Menggabungkan</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Menukar format</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>Memotong dan menukar format</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>Memindahkan ke folder muat turun</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>%1 daripada kira-kira %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 daripada %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/saat</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>tinggal %1</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>Laman tidak dapat dicapai, atau berhenti menjawab.</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>Laman menolak akses kepada video ini (HTTP 403).</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>Laman mengehadkan permintaan: terlalu banyak muat turun dalam masa singkat (HTTP 429).</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>Laman meminta log masuk, semakan umur atau bukti bahawa anda bukan bot.</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>Video ini peribadi, telah dialih keluar atau tidak lagi tersedia.</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>Video ini tidak tersedia di negara anda.</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>Format atau kualiti yang dipilih tidak ditawarkan untuk video ini.</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>Pautan ini tidak disokong: tiada video ditemui padanya.</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>Pemuat turun tidak dapat membaca laman ini; ia kelihatan sudah lapuk.</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>Cakera penuh, atau folder muat turun tidak boleh ditulis.</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>Alat muat turun tiada atau tidak dapat dijalankan.</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>Potongan yang dipilih berada di luar video.</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>Muat turun gagal kerana sebab yang tidak dikenali oleh Reelvault.</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>Semak sambungan internet anda, kemudian cuba lagi.</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>Tunggu sebentar sebelum mencuba lagi.</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>Semak pautan; jika video sudah tiada, ia tidak boleh dimuat turun.</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>Video ini tidak boleh dimuat turun dari lokasi anda.</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>Pilih format atau kualiti lain, kemudian muat turun semula.</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>Salin pautan halaman video itu sendiri dan cuba lagi.</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>Kemas kini alat muat turun, kemudian cuba lagi.</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>Kosongkan ruang atau pilih folder muat turun lain dalam tetapan, kemudian cuba lagi.</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>Mulakan semula Reelvault supaya ia dapat memasang alat sekali lagi.</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>Pilih masa mula sebelum video tamat, kemudian muat turun semula.</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>Cuba lagi; jika gagal sekali lagi, kata-kata alat di bawah mungkin membantu.</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>Mengapa muat turun gagal</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>Perkara yang boleh anda lakukan</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>Kata-kata alat</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>Alat tidak berkata apa-apa lagi.</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Salin butiran</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Tunjukkan butiran</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>Buka pautan dalam pelayar anda untuk memastikan ia boleh dimainkan di sana. Jika laman itu mahu anda log masuk, pilih kuki log masuk di Tetapan, Log masuk dan rangkaian, kemudian cuba lagi.</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>Pilih kuki log masuk di Tetapan, Log masuk dan rangkaian (pelayar yang anda telah log masuk, atau fail cookies.txt), kemudian cuba lagi.</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Buka pautan dalam pelayar untuk memastikan ia dimainkan di sana, kemudian cuba lagi kemudian.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault tidak boleh log masuk bagi pihak anda; video ini tidak boleh dimuat turun.</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>Membawa pustaka anda dari versi terdahulu...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>Pustaka anda dari versi terdahulu telah diimport: %n item dan %1 folder.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>Pustaka anda dari versi terdahulu tidak dapat diimport sekarang. Failnya tidak diusik; Reelvault akan mencuba lagi pada permulaan seterusnya.</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>Pustaka anda dari versi terdahulu, dalam %1, tidak dapat dibaca: fail itu rosak atau tidak ditulis oleh Reelvault. Tiada apa-apa yang diimport dan fail lama tidak diusik. Reelvault bermula dengan pustaka sebagaimana adanya.</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>Pustaka anda dari versi terdahulu tidak dapat diimport: %1 Tiada apa-apa yang diubah; fail lama tidak diusik dan Reelvault akan mencuba lagi pada permulaan seterusnya.</translation>
    </message>
</context>
<context>
    <name>LibraryListView</name>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Enter opens the folder</source>
        <translation>Enter membuka folder</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>Kekunci Menu membuka menu</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>Enter memainkan</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>Enter menunjukkan sebab gagal</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>Kekunci ruang menjeda</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>Kekunci ruang menyambung semula</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>Kekunci ruang mencuba semula</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Delete membuang</translation>
    </message>
</context>
<context>
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>Setiap pautan dimuat turun sebagai: %1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>Pautan yang ditemui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>Pautan baharu: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>Sudah dalam pustaka: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated</source>
        <translation>
            <numerusform>Berulang: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a link</source>
        <translation>
            <numerusform>Bukan pautan: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>Muat turun pautan (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>Tambah pautan</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>Import pautan daripada fail…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>Senarai pautan (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>Tidak dapat membaca pautan daripada %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>%1 terlalu besar untuk menjadi senarai pautan.</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>Muat turun ditambah ke baris gilir: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>fail tidak mengandungi pautan</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>Baharu</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>Berulang dalam senarai ini</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>Sudah ada dalam pustaka</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>Bukan pautan</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Pautan</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>Sembunyikan senarai trek</translation>
    </message>
</context>
<context>
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>Sari kata</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Bab seterusnya</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Bab sebelumnya</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Kembali ke segmen yang dilangkau</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>Bab: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>Log masuk dan rangkaian</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tiada</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>Daripada pelayar</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>Daripada fail cookies.txt</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>Kuki log masuk</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>Profil pelayar</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (tidak ditemui)</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>Tiada profil pelayar ditemui pada komputer ini. Log masuk dengan Firefox, Chromium, Chrome, Brave, Edge, Opera atau Vivaldi, atau gunakan fail cookies.txt.</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Fail kuki</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Tiada fail dipilih</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Pilih fail…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>Pilih fail kuki</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>Diperlukan untuk video yang meminta anda log masuk, mengesahkan umur atau membuktikan anda bukan bot. Kuki hanya diberikan kepada pemuat turun semasa ia berjalan dan tidak pernah disimpan oleh Reelvault.</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>Hadkan kelajuan muat turun kepada</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Had kelajuan</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Unit had kelajuan</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/s</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Tiada proksi</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>Proksi sistem</translation>
    </message>
    <message>
        <source>Manual proxy</source>
        <translation>Proksi manual</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proksi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hos</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Pilihan</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata laluan</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>Kata laluan disimpan dalam gelang kunci sistem, tidak sekali-kali dalam fail tetapan.</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Fail kuki (*.txt);;Semua fail (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>Tiada gelang kunci sistem: kata laluan tidak dapat disimpan dan hanya sah sehingga Reelvault ditutup.</translation>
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
        <translation>Semak imbas</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>Semak imbas folder muat turun</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Pilih folder muat turun</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>Desktop ini tiada dulang sistem, jadi menutup tetingkap akan bertanya sebelum keluar.</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>Folder muat turun: %1</translation>
    </message>
</context>
<context>
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>Segmen penaja</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>Untuk muat turun baharu daripada laman yang menyediakannya. Segmen bertanda menjadi bab yang dilangkau oleh pemain; segmen yang dibuang dipotong daripada fail.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>Tandakan sebagai bab</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>Buang daripada fail</translation>
    </message>
</context>
<context>
    <name>SponsorTexts</name>
    <message>
        <source>sponsor</source>
        <translation>penaja</translation>
    </message>
    <message>
        <source>intro</source>
        <translation>pengenalan</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>penutup</translation>
    </message>
    <message>
        <source>self-promotion</source>
        <translation>promosi diri</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>peringatan interaksi</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>pratonton</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>pengisi</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>bukan muzik</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Dilangkau: %1</translation>
    </message>
</context>
<context>
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>Langgan senarai main ini</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>Langgan...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Langgan</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>Video baharu saluran atau senarai main ini akan dimuat turun ke folder ini.</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>Pautan saluran atau senarai main</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>Hanya maklumkan video baharu</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Semak sekarang</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Menyemak...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Berhenti langgan</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>Muat turun video baharu</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>Benarkan semula video yang dipadam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>Masukkan pautan yang bermula dengan http:// atau https://.</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>Mengikuti %1</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>Belum pernah disemak</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>Kali terakhir disemak %1: gagal. %2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>Kali terakhir disemak %1: %n baharu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>%n baharu, belum dimuat turun</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>%n dipadam, tidak diambil semula</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>%n tiada lagi di sumber</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>%n video baharu dalam %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>Langganan</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>Semak langganan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>Setiap %n jam</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>Henti menyenarai selepas sebanyak ini video dikenali berturut-turut</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>Semak semua sekarang</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>%n item baharu daripada langganan</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>kapsyen automatik</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Tiada sari kata</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>Dalam fail video</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>Di sebelah fail video</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Sari kata:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sari kata</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>Lokasi sari kata</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>Tampal pautan untuk melihat sari katanya.</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>Mencari sari kata…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>Video ini tiada sari kata.</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>Tidak dapat menyenaraikan sari kata pautan ini.</translation>
    </message>
</context>
<context>
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>Pelayan keluaran tidak dapat dicapai. Semak sambungan dan cuba lagi.</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>Pelayan keluaran menghadapi masalah (status %1). Cuba lagi nanti.</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>Keluaran atau failnya tidak ditemui pada pelayan. Semak sumber dalam tetapan.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>Pelayan keluaran tidak menerima permintaan lagi buat masa ini. Cuba lagi selepas %1.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>Pelayan keluaran tidak menerima permintaan lagi buat masa ini. Cuba lagi nanti.</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>Senarai keluaran tidak dapat dibaca. Semak sumber dalam tetapan.</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>Keluaran ini tidak menyediakan binaan untuk komputer ini.</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>Keluaran tidak menerbitkan checksum untuk fail ini; ia tidak dipasang.</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>Fail yang dimuat turun tidak sepadan dengan checksum yang diterbitkan; ia tidak dipasang.</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>Checksum keluaran tidak ditandatangani dengan kunci yang dijangka; tiada apa-apa dipasang.</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>Tandatangan keluaran tidak dapat disemak pada komputer ini (gpgv tiada); tiada apa-apa dipasang.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>Ruang cakera kosong tidak mencukupi untuk memasang alat ini.</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>Folder alat tidak dapat ditulis; tiada apa-apa diganti.</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>Arkib yang dimuat turun tidak mengandungi program yang dijangka; tiada apa-apa diganti.</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>Kemas kini dibatalkan; tiada apa-apa diganti.</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>Kemas kini sedang berjalan.</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>%1 %2 dipasang.</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>Tidak disemak: alat sistem sedang digunakan.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Dipasang: %1.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Semuanya terkini.</translation>
    </message>
</context>
<context>
    <name>ToolsSection</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 daripada %2</translation>
    </message>
    <message>
        <source>%1, %2/s</source>
        <translation>%1, %2/s</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alat</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>Guna versi sebelumnya</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>Guna versi %1 sebelumnya</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>Saluran yt-dlp:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>Malam</translation>
    </message>
    <message>
        <source>yt-dlp channel</source>
        <translation>Saluran yt-dlp</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>Semak kemas kini alat secara automatik (sekali sehari)</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>Guna alat sistem</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>Jalankan salinan yang dipasang oleh pakej sistem, bukan yang dikemas kini di sini.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Semak kemas kini</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>Semak kemas kini alat sekarang</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>Batalkan kemas kini alat</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>Kemajuan muat turun alat</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>versi tidak diketahui</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1, daripada keluaran rasmi</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1, daripada perkhidmatan kemas kini</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1, salinan sistem (%2)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Tidak dipasang</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>Kembali ke versi %1</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>Tiada versi sebelumnya disimpan</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>Semakan terakhir: %1. %2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>Semakan terakhir: belum pernah.</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>Tunjukkan tetingkap</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Sembunyikan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
</context>
<context>
    <name>VideoPlayer</name>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Besarkan</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Senyap</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Nyahsenyap</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Kelantangan</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Kedudukan</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Skrin penuh</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Keluar daripada skrin penuh</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>Tunjukkan senarai</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>Sembunyikan senarai</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>Pemain video</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>Pemain mini</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>Senarai video dalam folder %1</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>Tidak dapat memainkan fail ini: %1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>Gambar tidak dapat dipaparkan pada skrin ini. Bunyi terus dimainkan.</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>Tiada aplikasi pada komputer ini yang membuka fail ini: %1</translation>
    </message>
</context>
</TS>
