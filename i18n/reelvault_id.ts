<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>Tambahkan ke Folder</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>Semua File</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>Terjadi kesalahan</translation>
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
        <translation>Kualitas Audio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Can't resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>Tidak dapat menemukan sumber media</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>Koleksi</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>Konfirmasi</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>Konversi dari</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>Konversi hingga</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>Disalin ke papan klip</translation>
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
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>Unduh</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>Unduh file</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>Unduh sekarang!!</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>Lokasi unduhan</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>Unduhan berhasil</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>Gagal</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>File tidak ada</translation>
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
        <translation>Terang</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>Perkecil ke Baki Sistem Saat Ditutup</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>Pengaturan Lainnya</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>FILE SAYA</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>Nama koleksi</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>Nama daftar putar</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>Sedang diputar</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>Dijeda</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>Tempel URL video dan pilih format konversi</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>Daftar yang sedang diputar</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>Daftar putar</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>Menyiapkan</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>Memproses</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>Unduhan terbaru</translation>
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
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>Bagikan</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>Tampilkan di Folder</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>Tampilkan popup</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>SISTEM</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>Apakah Anda ingin menutup jendela ini?</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>Perbarui</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>Gunakan Pemutar Eksternal</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>Video Reelvault akan tampil di sini</translation>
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
        <translation>Kualitas Video</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>Pustaka tidak dapat diubah. Silakan coba lagi.</translation>
    </message>
</context>
<context>
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Bab berikutnya</translation>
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
        <translation>Kembali ke segmen yang dilewati</translation>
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
        <translation>Segmen sponsor</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>Untuk unduhan baru dari situs yang menyediakannya. Segmen yang ditandai menjadi bab yang dilewati pemutar; segmen yang dihapus dipotong dari berkas.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>Tandai sebagai bab</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>Hapus dari berkas</translation>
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
        <translation>intro</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>outro</translation>
    </message>
    <message>
        <source>self-promotion</source>
        <translation>promosi diri</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>pengingat interaksi</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>pratinjau</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>pengisi</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>non-musik</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Dilewati: %1</translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>teks otomatis</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Tanpa subtitle</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>Di dalam berkas video</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>Di samping berkas video</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Subtitle:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>Letak subtitle</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>Tempel tautan untuk melihat subtitlenya.</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>Mencari subtitle…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>Video ini tidak memiliki subtitle.</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>Tidak dapat menampilkan subtitle tautan ini.</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>Tampilkan jendela</translation>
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
        <translation>Telusuri</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>Telusuri folder unduhan</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Pilih folder unduhan</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>Desktop ini tidak memiliki baki sistem, jadi menutup jendela akan meminta konfirmasi sebelum keluar.</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>Folder unduhan: %1</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>Mengambil informasi</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Mengunduh</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>Mengunduh aliran video</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>Mengunduh aliran audio</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Menggabungkan</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Mengonversi</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>Memotong dan mengonversi</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>Memindahkan ke folder unduhan</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>%1 dari sekitar %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 dari %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/dtk</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>sisa %1</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>Situs tidak dapat dijangkau, atau berhenti merespons.</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>Situs menolak akses ke video ini (HTTP 403).</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>Situs membatasi permintaan: terlalu banyak unduhan dalam waktu singkat (HTTP 429).</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>Situs meminta masuk akun, pemeriksaan usia, atau bukti bahwa Anda bukan bot.</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>Video ini privat, dihapus, atau tidak tersedia lagi.</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>Video ini tidak tersedia di negara Anda.</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>Format atau kualitas yang dipilih tidak tersedia untuk video ini.</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>Tautan ini tidak didukung: tidak ada video yang ditemukan di sana.</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>Pengunduh tidak dapat membaca situs ini; tampaknya sudah usang.</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>Disk penuh, atau folder unduhan tidak dapat ditulisi.</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>Alat unduhan tidak ada atau tidak dapat dijalankan.</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>Potongan yang dipilih berada di luar video.</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>Unduhan gagal karena alasan yang tidak dikenali Reelvault.</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>Periksa koneksi internet Anda, lalu coba lagi.</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Buka tautan di peramban untuk memastikan video dapat diputar di sana, lalu coba lagi nanti.</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>Tunggu sebentar sebelum mencoba lagi.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault tidak dapat masuk akun untuk Anda; video ini tidak dapat diunduh.</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>Periksa tautannya; jika video sudah hilang, video tidak dapat diunduh.</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>Video ini tidak dapat diunduh dari lokasi Anda.</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>Pilih format atau kualitas lain, lalu unduh lagi.</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>Salin tautan halaman video itu sendiri dan coba lagi.</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>Perbarui alat unduhan, lalu coba lagi.</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>Kosongkan ruang atau pilih folder unduhan lain di pengaturan, lalu coba lagi.</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>Mulai ulang Reelvault agar dapat memasang alat lagi.</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>Pilih waktu mulai sebelum akhir video, lalu unduh lagi.</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>Coba lagi; jika gagal lagi, pesan alat di bawah mungkin membantu.</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>Mengapa unduhan gagal</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>Yang dapat Anda lakukan</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>Pesan dari alat</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>Alat tidak memberi pesan lain.</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Salin detail</translation>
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
        <translation>Tampilkan detail</translation>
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
        <translation>Perbesar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Putar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Bisukan</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Bunyikan</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posisi</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Layar penuh</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Keluar dari layar penuh</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>Tampilkan daftar</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>Sembunyikan daftar</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>Pemutar video</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>Pemutar mini</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>Daftar video di folder %1</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>Tidak dapat memutar file ini: %1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>Gambar tidak dapat ditampilkan di layar ini. Suara tetap diputar.</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>Tidak ada aplikasi di komputer ini yang membuka file ini: %1</translation>
    </message>
</context>
<context>
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>Putar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Bisukan</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Bunyikan</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>Ulangi: nonaktif</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>Ulangi: trek ini</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>Ulangi: semua</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>Sedang diputar: %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Posisi %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Durasi %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Acak</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Trek sebelumnya</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Trek berikutnya</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Bilah kemajuan</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Daftar trek</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>Tutup pemutar</translation>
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
        <translation>Sembunyikan daftar trek</translation>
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
        <translation>Hapus pencarian</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Koleksi baru</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>Folder playlist baru</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>Putar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Coba lagi</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lainnya</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Lanjutkan</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>Memindahkan pustaka Anda dari versi sebelumnya...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>Pustaka Anda dari versi sebelumnya telah diimpor: %n item dan %1 folder.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>Pustaka Anda dari versi sebelumnya tidak dapat diimpor sekarang. Berkasnya tidak diubah; Reelvault akan mencoba lagi saat dimulai berikutnya.</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>Pustaka Anda dari versi sebelumnya, di %1, tidak dapat dibaca: berkasnya rusak atau tidak ditulis oleh Reelvault. Tidak ada yang diimpor dan berkas lama tidak diubah. Reelvault dimulai dengan pustaka apa adanya.</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>Pustaka Anda dari versi sebelumnya tidak dapat diimpor: %1 Tidak ada yang diubah; berkas lama tidak disentuh dan Reelvault akan mencoba lagi saat dimulai berikutnya.</translation>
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
        <translation>Tombol Menu membuka menu</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>Enter memutar</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>Enter menampilkan penyebab gagal</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>Spasi menjeda</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>Spasi melanjutkan</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>Spasi mencoba lagi</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Delete menghapus</translation>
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
            <numerusform>%1, %n berkas</numerusform>
        </translation>
    </message>
</context>
</TS>
