/*
 * Reads a movement with its issued documents and stored taxes, and prints the note or advance
 * voucher it stands for. In ImprimirMovimiento the origin read by Leer gives the note kind, the
 * stored taxes become report columns, the registrar takes the document number and the report
 * request goes last. That order must hold: registering comes after the checks made here, so a
 * printing they refuse uses up no number. The two list readers return nothing when a query fails
 * and an empty list when there is simply nothing to show.
 */
#include "cuentas/DocumentosMovimientoCuenta.h"

#include <QVariant>

#include "IServicioReportes.h"
#include "RegistroServicios.h"
#include "ServicioVecino.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "caja/ReciboCaja.h"
#include "cuentas/RegistroNotasCuenta.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/CamposReporteImpuestos.h"
#include "taxes/clsImpuesto.h"

DocumentosMovimientoCuenta::DocumentosMovimientoCuenta(clsDB& db, std::shared_ptr<IServicioReportes> reportes,
                                                       Registrar registrar)
    : db_(db), reportes_(std::move(reportes)), registrar_(std::move(registrar)) {
  // A caller may pass its own report service or registrar; whichever is left out gets the default.
  if (!reportes_) reportes_ = RegistroServicios::obtener<IServicioReportes>();
  // The note numbered from its kind's series, keeping the footer it has.
  if (!registrar_)
    registrar_ = [base = &db](qint32 idDocumento, qint32 tipo, QString& motivo) {
      // The lambda keeps the address of db, so the connection must outlive this object, as db_
      // already requires.
      return RegistroNotasCuenta(*base).Registrar(idDocumento, tipo, motivo);
    };
}

std::optional<DocumentosMovimientoCuenta::Movimiento> DocumentosMovimientoCuenta::Leer(qint32 idMovimientoCuenta) {
  clsRecordset rs;
  // A failed query and a missing movement both return nothing.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idCuenta, idOrigenMovimientoCuenta, CodigoOrigen, Monto, Concepto, Fecha, "
                                       "idCliente, idProveedor, idPersonal FROM MovimientoCuenta WHERE "
                                       "idMovimientoCuenta = ?"),
                        {idMovimientoCuenta}, {.avisarError = false}) ||
      rs.Eof())
    return std::nullopt;
  Movimiento m;
  m.idMovimientoCuenta = idMovimientoCuenta;
  // Trimmed and put in capitals, as is the origin, so that the comparisons with fixed words do not
  // depend on padding or case.
  m.idCuenta = rs.Texto(QStringLiteral("idCuenta")).trimmed().toUpper();
  m.Origen = rs.Texto(QStringLiteral("idOrigenMovimientoCuenta")).trimmed().toUpper();
  m.CodigoOrigen = rs.Entero(QStringLiteral("CodigoOrigen"));
  m.Importe = rs.MontoCampo(QStringLiteral("Monto"));
  m.Concepto = rs.Texto(QStringLiteral("Concepto"));
  m.Fecha = rs.FechaHora(QStringLiteral("Fecha"));
  // The party is the first key that is not empty, looked for as customer, then supplier, then
  // staff.
  for (const char* c : {"idCliente", "idProveedor", "idPersonal"})
    if (m.idActor.isEmpty()) m.idActor = rs.Texto(QString::fromLatin1(c));
  return m;
}

std::optional<std::vector<DocumentosMovimientoCuenta::DocumentoEmitido>>
DocumentosMovimientoCuenta::DocumentosEmitidos(qint32 idMovimientoCuenta) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Doc1, Doc2, Doc3 FROM MovimientoCuenta WHERE idMovimientoCuenta = ?"),
                        {idMovimientoCuenta}, {.avisarError = false}))
    return std::nullopt;
  std::vector<DocumentoEmitido> r;
  if (rs.Eof()) return r;
  for (const char* c : {"Doc1", "Doc2", "Doc3"}) {
    // A link of 0 or less is an unused slot and is skipped, as is one whose document is not found.
    // A failed query drops the whole list instead, so the caller does not take a partial list for
    // a complete one.
    const qint32 id = rs.Entero(QString::fromLatin1(c));
    if (id <= 0) continue;
    clsRecordset d;
    if (!db_.AbrirRsParam(d,
                          QStringLiteral("SELECT D.Tipo, D.PrefijoNumero, D.Numero, DF.Abreviatura FROM Documentos D "
                                         "LEFT JOIN TiposDocumentosFiscales DF ON D.Tipo = DF.Codigo WHERE "
                                         "D.idFactura = ?"),
                          {id}, {.avisarError = false}))
      return std::nullopt;
    if (d.Eof()) continue;
    // The left join keeps a document whose type has no row in the types table; its abbreviation is
    // then empty and the trim removes the leading space.
    r.push_back({id, d.Entero(QStringLiteral("Tipo")),
                 (d.Texto(QStringLiteral("Abreviatura")) + QLatin1Char(' ') +
                  FormatoNumeroDocumento::Texto(d.Texto(QStringLiteral("PrefijoNumero")), d.Entero(QStringLiteral("Numero"))))
                     .trimmed()});
  }
  return r;
}

