/*
 * Writes and reads zip archives through libzip and turns its errors into the numbers of Codigo.
 * Comprimir first registers the entries with their settings; their content is read and packed
 * inside zip_close, which is when the source, progress and cancel callbacks do their work. Reading
 * starts in Examinar, which vets every name, and goes on in ExtraerEn, which streams one entry in
 * blocks to a function; Extraer, Leer and ExtraerTodo build on that. Password, comment, level and
 * progress function persist between calls.
 */
#include "ArchivoZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <cstring>
#include <memory>

#include "CadenasDBCnxManager.h"

namespace {

// The content of one entry read as libzip asks for it.
struct FuenteLector {
  // A copy of the caller's function, since libzip calls it long after the entry was added.
  ArchivoZip::Lector lector;
  bool fallo = false;
};

// The result depends on the command: bytes read for READ, the size of the filled structure for
// STAT and ERROR, a bitmap for SUPPORTS, and -1 for a failure or an unknown command.
zip_int64_t leerFuente(void* estado, void* datos, zip_uint64_t n, zip_source_cmd_t cmd) {
  auto* f = static_cast<FuenteLector*>(estado);
  switch (cmd) {
    case ZIP_SOURCE_OPEN:
    case ZIP_SOURCE_CLOSE:
      return 0;
    case ZIP_SOURCE_READ: {
      const qint64 r = f->lector(static_cast<char*>(datos), static_cast<qint64>(n));
      if (r < 0) {
        f->fallo = true;
        return -1;
      }
      return r;
    }
    case ZIP_SOURCE_STAT: {
      // No field is marked valid: the size of content produced while it is read is not known
      // beforehand.
      auto* st = static_cast<zip_stat_t*>(datos);
      zip_stat_init(st);
      return sizeof(zip_stat_t);
    }
    // libzip asks for this after a failed command: two ints, its own error code and the system's,
    // here 0.
    case ZIP_SOURCE_ERROR: {
      auto* e = static_cast<int*>(datos);
      e[0] = ZIP_ER_READ;
      e[1] = 0;
      return 2 * sizeof(int);
    }
    // libzip owns the state once the source exists, and this is its last call; f must not be
    // touched afterwards.
    case ZIP_SOURCE_FREE:
      delete f;
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                            ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      return -1;
  }
}

struct Progresos {
  ArchivoZip::Progreso* progreso = nullptr;
  bool cancelado = false;
};

// This callback cannot return a refusal, so it notes it in cancelado, and libzip learns of it
// through alPreguntarCancelar. Both a null pointer and an empty function mean that nobody is
// watching.
void alProgresar(zip_t*, double fraccion, void* ud) {
  auto* p = static_cast<Progresos*>(ud);
  if (p->progreso && *p->progreso && !(*p->progreso)(fraccion)) p->cancelado = true;
}

int alPreguntarCancelar(zip_t*, void* ud) { return static_cast<Progresos*>(ud)->cancelado ? 1 : 0; }

// Discards instead of closing, so that an early return from Comprimir writes nothing. After a
// successful zip_close the handle is already freed, which is why Comprimir releases the pointer.
struct CerrarZip {
  void operator()(zip_t* z) const {
    if (z) zip_discard(z);
  }
};
using ZipAbierto = std::unique_ptr<zip_t, CerrarZip>;

QByteArray nativo(const QString& ruta) { return QFile::encodeName(ruta); }

}  // namespace

// ".." is refused as a whole part between slashes: "a/../b" fails while "a..b" passes. A null
// character is refused because C functions would see the name end there.
bool ArchivoZip::NombreSeguro(const QString& nombre) {
  if (nombre.isEmpty() || nombre.startsWith(u'/') || nombre.contains(u'\\') || nombre.contains(QChar(0))) return false;
  if (nombre.size() >= 2 && nombre.at(1) == u':') return false;
  const QStringList partes = nombre.split(u'/');
  for (const QString& p : partes)
    if (p == QLatin1String("..")) return false;
  return true;
}

