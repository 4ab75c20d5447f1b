// The registry's store file of a root, as every read of a setting takes it:
// the JSON read into the tree of keys, then a value looked up and a change
// applied (a damaged file is moved aside, never overwritten).
// Under a million runs: each input is written as the store file, read into the tree, walked and written back as JSON.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ApoyoFuzz.h"
#include "registro/AlmacenRegistro.h"
#include "registro/ERegistryClassConstants.h"

namespace {
// Every key and value of the tree, as the registry's enumerations visit them.
void Recorrer(const NodoRegistro& nodo, int nivel) {
  if (nivel > 64) return;
  for (const auto& v : nodo.valores()) (void)v;
  for (const NodoRegistro& k : nodo.claves()) Recorrer(k, nivel + 1);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const qint32 raiz = HKEY_CURRENT_USER;
  const QString ruta = AlmacenRegistro::archivo(raiz);
  QDir().mkpath(QFileInfo(ruta).path());
  {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    f.write(ApoyoFuzz::Bytes(datos, tamano));
  }
  AlmacenRegistro::Arbol arbol;
  QString error;
  if (AlmacenRegistro::leer(raiz, arbol, &error) && arbol) {
    Recorrer(*arbol, 0);
    (void)arbol->buscar(AlmacenRegistro::partes(QStringLiteral("Software\\Velmora Systems\\Velmora")));
    (void)arbol->valor(QStringLiteral("SitioSENIAT"));
    (void)arbol->aJson();
  }
  (void)AlmacenRegistro::modificar(raiz, [](NodoRegistro&) { return false; }, &error);
  // Files moved aside pile up otherwise.
  const QDir carpeta(QFileInfo(ruta).path());
  for (const QString& n : carpeta.entryList({QStringLiteral("*.corrupto-*")}, QDir::Files)) QFile::remove(carpeta.filePath(n));
  return 0;
}
