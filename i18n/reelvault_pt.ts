<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>A verificar…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>Já está em curso uma atualização das ferramentas; veja as definições.</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>O serviço de atualizações não respondeu; tente mais tarde.</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>A verificação de atualizações da própria aplicação está desligada: não há serviço de atualizações definido no ficheiro de definições.</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>Não é possível contactar o serviço de atualizações; tente mais tarde.</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>Ferramentas: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Versão atual</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>Feito com cuidado pela equipe Reelvault, com base no yt-dlp e no FFmpeg.</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>Verificar atualização</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>Termos de Serviço</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de Privacidade</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>Política de Reembolso</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Fale conosco</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>Última versão instalada</translation>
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
        <source>Can&apos;t resolve media source</source>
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
    <message>
        <source>Go back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>Voltar ao trecho pulado</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>início</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fim</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>Corte: %1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>Os próximos downloads manterão apenas esta parte da mídia</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>Remover o corte</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>%n download em andamento será pausado. Você poderá retomá-lo na próxima vez que abrir o Reelvault.</numerusform>
            <numerusform>%n downloads em andamento serão pausados. Você poderá retomá-los na próxima vez que abrir o Reelvault.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>Isto não é um link. Digite um endereço da web que comece com http:// ou https://.</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>Primeiro cole ou digite o link de um vídeo ou de uma playlist.</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>O link foi obtido da área de transferência. Pressione Baixar novamente para começar.</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>Este link já está na sua biblioteca.</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>Este link já está na sua biblioteca como “%1”.</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>Já baixado</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Baixar novamente</translation>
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
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>Não foi possível mover o arquivo para a lixeira; ele ficou onde estava: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>Atualizar o yt-dlp e tentar novamente</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>Os sites mudam com frequência; um yt-dlp mais recente costuma voltar a transferir.</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>A atualizar o yt-dlp: %1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>A atualizar o yt-dlp…</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>O arquivo vai para a lixeira, de onde você pode restaurá-lo.</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>Remover desta pasta</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>Removido de “%1”; o item continua na biblioteca.</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>Escolha uma coleção dentro de Coleções. Para criar uma, abra Coleções e pressione o botão +.</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>Não é possível adicionar itens a esta pasta.</translation>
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
    <message>
        <source>Removed at the source</source>
        <translation>Removido na origem</translation>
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
        <source>Wait a while before you retry.</source>
        <translation>Aguarde um pouco antes de tentar novamente.</translation>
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
    <message>
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>Abra o link no navegador para verificar se ele é reproduzido lá. Se o site pedir login, escolha cookies de login em Configurações, Login e rede, e tente novamente.</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>Escolha cookies de login em Configurações, Login e rede (um navegador em que você está conectado ou um arquivo cookies.txt) e tente novamente.</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>Abra o link no navegador para verificar se ele é reproduzido lá e tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>O Reelvault não pode fazer login por você; este vídeo não pode ser baixado.</translation>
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
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>Cada link é baixado como: %1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>Links encontrados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>Links novos: %n</numerusform>
            <numerusform>Links novos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>Já na biblioteca: %n</numerusform>
            <numerusform>Já na biblioteca: %n</numerusform>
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
            <numerusform>Não são links: %n</numerusform>
            <numerusform>Não são links: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>Baixar links (%n)</numerusform>
            <numerusform>Baixar links (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>Adicionar links</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>Importar links de um arquivo…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>Listas de links (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>Não foi possível ler links de %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>%1 é grande demais para ser uma lista de links.</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>Downloads adicionados à fila: %n</numerusform>
            <numerusform>Downloads adicionados à fila: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>o arquivo não contém links</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>Repetido nesta lista</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>Já está na biblioteca</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>Não é um link</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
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
        <translation>Ocultar a lista de faixas</translation>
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
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>Login e rede</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>De um navegador</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>De um arquivo cookies.txt</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>Cookies de login</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>Perfil do navegador</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (não encontrado)</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>Nenhum perfil de navegador foi encontrado neste computador. Faça login com Firefox, Chromium, Chrome, Brave, Edge, Opera ou Vivaldi, ou use um arquivo cookies.txt.</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Arquivo de cookies</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Nenhum arquivo escolhido</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Escolher arquivo…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>Escolha o arquivo de cookies</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>Necessários para vídeos que pedem login, confirmação de idade ou prova de que você não é um robô. Os cookies são passados ao downloader só enquanto ele roda e nunca são guardados pelo Reelvault.</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>Limitar a velocidade de download a</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limite de velocidade</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Unidade do limite de velocidade</translation>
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
        <translation>Sem proxy</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>Proxy do sistema</translation>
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
        <translation>Porta</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>A senha fica no chaveiro do sistema, nunca no arquivo de configurações.</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Arquivos de cookies (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>Nenhum chaveiro do sistema disponível: a senha não pode ser guardada e vale só até o Reelvault fechar.</translation>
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
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>Inscrever-se nesta playlist</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>Inscrever-se...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Inscrever-se</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>Os vídeos novos deste canal ou playlist serão baixados para esta pasta.</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>Link do canal ou da playlist</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>Apenas me avisar de vídeos novos</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Verificando...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Cancelar inscrição</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>Baixar vídeos novos</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>Permitir de novo os vídeos excluídos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>Digite um link que comece com http:// ou https://.</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>Segue %1</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>Nunca verificado</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>Última verificação %1: falhou. %2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>Última verificação %1: %n novo</numerusform>
            <numerusform>Última verificação %1: %n novos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>%n novo, não baixado</numerusform>
            <numerusform>%n novos, não baixados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>%n excluído, não será baixado de novo</numerusform>
            <numerusform>%n excluídos, não serão baixados de novo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>%n não está mais na origem</numerusform>
            <numerusform>%n não estão mais na origem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>%n vídeo novo em %1</numerusform>
            <numerusform>%n vídeos novos em %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>Inscrições</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>Verificar inscrições</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>A cada hora</numerusform>
            <numerusform>A cada %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>Parar a listagem após esta quantidade de vídeos conhecidos seguidos</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>Verificar tudo agora</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>%n item novo das inscrições</numerusform>
            <numerusform>%n itens novos das inscrições</numerusform>
        </translation>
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
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>Não é possível contactar o servidor de versões. Verifique a ligação e tente novamente.</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>O servidor de versões teve um problema (estado %1). Tente mais tarde.</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>A versão ou o seu ficheiro não foi encontrado no servidor. Verifique a origem nas definições.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>O servidor de versões não aceita mais pedidos por agora. Tente novamente depois das %1.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>O servidor de versões não aceita mais pedidos por agora. Tente mais tarde.</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>Não é possível ler a lista de versões. Verifique a origem nas definições.</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>Esta versão não oferece uma compilação para este computador.</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>A versão não publica nenhuma soma de verificação para este ficheiro; não foi instalado.</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>O ficheiro transferido não corresponde à soma de verificação publicada; não foi instalado.</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>As somas de verificação da versão não estão assinadas com a chave esperada; nada foi instalado.</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>Não é possível verificar a assinatura da versão neste computador (falta o gpgv); nada foi instalado.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>Não há espaço livre em disco suficiente para instalar a ferramenta.</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>Não é possível escrever na pasta das ferramentas; nada foi substituído.</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>O arquivo transferido não contém o programa esperado; nada foi substituído.</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>A atualização foi cancelada; nada foi substituído.</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>Já está em curso uma atualização.</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>%1 %2 instalado.</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>Não verificado: estão a ser usadas as ferramentas do sistema.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Instalado: %1.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Está tudo atualizado.</translation>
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
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>Usar a versão anterior</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>Usar a versão anterior de %1</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>Canal do yt-dlp:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estável</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>Noturno</translation>
    </message>
    <message>
        <source>yt-dlp channel</source>
        <translation>Canal do yt-dlp</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>Procurar atualizações das ferramentas automaticamente (uma vez por dia)</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>Usar as ferramentas do sistema</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>Executar as cópias instaladas pelos pacotes do sistema em vez das mantidas atualizadas aqui.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>Procurar agora atualizações das ferramentas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>Cancelar a atualização da ferramenta</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>Progresso da transferência da ferramenta</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>versão desconhecida</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1, das versões oficiais</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1, do serviço de atualizações</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1, cópia do sistema (%2)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Não instalado</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>Voltar à versão %1</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>Nenhuma versão anterior guardada</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>Última verificação: %1. %2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>Última verificação: nunca.</translation>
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
</TS>