QString ArchivoZip::Descripcion(int codigo) {
  if (codigo == kExito) return QString();
  // The table is tried first at 36000 plus the code, so kVacio looks up 36500; the fixed texts
  // below serve when that gives nothing.
  const QString propio = CadenasDBCnxManager::texto(36000 + codigo);
  if (!propio.isEmpty()) return propio;
  switch (codigo) {
    case kContrasenaIncorrecta: return CadenasDBCnxManager::texto(63800);
    case kEntradaInsegura: return CadenasDBCnxManager::texto(63801);
    case kCifradoNoDisponible: return CadenasDBCnxManager::texto(63802);
    default: return CadenasDBCnxManager::texto(63803).replace(QLatin1String("%2"), QString::number(codigo));
  }
}

// Callers come here with a failure in hand, so even ZIP_ER_OK, like any code without a
// counterpart, yields porDefecto and not success.
int ArchivoZip::desdeLibzip(int errorZip, int porDefecto) {
  switch (errorZip) {
    case ZIP_ER_OK: return porDefecto;
    case ZIP_ER_OPEN: return kNoSeAbre;
    case ZIP_ER_NOZIP: return kFormatoDesconocido;
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC:
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA: return kErrorDatos;
    case ZIP_ER_EOF: return kFinInesperado;
    case ZIP_ER_TMPOPEN: return kErrorTemporal;
    case ZIP_ER_RENAME: return kNoSeMueve;
    case ZIP_ER_WRITE:
    case ZIP_ER_CLOSE: return kErrorEscritura;
    case ZIP_ER_MEMORY: return kMemoria;
    case ZIP_ER_NOENT: return kSinArchivos;
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD: return kContrasenaIncorrecta;
    case ZIP_ER_ENCRNOTSUPP: return kCifradoNoDisponible;
    case ZIP_ER_CANCELLED: return kCancelado;
    default: return porDefecto;
  }
}

int ArchivoZip::Comprimir(const QString& destino, const QList<Entrada>& entradas) {
  detalle_.clear();
  if (entradas.isEmpty()) return kSinArchivos;
  // With a password set but no AES support the call stops here, rather than writing an archive
  // without encryption.
  if (!password_.isEmpty() && !zip_encryption_method_supported(ZIP_EM_AES_256, 1)) return kCifradoNoDisponible;
  for (const Entrada& e : entradas)
    if (!NombreSeguro(e.nombre)) return kEntradaInsegura;

  int err = 0;
  // Without ZIP_TRUNCATE the entries of an existing archive would be carried over into the new
  // one.
  ZipAbierto z(zip_open(nativo(destino).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err));
  if (!z) {
    detalle_ = QString::fromUtf8(zip_strerror(nullptr));
    return desdeLibzip(err, kNoSeAbre);
  }
  const QByteArray clave = password_.toUtf8();
  for (const Entrada& e : entradas) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* fuente = nullptr;
    // A reader takes precedence over ruta when an entry has both.
    if (e.lector) {
      fuente = zip_source_function_create(leerFuente, new FuenteLector{e.lector}, &ze);
    } else {
      // Tested now so that a missing file gets a code of its own.
      if (!QFileInfo::exists(e.ruta)) {
        zip_error_fini(&ze);
        return kSinArchivos;
      }
      fuente = zip_source_file_create(nativo(e.ruta).constData(), 0, -1, &ze);
    }
    if (!fuente) {
      detalle_ = QString::fromUtf8(zip_error_strerror(&ze));
      const int c = desdeLibzip(zip_error_code_zip(&ze), kNoSeAbre);
      zip_error_fini(&ze);
      return c;
    }
    zip_error_fini(&ze);
    // With ZIP_FL_OVERWRITE a repeated name replaces the earlier entry instead of failing.
    const zip_int64_t i = zip_file_add(z.get(), e.nombre.toUtf8().constData(), fuente, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (i < 0) {
      // The archive takes over the source only when the addition succeeds. On failure it must be
      // freed here, which for a reader also deletes its FuenteLector.
      zip_source_free(fuente);
      detalle_ = QString::fromUtf8(zip_strerror(z.get()));
      return kErrorEscritura;
    }
    // Every entry is its owner's alone, as the archive is: another program
    // that unpacks it keeps it so.
    constexpr zip_uint32_t kArchivoSoloDueno = 0100600;
    // The Unix mode belongs in the upper 16 bits of the attributes: 0100600 is 0x8180, stored as
    // 0x81800000.
    zip_file_set_external_attributes(z.get(), static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX, kArchivoSoloDueno << 16);
    zip_set_file_compression(z.get(), static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, static_cast<zip_uint32_t>(nivel_));
    if (!clave.isEmpty() &&
        zip_file_set_encryption(z.get(), static_cast<zip_uint64_t>(i), ZIP_EM_AES_256, clave.constData()) != 0) {
      detalle_ = QString::fromUtf8(zip_strerror(z.get()));
      return kCifradoNoDisponible;
    }
  }
  if (!comentario_.isEmpty()) {
    const QByteArray c = comentario_.toUtf8();
    // The length is a 16-bit number; without the limit, 65536 bytes would wrap to 0.
    zip_set_archive_comment(z.get(), c.constData(), static_cast<zip_uint16_t>(qMin<qsizetype>(c.size(), 65535)));
  }
  // Must stay alive through zip_close, since both callbacks receive its address.
  Progresos p{&progreso_};
  zip_register_progress_callback_with_state(z.get(), 0.01, alProgresar, nullptr, &p);
  zip_register_cancel_callback_with_state(z.get(), alPreguntarCancelar, nullptr, &p);
  // libzip writes a file beside the destination and moves it into place
  // only when everything was written; a failure leaves the old file.
  if (zip_close(z.get()) != 0) {
    detalle_ = QString::fromUtf8(zip_strerror(z.get()));
    // The flag is looked at first, so a stop asked for by the user is reported as such whatever
    // error libzip gives.
    const int c = p.cancelado ? kCancelado : desdeLibzip(zip_error_code_zip(zip_get_error(z.get())), kErrorEscritura);
    return c;
  }
  (void)z.release();
  return kExito;
}

