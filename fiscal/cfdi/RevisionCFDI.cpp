/*
 * Lists the electronic invoices of one company and branch, reads single ones and saves their XML
 * to disk. Autorizar must have returned true first; until then the methods that read the database
 * return nothing or fail. Listar and Leer share ConsultaCFDI, which builds the SQL with its bound
 * values, and filaDe, which turns a record into a row. The remaining helpers work on their
 * arguments alone and give file names, row colours and status texts.
 */
#include "cfdi/RevisionCFDI.h"

#include <QSaveFile>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"

namespace {

const QString kTipoCFDI = QStringLiteral("CFDIV32");

// Reads by the aliases that ConsultaCFDI gives its columns, so the two must change together. A
// NULL amount, folio or date leaves the field at its default.
FilaRevisionCFDI filaDe(const clsRecordset& rs) {
  FilaRevisionCFDI f;
  f.idFactura = rs.Entero(QStringLiteral("CodigoDocumento"));
  f.fecha = rs.FechaHora(QStringLiteral("FechaDocumento"));
  f.rfcReceptor = rs.Texto(QStringLiteral("RFCReceptor")).trimmed();
  f.nombreReceptor = rs.Texto(QStringLiteral("NombreReceptor"));
  if (!rs.EsNulo(QStringLiteral("Monto"))) f.monto = rs.MontoCampo(QStringLiteral("Monto"));
  if (!rs.EsNulo(QStringLiteral("IdentificadorFiscal")))
    f.identificadorFiscal = rs.Texto(QStringLiteral("IdentificadorFiscal")).trimmed();
  if (!rs.EsNulo(QStringLiteral("FechaTimbrado"))) f.fechaTimbrado = rs.FechaHora(QStringLiteral("FechaTimbrado"));
  f.enviado = rs.Logico(QStringLiteral("Enviado"));
  if (!rs.EsNulo(QStringLiteral("EnviadoFecha"))) f.enviadoFecha = rs.FechaHora(QStringLiteral("EnviadoFecha"));
  f.cancelado = rs.Logico(QStringLiteral("CanceladoConExito"));
  return f;
}

// One pair of boxes as a condition: both ticked let every row through,
// one lets its side through, none lets nothing through.
QString par(bool si, bool no, const QString& condicionSi, const QString& condicionNo) {
  if (si && no) return {};
  if (si) return QStringLiteral(" AND ") + condicionSi;
  if (no) return QStringLiteral(" AND ") + condicionNo;
  // A condition that is false for every row keeps the statement valid and yields an empty list.
  return QStringLiteral(" AND 1 = 0");
}

}  // namespace

RevisionCFDI::RevisionCFDI(clsDB& db, QString compania, QString sede)
    : db_(db), compania_(std::move(compania)), sede_(std::move(sede)) {}

// Only a granted permission is remembered. After a refusal the next call asks the security service
// again.
bool RevisionCFDI::Autorizar() {
  if (!autorizado_) autorizado_ = Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermiso, {}, {}, true, true);
  return autorizado_;
}

