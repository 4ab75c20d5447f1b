/*
 * Packs one file into a new zip archive and takes one entry out of an existing one, through
 * libzip. Both directions build the result under a temporary name and move it into place at the
 * end. The archive handle discards itself on every early return, so only a successful zip_close in
 * Comprimir writes anything.
 */
#include "CompresorZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

namespace {
// zip_discard drops the handle without writing pending changes, which suits both a failed build
// and an archive opened only to be read.
struct Cerrar {
  void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, Cerrar>;

bool fallar(QString* error, const QString& motivo) {
  if (error) *error = motivo;
  return false;
}

// The message belongs to the archive handle, so it is copied here while the handle still lives.
QString textoZip(zip_t* z) { return QString::fromLocal8Bit(zip_strerror(z)); }

// On failure there is no handle to ask, so the reason is built from the bare code. The result is
// then null and callers must test it.
Zip abrir(const QString& ruta, int banderas, QString* error) {
  int codigo = 0;
  zip_t* z = zip_open(QFile::encodeName(ruta).constData(), banderas, &codigo);
  if (!z && error) {
    zip_error_t e;
    zip_error_init_with_code(&e, codigo);
    *error = QString::fromLocal8Bit(zip_error_strerror(&e));
    zip_error_fini(&e);
  }
  return Zip(z);
}
}  // namespace

// ".." is refused only as a whole part between slashes: "a/../b" fails, "a..b" passes. An empty
// name fails too, which is how Extraer refuses an entry whose name cannot be read.
bool CompresorZip::NombreSeguro(const QString& nombre) {
  if (nombre.isEmpty() || nombre.startsWith(u'/') || nombre.contains(u'\\') || nombre.contains(u':') ||
      nombre.contains(QChar(0)))
    return false;
  for (const QString& parte : nombre.split(u'/'))
    if (parte == QLatin1String("..")) return false;
  return true;
}

bool CompresorZip::Comprimir(const QString& archivo, const QString& destino, const QString& password,
                             QString* error) {
  QFile origen(archivo);
  if (!origen.open(QIODevice::ReadOnly)) return fallar(error, QStringLiteral("No se puede leer ") + archivo);
  const QByteArray datos = origen.readAll();
  // Built beside the target and renamed over it: an archive that fails
  // half-way never replaces a good one.
  const QString temporal = destino + QStringLiteral(".nuevo");
  // ZIP_EXCL refuses an existing file, so a leftover of an interrupted run has to go first.
  QFile::remove(temporal);
  QString motivo;
  Zip z = abrir(temporal, ZIP_CREATE | ZIP_EXCL, &motivo);
  if (!z) return fallar(error, motivo);
  // With the last argument 0 libzip neither copies nor frees the bytes: datos must stay alive
  // until zip_close has read them.
  zip_source_t* fuente = zip_source_buffer(z.get(), datos.constData(), static_cast<zip_uint64_t>(datos.size()), 0);
  const QByteArray nombre = QFileInfo(archivo).fileName().toUtf8();
  const zip_int64_t indice = fuente ? zip_file_add(z.get(), nombre.constData(), fuente, ZIP_FL_ENC_UTF_8) : -1;
  if (indice < 0) {
    // The archive owns the source once zip_file_add succeeds; only after a failure is it still
    // ours to free.
    if (fuente) zip_source_free(fuente);
    return fallar(error, textoZip(z.get()));
  }
  if (!password.isEmpty()) {
    const QByteArray clave = password.toUtf8();
    if (zip_file_set_encryption(z.get(), static_cast<zip_uint64_t>(indice), ZIP_EM_AES_256, clave.constData()) != 0)
      return fallar(error, textoZip(z.get()));
  }
  if (zip_close(z.get()) != 0) {
    const QString m = textoZip(z.get());
    QFile::remove(temporal);
    return fallar(error, m);
  }
  // A successful zip_close has already freed the handle; without this release the deleter would
  // discard it a second time. After a failed close the handle is still valid and the deleter must
  // run.
  z.release();
  // QFile::rename does not overwrite an existing file.
  QFile::remove(destino);
  if (!QFile::rename(temporal, destino)) {
    QFile::remove(temporal);
    return fallar(error, QStringLiteral("No se puede escribir ") + destino);
  }
  return true;
}

QStringList CompresorZip::Entradas(const QString& zip) {
  QStringList r;
  Zip z = abrir(zip, ZIP_RDONLY, nullptr);
  if (!z) return r;
  const zip_int64_t n = zip_get_num_entries(z.get(), 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* nombre = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    r << (nombre ? QString::fromUtf8(nombre) : QString());
  }
  return r;
}

bool CompresorZip::Extraer(const QString& zip, const QString& entrada, const QString& carpeta,
                           const QString& password, QString* error) {
  if (!NombreSeguro(entrada) || entrada.contains(u'/'))
    return fallar(error, QStringLiteral("Nombre de archivo no válido: ") + entrada);
  QString motivo;
  Zip z = abrir(zip, ZIP_RDONLY, &motivo);
  if (!z) return fallar(error, motivo);
  const zip_int64_t n = zip_get_num_entries(z.get(), 0);
  zip_int64_t indice = -1;
  // The loop goes on after a match because every name has to pass the check before anything is
  // written. If a name repeats, the last entry wins.
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* nombre = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    const QString texto = nombre ? QString::fromUtf8(nombre) : QString();
    if (!NombreSeguro(texto)) return fallar(error, QStringLiteral("El archivo comprimido no es válido: ") + texto);
    if (texto == entrada) indice = i;
  }
  if (indice < 0) return fallar(error, QStringLiteral("El archivo comprimido no contiene ") + entrada);
  const QByteArray clave = password.toUtf8();
  zip_file_t* f = zip_fopen_index_encrypted(z.get(), static_cast<zip_uint64_t>(indice), 0,
                                            password.isEmpty() ? nullptr : clave.constData());
  if (!f) return fallar(error, textoZip(z.get()));
  QSaveFile salida(QDir(carpeta).filePath(entrada));
  // If the file cannot be opened the loop is skipped and motivo stays empty, so the general
  // message below is used.
  bool ok = salida.open(QIODevice::WriteOnly);
  char bloque[65536];
  while (ok) {
    const zip_int64_t leidos = zip_fread(f, bloque, sizeof bloque);
    if (leidos < 0) {
      motivo = QString::fromLocal8Bit(zip_file_strerror(f));
      ok = false;
    } else if (leidos == 0) {
      break;
    } else {
      ok = salida.write(bloque, leidos) == leidos;
    }
  }
  zip_fclose(f);
  // A wrong password or damaged data shows at the end, in the check sum:
  // nothing is left behind then.
  if (!ok) {
    salida.cancelWriting();
    return fallar(error, motivo.isEmpty() ? QStringLiteral("No se pudo extraer ") + entrada : motivo);
  }
  if (!salida.commit()) return fallar(error, QStringLiteral("No se puede escribir en ") + carpeta);
  return true;
}
