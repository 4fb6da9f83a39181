#pragma once
// The small line glyphs of the item and folder menus (folder, open folder, copy, delete, share,
// retry), each its own meaning, drawn in the
// menu's text colour so that they follow the theme. Used by MenuDialog and FolderMenuDialog.

#include <QColor>
#include <QIcon>

enum class MenuGlyph { folder, openFolder, copy, remove, share, retry };

QIcon menuGlyphIcon(MenuGlyph glyph, const QColor &color);
