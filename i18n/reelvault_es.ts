<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>Añadir a carpeta</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>Se ha producido un error</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>Formato de audio</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>Calidad de audio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Can't resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>No se puede resolver la fuente multimedia</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>Colecciones</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>Convertir desde</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>Convertir hasta</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>Copiar URL</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>Descargar archivos</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>¡¡Descargar ahora!!</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>Ruta de descarga</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>format</comment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>light</comment>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>Minimizar a la bandeja del sistema al cerrar</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>Más ajustes</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>MIS ARCHIVOS</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>Nombre de la colección</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>Nombre de la lista de reproducción</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>Reproduciendo ahora</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>Pega la URL del vídeo y elige el formato al que convertir</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>Lista en reproducción</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>Descargas recientes</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>Mostrar en carpeta</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>Mostrar ventana emergente</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>SISTEMA</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>¿Quieres cerrar esta ventana?</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>Usar reproductor externo</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>Aquí aparecerá el vídeo de Reelvault</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>video</comment>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Video format</source>
        <comment>videoFormat</comment>
        <translation>Formato de vídeo</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <comment>videoQuality</comment>
        <translation>Calidad de vídeo</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>No se pudo modificar la biblioteca. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Capítulo siguiente</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Capítulo anterior</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Volver al segmento omitido</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>Capítulo: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>Segmentos patrocinados</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>Para nuevas descargas de sitios que los ofrecen. Los segmentos marcados se convierten en capítulos que los reproductores omiten; los eliminados se cortan del archivo.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>Marcar como capítulo</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>Quitar del archivo</translation>
    </message>
</context>
<context>
    <name>SponsorTexts</name>
    <message>
        <source>sponsor</source>
        <translation>patrocinio</translation>
    </message>
    <message>
        <source>intro</source>
        <translation>introducción</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>cierre</translation>
    </message>
    <message>
        <source>self-promotion</source>
        <translation>autopromoción</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>recordatorio de interacción</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>avance</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>relleno</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>sin música</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Omitido: %1</translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>subtítulos automáticos</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Sin subtítulos</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>En el archivo de vídeo</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>Junto al archivo de vídeo</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Subtítulos:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>Dónde van los subtítulos</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>Pega un enlace para ver sus subtítulos.</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>Buscando subtítulos…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>Este vídeo no tiene subtítulos.</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>No se pudieron listar los subtítulos de este enlace.</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>Mostrar ventana</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>Buscar la carpeta de descargas</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Elige la carpeta de descargas</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>Este escritorio no tiene bandeja del sistema, así que al cerrar la ventana se pregunta antes de salir.</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>Carpeta de descargas: %1</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>Obteniendo información</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>Descargando la pista de vídeo</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>Descargando la pista de audio</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Combinando</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>Cortando y convirtiendo</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>Moviendo a la carpeta de descargas</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>%1 de unos %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>No se pudo acceder al sitio o ha dejado de responder.</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>El sitio ha denegado el acceso a este vídeo (HTTP 403).</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>El sitio está limitando las solicitudes: demasiadas descargas en poco tiempo (HTTP 429).</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>El sitio pide iniciar sesión, verificar la edad o comprobar que no eres un bot.</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>El vídeo es privado, se ha eliminado o ya no está disponible.</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>El vídeo no está disponible en tu país.</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>El formato o la calidad elegidos no se ofrecen para este vídeo.</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>Este enlace no es compatible: no se encontró ningún vídeo en él.</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>El descargador no pudo leer este sitio; parece estar desactualizado.</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>El disco está lleno o no se puede escribir en la carpeta de descargas.</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>Falta una herramienta de descarga o no se puede ejecutar.</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>El corte elegido queda fuera del vídeo.</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>La descarga falló por un motivo que Reelvault no reconoce.</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>Comprueba tu conexión a internet y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Abre el enlace en el navegador para comprobar que se reproduce allí y vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>Espera un rato antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault no puede iniciar sesión por ti; este vídeo no se puede descargar.</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>Comprueba el enlace; si el vídeo ya no existe, no se puede descargar.</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>Este vídeo no se puede descargar desde tu ubicación.</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>Elige otro formato u otra calidad y vuelve a descargar.</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>Copia el enlace de la página propia del vídeo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>Actualiza las herramientas de descarga y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>Libera espacio o elige otra carpeta de descargas en los ajustes y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>Reinicia Reelvault para que pueda volver a instalar las herramientas.</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>Elige una hora de inicio anterior al final del vídeo y vuelve a descargar.</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>Vuelve a intentarlo; si falla de nuevo, las palabras de la herramienta que aparecen abajo pueden ayudar.</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>Por qué falló la descarga</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>Qué puedes hacer</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>Lo que dijo la herramienta</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>La herramienta no dijo nada más.</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Copiar detalles</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Mostrar detalles</translation>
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
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>Mostrar la lista</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>Ocultar la lista</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>Reproductor de vídeo</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>Minirreproductor</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>Lista de vídeos de la carpeta %1</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>No se puede reproducir este archivo: %1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>La imagen no se puede mostrar en esta pantalla. El sonido sigue sonando.</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>Ninguna aplicación de este equipo abre este archivo: %1</translation>
    </message>
</context>
<context>
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>Repetir: desactivado</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>Repetir: esta pista</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>Repetir: todas</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>Reproduciendo: %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Posición %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Duración %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Barra de progreso</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Lista de pistas</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>Cerrar el reproductor</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>Imagen de la pista</translation>
    </message>
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>Ocultar la lista de pistas</translation>
    </message>
</context>
<context>
    <name>ExplorerPage</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Nueva colección</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>Nueva carpeta de listas de reproducción</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>Trayendo tu biblioteca de la versión anterior...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>Se importó tu biblioteca de la versión anterior: %n elemento y %1 carpeta(s).</numerusform>
            <numerusform>Se importó tu biblioteca de la versión anterior: %n elementos y %1 carpeta(s).</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>No se pudo importar ahora tu biblioteca de la versión anterior. Sus archivos no se han tocado; Reelvault lo intentará de nuevo en el próximo inicio.</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>No se pudo leer tu biblioteca de la versión anterior, en %1: el archivo está dañado o no lo escribió Reelvault. No se importó nada y los archivos antiguos no se han tocado. Reelvault se inicia con la biblioteca tal como está.</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>No se pudo importar tu biblioteca de la versión anterior: %1 No se cambió nada; los archivos antiguos no se han tocado y Reelvault lo intentará de nuevo en el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>LibraryListView</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Enter opens the folder</source>
        <translation>Intro abre la carpeta</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>La tecla Menú abre el menú</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>Intro reproduce</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>Intro muestra por qué falló</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>Espacio pausa</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>Espacio reanuda</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>Espacio reintenta</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Supr elimina</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Reelvault logo</source>
        <translation>Logotipo de Reelvault</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1, %n archivo</numerusform>
            <numerusform>%1, %n archivos</numerusform>
        </translation>
    </message>
</context>
</TS>
