// The connection list "Conexiones.dat" as the connection manager loads it:
// the XML read, every connection's attributes and its sealed secrets.
// Under a million runs: each input is written as the connection file, loaded, every connection selected; the fuzzer's bookkeeping of the features reached costs several times that.
#include <QDir>
#include <QFile>

#include "ApoyoFuzz.h"
#include "ListaConexiones.h"
#include "archivos/FileTool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  static const QString compania = QStringLiteral("Velmora Systems"), producto = QStringLiteral("Velmora");
  static const QString carpeta = [] {
    const QString c = FileTool().Ruta_ArchivoDeDatos(0, true, compania, producto);
    QDir().mkpath(c);
    return c;
  }();
  QFile f(carpeta + QStringLiteral("Conexiones.dat"));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
  f.write(ApoyoFuzz::Bytes(datos, tamano));
  f.close();
  ListaConexiones lista;
  (void)lista.CargarConexiones(compania, producto, QString());
  (void)lista.LlenarListaConexiones();
  for (int p = 0; p <= ListaConexiones::kMaximo + 1; ++p) (void)lista.SeleccionarConexion(p);
  return 0;
}
