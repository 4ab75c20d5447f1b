/*
 * Replaces a large XML file, in place, by an XML envelope carrying its zipped form. Comprimir
 * decides by size and by a look at the root element, Archivar writes a ".zip" beside the file, and
 * Crear turns that archive into the envelope and deletes it. The original XML stays untouched
 * until the envelope is complete, since Crear writes through a QSaveFile.
 */
#include "SobreBinario.h"

#include <zip.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// One entry under the file's bare name; false (and no archive) on any failure.
bool Archivar(const QString& rutaXML, const QString& rutaZip) {
  int error = 0;
  QFile::remove(rutaZip);
  zip_t* z = zip_open(QFile::encodeName(rutaZip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (z == nullptr) return false;
  // libzip only notes the path here and reads the file in zip_close, so the XML must stay in place
  // until then.
  zip_source_t* origen = zip_source_file(z, QFile::encodeName(rutaXML).constData(), 0, -1);
  bool ok = origen != nullptr;
  if (ok) {
    const QByteArray nombre = QFileInfo(rutaXML).fileName().toUtf8();
    if (zip_file_add(z, nombre.constData(), origen, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      // A successful zip_file_add hands the source over to the archive; only after a failure is it
      // still ours to free.
      zip_source_free(origen);
      ok = false;
    }
  }
  if (!ok) {
    zip_discard(z);
    QFile::remove(rutaZip);
    return false;
  }
  // Compression and writing happen here. A failed close leaves the archive open, so it must be
  // discarded.
  if (zip_close(z) != 0) {
    zip_discard(z);
    QFile::remove(rutaZip);
    return false;
  }
  return true;
}

// The file holds an envelope already: its root is "binario" of type
// "application/zip".
bool EnSobre(const QString& rutaXML) {
  QFile f(rutaXML);
  if (!f.open(QIODevice::ReadOnly)) return false;
  QXmlStreamReader x(&f);
  while (!x.atEnd()) {
    // The first element decides; a file that does not parse that far counts as having no envelope.
    if (x.readNext() != QXmlStreamReader::StartElement) continue;
    return x.name() == QLatin1String("binario") &&
           x.attributes().value(QLatin1String("m")) == QLatin1String("application/zip");
  }
  return false;
}

}  // namespace

bool SobreBinario::Crear(const QString& rutaZip, const QString& rutaXML) {
  QFile archivo(rutaZip);
  if (!archivo.open(QIODevice::ReadOnly)) return false;
  const QByteArray zip = archivo.readAll();
  if (archivo.error() != QFileDevice::NoError) return false;
  archivo.close();

  QSaveFile salida(rutaXML);
  if (!salida.open(QIODevice::WriteOnly)) return false;
  QXmlStreamWriter x(&salida);
  x.writeStartDocument(QStringLiteral("1.0"));
  x.writeStartElement(QStringLiteral("binario"));
  x.writeAttribute(QStringLiteral("t"), QString::number(zip.size()));
  x.writeAttribute(QStringLiteral("m"), QStringLiteral("application/zip"));
  const QString ns = QStringLiteral("urn:schemas-microsoft-com:datatypes");
  // An archive of 70000 bytes gives blocks of 32768, 32768 and 4464. Each is encoded alone and, as
  // 32768 is not a multiple of 3, a full block ends in "=" padding, so blocks must be decoded one
  // by one.
  for (qsizetype i = 0; i < zip.size(); i += kTamanoBloque) {
    x.writeStartElement(QStringLiteral("p"));
    x.writeNamespace(ns, QStringLiteral("dt"));
    x.writeAttribute(ns, QStringLiteral("dt"), QStringLiteral("bin.base64"));
    x.writeCharacters(QString::fromLatin1(zip.mid(i, kTamanoBloque).toBase64()));
    x.writeEndElement();
  }
  x.writeEndElement();
  x.writeEndDocument();
  // commit() puts the finished envelope in the XML's place; the archive is deleted only after
  // that.
  if (x.hasError() || !salida.commit()) return false;
  QFile::remove(rutaZip);
  return true;
}

bool SobreBinario::Comprimir(const QString& rutaXML, qint64 umbral, QString* estado) {
  const qint64 tamano = QFileInfo(rutaXML).size();
  // A missing file has size 0 and stops here. With a threshold of 1000, 1000 bytes stay as they
  // are and 1001 go on.
  if (umbral < 1 || tamano <= umbral) return false;
  // The service unpacks one envelope: a file that holds one already goes as
  // it is, however many times it is sent.
  if (EnSobre(rutaXML)) return true;
  if (estado) *estado = QStringLiteral("Comprimir ") + QString::number(tamano) + QStringLiteral(" bytes");
  const QString rutaZip = rutaXML + QStringLiteral(".zip");
  if (!Archivar(rutaXML, rutaZip)) return false;
  if (!Crear(rutaZip, rutaXML)) {
    if (estado) *estado = QStringLiteral("Error al guardar archivo comprimido");
    return false;
  }
  return true;
}
