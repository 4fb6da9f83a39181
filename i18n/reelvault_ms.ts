<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="en">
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
        <source>Can't resolve media source</source>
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
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Buka pautan dalam pelayar untuk memastikan ia dimainkan di sana, kemudian cuba lagi kemudian.</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>Tunggu sebentar sebelum mencuba lagi.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault tidak boleh log masuk bagi pihak anda; video ini tidak boleh dimuat turun.</translation>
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
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>Sembunyikan senarai trek</translation>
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
</TS>
