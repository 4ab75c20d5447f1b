/*
 * Takes a stored order from the order window to a sale and back again. FacturarServicio reloads
 * the order, refuses it or shows its existing sale where that applies, stamps it in a short
 * transaction, and opens the sale card with a request built from the window's data. The outcome is
 * then read from the reloaded order, not from the card, which returns nothing. The window and the
 * line collection belong to the caller and are refreshed along the way, so what they held before
 * the call is replaced. The optional hook fallar can make single steps fail.
 */
#include "ordenes/FacturacionServicio.h"

#include <QVariantMap>

#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/EntornoServicios.h"
#include "ordenes/IVentanaServicio.h"
#include "ordenes/VentanaFacturacionServicio.h"
#include "ordenes/basServicios.h"
#include "renglones/clsRenglonServicio.h"

namespace {

// A supply of a service line that still waits for its final cost.
bool tieneInsumosSinCosto(const clsRenglonServicio& r) {
  // Line numbers in the collection start at 1 and include Renglones(). DevolverLineaServicioT is
  // asked for every line, and those that are not services are skipped.
  for (qint32 i = 1; i <= r.Renglones(); ++i) {
    const typeLineaServicio l = r.DevolverLineaServicioT(i);
    if (!l.EsServicio()) continue;
    for (const typeInsumoServicio& s : l.Insumos)
      if (s.idSalida == 0 && !s.CostoFinal) return true;
  }
  return false;
}

// An instalment invoiced by a sale of its own (the sale that invoiced the
// whole order holds the instalments too, and is shown instead).
bool tieneCuotasFacturadas(const clsRenglonServicio& r, qint32 idVentaOrden) {
  // With idVentaOrden 40, an instalment of sale 40 or of none (0) is passed over, while one of
  // sale 41 gives true. For an order without a sale idVentaOrden is 0, so any invoiced instalment
  // counts.
  for (qint32 i = 1; i <= r.Renglones(); ++i) {
    const typeLineaServicio l = r.DevolverLineaServicioT(i);
    if (!l.EsServicio()) continue;
    for (const typeCuotaServicio& c : l.Financiamiento.Cuotas)
      if (c.idVenta != 0 && c.idVenta != idVentaOrden) return true;
  }
  return false;
}

// Unlike tieneInsumosSinCosto, this ignores whether the cost is final: a supply without an exit is
// enough.
bool tieneInsumosSinSalida(const clsRenglonServicio& r) {
  for (qint32 i = 1; i <= r.Renglones(); ++i) {
    const typeLineaServicio l = r.DevolverLineaServicioT(i);
    if (!l.EsServicio()) continue;
    for (const typeInsumoServicio& s : l.Insumos)
      if (s.idSalida == 0) return true;
  }
  return false;
}

}  // namespace

// A null entorno is replaced by the default one, so the methods use entorno_ without testing it.
// db is held by reference and must outlive this object.
FacturacionServicio::FacturacionServicio(clsDB& db, std::shared_ptr<EntornoServicios> entorno)
    : db_(db), entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoServicios>()) {}

QString FacturacionServicio::TextoCobertura() {
  return QStringLiteral(
      "Este servicio tiene cuotas con cobertura asignada\r\n\r\nDebe proceder con el pago individual de cada cuota que "
      "no tenga cobertura");
}

QString FacturacionServicio::TextoCuotasFacturadas() {
  return QStringLiteral(
      "No se puede crear una factura completa para este servicio porque el mismo tiene financiamiento con cuotas "
      "facturadas.\r\n\r\nFavor termine de facturar cada una de las cuotas que quedan en la pestaña \"Financiamiento\"");
}

QString FacturacionServicio::TextoInsumosSinCosto() {
  return QStringLiteral(
      "No se puede crear una factura para este servicio porque el mismo aún tiene insumos cuyos costos no han sido "
      "definidos\r\n\r\nFavor complete la información de costo en los insumos antes de facturar");
}

QString FacturacionServicio::TextoFacturadoEnPunto(qint32 numero) {
  return QStringLiteral("Este servicio ya fue facturado en el punto de venta") +
         (numero > 0 ? QStringLiteral(" (documento N° %1).").arg(numero) : QStringLiteral("."));
}

// False covers three cases alike: the query failed, the sale does not exist, or it was not made at
// the till. The condition on Tipo stands in the join and not in the WHERE, so a sale without such
// a document still gives its row, with numero left at 0.
bool FacturacionServicio::VentaDePunto(clsDB& db, qint32 idVenta, qint32& numero) {
  numero = 0;
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                        QStringLiteral("SELECT V.PuntoDeVenta, D.Numero FROM Ventas V LEFT JOIN Documentos D ON "
                                       "(D.idVenta = V.idVenta AND D.Tipo = 0) WHERE V.idVenta = ?"),
                        {idVenta}, {.avisarError = false}) ||
      rs.Eof())
    return false;
  if (!rs.Logico(QStringLiteral("PuntoDeVenta"))) return false;
  if (!rs.EsNulo(QStringLiteral("Numero"))) numero = rs.Entero(QStringLiteral("Numero"));
  return true;
}

