<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>A tool update is already running; see the settings.</source>
        <translation>도구 업데이트가 이미 진행 중입니다. 설정을 확인하세요.</translation>
    </message>
    <message>
        <source>The update service did not answer; try again later.</source>
        <translation>업데이트 서비스가 응답하지 않았습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The application&apos;s own update check is off: no update service is set in the settings file.</source>
        <translation>애플리케이션 자체의 업데이트 확인이 꺼져 있습니다. 설정 파일에 업데이트 서비스가 지정되지 않았습니다.</translation>
    </message>
    <message>
        <source>The update service cannot be reached; try again later.</source>
        <translation>업데이트 서비스에 연결할 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Tools: %1</source>
        <translation>도구: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>현재 버전</translation>
    </message>
    <message>
        <source>Made with care by the Reelvault team, built on yt-dlp and FFmpeg.</source>
        <translation>Reelvault 팀이 정성껏 만들었으며 yt-dlp와 FFmpeg를 기반으로 합니다.</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Term of Service</source>
        <translation>서비스 약관</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Refund Policy</source>
        <translation>환불 정책</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <source>Last version installed</source>
        <translation>최신 버전이 설치되어 있습니다</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Navigation</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>Reelvault logo</source>
        <translation>Reelvault 로고</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n file(s)</source>
        <translation>
            <numerusform>%1, 파일 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About</source>
        <comment>about</comment>
        <translation>정보</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <comment>addToFolder</comment>
        <translation>폴더에 추가</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>allFiles</comment>
        <translation>모든 파일</translation>
    </message>
    <message>
        <source>An error has occurred</source>
        <comment>anErrorHasOccurred</comment>
        <translation>오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>audio</comment>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Audio format</source>
        <comment>audioFormat</comment>
        <translation>오디오 형식</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <comment>audioQuality</comment>
        <translation>오디오 품질</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>Can&apos;t resolve media source</source>
        <comment>cantResloveMediaSource</comment>
        <translation>미디어 소스를 확인할 수 없습니다</translation>
    </message>
    <message>
        <source>Collections</source>
        <comment>collections</comment>
        <translation>컬렉션</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>confirm</comment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Convert from</source>
        <comment>convertFrom</comment>
        <translation>변환 시작 시간</translation>
    </message>
    <message>
        <source>Convert to</source>
        <comment>convertTo</comment>
        <translation>변환 종료 시간</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copiedToClipboard</comment>
        <translation>클립보드에 복사됨</translation>
    </message>
    <message>
        <source>Copy Url</source>
        <comment>copyUrl</comment>
        <translation>URL 복사</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>dark</comment>
        <translation>다크</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>done</comment>
        <translation>완료</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download</comment>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Download files</source>
        <comment>downloadFiles</comment>
        <translation>파일 다운로드</translation>
    </message>
    <message>
        <source>Download now!!</source>
        <comment>downloadNow</comment>
        <translation>지금 다운로드!!</translation>
    </message>
    <message>
        <source>Download path</source>
        <comment>downloadPath</comment>
        <translation>다운로드 경로</translation>
    </message>
    <message>
        <source>Download successful</source>
        <comment>downloadSuccessful</comment>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>error</comment>
        <translation>오류</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>failed</comment>
        <translation>실패</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <comment>fileDoesNotExist</comment>
        <translation>파일이 존재하지 않습니다</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>format</comment>
        <translation>형식</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>언어</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>light</comment>
        <translation>라이트</translation>
    </message>
    <message>
        <source>Minimize To Tray On Close</source>
        <comment>minimizeToTrayOnClose</comment>
        <translation>닫을 때 트레이로 최소화</translation>
    </message>
    <message>
        <source>More Setting</source>
        <comment>moreSetting</comment>
        <translation>추가 설정</translation>
    </message>
    <message>
        <source>MY FILES</source>
        <comment>myFiles</comment>
        <translation>내 파일</translation>
    </message>
    <message>
        <source>Collection name</source>
        <comment>nameOfCollection</comment>
        <translation>컬렉션 이름</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <comment>nameOfPlaylist</comment>
        <translation>재생목록 이름</translation>
    </message>
    <message>
        <source>Playing now</source>
        <comment>nowPlaying</comment>
        <translation>현재 재생 중</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>paused</comment>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Paste the video URL and choose the format to convert</source>
        <comment>placeHolderDownload</comment>
        <translation>동영상 URL을 붙여넣고 변환할 형식을 선택하세요</translation>
    </message>
    <message>
        <source>Playing list</source>
        <comment>playingList</comment>
        <translation>재생 중인 목록</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>playlist</comment>
        <translation>재생목록</translation>
    </message>
    <message>
        <source>Prepare</source>
        <comment>prepare</comment>
        <translation>준비 중</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>processing</comment>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Recent downloaded</source>
        <comment>recentDownloaded</comment>
        <translation>최근 다운로드</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>search</comment>
        <translation>검색</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>selectAll</comment>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>setting</comment>
        <translation>설정</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>공유</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>showFolder</comment>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Show popup</source>
        <comment>showPopup</comment>
        <translation>팝업 표시</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <comment>system</comment>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Would you like to close this window?</source>
        <comment>textConfirmCloseWindow</comment>
        <translation>이 창을 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>total</comment>
        <translation>합계</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>update</comment>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Use External Player</source>
        <comment>useExternalPlayer</comment>
        <translation>외부 플레이어 사용</translation>
    </message>
    <message>
        <source>Reelvault Video will be here</source>
        <comment>reelvaultVideoWillBeHere</comment>
        <translation>여기에 Reelvault 동영상이 표시됩니다</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>video</comment>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Video format</source>
        <comment>videoFormat</comment>
        <translation>동영상 형식</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <comment>videoQuality</comment>
        <translation>동영상 품질</translation>
    </message>
    <message>
        <source>The library could not be changed. Please try again.</source>
        <comment>libraryChangeFailed</comment>
        <translation>라이브러리를 변경할 수 없습니다. 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>CurrentTrack</name>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>반복: 끔</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>반복: 이 트랙</translation>
    </message>
    <message>
        <source>Repeat: all</source>
        <translation>반복: 전체</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>지금 재생 중: %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>위치 %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>길이 %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>셔플</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>탐색 막대</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>트랙 목록</translation>
    </message>
    <message>
        <source>Close the player</source>
        <translation>플레이어 닫기</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>트랙 이미지</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>되돌아가기</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>건너뛴 구간으로 돌아가기</translation>
    </message>
