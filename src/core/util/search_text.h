#pragma once
// The rule of the lists' search box: a row matches when its text, folded, contains the typed
// text, folded. Folding takes each character on its own to its case-folded form (Unicode's
// simple case folding: one character for one, so a text's length never changes, and a typed
// prefix of a title folds to a prefix of the folded title), with the dotted capital I folded to
// i as Turkish and Azerbaijani write it: "İstanbul", "ISTANBUL" and "istanbul" find each other.
// A capital sharp s folds to ß, a final sigma and a capital sigma to σ, a Georgian capital
// (Mtavruli) to its Mkhedruli letter. The library store keeps the titles folded by this rule for
// its search index, so both answer the same.

#include <QString>
#include <QStringView>

QString foldForSearch(QStringView text);