std::optional<std::vector<DocumentosMovimientoCuenta::RenglonImpuesto>> DocumentosMovimientoCuenta::DesgloseImpuesto(
    qint32 idMovimientoCuenta) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idImpuesto, Alicuota, BaseImponible, Exento, Impuesto, RedImpuesto, "
                                       "Retencion FROM "
                                       "MovimientoCuenta_Impuestos WHERE idMovimientoCuenta = ? ORDER BY "
                                       "idMovimientoCuenta_Impuesto"),
                        {idMovimientoCuenta}, {.avisarError = false}))
    return std::nullopt;
  std::vector<RenglonImpuesto> r;
  // The stored rate is a fraction, so 0.16 is shown as 16, and one that cannot be converted shows
  // as 0. The tax shown is the sum of Impuesto and RedImpuesto: 15.99 and 0.01 give 16.00.
  for (; !rs.Eof(); rs.MoveNext())
    r.push_back({rs.Texto(QStringLiteral("idImpuesto")), Monto::desdeVariant(rs.Valor(QStringLiteral("Alicuota"))).value_or(Monto()) * 100,
                 rs.MontoCampo(QStringLiteral("BaseImponible")), rs.MontoCampo(QStringLiteral("Exento")),
                 // Each tax with its own cents, as the note charged it.
                 rs.MontoCampo(QStringLiteral("Impuesto")) + rs.MontoCampo(QStringLiteral("RedImpuesto")),
                 rs.MontoCampo(QStringLiteral("Retencion"))});
  return r;
}

qint32 DocumentosMovimientoCuenta::TipoNota(const QString& origen, qint32 codigoOrigen) {
  const QString o = origen.trimmed().toUpper();
  // Any origin code other than 0 counts as an originating document: NCREDITO with code 120 is kind
  // 6, and with code 0 it is kind 8.
  if (o == QLatin1String("NCREDITO")) return codigoOrigen != 0 ? kNotaCreditoConOrigen : kNotaCredito;
  if (o == QLatin1String("NDEBITO")) return codigoOrigen != 0 ? kNotaDebitoConOrigen : kNotaDebito;
  return 0;
}

ParametrosReporte DocumentosMovimientoCuenta::ParametrosNota(qint32 tipo, qint32 idMovimientoCuenta,
                                                             qint32 codigoOrigen) {
  // Every kind except 7 and 8 reads the originating document. For movement 300 with origin 120,
  // kind 6 sends idDocumento 120 and kind 8 sends 300, while idMovimientoCuenta is 300 in both.
  const bool deFactura = !(tipo == kNotaDebito || tipo == kNotaCredito);
  ParametrosReporte p;
  p.Entero(QStringLiteral("idMovimientoCuenta"), idMovimientoCuenta);
  p.Entero(QStringLiteral("idDocumento"), deFactura ? codigoOrigen : idMovimientoCuenta);
  p.Indicador(QStringLiteral("DeFactura"), deFactura);
  p.Entero(QStringLiteral("TipoNota"), tipo);
  return p;
}

