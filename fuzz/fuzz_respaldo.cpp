// A backup archive handed to the restore: the zip reader (entry names
// checked, every entry read, everything extracted under one folder) and the
// check of its manifest before a restore.
// Under a million runs: each input is written as an archive, examined, every entry read and extracted, twice.
#include <QDir>

#include "ApoyoFuzz.h"
#include "ArchivoZip.h"
#include "clsManejadorRespaldo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QString archivo = ApoyoFuzz::Archivo(datos, tamano, QStringLiteral("respaldo.zip"));
  for (const QString& clave : {QString(), QStringLiteral("clave")}) {
    ArchivoZip zip;
    zip.Password(clave);
    QStringList nombres;
    QString comentario;
    if (zip.Examinar(archivo, &nombres, &comentario) != ArchivoZip::kExito) continue;
    for (const QString& n : nombres) {
      qint64 total = 0;
      (void)zip.ExtraerEn(archivo, n, [&total](const char*, qint64 c) { return (total += c) < (1 << 22); });
      QByteArray d;
      (void)zip.Leer(archivo, n, d, 65536);
    }
    const QString carpeta = ApoyoFuzz::Carpeta() + QStringLiteral("/extraido");
    (void)zip.ExtraerTodo(archivo, carpeta);
    QDir(carpeta).removeRecursively();
  }
  clsManejadorRespaldo manejador;
  QString entrada, motivo;
  (void)manejador.ComprobarArchivo(archivo, &entrada, &motivo);
  manejador.Password(QStringLiteral("clave"));
  (void)manejador.ComprobarArchivo(archivo, &entrada, &motivo);
  return 0;
}
