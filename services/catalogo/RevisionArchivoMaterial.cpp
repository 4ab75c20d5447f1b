/*
 * Decides whether a file may enter the library, first by its name and then by its bytes. Revisar
 * runs RevisarNombre, the size limit, the test for programs and the match between content and
 * extension, and stops at the first refusal. One table of extensions and types feeds the checks,
 * the file dialog's filter and the messages. The outcome travels in a Resultado, whose Mensaje
 * words it for the user.
 */
#include "catalogo/RevisionArchivoMaterial.h"

#include <QMimeDatabase>
#include <QMimeType>

#include <utility>
#include <vector>

namespace {

using Veredicto = RevisionArchivoMaterial::Veredicto;

// The types each extension's bytes may show. Old Word files are compound
// documents and new ones zip packages; the sniffing often says no more.
const std::vector<std::pair<QString, QStringList>>& tiposPorExtension() {
  // The extensions must be in lower case, because they are compared exactly with what ExtensionDe
  // returns. Their order is also the order shown in the dialog filter and the refusal message.
  static const std::vector<std::pair<QString, QStringList>> t = {
      {QStringLiteral("jpg"), {QStringLiteral("image/jpeg")}},
      {QStringLiteral("png"), {QStringLiteral("image/png")}},
      {QStringLiteral("gif"), {QStringLiteral("image/gif")}},
      {QStringLiteral("tif"), {QStringLiteral("image/tiff")}},
      {QStringLiteral("jpeg"), {QStringLiteral("image/jpeg")}},
      {QStringLiteral("doc"), {QStringLiteral("application/msword"), QStringLiteral("application/x-ole-storage")}},
      {QStringLiteral("docx"),
       {QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document"),
        QStringLiteral("application/zip")}},
      {QStringLiteral("pdf"), {QStringLiteral("application/pdf")}},
      {QStringLiteral("rtf"), {QStringLiteral("application/rtf"), QStringLiteral("text/rtf")}},
      {QStringLiteral("avi"), {QStringLiteral("video/x-msvideo"), QStringLiteral("video/vnd.avi")}},
      {QStringLiteral("xvid"), {QStringLiteral("video/x-msvideo"), QStringLiteral("video/vnd.avi")}},
      {QStringLiteral("mkv"), {QStringLiteral("video/x-matroska"), QStringLiteral("application/x-matroska")}},
      {QStringLiteral("mov"), {QStringLiteral("video/quicktime")}},
      {QStringLiteral("3gp"), {QStringLiteral("video/3gpp"), QStringLiteral("video/3gpp2"), QStringLiteral("video/mp4")}},
      {QStringLiteral("mp4"), {QStringLiteral("video/mp4")}},
  };
  return t;
}

const QStringList* tiposDe(const QString& extension) {
  // The pointer leads into the static table, so it stays valid after the call. A null result means
  // the extension is not accepted.
  for (const auto& [e, tipos] : tiposPorExtension())
    if (e == extension) return &tipos;
  return nullptr;
}

// Programs, scripts and launchers, by the types the bytes may be taken for.
const QStringList& tiposEjecutables() {
  static const QStringList t = {
      QStringLiteral("application/x-executable"),    QStringLiteral("application/x-sharedlib"),
      QStringLiteral("application/x-pie-executable"), QStringLiteral("application/x-elf"),
      QStringLiteral("application/x-shellscript"),   QStringLiteral("application/x-desktop"),
      QStringLiteral("application/x-ms-dos-executable"), QStringLiteral("application/x-msdownload"),
      QStringLiteral("application/x-msi"),           QStringLiteral("application/x-java-archive"),
      QStringLiteral("application/x-perl"),          QStringLiteral("text/x-python"),
      QStringLiteral("application/x-python"),        QStringLiteral("application/javascript"),
      QStringLiteral("text/javascript"),             QStringLiteral("application/x-executable-script"),
  };
  return t;
}

// Whatever the sniffing says: an ELF or DOS header, or a "#!" line, start a
// program.
bool cabeceraEjecutable(const QByteArray& b) {
  // The literal is split after \x7f because E is a hexadecimal digit and would otherwise be read
  // as part of the escape.
  return b.startsWith("\x7f" "ELF") || b.startsWith("MZ") || b.startsWith("#!");
}

bool heredaDe(const QMimeType& tipo, const QString& nombre) {
  // Aliases are compared because MIME databases may name the same type differently. Inheritance
  // goes one way: a type matches its own parents, not the types derived from it.
  if (tipo.name() == nombre || tipo.aliases().contains(nombre)) return true;
  return tipo.inherits(nombre);
}

RevisionArchivoMaterial::Resultado resultado(Veredicto v, const QString& nombre, const QString& extension,
                                             const QString& tipo = {}) {
  RevisionArchivoMaterial::Resultado r;
  r.veredicto = v;
  r.nombre = nombre;
  r.extension = extension;
  r.tipo = tipo;
  return r;
}

}  // namespace

const QStringList& RevisionArchivoMaterial::ExtensionesPermitidas() {
  // Derived from the table once, so a new row there reaches the filter and the messages as well.
  static const QStringList e = [] {
    QStringList l;
    for (const auto& par : tiposPorExtension()) l << par.first;
    return l;
  }();
  return e;
}

QString RevisionArchivoMaterial::FiltroDialogo() {
  QStringList patrones;
  for (const QString& e : ExtensionesPermitidas()) patrones << QStringLiteral("*.") + e;
  return QStringLiteral("Documentos, imágenes y videos (") + patrones.join(u' ') + u')';
}

