/*
 * Reads a stored sale back: its Ventas row, documents, customer name, lines and tax totals.
 * CargarVenta joins the parts: LeerEncabezadoVenta gives the header and its change stamp,
 * CargaRenglones replaces the lines, and AlmacenImpuestos loads the taxes into a copy of the tax
 * engine. Header and stamp are built in locals and handed over at the end, while the lines change
 * earlier and are put back if the taxes fail. LeerEstadoVenta and EstadoVenta answer for a sale's
 * state without loading it. A failed reading leaves its reason in motivo_.
 */
#include "almacen/CargaVenta.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "almacen/CargaRenglones.h"
#include "cambios/clsRegTS.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "lineas/ImpuestoLineasMotor.h"
#include "lineas/clsRenglonFactura.h"
#include "retenciones/RetencionISLRFilaVenta.h"
#include "taxes/AlmacenImpuestos.h"

namespace {

// A null date becomes an invalid QDateTime, so callers can test it with isValid().
QDateTime fechaDe(const clsRecordset& rs, const QString& campo) {
  const QVariant v = rs.Valor(campo);
  return v.isNull() ? QDateTime() : v.toDateTime();
}

// Fields that depend on a flag are read only when the flag is set. Otherwise they keep what e
// already had, so e should arrive freshly built, as LeerEncabezadoVenta passes it.
void leerEncabezado(const clsRecordset& rs, EncabezadoVenta& e) {
  e.idVenta = rs.Entero(QStringLiteral("idVenta"));
  e.idVentaAfectada = rs.Entero(QStringLiteral("idVentaAfectada"));
  e.idCliente = rs.Texto(QStringLiteral("idCliente"));
  e.PacientePredeterminado = rs.Texto(QStringLiteral("PacientePredeterminado"));
  e.idSede = rs.Texto(QStringLiteral("idSede"));
  e.FechaCreacion = fechaDe(rs, QStringLiteral("FechaCreacion"));
  e.idUsuario = rs.Texto(QStringLiteral("idUsuario"));
  e.SubTotal = rs.MontoCampo(QStringLiteral("SubTotal"));
  e.Descuentos = rs.MontoCampo(QStringLiteral("Descuentos"));
  e.OtroDescuento = rs.MontoCampo(QStringLiteral("OtroDescuento"));
  e.Impuestos = rs.MontoCampo(QStringLiteral("Impuestos"));
  e.GranTotal = rs.MontoCampo(QStringLiteral("GranTotal"));
  e.VentaRealizada = rs.Logico(QStringLiteral("VentaRealizada"));
  // A date left behind by an undone completion or annulment means nothing.
  if (e.VentaRealizada) e.FechaValidacion = fechaDe(rs, QStringLiteral("FechaValidacion"));
  e.Borrador = rs.Logico(QStringLiteral("Borrador"));
  e.CotizarEn = rs.Entero(QStringLiteral("CotizarEn"));
  // A sale quoted in local currency keeps no foreign figures.
  if (e.CotizarEn != 0) {
    e.MonedaExtranjeraUtilizada = rs.Texto(QStringLiteral("MonedaExtranjeraUtilizada"));
    e.FactorDeCambioUtilizado = rs.MontoCampo(QStringLiteral("FactorDeCambioUtilizado"));
    e.ModoMostrarDivisa = rs.Entero(QStringLiteral("ModoMostrarDivisa"));
  }
  e.PuntoDeVenta = rs.Logico(QStringLiteral("PuntoDeVenta"));
  e.DocumentoCompra = rs.Texto(QStringLiteral("DocumentoCompra"));
  e.RealizadoPor = rs.Texto(QStringLiteral("RealizadoPor"));
  e.EsNota = rs.Logico(QStringLiteral("EsNota"));
  e.Categoria = rs.Texto(QStringLiteral("Categoria"));
  e.DescripcionModoPago = rs.Texto(QStringLiteral("DescripcionModoPago"));
  e.Notas = rs.Texto(QStringLiteral("Notas"));
  e.ecPedido = rs.Texto(QStringLiteral("ecPedido"));
  e.Vencimiento = fechaDe(rs, QStringLiteral("Vencimiento"));
  e.DescuentoPrP = rs.MontoCampo(QStringLiteral("DescuentoPrP"));
  e.CobroAdelantado = rs.Logico(QStringLiteral("CobroAdelantado"));
  e.Ambiente = rs.Texto(QStringLiteral("Ambiente"));
  e.Mesa = rs.Texto(QStringLiteral("Mesa"));
  e.CostoActual = rs.MontoCampo(QStringLiteral("CostoActual"));
  e.CostoProm = rs.MontoCampo(QStringLiteral("CostoProm"));
  e.CostoCAP = rs.MontoCampo(QStringLiteral("CostoCAP"));
  e.Anulado = rs.Logico(QStringLiteral("Anulado"));
  if (e.Anulado) e.FechaAnulacion = fechaDe(rs, QStringLiteral("FechaAnulacion"));
  e.VentaACredito = rs.Logico(QStringLiteral("VentaACredito"));
  e.ComprobanteRetencion = rs.Texto(QStringLiteral("ComprobanteRetencion"));
  // The voucher's registration belongs to a voucher: without one it stays
  // blank. A voucher registered without a date counts as registered now,
  // by the server's clock (the stations' clocks disagree).
  if (!e.ComprobanteRetencion.isEmpty()) {
    e.TieneComprobanteRetencion = true;
    e.ComprobanteRetencionRegistradoPor = rs.Texto(QStringLiteral("ComprobanteRetencionRegistradoPor"));
    if (rs.EsNulo(QStringLiteral("FechaRegistroComprobanteRetencion"))) {
      QDateTime ahora = RegistroServicios::obtener<ServiciosSeguridad>()->FechaHoraServidor(false);
      // The station's clock is the last resort, for when the server's time does not come back
      // valid.
      e.FechaRegistroComprobanteRetencion = ahora.isValid() ? ahora : QDateTime::currentDateTime();
    } else {
      e.FechaRegistroComprobanteRetencion = fechaDe(rs, QStringLiteral("FechaRegistroComprobanteRetencion"));
    }
  }
}

}  // namespace