// The names of the map's entries are the contract with the sale card that reads them, so renaming
// one here breaks the request without a compile error. FacturarServicio leaves Renglon and Cuota
// at their defaults and sets OrdenCompleta.
QVariant FacturacionServicio::SolicitudVenta(const typeFacturacionServicio& f) {
  const typeDatosServicio& d = f.DatosServicio;
  return QVariantMap{{QStringLiteral("idOrden"), d.idOrden},
                     {QStringLiteral("idCliente"), d.idCliente},
                     {QStringLiteral("idPaciente"), d.idPaciente},
                     {QStringLiteral("TodaLaOrden"), f.OrdenCompleta},
                     {QStringLiteral("NumeroLinea"), f.Renglon},
                     {QStringLiteral("NumeroCuota"), f.Cuota}};
}

void FacturacionServicio::avisar(const QString& texto, const QString& titulo) {
  ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo.isEmpty() ? entorno_->NombreProducto() : titulo);
}

// The window's header and the order's lines as stored now; the flags the
// refusals read come from the lines just loaded, not from the window.
bool FacturacionServicio::recargar(IVentanaServicio& v, clsRenglonServicio& r) {
  // The window must be reopened before the lines are loaded, because CargarRenglones takes the
  // header the window has just read. A failed reopening gives no message here; a failed load shows
  // the collection's reason.
  if (!v.ReAbrir(false)) return false;
  if (!r.CargarRenglones(v.DatosServicio())) {
    ServicioMensajes::MsgBox(r.Motivo(), vb::Exclamation, v.Caption());
    return false;
  }
  return true;
}

// Uses the version number read with the order as an optimistic lock. False with conflicto set
// means that the order no longer matches what the window shows, and the caller tells the user; on
// any other false the message has already been shown here.
bool FacturacionServicio::marcarFacturarSimple(IVentanaServicio& v, bool& conflicto) {
  conflicto = false;
  const typeDatosServicio d = v.DatosServicio();
  // The stamp must have been captured and belong to the order in the window, and it must parse as
  // a number. If any of these fails there is nothing to compare with the row, which is treated as
  // a conflict before a transaction is opened.
  bool ok = d.Sello.Capturado() && d.idOrden == v.NumeroCC();
  const qint64 sello = ok ? d.Sello.Sello().toLongLong(&ok) : 0;
  if (!ok) {
    conflicto = true;
    return false;
  }
  const QString usuario = entorno_->UsuarioActual();
  QString motivo;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Cleared inside the body as well, so each run of it starts without the result of an earlier
    // one.
    conflicto = false;
    motivo.clear();
    if (!paso(Paso::Sello)) return false;
    qint32 n = 0;
    // The WHERE does the locking. If two stations both read RWVS 7, the first update sets it to 8
    // and changes one row; the second still asks for 7, changes none and ends as a conflict. The
    // test on idVenta also stops an order that has been invoiced in the meantime.
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServicios SET FacturarSimple = ?, ModificadoPor = ?, RWVS = "
                                             "RWVS + 1 WHERE idOrden = ? AND RWVS = ? AND idVenta IS NULL"),
                              &n,
                              {0, usuario.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(usuario),
                               v.NumeroCC(), sello},
                              {.avisarError = false})) {
      motivo = db_.UltimoError().text();
      return false;
    }
    if (n != 1) {
      conflicto = true;
      return false;
    }
    // The last step before the commit: a false here ends the transaction without confirming the
    // UPDATE.
    return paso(Paso::Confirmar);
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return true;
  if (!conflicto)
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo preparar la facturación del servicio: ") +
                                 (motivo.isEmpty() ? QStringLiteral("Error") : motivo),
                             vb::Critical, entorno_->NombreProducto());
  return false;
}

