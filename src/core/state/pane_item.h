#pragma once
// One entry of the navigation pane as HomeProvider builds it: a section header or an item with
// its icon, its title in the language in force and its key (the location it opens).

#include <QString>

struct PaneItem {
    enum class Kind { header, item };
    Kind kind = Kind::item;
    QString title;
    QString icon; // asset path, e.g. "assets/svg/ic_all.svg"; empty for headers
    QString key;  // the location the item opens; empty for headers
    int spaceAbove = 0;
    int spaceBelow = 0;

    static PaneItem header(QString title, int above, int below) {
        return PaneItem{Kind::header, std::move(title), {}, {}, above, below};
    }
    static PaneItem item(QString title, QString icon, QString key) {
        return PaneItem{Kind::item, std::move(title), std::move(icon), std::move(key), 0, 0};
    }
    bool operator==(const PaneItem &) const = default;
};