// Fills locals and copies them out at the end, so on any failure encabezado and sello keep what
// the caller had in them.
bool CargaVenta::LeerEncabezadoVenta(qint32 idVenta, EncabezadoVenta& encabezado, clsRegTS& sello) {
  motivo_.clear();
  clsRecordset rs;
  if (!db_.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT * FROM Ventas WHERE idVenta = ?")).Abrir(rs, {idVenta})) {
    motivo_ = QStringLiteral("No se pudo leer la venta");
    return false;
  }
  // A statement that ran but found no row is told apart from a failed one, so the reason names the
  // missing sale.
  if (rs.Eof()) {
    motivo_ = QStringLiteral("La venta %1 no existe").arg(idVenta);
    return false;
  }
  EncabezadoVenta e;
  leerEncabezado(rs, e);
  e.idVenta = idVenta;
  // Reads from the row still open in rs, so it must come before rs.Close(). It receives motivo_ to
  // write its own reason.
  if (!RetencionISLRFilaVenta::Leer(db_, rs, e.RetencionISLR, &motivo_)) return false;
  clsRegTS s;
  // The stamp is taken from the same row as the header, so both describe the same state of the
  // sale.
  s.CapturarTS(rs);
  rs.Close();

  if (!LeerDocumentosVenta(idVenta, e.Documentos)) return false;
  // A customer removed since leaves the name empty; the sale still opens.
  const bool leido =
      db_.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = ?"))
          .Recorrer({e.idCliente}, [&](const QSqlQuery& q) { e.DescripcionCliente = clsRecordset::TextoDe(q.value(0)); });
  // Finding no customer row is not a failure: the lambda just does not run. Only a statement that
  // fails gets here.
  if (!leido) {
    motivo_ = QStringLiteral("No se pudo leer el cliente de la venta");
    return false;
  }
  encabezado = e;
  sello = s;
  return true;
}

// desde is the column of Serie, and the rest follow in the order of the SELECT. With desde = 1,
// Numero is read from column 4 and TieneControl from column 7.
void CargaVenta::LeerDocumentoVenta(const QSqlQuery& q, int desde, DatosDocumento& d) {
  d.Existe = true;
  d.Serie = clsRecordset::TextoDe(q.value(desde));
  d.PrefijoNumero = clsRecordset::TextoDe(q.value(desde + 1));
  d.Fecha = q.value(desde + 2).isNull() ? QDateTime() : q.value(desde + 2).toDateTime();
  d.Numero = clsRecordset::TextoDe(q.value(desde + 3));
  d.SerialImpresoraFiscal = clsRecordset::TextoDe(q.value(desde + 4));
  // Not a stored flag: a document counts as fiscal when it carries the serial of a fiscal printer.
  d.EsFiscal = !d.SerialImpresoraFiscal.isEmpty();
  d.Z = clsRecordset::TextoDe(q.value(desde + 5));
  d.TieneControl = clsRecordset::LogicoDe(q.value(desde + 6));
  if (d.TieneControl) {
    d.NumeroControl = clsRecordset::TextoDe(q.value(desde + 7));
    d.PrefijoNumeroControl = clsRecordset::TextoDe(q.value(desde + 8));
  }
}

bool CargaVenta::LeerDocumentosVenta(qint32 idVenta, std::array<DatosDocumento, EncabezadoVenta::NumSlots>& documentos) {
  // Slots without a row stay as built here. The caller's array is replaced only after the whole
  // reading succeeds.
  std::array<DatosDocumento, EncabezadoVenta::NumSlots> leidos{};
  const bool leido =
      db_.SentenciaReutilizableSilenciosa(
             QStringLiteral("SELECT Tipo, Serie, PrefijoNumero, Fecha, Numero, SerialImpresoraFiscal, Z, "
                            "TieneControl, NumeroControl, PrefijoNumeroControl FROM Documentos WHERE idVenta = ? "
                            "ORDER BY idFactura"))
          .Recorrer({idVenta}, [&](const QSqlQuery& q) {
            const int slot = EncabezadoVenta::SlotDeTipo(clsRecordset::EnteroDe(q.value(0)));
            // A negative slot marks a type the header has no place for, and its row is passed
            // over. When two rows share a slot, the one with the higher idFactura comes later and
            // its series and number remain.
            if (slot < 0) return;
            LeerDocumentoVenta(q, 1, leidos[static_cast<size_t>(slot)]);
          });
  if (!leido) {
    motivo_ = QStringLiteral("No se pudieron leer los documentos de la venta");
    return false;
  }
  documentos = leidos;
  return true;
}

