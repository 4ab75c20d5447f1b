/*
 * Reads a zip package into memory and writes one back through libzip. Leer and Escribir share the
 * Parte list, whose order is the package's order in both directions. Both return false with a
 * reason on failure, and both must release the libzip handle on each way out.
 */
#include "garantia/PaqueteZip.h"

#include <zip.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

namespace {

// No template part comes near these; a package that claims more (its
// directory says what it likes) is refused before anything is allocated.
constexpr zip_uint64_t kMaximoParte = zip_uint64_t(64) << 20;
// Limits the sum of the declared sizes: five parts of 60 MiB each pass the limit for one part, but
// the fifth brings the total to 300 MiB and is refused.
constexpr zip_uint64_t kMaximoPaquete = zip_uint64_t(256) << 20;

// The message belongs to the archive handle, so it is copied here; callers must take it before
// zip_discard.
QString errorZip(zip_t* z) { return QString::fromLocal8Bit(zip_strerror(z)); }

}  // namespace

// After a failure partes may hold the parts read so far.
bool PaqueteZip::Leer(const QString& ruta, std::vector<Parte>& partes, QString& razon) {
  partes.clear();
  int e = 0;
  zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &e);
  if (!z) {
    // With no handle to ask, the text has to come from the bare error code.
    zip_error_t err;
    zip_error_init_with_code(&err, e);
    razon = QString::fromLocal8Bit(zip_error_strerror(&err));
    zip_error_fini(&err);
    return false;
  }
  const zip_int64_t n = zip_get_num_entries(z, 0);
  zip_uint64_t total = 0;
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
      razon = errorZip(z);
      zip_discard(z);
      return false;
    }
    Parte p;
    p.nombre = QString::fromUtf8(st.name);
    // Folders and empty parts skip the reading but still join the list, so a rewritten package
    // keeps them.
    if (!p.nombre.endsWith(u'/') && st.size > 0) {
      total += st.size;
      if (!(st.valid & ZIP_STAT_SIZE) || st.size > kMaximoParte || total > kMaximoPaquete) {
        razon = QStringLiteral("parte %1 demasiado grande").arg(p.nombre);
        zip_discard(z);
        return false;
      }
      zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
      if (!f) {
        razon = errorZip(z);
        zip_discard(z);
        return false;
      }
      p.datos.resize(static_cast<qsizetype>(st.size));
      // A count other than the declared size means a damaged or cut part, and the whole package is
      // refused.
      const zip_int64_t leidos = zip_fread(f, p.datos.data(), st.size);
      zip_fclose(f);
      if (leidos != static_cast<zip_int64_t>(st.size)) {
        razon = QStringLiteral("parte %1 incompleta").arg(p.nombre);
        zip_discard(z);
        return false;
      }
    }
    partes.push_back(std::move(p));
  }
  zip_discard(z);
  return true;
}

bool PaqueteZip::Escribir(const QString& ruta, const std::vector<Parte>& partes, QString& razon) {
  // A name of our own beside the target, on the same file system, so the
  // final rename is atomic.
  QString temporal;
  {
    // Used only to reserve a unique name: with auto-removal off, the file outlives this block and
    // is closed before libzip opens it.
    QTemporaryFile t(ruta + QStringLiteral(".XXXXXX"));
    t.setAutoRemove(false);
    if (!t.open()) {
      razon = t.errorString();
      return false;
    }
    temporal = t.fileName();
  }
  // Each failure from here on goes through this, so no temporary file is left behind.
  auto fallar = [&](const QString& motivo) {
    razon = motivo;
    QFile::remove(temporal);
    return false;
  };
  int e = 0;
  zip_t* z = zip_open(QFile::encodeName(temporal).constData(), ZIP_CREATE | ZIP_TRUNCATE, &e);
  if (!z) return fallar(QStringLiteral("no se pudo crear %1").arg(temporal));
  for (const Parte& p : partes) {
    const QByteArray nombre = p.nombre.toUtf8();
    if (p.nombre.endsWith(u'/')) {
      if (zip_dir_add(z, nombre.constData(), ZIP_FL_ENC_UTF_8) < 0) {
        const QString m = errorZip(z);
        zip_discard(z);
        return fallar(m);
      }
      continue;
    }
    // The data stays ours until zip_close has written it.
    zip_source_t* s = zip_source_buffer(z, p.datos.constData(), static_cast<zip_uint64_t>(p.datos.size()), 0);
    // Once added, the source belongs to the archive; when adding fails it is still ours and must
    // be freed.
    const zip_int64_t i = s ? zip_file_add(z, nombre.constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    if (i < 0) {
      if (s) zip_source_free(s);
      const QString m = errorZip(z);
      zip_discard(z);
      return fallar(m);
    }
    if (p.nombre == QLatin1String("mimetype"))
      zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
  }
  // The package is really written here. A failed close leaves the handle open, so it still has to
  // be discarded.
  if (zip_close(z) != 0) {
    const QString m = errorZip(z);
    zip_discard(z);
    return fallar(m);
  }
  // QFile::rename would refuse an existing target; on POSIX systems std::rename replaces it.
  if (std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(ruta).constData()) != 0)
    return fallar(QStringLiteral("no se pudo reemplazar %1").arg(ruta));
  return true;
}
