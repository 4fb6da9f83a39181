#pragma once
// Link checks of the download form, the download page and the clipboard watcher. The last one,
// isDownloadableLink, is what the command builder insists on before a link goes into a command.

#include <QString>

// True for a text without control characters that parses as a URI whose scheme is http or
// https (any case).
bool validateUrl(const QString &text);

// True for a YouTube watch, shorts or playlist link (plain substring tests, case-sensitive).
bool isYouTubeVideoLink(const QString &text);

// True for a Facebook watch or stories link on the www host.
bool isFacebookVideoLink(const QString &text);

// True when the text parses as an http or https URI (control characters allowed: the
// tokenizer carries them unchanged) and itself begins with "http:" or "https:".
// Such a link starts with a letter, so the downloader can never read it as one of its options.
bool isDownloadableLink(const QString &text);