// False covers two cases, told apart by motivo_: it has text when the reading failed and is empty
// when the sale does not exist. In both, the output arguments are not written unless a row was
// read.
bool CargaVenta::LeerEstadoVenta(qint32 idVenta, bool& ventaRealizada, bool& anulado, bool& borrador,
                                 QString& idUsuario, QString& ambiente, QString& mesa) {
  motivo_.clear();
  bool existe = false;
  const bool leido =
      db_.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT VentaRealizada, Borrador, Anulado, idUsuario, "
                                                         "Ambiente, Mesa FROM Ventas WHERE idVenta = ?"))
          .Recorrer({idVenta}, [&](const QSqlQuery& q) {
            existe = true;
            ventaRealizada = clsRecordset::LogicoDe(q.value(0));
            borrador = clsRecordset::LogicoDe(q.value(1));
            anulado = clsRecordset::LogicoDe(q.value(2));
            idUsuario = clsRecordset::TextoDe(q.value(3));
            ambiente = clsRecordset::TextoDe(q.value(4));
            mesa = clsRecordset::TextoDe(q.value(5));
          });
  if (!leido) motivo_ = QStringLiteral("No se pudo leer el estado de la venta");
  return leido && existe;
}

EstadoVentaGuardada CargaVenta::EstadoVenta(qint32 idVenta) {
  EstadoVentaGuardada r;
  r.idVenta = idVenta;
  // Existe is also false when the reading failed, so a caller that must tell this from a missing
  // sale has to look at the reason.
  r.Existe = LeerEstadoVenta(idVenta, r.VentaRealizada, r.Anulado, r.Borrador, r.idUsuario, r.Ambiente, r.Mesa);
  return r;
}

bool CargaVenta::CargarVenta(qint32 idVenta, EncabezadoVenta& encabezado, clsRenglonFactura& lineas, clsRegTS& sello,
                             bool RenglonesComoSoloLectura) {
  EncabezadoVenta e;
  clsRegTS s;
  if (!LeerEncabezadoVenta(idVenta, e, s)) return false;

  // What the window held, put back should the taxes fail after the lines.
  std::vector<LineaVenta> antes;
  // The copy has to be made before the load, which replaces the lines. The removed lines and the
  // historic mark are kept apart because they are not part of Linea(i).
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) antes.push_back(lineas.Linea(i));
  const std::vector<RenglonQuitadoVenta> quitadosAntes = lineas.RenglonesQuitados();
  const bool historicoAntes = lineas.EsHistorico();

  CargaRenglones carga(db_);
  if (CargarSeriales) carga.CargarSeriales = CargarSeriales;
  if (CompletarInfoRenglon) carga.CompletarInfoRenglon = CompletarInfoRenglon;
  // The empty customer selects by idVenta, -1 gives the order of saving, and true asks for the
  // print information. A failed load leaves lineas as it was, so nothing is put back here; the
  // reason is copied because carga ends with this call.
  if (!carga.CargarRenglones(lineas, idVenta, false, QString(), -1, true, RenglonesComoSoloLectura)) {
    motivo_ = carga.Motivo();
    return false;
  }
  // The sale's stored tax totals (rounding and withholding the lines do not
  // carry) and its document discount, on a copy of the engine that replaces
  // it only once read.
  if (auto* impuestos = dynamic_cast<ImpuestoLineasMotor*>(&lineas.IVARenglon())) {
    // Reached only when the lines' tax object is an ImpuestoLineasMotor; with another kind the
    // stored totals are not loaded and the sale still opens.
    clsImpuesto copia = impuestos->Motor();
    if (!AlmacenImpuestos::CargarDocumento(db_, copia, 1, idVenta, Monto())) {
      motivo_ = QStringLiteral("No se pudieron leer los impuestos de la venta");
      // The lines go back first, with their former historic mark, and then the removed ones are
      // added again one by one. encabezado and sello have not been written yet.
      lineas.AdoptarLineasCargadas(antes, historicoAntes);
      for (const RenglonQuitadoVenta& q : quitadosAntes) lineas.AgregarRenglonQuitado(q);
      return false;
    }
    impuestos->Motor() = copia;
    // Called once the loaded engine is in place, with the document discount read in the header.
    impuestos->ActualizarDescuentoImpuesto(e.OtroDescuento);
  }
  // Handed over last, when nothing more can fail, so the caller gets a new header only together
  // with the lines it belongs to.
  encabezado = e;
  sello = s;
  return true;
}
