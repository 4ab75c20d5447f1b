// A backup command file (".velcmd") opened with the program: the
// enciphered line read into its operation, archive, connection and
// password, as the text and as the file.
// Under a million runs: each input is read as a command, composed again, then written to a file and read.
#include "ApoyoFuzz.h"
#include "ArchivoComandoRespaldo.h"
#include "ListaConexiones.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  QString error;
  if (const auto a = ArchivoComandoRespaldo::Interpretar(QString::fromLatin1(bytes), &error)) {
    (void)a->PasswordArchivo();
    (void)a->PosicionEn(ListaConexiones());
    (void)a->Componer();
  }
  const QString ruta = ApoyoFuzz::Archivo(datos, tamano, QStringLiteral("comando.velcmd"));
  (void)ArchivoComandoRespaldo::Leer(ruta, &error);
  return 0;
}