bool DocumentosMovimientoCuenta::ImprimirMovimiento(ClaseCuenta clase, qint32 idMovimientoCuenta,
                                                    const QString& titulo) {
  // Refused before anything is read, so from here a supplier's advance prints no voucher either.
  if (clase == ClaseCuenta::Pagar) return false;
  const std::optional<Movimiento> m = Leer(idMovimientoCuenta);
  if (!m) return false;
  // An advance leaves before the report engine is consulted and registers no document, since its
  // voucher goes through the cash receipt.
  if (m->Origen == QLatin1String("ADELANTO")) return ImprimirComprobanteAdelanto(clase, *m);
  const qint32 tipo = TipoNota(m->Origen, m->CodigoOrigen);
  if (tipo == 0) return false;
  // Nothing is registered for a note that cannot be printed.
  if (!reportes_->Disponible())
    return ServicioVecino::avisarNoDisponible(QString::fromUtf8("La impresión de notas de débito y crédito"));
  // The note's taxes as stored with its movement, with the document's sign
  // (a credit note negative): the report prints them as the tax engine's
  // columns, typed; a credit note shows them with the sign changed.
  clsImpuesto motor;
  // The tax table is loaded before the document's own taxes, into the same engine. If either load
  // fails, the printing ends with no number taken.
  if (!AlmacenImpuestos::CargarTabla(db_, motor) ||
      !AlmacenImpuestos::CargarDocumento(db_, motor, AlmacenImpuestos::kMovimientoCuenta, idMovimientoCuenta, Monto()))
    return false;
  OpcionesCamposReporte campos;
  campos.cambiarSigno = tipo == kNotaCredito || tipo == kNotaCreditoConOrigen;
  // Each class prints the tax the note charged: its own, to the cent.
  campos.incluirRedondeo = true;
  // With no current application the columns are built without currency data.
  const Aplicacion* app = AplicacionActual::get();
  const CamposReporteImpuestos::Lista impuestos =
      CamposReporteImpuestos::Columnas(motor, app ? app->clsDatosMonedas() : nullptr, campos);
  const bool propia = tipo == kNotaDebito || tipo == kNotaCredito;
  QString motivo;
  // The key registered must be the one ParametrosNota sends as idDocumento: the movement for a
  // note of its own, the originating document otherwise. If the two choices diverged, the report
  // would read a different document from the one numbered. A registrar that gives no reason ends
  // the printing without a message.
  if (!registrar_(propia ? idMovimientoCuenta : m->CodigoOrigen, tipo, motivo)) {
    if (!motivo.isEmpty()) ServicioMensajes::MsgBox(motivo, vb::Exclamation, Seguridad::NombreProducto());
    return false;
  }
  IServicioReportes::Solicitud s;
  s.Numero = kReporteNota;
  s.Titulo = titulo;
  s.VistaPrevia = true;
  s.Parametros = ParametrosNota(tipo, idMovimientoCuenta, m->CodigoOrigen);
  s.Parametros.Importe(QStringLiteral("Importe"), m->Importe);
  // Notes print here as the customer's kind; suppliers print none from here.
  s.Parametros.Codigo(QStringLiteral("TipoActor"), QStringLiteral("c"));
  // The columns were worked out before registering and travel as constants, each under its alias.
  for (const auto& [alias, valor] : impuestos) s.Parametros.ColumnaConstante(alias, valor);
  // If the report fails at this point the note is already registered; another attempt prints it
  // under the number it has.
  return reportes_->Reporte(s);
}

bool DocumentosMovimientoCuenta::ImprimirComprobanteAdelanto(ClaseCuenta clase, const Movimiento& m) {
  QString nombre, etiqueta, sql;
  if (clase == ClaseCuenta::Cobrar) {
    sql = QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = ?");
    etiqueta = QStringLiteral("Cliente:");
  } else if (clase == ClaseCuenta::Pagar) {
    sql = QStringLiteral("SELECT Descripcion FROM Proveedores WHERE idProveedor = ?");
    etiqueta = QStringLiteral("Proveedor:");
  }
  // A staff account sets no query, so its voucher goes out with an empty name and label. A failed
  // lookup does not stop the voucher either: party C01 then reads "C01: " with nothing after it.
  if (!sql.isEmpty()) {
    clsRecordset rs;
    if (db_.AbrirRsParam(rs, sql, {m.idActor}, {.avisarError = false}) && !rs.Eof())
      nombre = rs.Texto(QStringLiteral("Descripcion"));
  }
  ReciboCaja::Datos d;
  d.Entrada = 1;
  // The voucher is numbered with the movement's own key, so printing it again repeats the number
  // and uses no series.
  d.Numero = m.idMovimientoCuenta;
  d.Concepto = m.Concepto;
  d.Fecha = m.Fecha;
  d.Beneficiario = m.idActor + QStringLiteral(": ") + nombre;
  d.Monto = m.Importe;
  d.Titulo = QStringLiteral("COMPROBANTE DE ADELANTO A CUENTA");
  d.NombreBeneficiario = etiqueta;
  return ReciboCaja::SQLDatosRecibo(d);
}
