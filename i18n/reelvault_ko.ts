<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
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
        <source>Can't resolve media source</source>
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
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
</TS>
