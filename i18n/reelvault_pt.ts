<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>Adicionar à pasta</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>Ocorreu um erro</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>Formato de áudio</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>Qualidade de áudio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Can't resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>Não foi possível resolver a fonte de mídia</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>Coleções</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>Converter de</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>Converter até</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>Copiar URL</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>Baixar arquivos</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>Baixe agora!!</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>Local de download</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>Download concluído</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>Falha</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>O arquivo não existe</translation>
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
        <translation>Minimizar para a bandeja ao fechar</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>Mais configurações</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>MEUS ARQUIVOS</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>Nome da coleção</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>Nome da playlist</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>Tocando agora</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>Cole a URL do vídeo e escolha o formato para converter</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>Lista em reprodução</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>Baixados recentemente</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>Mostrar pop-up</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>SISTEMA</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>Deseja fechar esta janela?</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>Usar player externo</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>O vídeo do Reelvault aparecerá aqui</translation>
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
        <translation>Qualidade de vídeo</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>Não foi possível alterar a biblioteca. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Próximo capítulo</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Capítulo anterior</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Voltar ao trecho pulado</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>Capítulo: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
</context>
<context>
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>Trechos patrocinados</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>Para novos downloads de sites que os oferecem. Trechos marcados viram capítulos que os players pulam; os removidos são cortados do arquivo.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>Marcar como capítulo</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>Remover do arquivo</translation>
    </message>
</context>
<context>
    <name>SponsorTexts</name>
    <message>
        <source>sponsor</source>
        <translation>patrocínio</translation>
    </message>
    <message>
        <source>intro</source>
        <translation>introdução</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>encerramento</translation>
    </message>
    <message>
        <source>self-promotion</source>
        <translation>autopromoção</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>lembrete de interação</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>prévia</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>enrolação</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>sem música</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Pulado: %1</translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>legendas automáticas</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Sem legendas</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>No arquivo de vídeo</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>Ao lado do arquivo de vídeo</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Legendas:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>Onde ficam as legendas</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>Cole um link para ver as legendas.</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>Procurando legendas…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>Este vídeo não tem legendas.</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>Não foi possível listar as legendas deste link.</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>Mostrar janela</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>Procurar a pasta de downloads</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Escolha a pasta de downloads</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>Esta área de trabalho não tem bandeja do sistema, por isso fechar a janela pergunta antes de sair.</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>Pasta de downloads: %1</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>Obtendo informações</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>Baixando a faixa de vídeo</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>Baixando a faixa de áudio</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Mesclando</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>Cortando e convertendo</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>Movendo para a pasta de downloads</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>%1 de cerca de %2</translation>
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
        <translation>faltam %1</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>Não foi possível acessar o site, ou ele parou de responder.</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>O site recusou o acesso a este vídeo (HTTP 403).</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>O site está limitando as solicitações: muitos downloads em pouco tempo (HTTP 429).</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>O site pede login, verificação de idade ou confirmação de que você não é um robô.</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>O vídeo é privado, foi removido ou não está mais disponível.</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>O vídeo não está disponível no seu país.</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>O formato ou a qualidade escolhidos não estão disponíveis para este vídeo.</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>Este link não é compatível: nenhum vídeo foi encontrado nele.</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>O baixador não conseguiu ler este site; parece estar desatualizado.</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>O disco está cheio ou não é possível gravar na pasta de downloads.</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>Uma ferramenta de download está ausente ou não pode ser executada.</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>O corte escolhido fica fora do vídeo.</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>O download falhou por um motivo que o Reelvault não reconhece.</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Abra o link no navegador para verificar se ele é reproduzido lá e tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>Aguarde um pouco antes de tentar novamente.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>O Reelvault não pode fazer login por você; este vídeo não pode ser baixado.</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>Verifique o link; se o vídeo não existir mais, ele não pode ser baixado.</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>Este vídeo não pode ser baixado de onde você está.</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>Escolha outro formato ou outra qualidade e baixe novamente.</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>Copie o link da própria página do vídeo e tente novamente.</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>Atualize as ferramentas de download e tente novamente.</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>Libere espaço ou escolha outra pasta de downloads nas configurações e tente novamente.</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>Reinicie o Reelvault para que ele possa instalar as ferramentas novamente.</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>Escolha um horário de início anterior ao fim do vídeo e baixe novamente.</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>Tente novamente; se falhar de novo, as palavras da ferramenta abaixo podem ajudar.</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>Por que o download falhou</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>O que você pode fazer</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>O que a ferramenta disse</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>A ferramenta não disse mais nada.</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Copiar detalhes</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Mostrar detalhes</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Sair da tela cheia</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>Mostrar a lista</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>Ocultar a lista</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>Player de vídeo</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>Miniplayer</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>Lista de vídeos na pasta %1</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>Não é possível reproduzir este arquivo: %1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>A imagem não pode ser exibida nesta tela. O som continua tocando.</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>Nenhum aplicativo deste computador abre este arquivo: %1</translation>
    </message>
</context>
<context>
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>Repetir: desativado</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>Repetir: esta faixa</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>Repetir: todas</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>Reproduzindo: %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Posição %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Duração %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Próxima faixa</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Barra de progresso</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Lista de faixas</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>Fechar o player</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>Imagem da faixa</translation>
    </message>
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>Ocultar a lista de faixas</translation>
    </message>
</context>
<context>
    <name>ExplorerPage</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Limpar pesquisa</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Nova coleção</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>Nova pasta de playlists</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>Trazendo sua biblioteca da versão anterior...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>Sua biblioteca da versão anterior foi importada: %n item e %1 pasta(s).</numerusform>
            <numerusform>Sua biblioteca da versão anterior foi importada: %n itens e %1 pasta(s).</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>Não foi possível importar agora sua biblioteca da versão anterior. Os arquivos dela não foram alterados; o Reelvault tentará de novo na próxima inicialização.</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>Não foi possível ler sua biblioteca da versão anterior, em %1: o arquivo está danificado ou não foi gravado pelo Reelvault. Nada foi importado e os arquivos antigos não foram alterados. O Reelvault inicia com a biblioteca como está.</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>Não foi possível importar sua biblioteca da versão anterior: %1 Nada foi alterado; os arquivos antigos não foram tocados e o Reelvault tentará de novo na próxima inicialização.</translation>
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
        <translation>Enter abre a pasta</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>A tecla Menu abre o menu</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>Enter reproduz</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>Enter mostra por que falhou</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>Espaço pausa</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>Espaço retoma</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>Espaço tenta novamente</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Delete remove</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Reelvault logo</source>
        <translation>Logotipo do Reelvault</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1, %n arquivo</numerusform>
            <numerusform>%1, %n arquivos</numerusform>
        </translation>
    </message>
</context>
</TS>
