#pragma once
// The colours library rows paint with, in one place: the file row delegate reads them for the
// theme in force. They follow the application's accent and inactive grey; the status colours
// are the chips' own.

#include "ui/theme/app_colors.h"

#include <QColor>
#include <QPalette>

struct FileItemPalette {
    bool dark = false;
    QColor accent;       // the application's accent colour
    QColor inactiveGrey; // greyed rows, secondary lines, the progress button
    QColor card;         // the thumbnail placeholder
    QColor text;         // body text
    QColor skeleton;     // loading placeholders
    QColor selection;    // the current (keyboard) row's background
    QColor hover;        // the row under the pointer
    QColor orange, blue, green, red;

    // Light or dark colours; `chrome` tells which from the widget's palette.
    static FileItemPalette forPalette(const QPalette &chrome) {
        const bool dark = chrome.color(QPalette::Window).lightness() < 128;
        FileItemPalette p;
        p.dark = dark;
        p.accent = QColor::fromRgba(appcolors::kAccent);
        p.inactiveGrey = QColor::fromRgba(appcolors::kInactiveGrey);
        // The card colour of the theme: AppColor's surface shades.
        p.card = dark ? darkColorExtension().surface : lightColorExtension().surfaceSelected;
        p.text = chrome.color(QPalette::WindowText);
        p.skeleton = dark ? QColor(0x3A, 0x3F, 0x47) : QColor(0xDD, 0xE1, 0xE6);
        p.selection = dark ? QColor(255, 255, 255, 22) : QColor(0, 0, 0, 14);
        p.hover = dark ? QColor(255, 255, 255, 12) : QColor(0, 0, 0, 7);
        p.orange = QColor(0xFF, 0x98, 0x00);
        p.blue = QColor(0x21, 0x96, 0xF3);
        p.green = QColor(0x4C, 0xAF, 0x50);
        p.red = QColor(0xF4, 0x43, 0x36);
        return p;
    }
};
