/*
 * Decides whether a file may be attached and words the refusal when it may not. The checks lean on
 * RevisionArchivoMaterial, whose verdicts are translated into this class's own, with the
 * attachment list applied on top. LeerArchivo runs the whole path for a file on disk: name, kind
 * of entry, size, reading, then Revisar on the bytes; the content is handed over only if accepted.
 * The size limit is passed in by the caller, and TamanoMaximo supplies the configured one.
 */
#include "clinica/ArchivosAdjuntos.h"

#include <QFile>
#include <QFileInfo>

#include "catalogo/CarpetaTemporalMaterial.h"
#include "catalogo/RevisionArchivoMaterial.h"
#include "clsDB.h"

namespace {

using Veredicto = ArchivosAdjuntos::Veredicto;

// The attach dialog's list, in its own order; the technical library takes
// the same types, so the two share its check of the bytes.
const QStringList& listaAdjuntos() {
  // Built on first use and kept until the program ends, so references to it stay valid.
  static const QStringList l = {
      QStringLiteral("jpg"), QStringLiteral("png"),  QStringLiteral("gif"),  QStringLiteral("tif"),
      QStringLiteral("jpeg"), QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("pdf"),
      QStringLiteral("rtf"), QStringLiteral("avi"),  QStringLiteral("xvid"), QStringLiteral("mp4"),
      QStringLiteral("mkv"), QStringLiteral("mov"),  QStringLiteral("3gp"),
  };
  return l;
}

Veredicto traducir(RevisionArchivoMaterial::Veredicto v) {
  switch (v) {
    case RevisionArchivoMaterial::Veredicto::Aceptado:
      return Veredicto::Aceptado;
    case RevisionArchivoMaterial::Veredicto::NombreInvalido:
      return Veredicto::NombreInvalido;
    case RevisionArchivoMaterial::Veredicto::ExtensionNoPermitida:
      return Veredicto::ExtensionNoPermitida;
    case RevisionArchivoMaterial::Veredicto::Ejecutable:
      return Veredicto::Ejecutable;
    case RevisionArchivoMaterial::Veredicto::ContenidoNoCoincide:
      return Veredicto::ContenidoNoCoincide;
    case RevisionArchivoMaterial::Veredicto::DemasiadoGrande:
      return Veredicto::DemasiadoGrande;
  }
  // A value outside the cases is refused, not accepted.
  return Veredicto::NombreInvalido;
}

// The same refusal in the technical library's terms (its texts are shared).
RevisionArchivoMaterial::Veredicto haciaBiblioteca(Veredicto v) {
  using R = RevisionArchivoMaterial::Veredicto;
  switch (v) {
    case Veredicto::Aceptado: return R::Aceptado;
    case Veredicto::ExtensionNoPermitida: return R::ExtensionNoPermitida;
    case Veredicto::Ejecutable: return R::Ejecutable;
    case Veredicto::ContenidoNoCoincide: return R::ContenidoNoCoincide;
    case Veredicto::DemasiadoGrande: return R::DemasiadoGrande;
    // NoLeido has no counterpart there; Mensaje answers it before coming here, so this mapping is
    // just a fallback.
    case Veredicto::NombreInvalido:
    case Veredicto::NoLeido: break;
  }
  return R::NombreInvalido;
}

ArchivosAdjuntos::Revision revision(Veredicto v, const QString& nombre) {
  ArchivosAdjuntos::Revision r;
  r.veredicto = v;
  r.nombre = nombre;
  r.extension = ArchivosAdjuntos::ExtensionDe(nombre);
  return r;
}

}  // namespace

const QStringList& ArchivosAdjuntos::ExtensionesPermitidas() { return listaAdjuntos(); }

// Qt's dialog form, patterns in parentheses parted by spaces: (*.jpg *.png *.gif ...).
QString ArchivosAdjuntos::FiltroDialogo() {
  QStringList patrones;
  for (const QString& e : listaAdjuntos()) patrones << QStringLiteral("*.") + e;
  return QStringLiteral("Documentos, imágenes y videos (") + patrones.join(u' ') + u')';
}

// Here a bar splits text from patterns and semicolons part the patterns: ...|*.jpg;*.png;...|
QString ArchivosAdjuntos::FiltroComun() {
  QStringList patrones;
  for (const QString& e : listaAdjuntos()) patrones << QStringLiteral("*.") + e;
  return QStringLiteral("Documentos, imágenes y videos|") + patrones.join(u';') + u'|';
}

const QStringList& ArchivosAdjuntos::ExtensionesPrevisualizables() {
  static const QStringList l = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp")};
  return l;
}

QString ArchivosAdjuntos::NombreDesdeRuta(const QString& ruta) {
  return RevisionArchivoMaterial::NombreDesdeRuta(ruta);
}