</context>
<context>
    <name>CutChip</name>
    <message>
        <source>start</source>
        <translation>처음</translation>
    </message>
    <message>
        <source>end</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>자르기: %1</translation>
    </message>
    <message>
        <source>Later downloads keep only this part of the media</source>
        <translation>이후 다운로드는 미디어의 이 부분만 저장합니다</translation>
    </message>
    <message>
        <source>Clear the cut</source>
        <translation>자르기 해제</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>%n download(s) in progress will be paused. You can resume them the next time you open Reelvault.</source>
        <translation>
            <numerusform>진행 중인 다운로드 %n개가 일시 중지됩니다. 다음에 Reelvault를 열 때 다시 시작할 수 있습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadForm</name>
    <message>
        <source>This is not a link. Enter a web address that starts with http:// or https://.</source>
        <translation>링크가 아닙니다. http:// 또는 https://로 시작하는 웹 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>Paste or type a link to a video or a playlist first.</source>
        <translation>먼저 동영상이나 재생목록 링크를 붙여넣거나 입력하세요.</translation>
    </message>
    <message>
        <source>The link was taken from the clipboard. Press Download again to start it.</source>
        <translation>클립보드에서 링크를 가져왔습니다. 시작하려면 다운로드를 다시 누르세요.</translation>
    </message>