QString RevisionArchivoMaterial::NombreDesdeRuta(const QString& ruta) {
  // Both separators count on any platform: "C:\docs\plano.pdf" gives "plano.pdf". A path ending in
  // a separator gives an empty name, which RevisarNombre refuses.
  const qsizetype p = qMax(ruta.lastIndexOf(u'/'), ruta.lastIndexOf(u'\\'));
  return p < 0 ? ruta : ruta.mid(p + 1);
}

QString RevisionArchivoMaterial::ExtensionDe(const QString& nombre) {
  // Only the last dot counts: "Plano.PDF" gives "pdf" and "foto.jpg.exe" gives "exe". Without a
  // dot, or with nothing after it, the extension is empty and fails the table lookup.
  const qsizetype p = nombre.lastIndexOf(u'.');
  return p < 0 ? QString() : nombre.mid(p + 1).toLower();
}

RevisionArchivoMaterial::Resultado RevisionArchivoMaterial::RevisarNombre(const QString& nombre) {
  const QString extension = ExtensionDe(nombre);
  // The name later becomes one component of a path, so separators, colons and ".." are refused,
  // the last even inside a name such as "plano..pdf". A leading dot or outer spaces are refused
  // too, not trimmed away.
  bool valido = !nombre.trimmed().isEmpty() && nombre.size() <= kLargoMaximoNombre && !nombre.contains(u'/') &&
                !nombre.contains(u'\\') && !nombre.contains(QStringLiteral("..")) && !nombre.startsWith(u'.') &&
                !nombre.contains(u':') && nombre == nombre.trimmed();
  for (const QChar c : nombre)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Format) valido = false;
  // The name is judged before the extension, so a name that fails both is reported as invalid.
  if (!valido) return resultado(Veredicto::NombreInvalido, nombre, extension);
  if (!tiposDe(extension)) return resultado(Veredicto::ExtensionNoPermitida, nombre, extension);
  return resultado(Veredicto::Aceptado, nombre, extension);
}

RevisionArchivoMaterial::Resultado RevisionArchivoMaterial::Revisar(const QString& nombre,
                                                                   const QByteArray& contenido) {
  // The name test needs no content and also guarantees that the extension is in the table, which
  // the dereference of tiposDe below depends on.
  Resultado r = RevisarNombre(nombre);
  if (!r.Aceptado()) return r;
  // A file of exactly kTamanoMaximo bytes passes. This refusal comes before the sniffing, so its
  // tipo stays empty.
  if (contenido.size() > kTamanoMaximo) return resultado(Veredicto::DemasiadoGrande, nombre, r.extension);
  static const QMimeDatabase mimes;
  const QMimeType tipo = mimes.mimeTypeForData(contenido);
  // Set before the remaining tests, so their refusals also carry the detected type.
  r.tipo = tipo.name();
  // The raw header decides first, even when the MIME database takes the bytes for something else.
  if (cabeceraEjecutable(contenido)) {
    r.veredicto = Veredicto::Ejecutable;
    return r;
  }
  // This must come before the extension's own types. A Java archive inherits from application/zip,
  // so under the name "x.docx" it would otherwise match as a zip package.
  for (const QString& t : tiposEjecutables())
    if (heredaDe(tipo, t)) {
      r.veredicto = Veredicto::Ejecutable;
      return r;
    }
  bool coincide = false;
  // One matching type is enough: a docx may be detected as the full document type or just as a
  // zip. An empty file matches none of them and is refused as ContenidoNoCoincide.
  for (const QString& t : *tiposDe(r.extension))
    if (heredaDe(tipo, t)) coincide = true;
  r.veredicto = coincide ? Veredicto::Aceptado : Veredicto::ContenidoNoCoincide;
  return r;
}

QString RevisionArchivoMaterial::Resultado::Mensaje() const {
  // Supplies the library's own list, limit and place; MensajeRechazo takes them as parameters and
  // so can word refusals under other limits.
  return MensajeRechazo(veredicto, nombre, extension, ExtensionesPermitidas(), kTamanoMaximo,
                        QStringLiteral(" en la biblioteca"));
}

QString RevisionArchivoMaterial::MensajeRechazo(Veredicto v, const QString& nombre, const QString& extension,
                                                const QStringList& permitidas, qint64 tamanoMaximo,
                                                const QString& donde) {
  const QString n = QStringLiteral("\"") + nombre + QStringLiteral("\"");
  switch (v) {
    case Veredicto::Aceptado:
      return {};
    case Veredicto::NombreInvalido:
      return QStringLiteral("El nombre del archivo ") + n +
             QStringLiteral(" no es válido: debe ser un nombre sin carpetas, sin \"..\" y sin caracteres de control.");
    case Veredicto::ExtensionNoPermitida:
      return QStringLiteral("El archivo ") + n +
             QStringLiteral(" no es de un tipo permitido. Solo se admiten documentos, imágenes y videos (") +
             permitidas.join(QStringLiteral(", ")) + QStringLiteral(").");
    case Veredicto::Ejecutable:
      return QStringLiteral("El archivo ") + n +
             QStringLiteral(" contiene un programa o una secuencia de comandos y no se admite") + donde + u'.';
    case Veredicto::ContenidoNoCoincide:
      return QStringLiteral("El contenido del archivo ") + n +
             QStringLiteral(" no corresponde a su extensión (.") + extension + QStringLiteral(").");
    case Veredicto::DemasiadoGrande:
      // Whole megabytes, rounded down: 5242880 bytes show as 5 and 2621440 as 2. A limit under one
      // megabyte shows as 1 instead of 0.
      return QStringLiteral("El archivo ") + n + QStringLiteral(" es demasiado grande (máximo ") +
             QString::number(qMax<qint64>(1, tamanoMaximo / (1024 * 1024))) + QStringLiteral(" MB).");
  }
  return {};
}