QString ArchivosAdjuntos::ExtensionDe(const QString& nombre) { return RevisionArchivoMaterial::ExtensionDe(nombre); }

bool ArchivosAdjuntos::EsPrevisualizable(const QString& nombre) {
  // Bitmaps written by the appointments program are shown too: a picture
  // is only decoded, never handed to another program.
  const auto v = RevisionArchivoMaterial::RevisarNombre(nombre).veredicto;
  // Verdicts other than NombreInvalido pass: bmp is not on the attachment list, so this class's
  // RevisarNombre refuses it, yet it can be shown.
  return v != RevisionArchivoMaterial::Veredicto::NombreInvalido &&
         ExtensionesPrevisualizables().contains(ExtensionDe(nombre));
}

ArchivosAdjuntos::Revision ArchivosAdjuntos::RevisarNombre(const QString& nombre) {
  const RevisionArchivoMaterial::Resultado r = RevisionArchivoMaterial::RevisarNombre(nombre);
  Veredicto v = traducir(r.veredicto);
  if (v == Veredicto::Aceptado && !listaAdjuntos().contains(r.extension)) v = Veredicto::ExtensionNoPermitida;
  return revision(v, nombre);
}

ArchivosAdjuntos::Revision ArchivosAdjuntos::Revisar(const QString& nombre, const QByteArray& contenido,
                                                     qint64 tamanoMaximo) {
  Revision r = RevisarNombre(nombre);
  if (!r.Aceptado()) return r;
  // A file of exactly the limit passes this test; one byte more does not. Size comes before
  // content, so oversized bytes are not examined.
  if (contenido.size() > tamanoMaximo) return revision(Veredicto::DemasiadoGrande, nombre);
  return revision(traducir(RevisionArchivoMaterial::Revisar(nombre, contenido).veredicto), nombre);
}

ArchivosAdjuntos::ArchivoLeido ArchivosAdjuntos::LeerArchivo(const QString& ruta, qint64 tamanoMaximo) {
  ArchivoLeido a;
  const QString nombre = NombreDesdeRuta(ruta);
  a.revision = RevisarNombre(nombre);
  if (!a.revision.Aceptado()) return a;
  const QFileInfo info(ruta);
  // isFile is false for a folder and for a missing path, so both end as NoLeido.
  if (!info.isFile()) {
    a.revision = revision(Veredicto::NoLeido, nombre);
    return a;
  }
  // Told before reading: a film of several gigabytes is never loaded.
  if (info.size() > tamanoMaximo) {
    a.revision = revision(Veredicto::DemasiadoGrande, nombre);
    return a;
  }
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) {
    a.revision = revision(Veredicto::NoLeido, nombre);
    return a;
  }
  // Read no more than the limit allows, even if the file grew meanwhile.
  QByteArray bytes = f.read(tamanoMaximo + 1);
  // read can return fewer bytes after an error, so without this test a truncated file could pass
  // for a whole one.
  if (f.error() != QFileDevice::NoError) {
    a.revision = revision(Veredicto::NoLeido, nombre);
    return a;
  }
  // The extra byte asked for makes growth visible: with a limit of 10, a file grown to 15 yields
  // 11 bytes and Revisar answers DemasiadoGrande.
  a.revision = Revisar(nombre, bytes, tamanoMaximo);
  if (a.revision.Aceptado()) a.contenido = std::move(bytes);
  return a;
}

qint64 ArchivosAdjuntos::TamanoMaximo(clsDB& db) {
  qint32 tipo = 0, largo = 0;
  QString texto;
  // The variable counts units of 1024 * 1024 bytes: 20 gives 20971520. Widening to qint64 before
  // multiplying matters from 2048 up, where 32 bits would overflow. A failed lookup, zero or a
  // negative value falls back to the default.
  if (db.Get_Variable(QString::fromLatin1(kVariableTamanoMaximo), tipo, texto, largo) && largo > 0)
    return qint64(largo) * 1024 * 1024;
  return kTamanoMaximoPredeterminado;
}

CarpetaTemporalMaterial& ArchivosAdjuntos::CarpetaCopias() {
  // One folder object for the whole program, created on the first call and shared by the callers.
  static CarpetaTemporalMaterial carpeta;
  return carpeta;
}

QString ArchivosAdjuntos::Revision::Mensaje(qint64 tamanoMaximo) const {
  if (veredicto == Veredicto::NoLeido) return QStringLiteral("No se pudo leer el archivo \"") + nombre + QStringLiteral("\".");
  return RevisionArchivoMaterial::MensajeRechazo(haciaBiblioteca(veredicto), nombre, extension, listaAdjuntos(),
                                                 tamanoMaximo, {});
}
