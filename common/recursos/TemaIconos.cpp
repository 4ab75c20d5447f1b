#include "recursos/TemaIconos.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>
#include <QStringList>

const QString TemaIconos::kTema = QStringLiteral("breeze");

namespace {
bool enRutas(const QStringList& rutas) {
  for (const QString& ruta : rutas)
    if (QFileInfo::exists(QDir(ruta).filePath(TemaIconos::kTema + QStringLiteral("/index.theme")))) return true;
  return false;
}

// The desktop's icon folders (XDG data folders). A platform without a desktop
// theme (offscreen, a bare X server) searches only the program's resources.
QStringList carpetasDelSistema() {
  return QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                   QStandardPaths::LocateDirectory);
}
}  // namespace

bool TemaIconos::Instalado() { return enRutas(QIcon::themeSearchPaths()) || enRutas(carpetasDelSistema()); }

bool TemaIconos::Instalar() {
  if (!enRutas(QIcon::themeSearchPaths())) {
    if (!enRutas(carpetasDelSistema())) return false;
    QStringList rutas = QIcon::themeSearchPaths();
    for (const QString& r : carpetasDelSistema())
      if (!rutas.contains(r)) rutas << r;
    QIcon::setThemeSearchPaths(rutas);
  }
  const QString anterior = QIcon::themeName();
  if (anterior == kTema) return true;
  // The desktop's theme answers for the names Breeze does not carry.
  if (!anterior.isEmpty() && anterior != QLatin1String("hicolor")) QIcon::setFallbackThemeName(anterior);
  QIcon::setThemeName(kTema);
  return true;
}

bool TemaIconos::Resuelve(const QString& nombre) { return !nombre.isEmpty() && QIcon::hasThemeIcon(nombre); }