// Values are bound by position, so each one must be appended in the order its question mark
// appears in the text.
RevisionCFDI::Consulta RevisionCFDI::ConsultaCFDI(qint32 documento, bool conXML,
                                                  const FiltroRevisionCFDI& filtro) const {
  Consulta c;
  // The receiver as the invoice names it; the customer's tax id only for
  // an invoice that kept none (it may have changed since).
  c.sql = QStringLiteral(
      "SELECT D.idFactura AS CodigoDocumento, D.Fecha AS FechaDocumento, "
      "CASE WHEN DE.RFCReceptor IS NULL OR DE.RFCReceptor = '' THEN C.RIF ELSE DE.RFCReceptor END AS RFCReceptor, "
      "C.Descripcion AS NombreReceptor, V.GranTotal AS Monto, DE.FechaTimbrado, DE.IdentificadorFiscal, "
      "DE.EnviadoFecha, DE.Enviado, DE.CanceladoConExito");
  // The file is selected only on request, which spares the list from fetching every voucher's
  // contents.
  if (conXML) c.sql += QStringLiteral(", DE.ValorBinario AS XML");
  c.sql += QStringLiteral(
      " FROM DocumentosExt DE INNER JOIN Documentos D ON (D.idFactura = DE.idFactura AND DE.Tipo = ?)"
      " INNER JOIN Ventas V ON (V.idVenta = D.idVenta AND V.idCompania = ? AND V.idSedeCompania = ?)"
      " INNER JOIN Clientes C ON V.idCliente = C.idCliente");
  c.valores << kTipoCFDI << compania_ << sede_;
  // A single document ignores the filter, yet the joins above still hold it to this company and
  // branch.
  if (documento > 0) {
    c.sql += QStringLiteral(" WHERE D.idFactura = ?");
    c.valores << documento;
    return c;
  }
  QDate desde = filtro.desde;
  QDate hasta = filtro.hasta;
  OrdenarFechas(desde, hasta);
  // The last day whole: up to the start of the next.
  c.sql += QStringLiteral(" WHERE D.Fecha >= ? AND D.Fecha < ?");
  // For 1 to 5 March the range runs from 1 March 00:00 to just before 6 March 00:00, so an invoice
  // of 5 March at 23:59 is included.
  c.valores << QDateTime(desde, QTime(0, 0)) << QDateTime(hasta.addDays(1), QTime(0, 0));
  if (!filtro.idCliente.isEmpty()) {
    c.sql += QStringLiteral(" AND V.idCliente = ?");
    c.valores << filtro.idCliente;
  }
  // Boolean literals differ between databases, so the connection's syntax supplies them. They are
  // joined into the text, unlike the caller's values, which are bound.
  const QString si = db_.Sintaxis().sTrue();
  const QString no = db_.Sintaxis().sFalse();
  // With only the stamped box ticked this adds "AND DE.IdentificadorFiscal IS NOT NULL". The three
  // pairs combine, so one pair with neither box ticked empties the whole list.
  c.sql += par(filtro.timbrados, filtro.sinTimbrar, QStringLiteral("DE.IdentificadorFiscal IS NOT NULL"),
               QStringLiteral("DE.IdentificadorFiscal IS NULL"));
  c.sql += par(filtro.enviados, filtro.porEnviar, QStringLiteral("DE.Enviado = ") + si,
               QStringLiteral("DE.Enviado = ") + no);
  c.sql += par(filtro.cancelados, filtro.vigentes, QStringLiteral("DE.CanceladoConExito = ") + si,
               QStringLiteral("DE.CanceladoConExito = ") + no);
  // The invoice number settles the order of documents that share the same date and time.
  c.sql += QStringLiteral(" ORDER BY D.Fecha, D.idFactura");
  return c;
}

// The list is emptied first, so a false return never leaves old rows behind. True with no rows
// means that nothing matched.
bool RevisionCFDI::Listar(const FiltroRevisionCFDI& filtro, std::vector<FilaRevisionCFDI>& filas) {
  filas.clear();
  if (!autorizado_) return false;
  const Consulta c = ConsultaCFDI(0, false, filtro);
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, c.sql, c.valores, {.soloAvance = true, .avisarError = false})) return false;
  for (; !rs.Eof(); rs.MoveNext()) filas.push_back(filaDe(rs));
  return true;
}

// The XML column exists in the query only when a target is given, so it is read under the same
// condition. When nothing is returned, the target is left untouched.
std::optional<FilaRevisionCFDI> RevisionCFDI::Leer(qint32 documento, QByteArray* xml) {
  if (!autorizado_ || documento < 1) return std::nullopt;
  const Consulta c = ConsultaCFDI(documento, xml != nullptr, FiltroRevisionCFDI{});
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, c.sql, c.valores, {.soloAvance = true, .avisarError = false}) || rs.Eof())
    return std::nullopt;
  if (xml) *xml = rs.Bytes(QStringLiteral("XML"));
  return filaDe(rs);
}

// Reads the row afresh and derives the allowed actions. An unstamped invoice can be stamped; a
// stamped one can be saved, and also printed unless it was cancelled. If the document cannot be
// read, the default selection is returned.
RevisionCFDI::Seleccion RevisionCFDI::Seleccionar(qint32 n) {
  Seleccion s;
  const std::optional<FilaRevisionCFDI> f = Leer(n);
  if (!f) return s;
  s.documento = f->idFactura;
  s.timbrar = !f->Timbrado();
  s.guardar = f->Timbrado();
  s.imprimir = f->Timbrado() && !f->cancelado;
  return s;
}