int ArchivoZip::Examinar(const QString& archivo, QStringList* nombres, QString* comentario) {
  detalle_.clear();
  if (!QFileInfo::exists(archivo)) return kNoSeAbre;
  int err = 0;
  // ZIP_CHECKCONS makes libzip compare the archive's headers on opening, so an inconsistent one is
  // refused before any entry is read.
  ZipAbierto z(zip_open(nativo(archivo).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err));
  if (!z) return desdeLibzip(err, kNoSeAbre);
  const zip_int64_t n = zip_get_num_entries(z.get(), 0);
  if (n <= 0) return kVacio;
  QStringList lista;
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* nom = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    // A missing name becomes an empty one, which NombreSeguro refuses.
    const QString nombre = nom ? QString::fromUtf8(nom) : QString();
    if (!NombreSeguro(nombre)) {
      detalle_ = nombre;
      return kEntradaInsegura;
    }
    lista << nombre;
  }
  // Filled after every name has passed; on a failure the caller's variables keep their values.
  if (nombres) *nombres = lista;
  if (comentario) {
    int largo = 0;
    const char* c = zip_get_archive_comment(z.get(), &largo, ZIP_FL_ENC_GUESS);
    *comentario = c ? QString::fromUtf8(c, largo) : QString();
  }
  return kExito;
}

