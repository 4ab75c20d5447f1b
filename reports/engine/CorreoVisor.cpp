/*
 * Gathers what a mail of a report needs from two sources: the rows of the report's open recordset
 * and the stored XML of an electronic document. LeerDatos walks all the rows and keeps the values
 * only if they agree on one destination. ExtraerDocumentoXML queries the database, has
 * NombreArchivoXML build the path and writes the bytes there. The two do not depend on each other
 * and keep no state between calls.
 */
#include "CorreoVisor.h"

#include <QDate>
#include <QDateTime>
#include <QFile>

#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

namespace {

// Values read before the first missing column stay in the result; the others keep the defaults of
// Datos, such as kind 1.
CorreoVisor::Datos filaActual(const clsRecordset& rs, bool& completa) {
  CorreoVisor::Datos d;
  completa = false;
  // Read in order; a report without these columns stops at the first missing one.
  if (!rs.ExisteCampo(QStringLiteral("cpoEmail_Tipo"))) return d;
  d.tipoDestinatario = rs.Entero(QStringLiteral("cpoEmail_Tipo"));
  if (!rs.ExisteCampo(QStringLiteral("cpoEmail_ID"))) return d;
  d.codigoDestinatario = rs.Texto(QStringLiteral("cpoEmail_ID"));
  if (!rs.ExisteCampo(QStringLiteral("cpoEmail_Contenido"))) return d;
  d.cuerpo = rs.Texto(QStringLiteral("cpoEmail_Contenido"));
  if (!rs.ExisteCampo(QStringLiteral("cpoEmail_Titulo"))) return d;
  d.asunto = rs.Texto(QStringLiteral("cpoEmail_Titulo"));
  if (!rs.ExisteCampo(QStringLiteral("cpoEmail_NumeroDocumento"))) return d;
  d.numeroDocumento = rs.Largo(QStringLiteral("cpoEmail_NumeroDocumento"));
  if (!rs.ExisteCampo(QStringLiteral("cpoEmail_TipoDocumento"))) return d;
  d.tipoDocumento = rs.Texto(QStringLiteral("cpoEmail_TipoDocumento"));
  completa = true;
  return d;
}

// Body and subject are not compared, so rows that differ only in those still count as one
// destination.
bool mismoDestino(const CorreoVisor::Datos& a, const CorreoVisor::Datos& b) {
  return a.tipoDestinatario == b.tipoDestinatario && a.codigoDestinatario == b.codigoDestinatario &&
         a.numeroDocumento == b.numeroDocumento && a.tipoDocumento == b.tipoDocumento;
}

}  // namespace

CorreoVisor::Datos CorreoVisor::LeerDatos(clsRecordset* rs) {
  const Datos ninguno;
  if (!rs || !rs->EstaAbierto() || rs->RecordCount() <= 0) return ninguno;
  rs->MoveFirst();
  bool completa = false;
  Datos primero = filaActual(*rs, completa);
  Datos ultimo = primero;
  bool uno = true;
  // Each row is compared with the first, and uno never turns true again: document numbers 7, 8, 7
  // give ninguno, while 7, 7, 7 give the last row's values.
  for (rs->MoveNext(); !rs->Eof(); rs->MoveNext()) {
    bool c = false;
    ultimo = filaActual(*rs, c);
    if (!mismoDestino(primero, ultimo)) uno = false;
  }
  // The loop ends past the last row, so the cursor is put back on it whatever the result.
  rs->MoveLast();
  if (!uno) return ninguno;
  return ultimo;
}

QString CorreoVisor::NombreArchivoXML(const QString& carpeta, const QDate& expedicion, const QString& rifCompania,
                                      const QString& identificadorFiscal) {
  auto limpio = [](const QString& t) {
    QString r;
    for (const QChar c : t)
      if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) r += c;
    return r;
  };
  // The folder is joined as it comes, so it must end with its separator: "out/", 5 March 2024,
  // "J-12.3" and "A/45" give "out/20240305_J-123_A45.xml".
  return carpeta + expedicion.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') + limpio(rifCompania) +
         QLatin1Char('_') + limpio(identificadorFiscal) + QStringLiteral(".xml");
}

QString CorreoVisor::ExtraerDocumentoXML(clsDB& db, qint64 numero, const QString& tipo, const QString& carpeta,
                                         const QString& rifCompania) {
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT ValorBinario AS XML, IdentificadorFiscal, FechaExpedicion FROM "
                                      "DocumentosExt WHERE idFactura = ? AND Tipo = ? AND FechaExpedicion IS NOT NULL"),
                       {numero, tipo}))
    return {};
  if (rs.Eof()) return {};
  QDateTime expedicion = rs.FechaHora(QStringLiteral("FechaExpedicion"));
  // When the column gives no valid date and time, its text is parsed instead; 19 characters reach
  // the seconds, so "2024-03-05T10:20:30.123" loses its fraction.
  if (!expedicion.isValid())
    expedicion = QDateTime::fromString(rs.Texto(QStringLiteral("FechaExpedicion")).left(19), Qt::ISODate);
  QString nombre = NombreArchivoXML(carpeta, expedicion.date(), rifCompania,
                                    rs.Texto(QStringLiteral("IdentificadorFiscal")));
  const QByteArray xml = rs.Bytes(QStringLiteral("XML"));
  QFile f(nombre);
  // A short write counts as a failure too, and the file is closed before removal so that no
  // partial XML stays behind.
  if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size()) {
    f.close();
    QFile::remove(nombre);
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo extraer el documento"), vb::Exclamation,
                             Seguridad::NombreProducto());
    return {};
  }
  return nombre;
}
