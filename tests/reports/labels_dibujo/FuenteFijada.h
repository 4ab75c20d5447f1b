#pragma once
// Carlito loaded from its file, so the measures of every test are the ones
// of that font whatever else the machine has.
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>

inline bool FijarCarlito() {
  static const bool listo = [] {
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf"));
    if (id < 0) return false;
    return QFontInfo(QFont(QStringLiteral("Carlito"))).family() == QStringLiteral("Carlito");
  }();
  return listo;
}