</context>
<context>
    <name>DuplicateLinkDialog</name>
    <message>
        <source>This link is already in your library.</source>
        <translation>이 링크는 이미 라이브러리에 있습니다.</translation>
    </message>
    <message>
        <source>This link is already in your library as “%1”.</source>
        <translation>이 링크는 이미 라이브러리에 ‘%1’(으)로 있습니다.</translation>
    </message>
    <message>
        <source>Already downloaded</source>
        <translation>이미 다운로드됨</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>다시 다운로드</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ExplorerPage</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>검색 지우기</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>새 컬렉션</translation>
    </message>
    <message>
        <source>New playlist folder</source>
        <translation>새 재생목록 폴더</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash and was left where it is: %1</source>
        <translation>파일을 휴지통으로 옮기지 못해 원래 위치에 두었습니다: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDialog</name>
    <message>
        <source>Update yt-dlp and retry</source>
        <translation>yt-dlp 업데이트 후 다시 시도</translation>
    </message>
    <message>
        <source>Sites change often; a newer yt-dlp usually downloads again.</source>
        <translation>사이트는 자주 바뀝니다. 최신 yt-dlp는 대개 다시 내려받을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Updating yt-dlp: %1</source>
        <translation>yt-dlp 업데이트 중: %1</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>yt-dlp 업데이트 중…</translation>
    </message>
    <message>
        <source>Its file goes to the trash, from where you can restore it.</source>
        <translation>파일은 휴지통으로 이동하며, 거기서 복원할 수 있습니다.</translation>
    </message>
    <message>
        <source>Remove from this folder</source>
        <translation>이 폴더에서 제거</translation>
    </message>
    <message>
        <source>Removed from “%1”; the item stays in the library.</source>
        <translation>‘%1’에서 제거했습니다. 항목은 라이브러리에 남아 있습니다.</translation>
    </message>
    <message>
        <source>Choose a collection inside Collections. To make one, open Collections and press the + button.</source>
        <translation>컬렉션 안의 컬렉션을 선택하세요. 새로 만들려면 컬렉션을 열고 + 버튼을 누르세요.</translation>
    </message>
    <message>
        <source>Items cannot be added to this folder.</source>
        <translation>이 폴더에는 항목을 추가할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Removed at the source</source>
        <translation>원본에서 삭제됨</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Getting information</source>
        <translation>정보를 가져오는 중</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Downloading video stream</source>
        <translation>영상 스트림 다운로드 중</translation>
    </message>
    <message>
        <source>Downloading audio stream</source>
        <translation>오디오 스트림 다운로드 중</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>병합 중</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>변환 중</translation>
    </message>
    <message>
        <source>Cutting and converting</source>
        <translation>자르기 및 변환 중</translation>
    </message>
    <message>
        <source>Moving to the download folder</source>
        <translation>다운로드 폴더로 옮기는 중</translation>
    </message>
    <message>
        <source>%1 of about %2</source>
        <translation>%1 / 약 %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/초</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 남음</translation>
    </message>
    <message>
        <source>The site could not be reached, or it stopped answering.</source>
        <translation>사이트에 연결할 수 없거나 사이트가 응답을 멈췄습니다.</translation>
    </message>
    <message>
        <source>The site refused access to this video (HTTP 403).</source>
        <translation>사이트가 이 동영상에 대한 접근을 거부했습니다 (HTTP 403).</translation>
    </message>
    <message>
        <source>The site is limiting requests: too many downloads in a short time (HTTP 429).</source>
        <translation>사이트가 요청을 제한하고 있습니다. 짧은 시간에 다운로드가 너무 많습니다 (HTTP 429).</translation>
    </message>
    <message>
        <source>The site asks for a sign-in, an age check or a check that you are not a bot.</source>
        <translation>사이트에서 로그인, 연령 확인 또는 로봇이 아님을 확인하도록 요구합니다.</translation>
    </message>
    <message>
        <source>The video is private, removed or no longer available.</source>
        <translation>동영상이 비공개이거나 삭제되었거나 더 이상 제공되지 않습니다.</translation>
    </message>
    <message>
        <source>The video is not available in your country.</source>
        <translation>이 동영상은 사용자의 국가에서 이용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The chosen format or quality is not offered for this video.</source>
        <translation>선택한 형식 또는 화질은 이 동영상에서 제공되지 않습니다.</translation>
    </message>
    <message>
        <source>This link is not supported: no video was found at it.</source>
        <translation>지원하지 않는 링크입니다. 동영상을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The downloader could not read this site; it looks out of date.</source>
        <translation>다운로더가 이 사이트를 읽지 못했습니다. 오래된 버전인 것 같습니다.</translation>
    </message>
    <message>
        <source>The disk is full, or the download folder cannot be written.</source>
        <translation>디스크가 가득 찼거나 다운로드 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>A download tool is missing or cannot run.</source>
        <translation>다운로드 도구가 없거나 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>The chosen cut lies outside the video.</source>
        <translation>선택한 자르기 구간이 동영상 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>The download failed for a reason Reelvault does not recognise.</source>
        <translation>Reelvault가 알 수 없는 이유로 다운로드에 실패했습니다.</translation>
    </message>
    <message>
        <source>Check your internet connection, then retry.</source>
        <translation>인터넷 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Wait a while before you retry.</source>
        <translation>잠시 기다린 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Check the link; if the video is gone, it cannot be downloaded.</source>
        <translation>링크를 확인하세요. 동영상이 삭제되었다면 다운로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>This video cannot be downloaded from where you are.</source>
        <translation>현재 위치에서는 이 동영상을 다운로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>Choose another format or quality, then download again.</source>
        <translation>다른 형식이나 화질을 선택한 후 다시 다운로드하세요.</translation>
    </message>
    <message>
        <source>Copy the link of the video&apos;s own page and try again.</source>
        <translation>동영상 자체 페이지의 링크를 복사해 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Update the download tools, then retry.</source>
        <translation>다운로드 도구를 업데이트한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Free some space or choose another download folder in the settings, then retry.</source>
        <translation>공간을 확보하거나 설정에서 다른 다운로드 폴더를 선택한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Restart Reelvault so that it can install the tools again.</source>
        <translation>도구를 다시 설치할 수 있도록 Reelvault를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Choose a start time before the end of the video, then download again.</source>
        <translation>동영상이 끝나기 전의 시작 시간을 선택한 후 다시 다운로드하세요.</translation>
    </message>
    <message>
        <source>Retry; if it fails again, the tool&apos;s own words below may help.</source>
        <translation>다시 시도하세요. 또 실패하면 아래 도구의 메시지가 도움이 될 수 있습니다.</translation>
    </message>
    <message>
        <source>Why the download failed</source>
        <translation>다운로드에 실패한 이유</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>할 수 있는 일</translation>
    </message>
    <message>
        <source>What the tool said</source>
        <translation>도구의 메시지</translation>
    </message>
    <message>
        <source>The tool said nothing more.</source>
        <translation>도구가 더 이상 말한 내용이 없습니다.</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>세부 정보 복사</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>세부 정보 보기</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there. If the site wants you signed in, choose sign-in cookies under Settings, Sign-in and network, then retry.</source>
        <translation>브라우저에서 링크를 열어 재생되는지 확인하세요. 사이트가 로그인을 요구하면 설정의 로그인 및 네트워크에서 로그인 쿠키를 선택한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Choose sign-in cookies under Settings, Sign-in and network (a browser where you are signed in, or a cookies.txt file), then retry.</source>
        <translation>설정의 로그인 및 네트워크에서 로그인 쿠키(로그인된 브라우저 또는 cookies.txt 파일)를 선택한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Open the link in your browser to check that it plays there, then retry later.</source>
        <translation>브라우저에서 링크를 열어 재생되는지 확인한 후 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Reelvault cannot sign in for you; this video cannot be downloaded.</source>
        <translation>Reelvault는 대신 로그인할 수 없습니다. 이 동영상은 다운로드할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>Bringing over your library from the previous version...</source>
        <translation>이전 버전의 라이브러리를 가져오는 중...</translation>
    </message>
    <message numerus="yes">
        <source>Your library from the previous version was imported: %n item(s) and %1 folder(s).</source>
        <translation>
            <numerusform>이전 버전의 라이브러리를 가져왔습니다: 항목 %n개, 폴더 %1개.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported now. Its files were left untouched; Reelvault will try again at the next start.</source>
        <translation>이전 버전의 라이브러리를 지금은 가져올 수 없습니다. 파일은 그대로 두었습니다. Reelvault가 다음 시작 때 다시 시도합니다.</translation>
    </message>
    <message>
        <source>Your library from the previous version, in %1, could not be read: the file is damaged or was not written by Reelvault. Nothing was imported and the old files were left untouched. Reelvault starts with the library as it is.</source>
        <translation>%1에 있는 이전 버전의 라이브러리를 읽을 수 없습니다. 파일이 손상되었거나 Reelvault가 만든 파일이 아닙니다. 아무것도 가져오지 않았고 이전 파일은 그대로 두었습니다. Reelvault는 현재 라이브러리로 시작합니다.</translation>
    </message>
    <message>
        <source>Your library from the previous version could not be imported: %1 Nothing was changed; the old files were left untouched and Reelvault will try again at the next start.</source>
        <translation>이전 버전의 라이브러리를 가져올 수 없습니다: %1 아무것도 바뀌지 않았습니다. 이전 파일은 그대로 두었으며 Reelvault가 다음 시작 때 다시 시도합니다.</translation>
    </message>