FacturacionServicio::Resultado FacturacionServicio::FacturarServicio(IVentanaServicio& Ventana,
                                                                   clsRenglonServicio& Renglones) {
  // An order still being added has no stored row to stamp or invoice, so the call ends quietly.
  if (Ventana.Agregar() || Ventana.NumeroCC() <= 0) return Resultado::Cancelado;
  if (!recargar(Ventana, Renglones)) return Resultado::Fallo;
  // The coverage, instalment and cost refusals run on the lines just reloaded and before idVenta
  // is looked at, so they hold for an order that already has a sale too.
  if (Renglones.RenglonesTieneCobertura()) {
    avisar(TextoCobertura());
    return Resultado::Cancelado;
  }
  typeFacturacionServicio f;
  f.DatosServicio = Ventana.DatosServicio();
  f.OrdenCompleta = true;
  const qint32 idVenta = f.DatosServicio.idVenta;
  if (tieneCuotasFacturadas(Renglones, idVenta)) {
    avisar(TextoCuotasFacturadas(), QStringLiteral("Servicio con Financiamiento"));
    return Resultado::Cancelado;
  }
  if (tieneInsumosSinCosto(Renglones)) {
    avisar(TextoInsumosSinCosto(), QStringLiteral("Servicio con Insumos sin Costo Definitivo"));
    return Resultado::Cancelado;
  }
  if (idVenta > 0) {
    // Invoiced at the till: the office sale window does not show that
    // sale, so the user is told instead.
    qint32 numero = 0;
    // Must come before the card is opened. False here also covers a failed query, in which case
    // the office card is opened.
    if (VentaDePunto(db_, idVenta, numero)) {
      avisar(TextoFacturadoEnPunto(numero));
      return Resultado::Mostrada;
    }
    // Already invoiced: its sale, to look at only.
    ArgumentosAbrirFicha a;
    a.Ficha = kFichaVentaOficina;
    a.Clave = QStringLiteral(" ") + QString::number(idVenta);
    a.RegistroUnico = true;
    // Editing, deleting and adding are all switched off, since an existing sale is opened here
    // just to be looked at.
    a.PermitirEdicion = a.PermitirEliminar = a.PermitirAgregar = false;
    a.DevolverClave = false;
    a.InfoAdic01 = true;
    a.TransparenciaFondo = true;
    a.ModoLite = 0;
    if (abrirFicha) abrirFicha(a);
    return Resultado::Mostrada;
  }
  // Asked after the branch for invoiced orders, so a user without this right can still see an
  // existing sale.
  if (!Ventana.P().Facturar) {
    avisar(QStringLiteral("No tiene permisos para facturar este servicio"));
    return Resultado::Cancelado;
  }
  // Nothing is written for an invoice no sale window can take.
  const qint32 ficha = Ventana.FichaFacturacionDestino();
  if (ficha <= 0) {
    avisar(VentanaFacturacionServicio::TextoSinVentana());
    return Resultado::Cancelado;
  }

  bool conflicto = false;
  const bool marcada = marcarFacturarSimple(Ventana, conflicto);
  if (conflicto) {
    // Another station changed the order (or invoiced it) meanwhile.
    Ventana.ReAbrir(false);
    ServicioMensajes::MsgBox(basServicios::TextoReintentar(), vb::Information, basServicios::TituloReintentar());
    return Resultado::Conflicto;
  }
  // When stamping failed without a conflict the card stays closed, but the order is still reloaded
  // below and the result is taken from its stored state.
  if (marcada) {
    ArgumentosAbrirFicha a;
    a.Ficha = ficha;
    a.RegistroUnico = false;
    a.PermitirEdicion = a.PermitirEliminar = a.PermitirAgregar = true;
    a.DevolverClave = false;
    // The window has not been reopened since the UPDATE, so its copy still has the earlier flag;
    // it is set to false by hand to match the stored row.
    f.DatosServicio = Ventana.DatosServicio();
    f.DatosServicio.FacturarSimple = false;
    a.InfoAdic03 = SolicitudVenta(f);
    a.TransparenciaFondo = true;
    a.ModoLite = 0;
    // The card is modal, so this returns once it has closed, and the reload below can then see the
    // sale it saved.
    if (abrirFicha) abrirFicha(a);
  }

  if (!recargar(Ventana, Renglones)) return Resultado::Fallo;
  // A sale number on the reloaded order is the proof that it was invoiced. Without one, a stamped
  // order means that the user left the card without saving (Cancelado), and an unstamped one that
  // the preparation failed (Fallo).
  if (Ventana.DatosServicio().idVenta <= 0) return marcada ? Resultado::Cancelado : Resultado::Fallo;
  // The sale issued the supplies with itself; what is left without an
  // exit is of an order invoiced before that, and is posted now alone.
  if (tieneInsumosSinSalida(Renglones)) {
    // Ties the collection's own step hook to this class's fallar for the exit step; its other
    // steps pass. The lambda captures this, so it is removed right after the call and cannot
    // outlive the object inside the caller's collection.
    Renglones.fallarVenta = [this](clsRenglonServicio::PasoVenta p) {
      return p != clsRenglonServicio::PasoVenta::Salida || paso(Paso::Salida);
    };
    const bool ok = Renglones.SalidaInsumos(true);
    Renglones.fallarVenta = nullptr;
    if (!ok) {
      avisar(Renglones.Motivo());
      // Reloaded after a failure too, so window and lines show what is really stored. The sale
      // itself stays: the result is Fallo although the order is invoiced.
      recargar(Ventana, Renglones);
      return Resultado::Fallo;
    }
  }
  // A window set to close on saving is hidden without a further reload; otherwise it stays open
  // and must be refreshed to show the exits just posted.
  if (Ventana.CerrarAlGuardar()) {
    Ventana.Ocultar();
    return Resultado::Hecho;
  }
  recargar(Ventana, Renglones);
  return Resultado::Hecho;
}