// Blocks are delivered before the end of the entry has been checked, so on any result but kExito
// the receiver must drop what it already took.
int ArchivoZip::ExtraerEn(const QString& archivo, const QString& entrada, const Escritor& escritor) {
  QStringList nombres;
  // The whole archive is vetted even for one entry: a bad name elsewhere in it stops this
  // extraction too.
  if (const int r = Examinar(archivo, &nombres); r != kExito) return r;
  int err = 0;
  ZipAbierto z(zip_open(nativo(archivo).constData(), ZIP_RDONLY, &err));
  if (!z) return desdeLibzip(err, kNoSeAbre);
  const zip_int64_t i = zip_name_locate(z.get(), entrada.toUtf8().constData(), 0);
  if (i < 0) return kSinArchivos;
  zip_stat_t st;
  zip_stat_init(&st);
  zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), 0, &st);
  // Stays 0 when the size is unknown or zero; progress is then not reported, which also avoids
  // dividing by zero.
  const double total = (st.valid & ZIP_STAT_SIZE) && st.size > 0 ? double(st.size) : 0.0;
  const QByteArray clave = password_.toUtf8();
  zip_file_t* f = zip_fopen_index_encrypted(z.get(), static_cast<zip_uint64_t>(i), 0,
                                            clave.isEmpty() ? nullptr : clave.constData());
  if (!f) {
    detalle_ = QString::fromUtf8(zip_strerror(z.get()));
    return desdeLibzip(zip_error_code_zip(zip_get_error(z.get())), kErrorDatos);
  }
  QByteArray buffer(1 << 20, Qt::Uninitialized);
  double hecho = 0;
  int resultado = kExito;
  for (;;) {
    // Negative is a failure, such as damaged data, and 0 the end. The loop leaves by break, not
    // return, so that f is closed below before z is discarded.
    const zip_int64_t n = zip_fread(f, buffer.data(), static_cast<zip_uint64_t>(buffer.size()));
    if (n < 0) {
      detalle_ = QString::fromUtf8(zip_file_strerror(f));
      resultado = desdeLibzip(zip_error_code_zip(zip_file_get_error(f)), kErrorDatos);
      break;
    }
    if (n == 0) break;
    if (!escritor(buffer.constData(), n)) {
      resultado = kCancelado;
      break;
    }
    hecho += double(n);
    // For an entry of 4 MiB, one full block of 1 MiB reports 0.25.
    if (progreso_ && total > 0 && !progreso_(qMin(1.0, hecho / total))) {
      resultado = kCancelado;
      break;
    }
  }
  zip_fclose(f);
  return resultado;
}

int ArchivoZip::Extraer(const QString& archivo, const QString& entrada, const QString& destino) {
  QSaveFile salida(destino);
  if (!salida.open(QIODevice::WriteOnly)) return kErrorEscrituraTemporal;
  // What comes out of a backup (a whole database) is its owner's alone.
  salida.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  // A short write returns false and so stops the extraction.
  const int r = ExtraerEn(archivo, entrada, [&](const char* d, qint64 n) { return salida.write(d, n) == n; });
  if (r != kExito) {
    salida.cancelWriting();
    return r;
  }
  return salida.commit() ? kExito : kNoSeMueve;
}

int ArchivoZip::Leer(const QString& archivo, const QString& entrada, QByteArray& datos, qint64 maximo) {
  datos.clear();
  return ExtraerEn(archivo, entrada, [&](const char* d, qint64 n) {
    // Tested before appending, so datos cannot grow past maximo: by default an entry of 1048576
    // bytes fits, and one byte more ends in kCancelado.
    if (datos.size() + n > maximo) return false;
    datos.append(d, n);
    return true;
  });
}

int ArchivoZip::ExtraerTodo(const QString& archivo, const QString& carpeta) {
  QStringList nombres;
  if (const int r = Examinar(archivo, &nombres); r != kExito) return r;
  const QString raiz = QDir::cleanPath(QFileInfo(carpeta).absoluteFilePath());
  for (const QString& nombre : nombres) {
    // Folder entries are skipped. Folders come from the paths of the files in them, so an empty
    // one is not created.
    if (nombre.endsWith(u'/')) continue;
    const QString destino = QDir::cleanPath(raiz + u'/' + nombre);
    // A name that is safe on its own still may not climb out through a
    // link already in the folder.
    const QString padre = QFileInfo(destino).absolutePath();
    // The folder must exist before the test below, because canonicalFilePath gives an empty text
    // for a missing path.
    if (!QDir().mkpath(padre)) return kErrorEscrituraTemporal;
    const QString padreReal = QFileInfo(padre).canonicalFilePath();
    const QString raizReal = QFileInfo(raiz).canonicalFilePath();
    // The slash is part of the comparison: under /a/b, the path /a/bc/x would otherwise pass as
    // being inside.
    if (!destino.startsWith(raiz + u'/') || padreReal.isEmpty() ||
        !(padreReal == raizReal || padreReal.startsWith(raizReal + u'/'))) {
      detalle_ = nombre;
      return kEntradaInsegura;
    }
    // Files extracted before a failure stay in the folder.
    if (const int r = Extraer(archivo, nombre, destino); r != kExito) return r;
  }
  return kExito;
}
