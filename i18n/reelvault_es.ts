<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>Ya hay una actualización de herramientas en curso; consulta los ajustes.</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>El servicio de actualizaciones no respondió; inténtalo más tarde.</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>La comprobación de actualizaciones de la propia aplicación está desactivada: no hay ningún servicio de actualizaciones en el archivo de ajustes.</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>No se puede contactar con el servicio de actualizaciones; inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>Herramientas: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Versión actual</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>Hecho con cariño por el equipo de Reelvault, basado en yt-dlp y FFmpeg.</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>Buscar actualización</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>Términos del servicio</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>Política de reembolso</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contáctanos</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>Última versión instalada</translation>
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
        <source>Can&apos;t resolve media source</source>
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
    <message>
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Volver al segmento omitido</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>inicio</translation>
    </message>
    <message>
        <source>end</source>
        <translation>final</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>Recorte: %1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>Las próximas descargas solo conservarán esta parte del contenido</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>Quitar el recorte</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>Se pausará %n descarga en curso. Podrás reanudarla la próxima vez que abras Reelvault.</numerusform>
            <numerusform>Se pausarán %n descargas en curso. Podrás reanudarlas la próxima vez que abras Reelvault.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>Esto no es un enlace. Escribe una dirección web que empiece por http:// o https://.</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>Primero pega o escribe el enlace de un vídeo o de una lista de reproducción.</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>El enlace se tomó del portapapeles. Pulsa Descargar de nuevo para empezar.</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>Este enlace ya está en tu biblioteca.</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>Este enlace ya está en tu biblioteca como «%1».</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>Ya descargado</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>Abrirlo</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Descargar de nuevo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>No se pudo mover el archivo a la papelera y se dejó donde estaba: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>Actualizar yt-dlp y reintentar</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>Los sitios cambian a menudo; un yt-dlp más reciente suele volver a descargar.</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>Actualizando yt-dlp: %1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>Actualizando yt-dlp…</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>Su archivo irá a la papelera, desde donde podrás restaurarlo.</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>Quitar de esta carpeta</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>Quitado de «%1»; el elemento sigue en la biblioteca.</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>Elige una colección dentro de Colecciones. Para crear una, abre Colecciones y pulsa el botón +.</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>No se pueden añadir elementos a esta carpeta.</translation>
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
    <message>
        <source>Removed at the source</source>
        <translation>Eliminado en el origen</translation>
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
        <source>Wait a while before you retry.</source>
        <translation>Espera un rato antes de volver a intentarlo.</translation>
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
    <message>
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>Abre el enlace en tu navegador para comprobar que se reproduce allí. Si el sitio pide iniciar sesión, elige cookies de inicio de sesión en Ajustes, Inicio de sesión y red, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>Elige cookies de inicio de sesión en Ajustes, Inicio de sesión y red (un navegador donde hayas iniciado sesión o un archivo cookies.txt) y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Abre el enlace en el navegador para comprobar que se reproduce allí y vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault no puede iniciar sesión por ti; este vídeo no se puede descargar.</translation>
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
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>Cada enlace se descarga como: %1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>Enlaces encontrados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>Enlaces nuevos: %n</numerusform>
            <numerusform>Enlaces nuevos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>Ya en la biblioteca: %n</numerusform>
            <numerusform>Ya en la biblioteca: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated</source>
        <translation>
            <numerusform>Repetidos: %n</numerusform>
            <numerusform>Repetidos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a link</source>
        <translation>
            <numerusform>No son enlaces: %n</numerusform>
            <numerusform>No son enlaces: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>Descargar enlaces (%n)</numerusform>
            <numerusform>Descargar enlaces (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>Añadir enlaces</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>Importar enlaces desde un archivo…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>Listas de enlaces (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>No se pudieron leer enlaces de %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>%1 es demasiado grande para ser una lista de enlaces.</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>Descargas añadidas a la cola: %n</numerusform>
            <numerusform>Descargas añadidas a la cola: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>el archivo no contiene enlaces</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>Repetido en esta lista</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>Ya está en la biblioteca</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>No es un enlace</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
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
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>Inicio de sesión y red</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>Desde un navegador</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>Desde un archivo cookies.txt</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>Cookies de inicio de sesión</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>Perfil del navegador</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (no encontrado)</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>No se encontró ningún perfil de navegador en este equipo. Inicia sesión con Firefox, Chromium, Chrome, Brave, Edge, Opera o Vivaldi, o usa un archivo cookies.txt.</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Archivo de cookies</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Ningún archivo elegido</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Elegir archivo…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>Elige el archivo de cookies</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>Necesarias para vídeos que piden iniciar sesión, confirmar tu edad o demostrar que no eres un bot. Las cookies se pasan al descargador solo mientras se ejecuta y Reelvault nunca las guarda.</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>Limitar la velocidad de descarga a</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Límite de velocidad</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Unidad del límite de velocidad</translation>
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
        <translation>Sin proxy</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>Proxy del sistema</translation>
    </message>
    <message>
        <source>Manual proxy</source>
        <translation>Proxy manual</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>La contraseña se guarda en el llavero del sistema, nunca en el archivo de ajustes.</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Archivos de cookies (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>No hay llavero del sistema: la contraseña no se puede guardar y solo vale hasta que se cierre Reelvault.</translation>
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
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>Suscribirse a esta lista</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>Suscribirse...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Suscribirse</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>Los vídeos nuevos de este canal o lista se descargarán en esta carpeta.</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>Enlace del canal o de la lista</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>Solo avisarme de vídeos nuevos</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Cancelar suscripción</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>Descargar vídeos nuevos</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>Permitir de nuevo los vídeos eliminados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>Introduce un enlace que empiece por http:// o https://.</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>Sigue %1</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>Nunca comprobado</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>Última comprobación %1: falló. %2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>Última comprobación %1: %n nuevo</numerusform>
            <numerusform>Última comprobación %1: %n nuevos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>%n nuevo, sin descargar</numerusform>
            <numerusform>%n nuevos, sin descargar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>%n eliminado, no se vuelve a descargar</numerusform>
            <numerusform>%n eliminados, no se vuelven a descargar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>%n ya no está en el origen</numerusform>
            <numerusform>%n ya no están en el origen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>%n vídeo nuevo en %1</numerusform>
            <numerusform>%n vídeos nuevos en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>Suscripciones</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>Comprobar suscripciones</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>Cada hora</numerusform>
            <numerusform>Cada %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>Dejar de listar tras esta cantidad de vídeos conocidos seguidos</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>Comprobar todo ahora</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>%n elemento nuevo de suscripciones</numerusform>
            <numerusform>%n elementos nuevos de suscripciones</numerusform>
        </translation>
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
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>No se puede contactar con el servidor de versiones. Comprueba la conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>El servidor de versiones tuvo un problema (estado %1). Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>No se encontró la versión o su archivo en el servidor. Revisa el origen en los ajustes.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>El servidor de versiones no admite más solicitudes por ahora. Inténtalo de nuevo después de las %1.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>El servidor de versiones no admite más solicitudes por ahora. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>No se puede leer la lista de versiones. Revisa el origen en los ajustes.</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>Esta versión no ofrece una compilación para este equipo.</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>La versión no publica ninguna suma de comprobación para este archivo; no se instaló.</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>El archivo descargado no coincide con su suma de comprobación publicada; no se instaló.</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>Las sumas de comprobación de la versión no están firmadas con la clave esperada; no se instaló nada.</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>No se puede comprobar la firma de la versión en este equipo (falta gpgv); no se instaló nada.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>No hay suficiente espacio libre en disco para instalar la herramienta.</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>No se puede escribir en la carpeta de herramientas; no se reemplazó nada.</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>El archivo comprimido descargado no contiene el programa esperado; no se reemplazó nada.</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>Se canceló la actualización; no se reemplazó nada.</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>Ya hay una actualización en curso.</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>%1 %2 instalado.</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>No comprobado: se usan las herramientas del sistema.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Instalado: %1.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Todo está actualizado.</translation>
    </message>
</context>
<context>
    <name>ToolsSection</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1, %2/s</source>
        <translation>%1, %2/s</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>Usar la versión anterior</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>Usar la versión anterior de %1</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>Canal de yt-dlp:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estable</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>Nocturno</translation>
    </message>
    <message>
        <source>yt-dlp channel</source>
        <translation>Canal de yt-dlp</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>Buscar actualizaciones de herramientas automáticamente (una vez al día)</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>Usar las herramientas del sistema</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>Ejecutar las copias instaladas por los paquetes del sistema en lugar de las que se mantienen actualizadas aquí.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>Buscar ahora actualizaciones de herramientas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>Cancelar la actualización de la herramienta</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>Progreso de la descarga de la herramienta</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>versión desconocida</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1, de las versiones oficiales</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1, del servicio de actualizaciones</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1, copia del sistema (%2)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>No instalado</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>Volver a la versión %1</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>No se conserva ninguna versión anterior</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>Última comprobación: %1. %2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>Última comprobación: nunca.</translation>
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
</TS>
