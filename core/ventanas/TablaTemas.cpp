/*
 * Maps a theme index to its library name, style file name and Office 2013 flag, and derives the
 * style sheet's resource path from the style file name. The default index depends on whether
 * Winversion reports Windows 10 or later.
 */
#include "ventanas/TablaTemas.h"

#include <QFileInfo>

#include "sistema/Winversion.h"

namespace {
struct Tema {
  const char* biblioteca;
  const char* estilo;
  bool office2013;
};
// A row's position is the theme index that callers pass, so reordering the rows changes what an
// index means.
constexpr Tema kTemas[] = {
    {"Windows7.dll", "Windows7Blue.ini", false},
    {"Office2010.dll", "Office2010Silver.ini", false},
    {"Office2013.dll", "Office2013White.ini", true},
};
constexpr qint32 kNumTemas = static_cast<qint32>(sizeof(kTemas) / sizeof(kTemas[0]));
}  // namespace

bool TablaTemas::ArchivosTema(qint32 indice, QString& biblioteca, QString& archivoEstilo, bool& esOffice2013) {
  // On false the output arguments keep the values they came in with.
  if (indice < 0 || indice >= kNumTemas) return false;
  const Tema& t = kTemas[indice];
  biblioteca = QString::fromLatin1(t.biblioteca);
  archivoEstilo = QString::fromLatin1(t.estilo);
  esOffice2013 = t.office2013;
  return true;
}

qint32 TablaTemas::TemaPredeterminado() { return TemaPredeterminado(Winversion().IsWin10Plus()); }

// Index 1 has the style Office2010Silver.ini, so its path is :/velmora/temas/Office2010Silver.qss;
// an index outside the table gives an empty path.
QString TablaTemas::RutaHojaEstilo(qint32 indice) {
  QString biblioteca, estilo;
  bool o13 = false;
  if (!ArchivosTema(indice, biblioteca, estilo, o13)) return {};
  // The style file's name stands for the look; its sheet is compiled in.
  return QStringLiteral(":/velmora/temas/") + QFileInfo(estilo).completeBaseName() + QStringLiteral(".qss");
}