QString RevisionCFDI::NombreCliente(const QString& idCliente) {
  if (!autorizado_ || idCliente.isEmpty()) return {};
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = ?"), {idCliente},
                        {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return {};
  return rs.Texto(QStringLiteral("Descripcion"));
}

bool RevisionCFDI::GuardarXML(qint32 documento, const QString& ruta, QString& error) {
  error.clear();
  if (!autorizado_) {
    error = QStringLiteral("No tiene permiso para revisar los CFDI.");
    return false;
  }
  QByteArray xml;
  if (!Leer(documento, &xml)) {
    error = QStringLiteral("El documento no es un CFDI de esta compañía y sede.");
    return false;
  }
  if (xml.isEmpty()) {
    error = QStringLiteral("El documento no tiene archivo XML guardado.");
    return false;
  }
  // Written aside and moved over the name only when whole: a failure
  // leaves no half file and no damaged earlier copy.
  QSaveFile f(ruta);
  // The tests run in order and stop at the first failure, so commit is reached only after every
  // byte was accepted. Without a commit QSaveFile discards its temporary file and the target stays
  // as it was.
  if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size() || !f.commit()) {
    error = f.errorString();
    if (error.isEmpty()) error = QStringLiteral("No se pudo escribir el archivo.");
    return false;
  }
  return true;
}

void RevisionCFDI::OrdenarFechas(QDate& desde, QDate& hasta) {
  if (hasta < desde) std::swap(desde, hasta);
}

// Braces are removed wherever they stand, not just at the ends: " {AB-12} " gives "AB-12".
QString RevisionCFDI::QuitarLlaves(const QString& folio) {
  QString t = folio.trimmed();
  t.remove(QLatin1Char('{'));
  t.remove(QLatin1Char('}'));
  return t;
}

QString RevisionCFDI::SinCaracteresDeRuta(const QString& parte) {
  static const QString kProhibidos = QStringLiteral("/\\:*?\"<>|");
  QString t;
  t.reserve(parte.size());
  // Control characters and those that file names cannot hold are dropped, not replaced: "A/B:C"
  // gives "ABC". With the separators gone, a part cannot lead into another folder.
  for (const QChar c : parte) {
    if (c.unicode() < 32 || c.unicode() == 127 || kProhibidos.contains(c)) continue;
    t.append(c);
  }
  t = t.trimmed();
  while (t.startsWith(QLatin1Char('.'))) t.remove(0, 1);
  // Leading dots were stripped last, so "../x" first loses its slash and then its dots, leaving
  // "x".
  return t;
}

// Joins date, issuer, receiver and folio, as in "20240305_AAA_BBB_F1.xml". An empty part still
// keeps its underscore, so the positions do not shift.
QString RevisionCFDI::NombreArchivoXML(const QDate& fecha, const QString& rfcEmisor, const QString& rfcReceptor,
                                       const QString& folio) {
  return fecha.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') + SinCaracteresDeRuta(rfcEmisor) +
         QLatin1Char('_') + SinCaracteresDeRuta(rfcReceptor) + QLatin1Char('_') +
         SinCaracteresDeRuta(QuitarLlaves(folio)) + QStringLiteral(".xml");
}

// The order of the tests is the precedence: a cancelled invoice may also be stamped and sent, yet
// shows as cancelled. No colour means stamped, in force and not yet sent.
std::optional<qint32> RevisionCFDI::ColorFila(const FilaRevisionCFDI& f) {
  if (f.cancelado) return kColorCancelado;
  if (!f.Timbrado()) return kColorSinTimbrar;
  if (f.enviado) return kColorEnviado;
  return std::nullopt;
}

QString RevisionCFDI::TextoEstado(const FilaRevisionCFDI& f) {
  // Cancellation is tested first here as well, so the text agrees with the colour from ColorFila.
  if (f.cancelado) return QStringLiteral("Cancelado");
  return f.Timbrado() ? QStringLiteral("Timbrado") : QStringLiteral("Sin timbrar");
}