</context>
<context>
    <name>LibraryListView</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Enter opens the folder</source>
        <translation>Enter 키: 폴더 열기</translation>
    </message>
    <message>
        <source>Menu key opens the menu</source>
        <translation>메뉴 키: 메뉴 열기</translation>
    </message>
    <message>
        <source>Enter plays</source>
        <translation>Enter 키: 재생</translation>
    </message>
    <message>
        <source>Enter shows why it failed</source>
        <translation>Enter 키: 실패 이유 보기</translation>
    </message>
    <message>
        <source>Space pauses</source>
        <translation>스페이스 키: 일시 정지</translation>
    </message>
    <message>
        <source>Space resumes</source>
        <translation>스페이스 키: 재개</translation>
    </message>
    <message>
        <source>Space retries</source>
        <translation>스페이스 키: 다시 시도</translation>
    </message>
    <message>
        <source>Delete removes</source>
        <translation>Delete 키: 삭제</translation>
    </message>
</context>
<context>
    <name>LinkImportDialog</name>
    <message>
        <source>Every link is downloaded as: %1</source>
        <translation>모든 링크의 다운로드 형식: %1</translation>
    </message>
    <message>
        <source>Links found</source>
        <translation>찾은 링크</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message numerus="yes">
        <source>%n new link(s)</source>
        <translation>
            <numerusform>새 링크: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>이미 라이브러리에 있음: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated</source>
        <translation>
            <numerusform>중복: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a link</source>
        <translation>
            <numerusform>링크 아님: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download %n link(s)</source>
        <translation>
            <numerusform>링크 다운로드 (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add links</source>
        <translation>링크 추가</translation>
    </message>
    <message>
        <source>Import links from file…</source>
        <translation>파일에서 링크 가져오기…</translation>
    </message>
    <message>
        <source>Link lists (*.txt *.csv)</source>
        <translation>링크 목록 (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Could not read links from %1: %2</source>
        <translation>%1에서 링크를 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of links.</source>
        <translation>%1은(는) 링크 목록이라기엔 너무 큽니다.</translation>
    </message>
</context>
<context>
    <name>LinkImportFlow</name>
    <message numerus="yes">
        <source>%n download(s) added to the queue</source>
        <translation>
            <numerusform>대기열에 추가된 다운로드: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no links</source>
        <translation>파일에 링크가 없습니다</translation>
    </message>
</context>
<context>
    <name>LinkImportModel</name>
    <message>
        <source>New</source>
        <translation>새 링크</translation>
    </message>
    <message>
        <source>Repeated in this list</source>
        <translation>이 목록에서 중복</translation>
    </message>
    <message>
        <source>Already in the library</source>
        <translation>이미 라이브러리에 있음</translation>
    </message>
    <message>
        <source>Not a link</source>
        <translation>링크가 아님</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
</context>
<context>
    <name>ListTrack</name>
    <message>
        <source>Hide the track list</source>
        <translation>트랙 목록 숨기기</translation>
    </message>
</context>
<context>
    <name>MediaExtrasControls</name>
    <message>
        <source>Subtitles</source>
        <translation>자막</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>다음 챕터</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>이전 챕터</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>되돌아가기</translation>
    </message>
    <message>
        <source>Go back to the skipped segment</source>
        <translation>건너뛴 구간으로 돌아가기</translation>
    </message>
    <message>
        <source>Chapter: %1</source>
        <translation>챕터: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSection</name>
    <message>
        <source>Sign-in and network</source>
        <translation>로그인 및 네트워크</translation>
    </message>
    <message>
        <source>None</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>From a browser</source>
        <translation>브라우저에서</translation>
    </message>
    <message>
        <source>From a cookies.txt file</source>
        <translation>cookies.txt 파일에서</translation>
    </message>
    <message>
        <source>Sign-in cookies</source>
        <translation>로그인 쿠키</translation>
    </message>
    <message>
        <source>Browser profile</source>
        <translation>브라우저 프로필</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1(찾을 수 없음)</translation>
    </message>
    <message>
        <source>No browser profile was found on this computer. Sign in with Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a cookies.txt file.</source>
        <translation>이 컴퓨터에서 브라우저 프로필을 찾지 못했습니다. Firefox, Chromium, Chrome, Brave, Edge, Opera 또는 Vivaldi로 로그인하거나 cookies.txt 파일을 사용하세요.</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>쿠키 파일</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>선택한 파일 없음</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>파일 선택…</translation>
    </message>
    <message>
        <source>Choose the cookies file</source>
        <translation>쿠키 파일 선택</translation>
    </message>
    <message>
        <source>Needed for videos that ask you to sign in, confirm your age or prove you are not a bot. The cookies go to the downloader only while it runs and are never stored by Reelvault.</source>
        <translation>로그인, 나이 확인, 봇이 아님을 확인하도록 요구하는 동영상에 필요합니다. 쿠키는 다운로더가 실행되는 동안에만 전달되며 Reelvault에 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Limit the download speed to</source>
        <translation>다운로드 속도 제한</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>속도 제한</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>속도 제한 단위</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/초</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/초</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>프록시 사용 안 함</translation>
    </message>
    <message>
        <source>The system&apos;s proxy</source>
        <translation>시스템 프록시</translation>
    </message>
    <message>
        <source>Manual proxy</source>
        <translation>수동 프록시</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>프록시</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>The password is kept in the system keyring, never in the settings file.</source>
        <translation>비밀번호는 시스템 키링에 보관되며 설정 파일에는 절대 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>쿠키 파일 (*.txt);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>No system keyring is available: a password cannot be kept and holds only until Reelvault closes.</source>
        <translation>시스템 키링을 사용할 수 없습니다. 비밀번호를 보관할 수 없으며 Reelvault를 닫을 때까지만 유효합니다.</translation>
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
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Browse for the download folder</source>
        <translation>다운로드 폴더 찾아보기</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>다운로드 폴더 선택</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window asks before quitting.</source>
        <translation>이 데스크톱에는 시스템 트레이가 없으므로 창을 닫으면 종료하기 전에 묻습니다.</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>다운로드 폴더: %1</translation>
    </message>
</context>
<context>
    <name>SponsorSegmentsCard</name>
    <message>
        <source>Sponsor segments</source>
        <translation>스폰서 구간</translation>
    </message>
    <message>
        <source>For new downloads of sites that have them. Marked segments become chapters that the players skip; removed ones are cut out of the file.</source>
        <translation>이를 제공하는 사이트의 새 다운로드에 적용됩니다. 표시한 구간은 플레이어가 건너뛰는 챕터가 되고, 제거한 구간은 파일에서 잘려 나갑니다.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>챕터로 표시</translation>
    </message>
    <message>
        <source>Remove from the file</source>
        <translation>파일에서 제거</translation>
    </message>
</context>
<context>
    <name>SponsorTexts</name>
    <message>
        <source>sponsor</source>
        <translation>스폰서</translation>
    </message>
    <message>
        <source>intro</source>
        <translation>인트로</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>아웃트로</translation>
    </message>
    <message>
        <source>self-promotion</source>
        <translation>자체 홍보</translation>
    </message>
    <message>
        <source>interaction reminder</source>
        <translation>구독·좋아요 알림</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>filler</source>
        <translation>잡담</translation>
    </message>
    <message>
        <source>non-music</source>
        <translation>음악 외</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>건너뜀: %1</translation>
    </message>
</context>
<context>
    <name>SubscriptionTexts</name>
    <message>
        <source>Subscribe to this playlist</source>
        <translation>이 재생목록 구독</translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>구독...</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>구독</translation>
    </message>
    <message>
        <source>New videos of this channel or playlist will be downloaded into this folder.</source>
        <translation>이 채널 또는 재생목록의 새 동영상이 이 폴더에 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Channel or playlist link</source>
        <translation>채널 또는 재생목록 링크</translation>
    </message>
    <message>
        <source>Only notify me of new videos</source>
        <translation>새 동영상 알림만 받기</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>확인 중...</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>구독 취소</translation>
    </message>
    <message>
        <source>Download new videos</source>
        <translation>새 동영상 다운로드</translation>
    </message>
    <message>
        <source>Allow deleted videos again</source>
        <translation>삭제한 동영상 다시 허용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Enter a link that starts with http:// or https://.</source>
        <translation>http:// 또는 https://로 시작하는 링크를 입력하세요.</translation>
    </message>
    <message>
        <source>Follows %1</source>
        <translation>%1 구독 중</translation>
    </message>
    <message>
        <source>Never checked</source>
        <translation>확인한 적 없음</translation>
    </message>
    <message>
        <source>Last checked %1: failed. %2</source>
        <translation>마지막 확인 %1: 실패. %2</translation>
    </message>
    <message numerus="yes">
        <source>Last checked %1: %n new</source>
        <translation>
            <numerusform>마지막 확인 %1: 새 항목 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new, not downloaded</source>
        <translation>
            <numerusform>새 항목 %n개, 다운로드 안 됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted, not taken again</source>
        <translation>
            <numerusform>삭제된 항목 %n개, 다시 가져오지 않음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n no longer at the source</source>
        <translation>
            <numerusform>원본에 더 이상 없는 항목 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new videos in %1</source>
        <translation>
            <numerusform>%1에 새 동영상 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>구독</translation>
    </message>
    <message>
        <source>Check subscriptions</source>
        <translation>구독 확인</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>%n시간마다</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop listing after this many known videos in a row</source>
        <translation>알려진 동영상이 이만큼 연속되면 목록 가져오기 중지</translation>
    </message>
    <message>
        <source>Check all now</source>
        <translation>지금 모두 확인</translation>
    </message>
    <message numerus="yes">
        <source>%n new items from subscriptions</source>
        <translation>
            <numerusform>구독의 새 항목 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SubtitleChoice</name>
    <message>
        <source>automatic captions</source>
        <translation>자동 자막</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>자막 없음</translation>
    </message>
    <message>
        <source>In the video file</source>
        <translation>동영상 파일 안에</translation>
    </message>
    <message>
        <source>Beside the video file</source>
        <translation>동영상 파일 옆에</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>자막:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>자막</translation>
    </message>
    <message>
        <source>Where subtitles go</source>
        <translation>자막 위치</translation>
    </message>
    <message>
        <source>Paste a link to see its subtitles.</source>
        <translation>링크를 붙여 넣으면 자막을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Looking for subtitles…</source>
        <translation>자막을 찾는 중…</translation>
    </message>
    <message>
        <source>This video has no subtitles.</source>
        <translation>이 동영상에는 자막이 없습니다.</translation>
    </message>
    <message>
        <source>Could not list the subtitles of this link.</source>
        <translation>이 링크의 자막 목록을 가져올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ToolFailure</name>
    <message>
        <source>The release server cannot be reached. Check the connection and try again.</source>
        <translation>릴리스 서버에 연결할 수 없습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The release server had a problem (status %1). Try again later.</source>
        <translation>릴리스 서버에 문제가 발생했습니다(상태 %1). 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The release or its file was not found on the server. Check the source in the settings.</source>
        <translation>서버에서 릴리스 또는 해당 파일을 찾을 수 없습니다. 설정에서 소스를 확인하세요.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again after %1.</source>
        <translation>릴리스 서버가 지금은 더 이상 요청을 받지 않습니다. %1 이후에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The release server allows no more requests for now. Try again later.</source>
        <translation>릴리스 서버가 지금은 더 이상 요청을 받지 않습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The release listing cannot be read. Check the source in the settings.</source>
        <translation>릴리스 목록을 읽을 수 없습니다. 설정에서 소스를 확인하세요.</translation>
    </message>
    <message>
        <source>This release offers no build for this computer.</source>
        <translation>이 릴리스에는 이 컴퓨터용 빌드가 없습니다.</translation>
    </message>
    <message>
        <source>The release publishes no checksum for this file; it was not installed.</source>
        <translation>릴리스에 이 파일의 체크섬이 게시되어 있지 않아 설치하지 않았습니다.</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum; it was not installed.</source>
        <translation>다운로드한 파일이 게시된 체크섬과 일치하지 않아 설치하지 않았습니다.</translation>
    </message>
    <message>
        <source>The release&apos;s checksums are not signed by the expected key; nothing was installed.</source>
        <translation>릴리스의 체크섬이 예상한 키로 서명되지 않아 아무것도 설치하지 않았습니다.</translation>
    </message>
    <message>
        <source>The release&apos;s signature cannot be checked on this computer (gpgv is missing); nothing was installed.</source>
        <translation>이 컴퓨터에서는 릴리스 서명을 확인할 수 없습니다(gpgv 없음). 아무것도 설치하지 않았습니다.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the tool.</source>
        <translation>도구를 설치할 디스크 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>The tools folder cannot be written; nothing was replaced.</source>
        <translation>도구 폴더에 쓸 수 없습니다. 아무것도 바꾸지 않았습니다.</translation>
    </message>
    <message>
        <source>The downloaded archive does not contain the expected program; nothing was replaced.</source>
        <translation>다운로드한 압축 파일에 예상한 프로그램이 없습니다. 아무것도 바꾸지 않았습니다.</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was replaced.</source>
        <translation>업데이트가 취소되었습니다. 아무것도 바꾸지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>ToolUpdates</name>
    <message>
        <source>An update is already running.</source>
        <translation>이미 업데이트가 진행 중입니다.</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>%1 %2 설치됨.</translation>
    </message>
    <message>
        <source>Not checked: the system&apos;s tools are in use.</source>
        <translation>확인하지 않음: 시스템 도구를 사용 중입니다.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>설치됨: %1.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>모두 최신 상태입니다.</translation>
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
        <translation>%1, %2/초</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Use previous version</source>
        <translation>이전 버전 사용</translation>
    </message>
    <message>
        <source>Use the previous version of %1</source>
        <translation>%1의 이전 버전 사용</translation>
    </message>
    <message>
        <source>yt-dlp channel:</source>
        <translation>yt-dlp 채널:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>안정</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>나이틀리</translation>
    </message>
    <message>
        <source>yt-dlp channel</source>
        <translation>yt-dlp 채널</translation>
    </message>
    <message>
        <source>Check for tool updates automatically (once a day)</source>
        <translation>도구 업데이트 자동 확인(하루 한 번)</translation>
    </message>
    <message>
        <source>Use the system&apos;s tools</source>
        <translation>시스템 도구 사용</translation>
    </message>
    <message>
        <source>Run the copies installed by the system&apos;s packages instead of the ones kept up to date here.</source>
        <translation>여기에서 최신으로 유지하는 사본 대신 시스템 패키지로 설치된 사본을 실행합니다.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Check for tool updates now</source>
        <translation>지금 도구 업데이트 확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancel the tool update</source>
        <translation>도구 업데이트 취소</translation>
    </message>
    <message>
        <source>Tool download progress</source>
        <translation>도구 다운로드 진행률</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>버전 알 수 없음</translation>
    </message>
    <message>
        <source>%1, from the official releases</source>
        <translation>%1, 공식 릴리스에서</translation>
    </message>
    <message>
        <source>%1, from the update service</source>
        <translation>%1, 업데이트 서비스에서</translation>
    </message>
    <message>
        <source>%1, the system&apos;s copy (%2)</source>
        <translation>%1, 시스템 사본 (%2)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>설치되지 않음</translation>
    </message>
    <message>
        <source>Go back to version %1</source>
        <translation>버전 %1(으)로 되돌리기</translation>
    </message>
    <message>
        <source>No previous version is kept</source>
        <translation>보관된 이전 버전이 없습니다</translation>
    </message>
    <message>
        <source>Last check: %1. %2</source>
        <translation>마지막 확인: %1. %2</translation>
    </message>
    <message>
        <source>Last check: never.</source>
        <translation>마지막 확인: 없음.</translation>
    </message>
</context>
<context>
    <name>TrayManagerService</name>
    <message>
        <source>Show window</source>
        <translation>창 표시</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>VideoPlayer</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>크게 보기</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>재생 위치</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>전체 화면 종료</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>목록 보기</translation>
    </message>
    <message>
        <source>Hide the list</source>
        <translation>목록 숨기기</translation>
    </message>
    <message>
        <source>Video player</source>
        <translation>비디오 플레이어</translation>
    </message>
    <message>
        <source>Mini player</source>
        <translation>미니 플레이어</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Video List in folder %1</source>
        <translation>%1 폴더의 비디오 목록</translation>
    </message>
    <message>
        <source>Cannot play this file: %1</source>
        <translation>이 파일을 재생할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The picture cannot be shown on this display. The sound plays on.</source>
        <translation>이 디스플레이에서는 영상을 표시할 수 없습니다. 소리는 계속 재생됩니다.</translation>
    </message>
    <message>
        <source>No application on this computer opens this file: %1</source>
        <translation>이 컴퓨터에는 이 파일을 여는 응용 프로그램이 없습니다: %1</translation>
    </message>
</context>
</TS>
