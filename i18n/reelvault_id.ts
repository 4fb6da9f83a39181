<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>Memeriksa…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>Pembaruan alat sedang berjalan; lihat pengaturan.</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>Layanan pembaruan tidak menjawab; coba lagi nanti.</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>Pemeriksaan pembaruan aplikasi itu sendiri nonaktif: tidak ada layanan pembaruan di berkas pengaturan.</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>Layanan pembaruan tidak dapat dijangkau; coba lagi nanti.</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>Alat: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Versi saat ini</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>Dibuat dengan cermat oleh tim Reelvault, dibangun di atas yt-dlp dan FFmpeg.</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>Periksa pembaruan</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>Ketentuan Layanan</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Kebijakan Privasi</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>Kebijakan Pengembalian Dana</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Hubungi Kami</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>Versi terbaru sudah terpasang</translation>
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
        <source>Can&apos;t resolve media source</source>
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
    <message>
        <source>Go back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Kembali ke segmen yang dilewati</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>awal</translation>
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
        <translation>Unduhan berikutnya hanya menyimpan bagian media ini</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>Hapus potongan</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>%n unduhan yang sedang berjalan akan dijeda. Anda dapat melanjutkannya saat membuka Reelvault lagi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>Ini bukan tautan. Masukkan alamat web yang diawali http:// atau https://.</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>Tempel atau ketik dulu tautan ke video atau playlist.</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>Tautan diambil dari papan klip. Tekan Unduh lagi untuk memulai.</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>Tautan ini sudah ada di pustaka Anda.</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>Tautan ini sudah ada di pustaka Anda sebagai “%1”.</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>Sudah diunduh</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Unduh lagi</translation>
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
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>File tidak dapat dipindahkan ke tempat sampah dan dibiarkan di tempatnya: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>Perbarui yt-dlp dan coba lagi</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>Situs sering berubah; yt-dlp yang lebih baru biasanya bisa mengunduh lagi.</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>Memperbarui yt-dlp: %1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>Memperbarui yt-dlp…</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>Filenya dipindahkan ke tempat sampah, dan Anda bisa memulihkannya dari sana.</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>Hapus dari folder ini</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>Dihapus dari “%1”; item tetap ada di pustaka.</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>Pilih koleksi di dalam Koleksi. Untuk membuatnya, buka Koleksi lalu tekan tombol +.</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>Item tidak dapat ditambahkan ke folder ini.</translation>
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
    <message>
        <source>Removed at the source</source>
        <translation>Dihapus dari sumber</translation>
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
        <source>Wait a while before you retry.</source>
        <translation>Tunggu sebentar sebelum mencoba lagi.</translation>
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
    <message>
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>Buka tautan di peramban untuk memastikan videonya bisa diputar di sana. Jika situs meminta masuk, pilih cookie masuk di Pengaturan, Masuk dan jaringan, lalu coba lagi.</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>Pilih cookie masuk di Pengaturan, Masuk dan jaringan (peramban tempat Anda sudah masuk, atau berkas cookies.txt), lalu coba lagi.</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Buka tautan di peramban untuk memastikan video dapat diputar di sana, lalu coba lagi nanti.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault tidak dapat masuk akun untuk Anda; video ini tidak dapat diunduh.</translation>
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
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>Setiap tautan diunduh sebagai: %1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>Tautan yang ditemukan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>Tautan baru: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>Sudah di pustaka: %n</numerusform>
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
            <numerusform>Bukan tautan: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>Unduh tautan (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>Tambahkan tautan</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>Impor tautan dari berkas…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>Daftar tautan (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>Tidak dapat membaca tautan dari %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>%1 terlalu besar untuk sebuah daftar tautan.</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>Unduhan ditambahkan ke antrean: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>berkas tidak berisi tautan</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>Berulang di daftar ini</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>Sudah ada di pustaka</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>Bukan tautan</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Tautan</translation>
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
        <translation>Sembunyikan daftar trek</translation>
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
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>Masuk dan jaringan</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>Dari peramban</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>Dari berkas cookies.txt</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>Cookie masuk</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>Profil peramban</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (tidak ditemukan)</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>Tidak ada profil peramban di komputer ini. Masuk dengan Firefox, Chromium, Chrome, Brave, Edge, Opera, atau Vivaldi, atau gunakan berkas cookies.txt.</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Berkas cookie</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Belum ada berkas dipilih</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Pilih berkas…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>Pilih berkas cookie</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>Diperlukan untuk video yang meminta Anda masuk, mengonfirmasi usia, atau membuktikan bahwa Anda bukan bot. Cookie hanya diberikan ke pengunduh selama berjalan dan tidak pernah disimpan oleh Reelvault.</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>Batasi kecepatan unduh ke</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Batas kecepatan</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Satuan batas kecepatan</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/dtk</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/dtk</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Tanpa proksi</translation>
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
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opsional</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>Kata sandi disimpan di gantungan kunci sistem, tidak pernah di berkas pengaturan.</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Berkas cookie (*.txt);;Semua berkas (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>Gantungan kunci sistem tidak tersedia: kata sandi tidak dapat disimpan dan hanya berlaku hingga Reelvault ditutup.</translation>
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
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>Berlangganan playlist ini</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>Berlangganan...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Berlangganan</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>Video baru dari kanal atau playlist ini akan diunduh ke folder ini.</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>Tautan kanal atau playlist</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>Hanya beri tahu video baru</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Periksa sekarang</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Memeriksa...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Berhenti berlangganan</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>Unduh video baru</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>Izinkan lagi video yang dihapus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>Masukkan tautan yang diawali http:// atau https://.</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>Mengikuti %1</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>Belum pernah diperiksa</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>Terakhir diperiksa %1: gagal. %2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>Terakhir diperiksa %1: %n baru</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>%n baru, belum diunduh</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>%n dihapus, tidak diambil lagi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>%n tidak ada lagi di sumber</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>%n video baru di %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>Langganan</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>Periksa langganan</translation>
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
        <translation>Berhenti mendaftar setelah sebanyak ini video yang dikenal berturut-turut</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>Periksa semua sekarang</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>%n item baru dari langganan</numerusform>
        </translation>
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
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>Server rilis tidak dapat dijangkau. Periksa koneksi lalu coba lagi.</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>Server rilis mengalami masalah (status %1). Coba lagi nanti.</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>Rilis atau berkasnya tidak ditemukan di server. Periksa sumber di pengaturan.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>Server rilis tidak menerima permintaan lagi untuk sementara. Coba lagi setelah %1.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>Server rilis tidak menerima permintaan lagi untuk sementara. Coba lagi nanti.</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>Daftar rilis tidak dapat dibaca. Periksa sumber di pengaturan.</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>Rilis ini tidak menyediakan build untuk komputer ini.</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>Rilis tidak menerbitkan checksum untuk berkas ini; berkas tidak dipasang.</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>Berkas yang diunduh tidak cocok dengan checksum yang diterbitkan; berkas tidak dipasang.</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>Checksum rilis tidak ditandatangani dengan kunci yang diharapkan; tidak ada yang dipasang.</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>Tanda tangan rilis tidak dapat diperiksa di komputer ini (gpgv tidak ada); tidak ada yang dipasang.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>Ruang disk kosong tidak cukup untuk memasang alat ini.</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>Folder alat tidak dapat ditulisi; tidak ada yang diganti.</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>Arsip yang diunduh tidak berisi program yang diharapkan; tidak ada yang diganti.</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>Pembaruan dibatalkan; tidak ada yang diganti.</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>Pembaruan sedang berjalan.</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>%1 %2 terpasang.</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>Tidak diperiksa: alat bawaan sistem sedang dipakai.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Terpasang: %1.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Semuanya sudah terbaru.</translation>
    </message>
</context>
<context>
    <name>ToolsSection</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 dari %2</translation>
    </message>
    <message>
        <source>%1, %2/s</source>
        <translation>%1, %2/dtk</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alat</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>Gunakan versi sebelumnya</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>Gunakan versi %1 sebelumnya</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>Kanal yt-dlp:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>Nightly</translation>
    </message>
    <message>
        <source>yt-dlp channel</source>
        <translation>Kanal yt-dlp</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>Periksa pembaruan alat secara otomatis (sekali sehari)</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>Gunakan alat bawaan sistem</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>Jalankan salinan yang dipasang paket sistem, bukan yang diperbarui di sini.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Periksa pembaruan</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>Periksa pembaruan alat sekarang</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>Batalkan pembaruan alat</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>Kemajuan unduhan alat</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>versi tidak diketahui</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1, dari rilis resmi</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1, dari layanan pembaruan</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1, salinan sistem (%2)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Tidak terpasang</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>Kembali ke versi %1</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>Tidak ada versi sebelumnya yang disimpan</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>Pemeriksaan terakhir: %1. %2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>Pemeriksaan terakhir: belum pernah.</translation>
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
</TS>
