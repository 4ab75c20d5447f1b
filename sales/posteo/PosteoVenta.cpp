#include "posteo/PosteoVenta.h"

#include <QSqlError>
#include <QVariant>

#include <algorithm>
#include <memory>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "almacen/AjusteVentaGuardada.h"
#include "almacen/GuardadoRenglones.h"
#include "almacen/PasosGuardadoVenta.h"
#include "borrado/DesvinculacionServiciosVenta.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "cobros/CreditoCliente.h"
#include "cobros/CuentaConsumidorFinal.h"
#include "cobros/CuentaPorCobrarVenta.h"
#include "cobros/CuentaVentaDevuelta.h"
#include "cobros/ImpuestosCuentaVenta.h"
#include "cobros/LanzadorFormaDePago.h"
#include "cobros/ProcedimientosCobro.h"
#include "comunes/RecibosOrdenVenta.h"
#include "comunes/SaldoAFavorVenta.h"
#include "cuentas/ISaldoAFavorCuenta.h"
#include "devolucion/AlmacenApartados.h"
#include "devolucion/ClasesDevolucionVenta.h"
#include "devolucion/RestoDevolucionVenta.h"
#include "documentos/IRutasEmisionFactura.h"
#include "documentos/RegistroDocumentosVenta.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "fiscal/EmisionesPendientesVenta.h"
#include "existencia/DescuentoInventarioVenta.h"
#include "existencia/ExistenciaRenglones.h"
#include "lineas/ImpuestoLineasMotor.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "nucleo/Core.h"
#include "posteo/ICobroPosteoVenta.h"
#include "retenciones/RetencionISLRFilaVenta.h"
#include "servicios/IAlmacenSeriales.h"
#include "servicios/IEditorRenglonServicio.h"
#include "servicios/ServiciosRenglones.h"
#include "ServiciosNube.h"
#include "caja/SesionCaja.h"
#include "venta/IPedidoWebVenta.h"
#include "stock/ContextoAjusteSistema.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/ImpuestoEnCentimos.h"
#include "taxes/clsImpuesto.h"
#include "venta/TotalesDocumentoVenta.h"

namespace {

// The user types the part of the credit balance to use.
constexpr qint32 kPermisoTeclearSaldoAFavor = 611;

QVariant nulo(QMetaType::Type t = QMetaType::QString) { return QVariant(QMetaType(t)); }
QVariant textoONulo(const QString& t) { return t.isEmpty() ? nulo() : QVariant(t); }
QVariant logico(bool v) { return v ? 1 : 0; }
QVariant monto(const Monto& m) { return m.toStringFijo(); }
QVariant dia(const QDateTime& t) { return QDateTime(t.date(), QTime(0, 0)); }
QVariant primeroDeMes(const QDateTime& t) { return QDateTime(QDate(t.date().year(), t.date().month(), 1), QTime(0, 0)); }

// The columns of the header row the posting writes, in this order, on a
// new sale and on a stored one; the creation dates only on a new one. The
// withholding's columns come last, as its own writer lists them.
const QString& columnasEncabezado() {
  static const QString c =
      QStringLiteral("idCompania, idSedeCompania, Inv, idCliente, idSede, idUsuario, RealizadoPor, idVentaAfectada, "
                     "ecPedido, SubTotal, Descuentos, OtroDescuento, Neto, Impuestos, GranTotal, CostoActual, "
                     "CostoCAP, CostoProm, Categoria, PuntoDeVenta, CotizarEn, Borrador, EsNota, DocumentoCompra, "
                     "MonedaExtranjeraUtilizada, ModoMostrarDivisa, FactorDeCambioUtilizado, DescripcionModoPago, "
                     "CobroAdelantado, PrimerRenglon, Estacion, PacientePredeterminado, ") +
      RetencionISLRFilaVenta::Columnas().join(QStringLiteral(", "));
  return c;
}

QVariantList valoresEncabezado(const EncabezadoVenta& e, const ContextoAjusteSistema& c, bool cobroAdelantado,
                               const QString& primerRenglon, const QString& estacion) {
  const bool divisa = e.CotizarEn != 0;
  QVariantList v{c.Compania,
                 c.Sede,
                 c.Inventario,
                 e.idCliente,
                 textoONulo(e.idSede),
                 textoONulo(e.idUsuario),
                 textoONulo(e.RealizadoPor),
                 e.idVentaAfectada > 0 ? QVariant(e.idVentaAfectada) : nulo(QMetaType::Int),
                 textoONulo(e.ecPedido),
                 monto(e.SubTotal),
                 monto(e.Descuentos),
                 monto(e.OtroDescuento),
                 monto(e.SubTotal - e.Descuentos - e.OtroDescuento),
                 monto(e.Impuestos),
                 monto(e.GranTotal),
                 monto(e.CostoActual),
                 monto(e.CostoCAP),
                 monto(e.CostoProm),
                 textoONulo(e.Categoria),
                 logico(e.PuntoDeVenta),
                 e.CotizarEn,
                 logico(e.Borrador),
                 logico(e.EsNota),
                 textoONulo(e.DocumentoCompra),
                 divisa ? textoONulo(e.MonedaExtranjeraUtilizada) : nulo(),
                 divisa ? e.ModoMostrarDivisa : 0,
                 divisa ? e.FactorDeCambioUtilizado.toString() : QStringLiteral("1"),
                 textoONulo(e.DescripcionModoPago),
                 logico(cobroAdelantado),
                 textoONulo(primerRenglon.left(100)),
                 textoONulo(estacion.left(38)),
                 textoONulo(e.PacientePredeterminado.left(60))};
  v << RetencionISLRFilaVenta::Valores(e.RetencionISLR);
  return v;
}

// A return that names a sale of this database takes back no more than
// that sale has left to return.
bool esDevolucionDeVenta(const SolicitudPosteoVenta& s) {
  return !s.SoloGuardar && !s.Apartado && s.Encabezado.idVentaAfectada > 0 &&
         s.Encabezado.idVentaAfectada != s.Encabezado.idVenta && s.Encabezado.GranTotal < Monto();
}

// Failures are told after the rollback, never while the transaction is open.
OpcionesSQL callar() {
  OpcionesSQL o;
  o.avisarError = false;
  return o;
}
OpcionesRs silencio() {
  OpcionesRs o;
  o.avisarError = false;
  return o;
}

// The stock rows of a realised sale are all valid. A repair that cannot
// run is told (the sale itself stands).
void repararValidez(clsDB& db, qint32 idVenta, QString& aviso) {
  const QString si = db.Sintaxis().sTrue();
  if (!db.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoInventario_A SET Valido = ") + si +
                               QStringLiteral(" WHERE idVenta = ? AND Valido <> ") + si,
                           nullptr, {idVenta}, callar()))
    aviso = QStringLiteral("La venta quedó guardada, pero no se pudieron marcar como válidos los renglones de la "
                           "venta %1.")
                .arg(idVenta);
}

// The tidying of a stored sale, after its commit (it moves neither money
// nor stock): the categories its lines' departments do not keep go. Only
// lines that carry a category can lose one, so a sale without any costs no
// statement. A failure is told, never dropped: the sale stands.
void despuesDeGuardar(clsDB& db, ResultadoPosteoVenta& r, const std::vector<LineaVenta>& lineas) {
  bool conCategoria = false;
  for (const LineaVenta& l : lineas) conCategoria = conCategoria || !l.CategoriaRenglon.isEmpty();
  if (!conCategoria) return;
  AjusteVentaGuardada ajuste(db);
  if (!ajuste.AjustarCategorias(r.Encabezado.idVenta)) {
    const QString aviso = QStringLiteral("La venta quedó guardada, pero: ") + ajuste.Motivo();
    r.Aviso = r.Aviso.isEmpty() ? aviso : r.Aviso + QLatin1Char('\n') + aviso;
  }
}

}  // namespace

// One attempt's working copies: what a rolled-back attempt leaves here is
// thrown away with it.
struct PosteoVenta::Intento {
  EncabezadoVenta enc;
  std::shared_ptr<clsImpuesto> motor;
  std::unique_ptr<clsRenglonFactura> lineas;
  ContextoAjusteSistema contexto;
  QDateTime ahora;
  bool yaCobrado = false;
  AcuerdoCreditoVenta acuerdo;
  PermisosExistencia permisosExistencia;
  qint64 sello = 0;
  QString motivo;
  // The stored sale changed since this station read it.
  bool conflicto = false;
  // The station that saves the sale.
  QString estacion;
  // The document the sale is numbered with once realised (prepared before
  // the transaction); null for none.
  const SolicitudDocumentoVenta* documento = nullptr;
  // The kind of fiscal document the realised sale is left owing; -1 none.
  qint32 documentoFiscal = -1;
  // The part of a cash sale paid with the customer's credit balance.
  Monto saldoAFavor;
  // The receipts of the sale's service orders that pay that part, alone;
  // empty when the customer's general balance pays it.
  std::vector<qint32> recibos;
  // The part of a cash return its sale's receivable takes, as it was
  // before the transaction (the money was counted for the rest).
  Monto aCuentaPrevista;
  // The part of a cash return that goes back to its customer's credit
  // balance, as it was before the transaction.
  Monto aFavorPrevisto;
  // The new stamps of the service orders the sale closed.
  std::vector<qint64> sellosOrdenes;
};

QString PosteoVenta::NombrePaso(Paso p) {
  switch (p) {
    case Paso::Inicio: return QStringLiteral("inicio");
    case Paso::Inventario: return QStringLiteral("inventario");
    case Paso::Encabezado: return QStringLiteral("encabezado");
    case Paso::Pagos: return QStringLiteral("pagos");
    case Paso::Servicios: return QStringLiteral("servicios");
    case Paso::Renglones: return QStringLiteral("renglones");
    case Paso::Relacionadas: return QStringLiteral("relacionadas");
    case Paso::Impuestos: return QStringLiteral("impuestos");
    case Paso::Sello: return QStringLiteral("sello");
    case Paso::Lote: return QStringLiteral("lote");
    case Paso::Documento: return QStringLiteral("documento");
    case Paso::CuentaAfectada: return QStringLiteral("cuenta afectada");
    case Paso::Confirmado: return QStringLiteral("confirmado");
  }
  return {};
}

// ---- web-shop orders: the posting's company, branch, user and clock.
SesionCaja PosteoVenta::sesionPedido(const Intento& w) {
  SesionCaja s = SesionCaja::DeLaAplicacion();
  s.idCompania = w.contexto.Compania;
  s.idSedeCompania = w.contexto.Sede;
  s.usuario = w.contexto.Usuario;
  const QDateTime ahora = w.ahora;
  s.ahora = [ahora] { return ahora; };
  const QString compania = s.idCompania, sede = s.idSedeCompania;
  s.loteAbierto = [compania, sede](clsDB& db) {
    return RegistroServicios::obtener<ServiciosNube>()->ObtenerLoteAbierto(db, compania, sede);
  };
  return s;
}

clsDB& PosteoVenta::db() const { return db_ ? *db_ : *Core::BaseDatosAplicacion(); }

bool PosteoVenta::paso(Paso p, Intento& w) {
  if (!AlPaso || AlPaso(p)) return true;
  w.motivo = QStringLiteral("No se pudo completar el paso ") + NombrePaso(p) + QStringLiteral(" de la venta.");
  return false;
}

bool PosteoVenta::preparar(const SolicitudPosteoVenta& s, clsDB& db, ResultadoPosteoVenta& r, bool& yaRealizada,
                           bool& yaCobrado) {
  const EncabezadoVenta& e = s.Encabezado;
  if (s.Lineas.empty() && !e.EsNota && !s.PermitirRenglonVacio) return false;
  if (s.Apartado) {
    r.Motivo = NoDisponible(QStringLiteral("El apartado de artículos desde la grabación de ventas"));
    return false;
  }
  if (!s.EsNueva && e.idVenta <= 0) {
    r.Motivo = QStringLiteral("La venta no tiene número y no es nueva.");
    return false;
  }
  yaRealizada = yaCobrado = false;
  if (s.EsNueva) return true;
  // A sale already realised is never saved again; one charged in advance
  // is not charged twice.
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT VentaRealizada, CobroAdelantado, RWVS FROM Ventas WHERE idVenta = ?"),
                       {e.idVenta}, silencio())) {
    r.Motivo = QStringLiteral("No se pudo leer la venta.");
    return false;
  }
  if (rs.Eof()) {
    r.Motivo = QStringLiteral("La venta ya no existe: fue eliminada desde otra estación.");
    r.ConflictoConcurrencia = true;
    return false;
  }
  yaRealizada = rs.Valor(0).toInt() != 0;
  yaCobrado = rs.Valor(1).toInt() != 0;
  // Realised by another station while this one showed it: its payment was
  // taken there, not here, so this save is a conflict, never a success.
  // Only the station that realised it (holding the stamp it got back) is
  // told the sale is saved.
  bool ok = false;
  const qint64 leido = s.Sello.Sello().toLongLong(&ok);
  if (yaRealizada && (!s.Sello.Capturado() || !ok || leido != rs.Valor(2).toLongLong())) {
    r.Motivo = clsRegTS::TextoConflicto(
        QStringLiteral("Esta venta/cuenta ha sido modificada desde otra estación mientras se mostraba aquí en pantalla"));
    r.ConflictoConcurrencia = true;
    return false;
  }
  return true;
}

PermisosExistencia PosteoVenta::PermisosExistenciaDe(const QString& usuario) {
  // Asked silently: nobody else's credentials, no denial shown.
  auto seguridad = RegistroServicios::obtener<ServiciosSeguridad>();
  return PermisosExistencia::De(
      [&](qint32 p) { return seguridad->VerificarPermiso(p, usuario, QString(), false, false); });
}

// What the customer pays is the total in the currency's cents, the one
// stored.
Monto PosteoVenta::MontoAPagar(const SolicitudPosteoVenta& s) {
  return TotalesDocumentoVenta::EnCentimos(s.Encabezado.GranTotal);
}

bool PosteoVenta::PideDocumento(const SolicitudPosteoVenta& s) {
  const EncabezadoVenta& e = s.Encabezado;
  if (!s.NumerarDocumento || s.SoloGuardar || (s.CobroAdelantado && !e.EsNota)) return false;
  // An account whose every line was removed sells nothing: no document
  // number is spent on it (the till tells that no invoice is issued).
  if (std::none_of(s.Lineas.cbegin(), s.Lineas.cend(), [](const LineaVenta& l) { return !l.Quitado; })) return false;
  // A document set for the sale beforehand, or one it has, is its number.
  return !e.DocumentoPreestablecido && !e.Documentos[EncabezadoVenta::DocFactura].Existe &&
         !e.Documentos[EncabezadoVenta::DocNotaCredito].Existe;
}

bool PosteoVenta::conImpresoraFiscal() const {
  if (ImpresoraFiscalHabilitada) return ImpresoraFiscalHabilitada();
  return RegistroServicios::obtener<IRutasEmisionFactura>()->ImpresoraFiscalHabilitada();
}

bool PosteoVenta::facturaSoloElectronica(clsDB& db, const QString& idCompania) const {
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT idPais FROM Companias WHERE idCompania = ?"), {idCompania},
                       {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return false;
  return rs.Texto(QStringLiteral("idPais")).trimmed().compare(QStringLiteral("mx"), Qt::CaseInsensitive) == 0;
}

bool PosteoVenta::NumeraDocumento(const SolicitudPosteoVenta& s) const {
  if (!PideDocumento(s) || conImpresoraFiscal()) return false;
  const QString compania = Contexto ? Contexto->Compania : ContextoAjusteSistema::Actual().Compania;
  return !facturaSoloElectronica(db(), compania);
}

qint32 PosteoVenta::DocumentoFiscal(const SolicitudPosteoVenta& s) {
  const EncabezadoVenta& e = s.Encabezado;
  // A sale by its totals has no lines to print, and one of nothing is
  // never issued.
  if (e.EsNota || e.GranTotal.esCero()) return -1;
  return e.GranTotal < Monto() ? SolicitudDocumentoVenta::NotaCredito : SolicitudDocumentoVenta::Factura;
}

void PosteoVenta::DocumentoFiscalAtendido(qint32 idVenta) { EmisionesPendientesVenta::Soltar(db(), idVenta); }

bool PosteoVenta::ConServicios(const SolicitudPosteoVenta& s) {
  return s.Servicios && s.Servicios->Renglones() > 0 && !s.Encabezado.Borrador && !s.SoloGuardar;
}

bool PosteoVenta::TieneCuotasServicio(const SolicitudPosteoVenta& s) {
  return std::any_of(s.Lineas.begin(), s.Lineas.end(),
                     [](const LineaVenta& l) { return !l.Quitado && l.InfoCuota.idOrden > 0; });
}

bool PosteoVenta::ExistenciaAlcanza(const SolicitudPosteoVenta& s, clsDB& db, const ContextoAjusteSistema& contexto,
                                    const PermisosExistencia& permisos, QString& motivo) {
  // A posting inside a caller's transaction has nothing to ask or pay
  // first; its own check under the lock is the one. A sale charged in
  // advance moves no stock now, but it takes the money for lines its
  // realisation will have to give: they are checked as if it moved it.
  if (s.SoloGuardar || s.Encabezado.EsNota || db.NivelTransaccion() > 0) return true;
  clsRenglonFactura lineas(nullptr, permisos);
  lineas.AdoptarLineasCargadas(s.Lineas, false);
  // Silent, as inside the posting: a line that may go short goes on (its
  // question was asked when it was entered), one that may not is refused.
  // The check may make an empty stock row for a line that has none; it
  // runs in a transaction of its own that is always rolled back, so it
  // leaves nothing behind and asks nothing.
  ExistenciaRenglones chequeo(lineas, db, ExistenciaRenglones::Avisos::Silencioso, contexto);
  if (!db.vBeginTrans()) return true;
  const bool ok = chequeo.ExistenciaInventarioVentaOK(false, contexto.Inventario);
  db.vRollBackTrans();
  if (ok) return true;
  motivo = chequeo.Motivo();
  if (motivo.isEmpty()) motivo = QStringLiteral("La existencia de los artículos de la venta no alcanza.");
  return false;
}

ResultadoPasoVenta PosteoVenta::ExistenciaAntesDelCobro(const SolicitudPosteoVenta& s) {
  const ContextoAjusteSistema contexto = Contexto ? *Contexto : ContextoAjusteSistema::Actual();
  QString motivo;
  if (ExistenciaAlcanza(s, db(), contexto, PermisosExistenciaDe(contexto.Usuario), motivo)) return {true, {}};
  return {false, motivo};
}

ResultadoPasoVenta PosteoVenta::EfectivoAntesDelCobro(const EncabezadoVenta& e, const Monto& devolver,
                                                     bool soloEfectivo) {
  if (!(Monto() < devolver)) return {true, {}};
  return RegistroServicios::obtener<ICobroPosteoVenta>()->EfectivoParaDevolver(db(), e, devolver, soloEfectivo);
}

bool PosteoVenta::PideFormaDePago(const SolicitudPosteoVenta& s, bool yaCobrado) {
  return s.Contado && !s.SoloGuardar && !s.Apartado && !yaCobrado && !s.Pagos.ProcesarSoloEfectivo() &&
         !MontoAPagar(s).esCero();
}

std::optional<ResultadoPosteoVenta> PosteoVenta::DestinoElegido(const SolicitudPosteoVenta& s, const Monto& aDevolver,
                                                                IVentanaVenta* ventana,
                                                                ResultadoPosteoVenta r) {
  auto destino = DestinoDevolucionVenta::Destino::Caja;
  // The final consumer is named in a refusal as the till names it.
  EncabezadoVenta encabezado = s.Encabezado;
  if (CuentaConsumidorFinal::Es(encabezado.idCliente))
    encabezado.DescripcionCliente = CuentaConsumidorFinal::Nombre(&db(), encabezado.idCliente);
  const ResultadoPasoVenta d = RegistroServicios::obtener<ICobroPosteoVenta>()->DestinoDevolucion(
      encabezado, aDevolver, s.ForzarTouch, destino);
  if (!d.Ok) {
    r.Motivo = d.Motivo;
    return r;
  }
  if (destino != DestinoDevolucionVenta::Destino::Cuenta) return std::nullopt;
  SolicitudPosteoVenta aCuenta = s;
  aCuenta.Contado = false;
  aCuenta.Pagos = PagosVenta();
  return GuardarVenta(aCuenta, ventana);
}

ResultadoPosteoVenta PosteoVenta::GuardarVenta(const SolicitudPosteoVenta& s, IVentanaVenta* ventana) {
  ResultadoPosteoVenta r;
  intentos_ = 0;
  clsDB& base = db();
  bool yaRealizada = false, yaCobrado = false;
  if (!preparar(s, base, r, yaRealizada, yaCobrado)) return r;
  if (yaRealizada) {
    // A realised sale is never saved again; only its stock rows are made
    // valid, should any have been left otherwise.
    repararValidez(base, s.Encabezado.idVenta, r.Aviso);
    r.Guardado = true;
    r.Encabezado = s.Encabezado;
    r.Sello = s.Sello;
    r.Lineas = s.Lineas;
    return r;
  }
  // A return beyond what its sale has left is refused before anything is
  // asked; the posting looks again under the sale's lock.
  if (QString motivo; esDevolucionDeVenta(s) &&
                      !RestoDevolucionVenta(base).Cabe(s.Encabezado.idVentaAfectada, s.Lineas,
                                                       s.EsNueva ? 0 : s.Encabezado.idVenta, false, motivo)) {
    r.Motivo = motivo;
    return r;
  }
  // What a return's sale still owes is cancelled first: the money asked
  // for is only the rest. Both are counted on the return's total in cents,
  // the one the posting stores and cancels, so that a tax's fraction of a
  // cent leaves nothing to ask for.
  const Monto devuelto = -MontoAPagar(s);
  Monto aCuentaPrevista, aFavorPrevisto;
  if (esDevolucionDeVenta(s) && !yaCobrado) {
    const std::optional<Monto> pendiente =
        CuentaVentaDevuelta(base, SesionCaja::DeLaAplicacion()).Pendiente(s.Encabezado.idVentaAfectada);
    if (!pendiente) {
      r.Motivo = QStringLiteral("No se pudo leer la cuenta por cobrar de la venta %1.").arg(s.Encabezado.idVentaAfectada);
      return r;
    }
    aCuentaPrevista = CuentaVentaDevuelta::ParteACuenta(devuelto, *pendiente);
  }
  // What the customer's credit balance paid of the sale goes back to that
  // balance: only the rest is refunded in money. The final consumer's
  // account keeps no credit: all of it goes back in money.
  const bool consumidorFinal = CuentaConsumidorFinal::Es(s.Encabezado.idCliente);
  if (esDevolucionDeVenta(s) && !yaCobrado && s.Contado && !consumidorFinal) {
    const std::optional<Monto> aFavor = CuentaVentaDevuelta(base, SesionCaja::DeLaAplicacion())
                                            .SaldoAFavorPendiente(s.Encabezado.idVentaAfectada,
                                                                  s.EsNueva ? 0 : s.Encabezado.idVenta);
    if (!aFavor) {
      r.Motivo = QStringLiteral("No se pudo leer el saldo a favor usado en la venta %1.").arg(s.Encabezado.idVentaAfectada);
      return r;
    }
    aFavorPrevisto = CuentaVentaDevuelta::ParteACuenta(devuelto - aCuentaPrevista, *aFavor);
  }
  // A return of the final consumer left on its account would be credit
  // anyone could spend: refused before anything is asked. What its sale
  // still owed is all it may cancel there.
  if (consumidorFinal && !s.SoloGuardar && !yaCobrado && !s.Contado && s.Encabezado.GranTotal < Monto() &&
      aCuentaPrevista < devuelto) {
    r.Motivo = CuentaConsumidorFinal::TextoSinCredito(CuentaConsumidorFinal::Nombre(&base, s.Encabezado.idCliente));
    return r;
  }
  // What a return gives back beyond both goes back through the box or
  // stays the customer's credit on the account, as the user may and
  // chooses; one kept as credit is posted as a return on the account.
  const Monto aDevolver = -(MontoAPagar(s) + aCuentaPrevista + aFavorPrevisto);
  const bool conDestino =
      ventana && s.Contado && !s.SoloGuardar && !yaCobrado && !s.Encabezado.EsNota && Monto() < aDevolver;
  if (conDestino) {
    if (auto elegido = DestinoElegido(s, aDevolver, ventana, r)) return *elegido;
  }
  // A cash return of a sale its customer's credit balance paid in part
  // gives that part back to the balance, not to the customer's hand: the
  // cashier is told how it splits before any refund is asked for, and one
  // who gives up here leaves nothing written.
  if (ventana && s.Contado && !s.SoloGuardar && !yaCobrado && Monto() < aFavorPrevisto) {
    const Monto enCaja = Monto() < aDevolver ? aDevolver : Monto();
    if (ServicioMensajes::MsgBox(
            CuentaVentaDevuelta::TextoParteACuenta(devuelto, aFavorPrevisto, aCuentaPrevista, enCaja),
            vb::YesNo | vb::Question, CuentaVentaDevuelta::TituloParteACuenta()) != vb::Yes)
      return r;
  }
  // Before the transaction: the rates, the context and the server's time.
  auto motor = std::make_shared<clsImpuesto>();
  if (s.Encabezado.EsNota && s.ImpuestosDocumento)
    *motor = *s.ImpuestosDocumento;
  else
    AlmacenImpuestos::CargarTabla(base, *motor);
  const ContextoAjusteSistema contexto = Contexto ? *Contexto : ContextoAjusteSistema::Actual();
  QString estacion;
  if (Estacion)
    estacion = *Estacion;
  else if (const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion())
    estacion = ws->idWS();
  // The stock the sale may take is the posting user's to decide: the lines
  // are checked again under the lock with that user's stock rights.
  const PermisosExistencia permisosExistencia = PermisosExistenciaDe(contexto.Usuario);
  // A line the stock cannot give is refused now, before the cashier is
  // asked for the terms, the document or the money: the same refusal
  // inside the transaction is left for a station that sold the stock
  // meanwhile. A cash sale whose money is already in hand (its payments
  // given whole, or its cash taken before the posting, after the window's
  // own check) has nothing left to ask for and only the check under the
  // lock to pass.
  const bool dineroEnMano =
      s.Contado && (!PideFormaDePago(s, yaCobrado) || LanzadorFormaDePago::Listo(s.Pagos, MontoAPagar(s)));
  if (QString motivo; !dineroEnMano && !ExistenciaAlcanza(s, base, contexto, permisosExistencia, motivo)) {
    r.Motivo = motivo;
    return r;
  }
  // A sale left on the account has its terms settled now, the only
  // question of the posting; a return becomes the customer's credit.
  AcuerdoCreditoVenta acuerdo;
  acuerdo.NotaCredito = s.Encabezado.GranTotal < Monto();
  acuerdo.idCliente = s.Encabezado.idCliente;
  if (!s.SoloGuardar && !yaCobrado && !s.Contado && s.DiasCreditoAcordados >= 0 && !acuerdo.NotaCredito) {
    // Terms agreed beforehand: nothing is asked.
    acuerdo.DiasCredito = s.DiasCreditoAcordados;
  } else if (!s.SoloGuardar && !yaCobrado && !s.Contado) {
    const ResultadoPasoVenta p =
        RegistroServicios::obtener<ICobroPosteoVenta>()->PrepararCuentaPorCobrar(base, s.Encabezado, acuerdo);
    if (!p.Ok) {
      r.Motivo = p.Motivo;
      return r;
    }
  }

  // The document number of a sale realised here, without a fiscal printer
  // to give it: the series is chosen (and any number typed) now, before
  // the payment is taken, so that a cancelled question costs no payment.
  std::optional<SolicitudDocumentoVenta> documento;
  const bool pideDocumento = PideDocumento(s);
  const bool fiscal = pideDocumento && conImpresoraFiscal();
  // With a fiscal printer the printer numbers it after the commit: the
  // transaction leaves the sale owed its document, so that a station
  // stopped before the print finds it when its till opens again.
  const qint32 documentoFiscal = fiscal ? DocumentoFiscal(s) : -1;
  // In Mexico an invoice is only its CFDI: a sale realised where it is not
  // set up gets its delivery note when its document is issued, and spends
  // no invoice number now.
  if (pideDocumento && !fiscal && !facturaSoloElectronica(base, contexto.Compania)) {
    documento.emplace();
    documento->Tipo = s.Encabezado.GranTotal < Monto() ? SolicitudDocumentoVenta::NotaCredito
                                                       : SolicitudDocumentoVenta::Factura;
    documento->idVenta = s.EsNueva ? 0 : s.Encabezado.idVenta;
    documento->idCliente = s.Encabezado.idCliente;
    documento->idCompania = contexto.Compania;
    documento->idSedeCompania = contexto.Sede;
    // It prints after the commit: counted when it does.
    documento->ContarImpresion = false;
    QString motivo;
    if (!RegistroDocumentosVenta(base).Preparar(*documento, motivo)) {
      r.Motivo = motivo;
      return r;
    }
  }

  // A cash sale shown in a window is paid now, before the transaction: the
  // payment window (or the lines already taken) settles every line and its
  // change, and a payment not completed refuses the save (the request has
  // told the user). Without a window nobody can be asked: the lines given
  // are posted as they are, and no line at all is the total in cash.
  // The customer's credit balance may pay part of it (or all of it): it is
  // offered first, and only the rest is asked for.
  std::optional<SolicitudPosteoVenta> pagada;
  Monto saldoAFavor;
  std::vector<qint32> recibosOrden;
  if (ventana && PideFormaDePago(s, yaCobrado)) {
    pagada = s;
    const Monto aCobrar = MontoAPagar(s) + aCuentaPrevista + aFavorPrevisto;
    Monto aPagar = aCobrar;
    // Offered only where the accounts can pay the sale with it at once.
    // Never the final consumer's: what an older database left there is
    // nobody's to spend.
    if (!aCobrar.esNegativo() && aCuentaPrevista.esCero() && !consumidorFinal &&
        RegistroServicios::obtener<ISaldoAFavorCuenta>()->PuedePagarConSaldoAFavor()) {
      saldoAFavor = CreditoCliente(base).UsarSaldoAFavorCliente(
          s.Encabezado.idCliente, aCobrar,
          RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(kPermisoTeclearSaldoAFavor, QString(),
                                                                               QString(), false, false));
      // Never more than the sale, never below nothing.
      if (saldoAFavor.esNegativo()) saldoAFavor = Monto();
      if (aCobrar < saldoAFavor) saldoAFavor = aCobrar;
      saldoAFavor = TotalesDocumentoVenta::EnCentimos(saldoAFavor);
      aPagar = aCobrar - saldoAFavor;
    } else if (!aCobrar.esNegativo() && aCuentaPrevista.esCero() && consumidorFinal) {
      // The final consumer's service order paid by receipts (as an older
      // database allowed) is billed once: its own receipts, by their link
      // to its instalments, pay its invoice, told and not asked.
      const std::vector<qint32> lineasOrden = RecibosOrdenVenta::LineasCompletas(s.Lineas);
      if (!lineasOrden.empty()) {
        const auto abiertos = RecibosOrdenVenta(base).Abiertos(s.Encabezado.idCliente, lineasOrden);
        if (!abiertos) {
          r.Motivo = QStringLiteral("No se pudieron leer los recibos de la orden de servicio.");
          return r;
        }
        Monto usado = RecibosOrdenVenta::Total(*abiertos);
        if (aCobrar < usado) usado = aCobrar;
        usado = TotalesDocumentoVenta::EnCentimos(usado);
        if (RecibosOrdenVenta::Total(*abiertos) < usado) usado = RecibosOrdenVenta::Total(*abiertos);
        if (Monto() < usado) {
          saldoAFavor = usado;
          recibosOrden = RecibosOrdenVenta::Movimientos(*abiertos);
          aPagar = aCobrar - saldoAFavor;
          ServicioMensajes::MsgBox(RecibosOrdenVenta::TextoAplicados(saldoAFavor, aPagar), vb::Information,
                                   Seguridad::NombreProducto());
        }
      }
    }
    // A refund the drawer cannot give in cash is told before the payment
    // window opens: refused when nothing else gives it back, else the
    // window offers only the other forms, cash not among them (and the
    // cash is counted again below, for another station's meanwhile).
    ModoFormaDePago modo;
    if (const ResultadoPasoVenta previo = EfectivoAntesDelCobro(s.Encabezado, -aPagar, false); !previo.Ok) {
      r.Motivo = previo.Motivo;
      return r;
    } else if (!previo.Motivo.isEmpty()) {
      ServicioMensajes::MsgBox(previo.Motivo, vb::Exclamation, QStringLiteral("Devolución"));
      modo.SinEfectivo = true;
    }
    QString beneficiario;
    for (;;) {
      if (!aPagar.esCero() &&
          !LanzadorFormaDePago::SolicitarFormaDePago(ventana, pagada->Pagos, aPagar, s.Encabezado.PuntoDeVenta ? 1 : 0,
                                                     s.ForzarTouch, s.Encabezado.idVenta, false, beneficiario, modo))
        return r;
      // A refund the drawer's cash cannot give: the payment window is
      // offered again for the other forms (or the user gives up there).
      // A user who may keep it as the customer's credit is asked again
      // between the box and the account, which no payment window of a
      // return offers.
      const bool aCuentaPosible =
          conDestino && !consumidorFinal &&
          RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(
                            DestinoDevolucionVenta::kPermisoCreditoCuenta, QString(), QString(), false, false);
      const ResultadoPasoVenta alcanza = RegistroServicios::obtener<ICobroPosteoVenta>()->EfectivoAlcanza(
          base, s.Encabezado, pagada->Pagos, aPagar, aCuentaPosible);
      if (alcanza.Ok) break;
      ServicioMensajes::MsgBox(alcanza.Motivo, vb::Exclamation, QStringLiteral("Devolución"));
      pagada->Pagos.LimpiarRenglones();
      modo.SinEfectivo = true;
      if (aCuentaPosible) {
        if (auto elegido = DestinoElegido(s, aDevolver, ventana, r)) return *elegido;
      }
    }
  } else if (s.Contado && !s.SoloGuardar && !yaCobrado) {
    // Nobody to ask: a refund the drawer cannot give is refused.
    const ResultadoPasoVenta alcanza = RegistroServicios::obtener<ICobroPosteoVenta>()->EfectivoAlcanza(
        base, s.Encabezado, s.Pagos, MontoAPagar(s) + aCuentaPrevista + aFavorPrevisto);
    if (!alcanza.Ok) {
      r.Motivo = alcanza.Motivo;
      return r;
    }
  }
  const SolicitudPosteoVenta& aPostear = pagada ? *pagada : s;

  // The orders of the sale's service lines, one per patient, are settled
  // now: it may ask for a clinical history.
  IEditorRenglonServicio* servicios = ConServicios(s) ? s.Servicios.get() : nullptr;
  if (servicios) {
    servicios->EstablecerCliente(s.Encabezado.idCliente);
    QString motivo;
    if (!servicios->PrepararValidacionDesdeVenta(motivo)) {
      r.Motivo = motivo.isEmpty() ? QStringLiteral("No se pudieron preparar los servicios de la venta.") : motivo;
      return r;
    }
  }

  // The sale is stamped at the moment it is written, not when the cashier
  // began to take its payment.
  QDateTime ahora = RegistroServicios::obtener<ServiciosSeguridad>()->FechaHoraServidor(false);
  if (!ahora.isValid()) ahora = QDateTime::currentDateTime();
  ahora = ahora.addMSecs(-ahora.time().msec());

  Intento w;
  // A posting the server undid (a deadlock, a dropped link) runs again from
  // the caller's copies, a few times; a stamp conflict is no such failure.
  const clsDB::FinTransaccion fin = base.EjecutarTransaccion(
      [&] {
        ++intentos_;
        w = Intento{};
        w.enc = s.Encabezado;
        w.motor = std::make_shared<clsImpuesto>(*motor);
        w.contexto = contexto;
        w.ahora = ahora;
        w.yaCobrado = yaCobrado;
        w.acuerdo = acuerdo;
        w.estacion = estacion;
        w.documento = documento ? &*documento : nullptr;
        w.documentoFiscal = documentoFiscal;
        w.saldoAFavor = saldoAFavor;
        w.recibos = recibosOrden;
        w.aCuentaPrevista = aCuentaPrevista;
        w.aFavorPrevisto = aFavorPrevisto;
        w.permisosExistencia = permisosExistencia;
        return escribir(aPostear, w, ventana);
      },
      IntentosInterbloqueo);
  if (servicios) {
    if (fin == clsDB::FinTransaccion::Confirmada)
      servicios->ServiciosConfirmados();
    else
      servicios->ServiciosDescartados();
  }
  if (s.Seriales) {
    // The serial set learns its movement lines and cycles from a committed
    // posting only.
    auto almacen = RegistroServicios::obtener<IAlmacenSeriales>();
    if (fin == clsDB::FinTransaccion::Confirmada)
      almacen->AdoptarGuardado(*s.Seriales);
    else
      almacen->DescartarGuardado(*s.Seriales);
  }
  if (fin == clsDB::FinTransaccion::Confirmada) {
    paso(Paso::Confirmado, w);
    r.Guardado = true;
    r.Encabezado = w.enc;
    r.Sello.AdoptarSello(QVariant(w.sello));
    r.SellosOrdenes = w.sellosOrdenes;
    for (qint32 i = 1; i <= w.lineas->Renglones(); ++i) r.Lineas.push_back(w.lineas->Linea(i));
    // After the commit: the stock rows of a realised sale are all valid
    // (a repair only: it cannot undo the sale). A sale that moved its
    // stock had them made valid inside the transaction already.
    if (w.enc.VentaRealizada && w.enc.EsNota) repararValidez(base, w.enc.idVenta, r.Aviso);
    despuesDeGuardar(base, r, s.Lineas);
    return r;
  }
  r.ConflictoConcurrencia = w.conflicto;
  r.Motivo = w.motivo;
  if (fin == clsDB::FinTransaccion::NoIniciada)
    r.Motivo = QStringLiteral("No se pudo iniciar la transacción para guardar la venta.");
  else if (fin == clsDB::FinTransaccion::NoConfirmada)
    r.Motivo = QStringLiteral("No se pudo confirmar la transacción de la venta.");
  // Why the server undid it (another station's data, a lost link) is told
  // with the database's own words after this.
  if (!w.conflicto && base.TransaccionDeshechaPorServidor()) r.Motivo = QStringLiteral("La venta no pudo guardarse.");
  return r;
}

bool PosteoVenta::escribir(const SolicitudPosteoVenta& s, Intento& w, IVentanaVenta* ventana) {
  clsDB& base = db();
  EncabezadoVenta& e = w.enc;
  // The lines as the station showed them: no merge, their stored amounts.
  w.lineas = std::make_unique<clsRenglonFactura>(std::make_shared<ImpuestoLineasMotor>(w.motor),
                                                 w.permisosExistencia);
  w.lineas->AdoptarLineasCargadas(s.Lineas, false);
  w.lineas->AdoptarApartadosCargados(s.ClienteApartado, s.ApartadosCargados);
  for (const RenglonQuitadoVenta& q : s.Quitados) w.lineas->AgregarRenglonQuitado(q);
  // The orders it invoices whole: the lines keep which, for a kept sale
  // opened again, and they are closed with the sale. A return bills no
  // order: the lines it copied from the sale it returns still name that
  // sale's orders and instalments, which the return lets go.
  const bool devolucion = esDevolucionDeVenta(s);
  if (!devolucion)
    for (const OrdenServicioCargada& o : s.OrdenesCargadas) w.lineas->AnotarOrdenServicioCargada(o);
  // The service lines the sale's lines point at, for their commissions.
  if (ConServicios(s)) w.lineas->SetEditorServicios(s.Servicios);
  // A line of the sale's own service keeps its patient and staff in its
  // stored text, a kept sale's too: the sale reopened or printed still
  // names them.
  if (s.Servicios && s.Servicios->Renglones() > 0)
    for (qint32 i = 1; i <= w.lineas->Renglones(); ++i) {
      LineaVenta& l = w.lineas->LineaEditable(i);
      if (l.IndiceServicio <= 0 || l.Quitado) continue;
      const QString extra = s.Servicios->TextoGuardadoRenglonVenta(l.IndiceServicio);
      if (extra.isEmpty() || (l.TieneDescripcionPersonal && l.Descripcion.endsWith(extra))) continue;
      l.Descripcion += extra;
      l.TieneDescripcionPersonal = true;
    }
  if (e.EsNota && s.ImpuestosDocumento) *w.motor = *s.ImpuestosDocumento;
  clsRenglonFactura& lineas = *w.lineas;
  // One meaning everywhere: Descuentos are the lines' own discounts,
  // OtroDescuento the document's.
  e.Descuentos = lineas.TotalDescuento();
  // Stored in the currency's cents, adding up to the total charged.
  TotalesDocumentoVenta::RedondearEncabezado(e);
  w.motor->EstablecerOtroDescuento(e.OtroDescuento);
  e.CostoActual = lineas.TotalCosto(true);
  e.CostoProm = lineas.TotalCostoPromedio(true);
  e.CostoCAP = lineas.TotalCostoGAP(true);
  const bool mueveInventario = !s.SoloGuardar && !s.CobroAdelantado && !e.EsNota;
  const bool estampar = !s.SoloGuardar || e.EsNota;

  // Inside the runner's transaction: a failure leaves its reason and the
  // runner rolls back; a stamp conflict is marked as one.
  const auto deshacer = [&](Fin fin) {
    if (fin == Fin::Conflicto) w.conflicto = true;
    return false;
  };

  if (!paso(Paso::Inicio, w)) return false;

  // A stored sale: its header first, under the stamp this station read, so
  // that of two stations only one goes on (and locks the row before any
  // stock row).
  // The text lists show for the sale: its first line's description.
  const QVariantList valores =
      valoresEncabezado(e, w.contexto, s.CobroAdelantado,
                        s.Lineas.empty() ? QString() : AjusteVentaGuardada::ResumenRenglon(s.Lineas.front().Descripcion),
                        w.estacion);
  if (!s.EsNueva) {
    if (!paso(Paso::Encabezado, w)) return deshacer(Fin::Fallo);
    bool ok = false;
    const qint64 leido = s.Sello.Sello().toLongLong(&ok);
    if (!s.Sello.Capturado() || !ok) {
      w.motivo = clsRegTS::TextoConflicto(QStringLiteral("No se ha definido el semáforo de concurrencia de datos."));
      return deshacer(Fin::Conflicto);
    }
    QString asignar;
    for (const QString& c : columnasEncabezado().split(QStringLiteral(", ")))
      asignar += c + QStringLiteral(" = ?, ");
    QVariantList v = valores;
    v << e.idVenta << leido;
    qint32 n = -1;
    if (!base.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET ") + asignar +
                                   QStringLiteral("RWVS = RWVS + 1 WHERE idVenta = ? AND RWVS = ?"),
                               &n, v, callar())) {
      w.motivo = QStringLiteral("No se pudo guardar el encabezado de la venta.");
      return deshacer(Fin::Fallo);
    }
    if (n != 1) {
      w.motivo = clsRegTS::TextoConflicto(
          QStringLiteral("Esta venta/cuenta ha sido modificada desde otra estación mientras se mostraba aquí en "
                         "pantalla"));
      return deshacer(Fin::Conflicto);
    }
    w.sello = leido + 1;
  }

  // The returned sale's row is locked before any stock row: two stations
  // returning it at once take turns, and the second sees the first's lines.
  // The return that takes the last of its sale refunds exactly the money
  // the sale has left, no return refunds more than that, and a return
  // figured on what another station has returned since is refused.
  std::optional<RestoDevolucionVenta::Montos> restoUltima;
  // A return's classes as its sale charged them: the engine holds them as
  // the document's taxes, so its rows, its account's taxes and what it
  // prints are those.
  std::optional<ClasesDevolucionVenta::Resultado> clasesDevolucion;
  // The engine's own totals of the return's lines: its rows keep them, with
  // what brings each to its class as their rounding, as a reading of the
  // return totals its lines again.
  std::optional<clsImpuesto> motorPropio;
  const auto fijarClases = [&] {
    w.motor->Totalizar();
    motorPropio = *w.motor;
    for (const ClasesDevolucionVenta::Clase& c : clasesDevolucion->clases)
      w.motor->EstablecerTotalesGuardados(c.idImpuesto, c.alicuota, c.Base, c.Exento, c.Impuesto, Monto(), Monto(),
                                          Monto());
  };
  // Whether the return ends its sale, as read here under the lock: the
  // release of the sale's services below goes by the same reading.
  std::optional<bool> devuelveElResto;
  if (esDevolucionDeVenta(s)) {
    QString motivo;
    RestoDevolucionVenta resto(base);
    const qint32 propia = s.EsNueva ? 0 : e.idVenta;
    if (!resto.Cabe(e.idVentaAfectada, s.Lineas, propia, true, motivo)) {
      w.motivo = motivo;
      return deshacer(Fin::Fallo);
    }
    const auto cantidades = resto.Resto(e.idVentaAfectada, propia, true);
    if (cantidades) devuelveElResto = RestoDevolucionVenta::TomaTodo(*cantidades, s.Lineas);
    const bool soloDevuelve = RestoDevolucionVenta::SoloDevuelve(s.Lineas);
    const auto montos = cantidades && !cantidades->empty() && !e.EsNota && soloDevuelve
                            ? resto.MontosResto(e.idVentaAfectada, propia, true)
                            : std::nullopt;
    if (montos) {
      const bool ultima = RestoDevolucionVenta::TomaLoUltimo(*cantidades, RestoDevolucionVenta::Pedido(s.Lineas));
      const auto tope = [](const Monto& m) { return m.esNegativo() ? Monto() : Monto() - m; };
      const int decimales = ImpuestoEnCentimos::DecimalesMoneda();
      // Each class as the sale charged it for the lines given back, read
      // here under the lock: the header prepared from it must say the same.
      clasesDevolucion = ClasesDevolucionVenta::Calcular(*w.motor, *montos, ultima, decimales);
      // A header figured on the sale's classes (as the sales windows
      // prepare a return) takes them; one figured on its own lines only
      // may not refund more than the sale has left, and the return that
      // takes the last of it refunds exactly that.
      if (clasesDevolucion &&
          !(e.Impuestos == clasesDevolucion->Impuesto &&
            e.OtroDescuento ==
                ClasesDevolucionVenta::Descuento(*clasesDevolucion, e.SubTotal, e.Descuentos, decimales)))
        clasesDevolucion.reset();
      const bool cuadra =
          clasesDevolucion ||
          (ultima ? e.GranTotal == tope(montos->GranTotal) && e.Impuestos == tope(montos->Impuestos) &&
                        e.OtroDescuento == tope(montos->OtroDescuento)
                  : !(e.GranTotal < tope(montos->GranTotal)) && !(e.Impuestos < tope(montos->Impuestos)) &&
                        !(e.OtroDescuento < tope(montos->OtroDescuento)));
      if (!cuadra) {
        w.motivo = QStringLiteral(
                       "Lo que queda por devolver de %1 cambió mientras se preparaba esta devolución. Prepare la "
                       "devolución de nuevo.")
                       .arg(resto.Referencia(e.idVentaAfectada));
        return deshacer(Fin::Fallo);
      }
      if (clasesDevolucion)
        fijarClases();
      else if (ultima)
        restoUltima = montos;
    }
  }

  if (mueveInventario) {
    if (!paso(Paso::Inventario, w)) return deshacer(Fin::Fallo);
    // The layaway rows the lines were loaded from give up what the sale
    // takes of them; a row another station changed meanwhile fails it.
    DescuentoInventarioVenta::Vecinos vecinos;
    vecinos.ConsumirApartado = [](clsDB& db, const clsRenglonFactura& r, QString& motivo) {
      return AlmacenApartados(db).ConsumirApartado(r, motivo);
    };
    DescuentoInventarioVenta d(lineas, base, w.contexto, std::move(vecinos));
    if (!d.DescontarInventario(true, false, false)) {
      w.motivo = d.Motivo();
      return deshacer(Fin::Fallo);
    }
  }

  // The orders of the service lines, with their supplies' exit.
  IEditorRenglonServicio* servicios = ConServicios(s) ? s.Servicios.get() : nullptr;
  if (servicios) {
    if (!paso(Paso::Servicios, w)) return deshacer(Fin::Fallo);
    QString motivo;
    if (!servicios->ValidarServicios(base, motivo)) {
      w.motivo = motivo.isEmpty() ? QStringLiteral("No se pudieron guardar los servicios generados.") : motivo;
      return deshacer(Fin::Fallo);
    }
  }

  if (s.EsNueva) {
    if (!paso(Paso::Encabezado, w)) return deshacer(Fin::Fallo);
    QVariantList v = valores;
    // A new account carries its ambient and table from its first save on;
    // a saved one keeps them where moving it to another table put them.
    v << w.ahora << dia(w.ahora) << primeroDeMes(w.ahora) << w.ahora << textoONulo(e.Ambiente) << textoONulo(e.Mesa);
    qint32 n = 0;
    // The same text for every sale: prepared once on the connection.
    if (!base.SentenciaReutilizableSilenciosa(QStringLiteral("INSERT INTO Ventas (") + columnasEncabezado() +
                                              QStringLiteral(", FechaCreacion, DiaCreacion, MesCreacion, Vencimiento, "
                                                             "Ambiente, Mesa, RWVS) VALUES (") +
                                              QStringLiteral("?, ").repeated(static_cast<int>(v.size())) +
                                              QStringLiteral("1)"))
             .Ejecutar(v, &n) ||
        n != 1 || base.UltimoIdInsertado() <= 0) {
      w.motivo = QStringLiteral("No se pudo guardar el encabezado de la venta.");
      return deshacer(Fin::Fallo);
    }
    e.idVenta = static_cast<qint32>(base.UltimoIdInsertado());
    e.FechaCreacion = e.Vencimiento = w.ahora;
    w.sello = 1;
  }

  // A return lets go of the services of the sale it returns: their orders
  // and instalments lose that sale and the commission it generated, so a
  // refunded visit is neither billed nor owed to its staff.
  // The return's own row says which sale it affects; one whose invoice is
  // a typed number of another database lets nothing go. A return of part
  // of the sale lets go only of the services its lines give back.
  if (e.idVentaAfectada > 0 && e.idVenta > 0) {
    const ResultadoPasoVenta d =
        DesvinculacionServiciosVenta(base).DesvincularServiciosDevolucion(e.idVenta, s.Lineas, devuelveElResto);
    if (!d.Ok) {
      w.motivo = d.Motivo.isEmpty() ? QStringLiteral("No se pudieron desvincular los servicios de la venta devuelta.")
                                    : d.Motivo;
      return deshacer(Fin::Fallo);
    }
  }

  if (!s.SoloGuardar && !w.yaCobrado) {
    if (!paso(Paso::Pagos, w)) return deshacer(Fin::Fallo);
    auto cobro = RegistroServicios::obtener<ICobroPosteoVenta>();
    // The money is dated as the sale is stamped.
    e.FechaCreacion = w.ahora;
    ResultadoPasoVenta p;
    // A return of a sale still owed cancels what is owed first: only the
    // rest, what was paid, goes back in money or stays as credit.
    Monto aCuenta;
    if (esDevolucionDeVenta(s)) {
      const std::optional<Monto> pendiente = CuentaVentaDevuelta(base, sesionPedido(w)).Pendiente(e.idVentaAfectada);
      if (!pendiente) {
        w.motivo = QStringLiteral("No se pudo leer la cuenta por cobrar de la venta %1.").arg(e.idVentaAfectada);
        return deshacer(Fin::Fallo);
      }
      aCuenta = CuentaVentaDevuelta::ParteACuenta(-e.GranTotal, *pendiente);
      // The money was counted, or the cashier told nothing goes back, for
      // what was owed before the transaction: what another station's
      // return cancelled meanwhile leaves money no one was asked about.
      if (s.Contado && aCuenta != w.aCuentaPrevista && (ventana || !s.Pagos.Lineas().empty())) {
        w.motivo = QStringLiteral("La cuenta por cobrar de la venta %1 cambió mientras se preparaba la devolución. "
                                  "Intente de nuevo.")
                       .arg(e.idVentaAfectada);
        return deshacer(Fin::Fallo);
      }
    }
    // A cash return gives back to the customer's credit balance what that
    // balance paid of the sale, read again under the sale's lock; the final
    // consumer's is given back in money.
    const bool consumidorFinal = CuentaConsumidorFinal::Es(e.idCliente);
    Monto aFavor;
    if (esDevolucionDeVenta(s) && s.Contado && !consumidorFinal) {
      const std::optional<Monto> pendiente =
          CuentaVentaDevuelta(base, sesionPedido(w)).SaldoAFavorPendiente(e.idVentaAfectada, e.idVenta);
      if (!pendiente) {
        w.motivo = QStringLiteral("No se pudo leer el saldo a favor usado en la venta %1.").arg(e.idVentaAfectada);
        return deshacer(Fin::Fallo);
      }
      aFavor = CuentaVentaDevuelta::ParteACuenta(-e.GranTotal - aCuenta, *pendiente);
      // What was asked in money, or nothing asked, was for the part before.
      if (aFavor != w.aFavorPrevisto) {
        w.motivo = QStringLiteral("El saldo a favor usado en la venta %1 cambió mientras se preparaba la devolución. "
                                  "Intente de nuevo.")
                       .arg(e.idVentaAfectada);
        return deshacer(Fin::Fallo);
      }
    }
    const auto cancelarCuenta = [&](bool escribirNota) {
      if (aCuenta.esCero()) return ResultadoPasoVenta{true, {}};
      ImpuestosCuentaVenta deLaDevolucion(*w.motor);
      QString motivo;
      if (!paso(Paso::CuentaAfectada, w) ||
          !CuentaVentaDevuelta(base, sesionPedido(w)).Cancelar(e, aCuenta, &deLaDevolucion, escribirNota, motivo))
        return ResultadoPasoVenta{
            false, motivo.isEmpty() ? QStringLiteral("No se pudo aplicar la devolución a la cuenta de la venta.") : motivo};
      return ResultadoPasoVenta{true, {}};
    };
    if (s.Contado) {
      // The register takes what the credit balance leaves; a sale the
      // balance pays whole puts nothing in the box. A return gives back
      // what its sale's receivable and its customer's balance do not take.
      EncabezadoVenta enCaja = e;
      enCaja.GranTotal = e.GranTotal - w.saldoAFavor + aCuenta + aFavor;
      p = (w.saldoAFavor.esCero() && aCuenta.esCero() && aFavor.esCero()) || !enCaja.GranTotal.esCero()
              ? cobro->RegistrarPagos(base, enCaja, s.Pagos, s.EsNueva)
              : ResultadoPasoVenta{true, {}};
      if (p.Ok) p = cancelarCuenta(true);
      if (p.Ok && !aFavor.esCero()) {
        ImpuestosCuentaVenta deLaDevolucion(*w.motor);
        QString motivo;
        if (!CuentaVentaDevuelta(base, sesionPedido(w)).DevolverSaldoAFavor(e, aFavor, &deLaDevolucion, motivo))
          p = {false, motivo};
      }
      if (p.Ok) {
        e.DetallesPago = cobro->DetallesPago(s.Pagos, QStringLiteral("; "));
        // A return its sale's receivable and its customer's balance take
        // whole gives nothing back through the box: it stays on the
        // account.
        e.DescripcionModoPago = (!aCuenta.esCero() || !aFavor.esCero()) && enCaja.GranTotal.esCero()
                                    ? CuentaPorCobrarVenta::DescripcionModoPago(0, true)
                                    : QStringLiteral("Contado");
      }
      // The part the credit balance pays: the sale's receivable for it.
      if (p.Ok && !w.saldoAFavor.esCero()) {
        ImpuestosCuentaVenta deLaVenta(*w.motor);
        qint32 idMovimiento = 0;
        QString motivo;
        if (!SaldoAFavorVenta(base, sesionPedido(w))
                 .AplicarSaldoAFavorVenta(e, w.saldoAFavor, &deLaVenta, idMovimiento, motivo,
                                          w.recibos.empty() ? nullptr : &w.recibos))
          p = {false, motivo.isEmpty() ? QStringLiteral("No se pudo aplicar el saldo a favor del cliente.") : motivo};
      }
    } else {
      // Read under the sale's lock: a return of the final consumer may
      // cancel what its sale still owes, never leave credit on its account
      // (another station's return may have cancelled part of it meanwhile).
      if (w.acuerdo.NotaCredito && consumidorFinal && aCuenta < -e.GranTotal) {
        w.motivo = CuentaConsumidorFinal::TextoSinCredito(CuentaConsumidorFinal::Nombre(&base, e.idCliente));
        return deshacer(Fin::Fallo);
      }
      p = cobro->RegistrarCuentaPorCobrar(base, e, w.acuerdo, *w.motor);
      // A sale left on the customer's account is a credit sale: its
      // withholdings are set from the receivable, not from the sale.
      if (p.Ok && !w.acuerdo.NotaCredito) e.VentaACredito = true;
      // A return left as credit: the part its sale still owed is applied.
      if (p.Ok && w.acuerdo.NotaCredito) p = cancelarCuenta(false);
      // ---- web-shop orders: what was paid online pays the receivable just
      // written, in this same transaction.
      if (p.Ok && !e.ecPedido.isEmpty())
        p = RegistroServicios::obtener<IPedidoWebVenta>()->RegistrarPagosPedido(base, sesionPedido(w), e);
    }
    if (!p.Ok) {
      w.motivo = p.Motivo;
      return deshacer(Fin::Fallo);
    }
  }

  // The ties to service orders: the orders of the service lines stamped
  // with the sale, the instalments it invoices costed and the orders it
  // invoices whole closed under their stamps. Before the lines are
  // written: a service line is stored with the cost the commission engine
  // gives it, as the header adds it up.
  if (!devolucion && (servicios || !s.OrdenesCargadas.empty() || TieneCuotasServicio(s))) {
    if (!paso(Paso::Relacionadas, w)) return deshacer(Fin::Fallo);
    QString motivo;
    if (servicios && !servicios->MarcarVentaServiciosSalida(base, e.idVenta, motivo)) {
      w.motivo = motivo.isEmpty() ? QStringLiteral("No se pudieron marcar los servicios con la venta.") : motivo;
      return deshacer(Fin::Fallo);
    }
    ServiciosRenglones relacionadas(lineas, base);
    // A workstation that closes the schedules by hand leaves their end
    // as it is.
    if (const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion())
      relacionadas.SetAgendaManual(ws->ServicioAgendaManual());
    // Paid by card, even in part: the servers bear their share of its fee.
    const bool conTarjeta = ProcedimientosCobro(base).HuboPagoConTarjeta(&s.Pagos);
    if (!relacionadas.MarcarTablasRelacionadas(e.idVenta, conTarjeta, e.Borrador, motivo, &w.sellosOrdenes,
                                               !s.SoloGuardar)) {
      w.motivo = motivo.isEmpty() ? QStringLiteral("No se pudieron marcar las órdenes de servicio de la venta.")
                                  : motivo;
      return deshacer(Fin::Fallo);
    }
  }

  if (!paso(Paso::Renglones, w)) return deshacer(Fin::Fallo);
  if (!s.EsNueva) {
    // The log entries already stored for this sale are not written again.
    clsRecordset rs;
    if (!base.AbrirRsParam(rs, QStringLiteral("SELECT COUNT(*) FROM RenglonesQuitadosVenta WHERE idVenta = ?"),
                           {e.idVenta}, silencio())) {
      w.motivo = QStringLiteral("No se pudieron leer los renglones quitados de la venta.");
      return deshacer(Fin::Fallo);
    }
    lineas.MarcarRenglonesQuitadosGuardados(rs.Eof() ? 0 : rs.Valor(0).toInt());
  }
  ContextoGuardadoRenglones cg;
  cg.idCompania = w.contexto.Compania;
  cg.idSedeCompania = w.contexto.Sede;
  cg.Inv = w.contexto.Inventario;
  cg.idUsuario = w.contexto.Usuario;
  // The station a line is removed at, in its row and in the removal log.
  cg.idEstacion = w.estacion.left(38);
  GuardadoRenglones g(base, cg);
  // A new sale has no stored lines to replace; realised here, its lines are
  // written valid at once.
  g.VentaNueva = s.EsNueva;
  g.RenglonesValidos = s.EsNueva && estampar && !e.EsNota && !s.CobroAdelantado;
  PasosGuardadoVenta::Instalar(g);
  // A return bills no instalment: the ones its copied lines name are those
  // it gives back, let go above.
  if (devolucion) g.VerificarIntegridadInfoCuotaServicios = nullptr;
  // The serials of the lines go with them through the serials' store; a
  // sale without a serial set, or an installation without the store, keeps
  // the save's refusal of serialised lines.
  if (IRenglonSeriales* seriales = s.Seriales) {
    auto almacen = RegistroServicios::obtener<IAlmacenSeriales>();
    // What an earlier, rolled-back attempt left in the set is not this one's.
    almacen->DescartarGuardado(*seriales);
    if (almacen->Disponible())
      g.GuardarSeriales = [almacen, seriales, inv = cg.Inv, usuario = cg.idUsuario](
                              clsDB& db, const clsRenglonFactura&, qint32 renglon, qint32 idMovimiento,
                              bool cerrarCiclo, qint32 idVenta, QString& motivo) {
        return almacen->GuardarRenglonVenta(db, *seriales, renglon, idMovimiento, cerrarCiclo, idVenta, inv, usuario,
                                            motivo);
      };
  }
  if (!g.GuardarImpuestos) {
    const std::shared_ptr<clsImpuesto> motor = w.motor;
    g.GuardarImpuestos = [motor](clsDB& db, const clsRenglonFactura&, qint32 renglon, qint32 idMovimiento) {
      return AlmacenImpuestos::GuardarRenglon(db, *motor, renglon, idMovimiento);
    };
  }
  // Each of the sale's own service lines keeps the order it made.
  if (servicios)
    g.OrdenServicioPropia = [servicios](qint32 indice) { return servicios->OrdenGuardada(indice); };
  // A sale kept before its service lines made their orders keeps them
  // whole with its lines: realised later, it makes their orders, staff and
  // commissions as a sale never kept does.
  else if (s.Servicios && s.Servicios->Renglones() > 0 && !devolucion)
    g.ServicioPendiente = [pendientes = s.Servicios](qint32 indice) { return pendientes->DatosGuardados(indice); };
  bool pendiente = false;
  if (!g.AgregarRenglones(lineas, e.idVenta, w.ahora, QString(), false, mueveInventario, pendiente)) {
    w.motivo = g.Motivo();
    return deshacer(Fin::Fallo);
  }

  if (!paso(Paso::Impuestos, w)) return deshacer(Fin::Fallo);
  // A sale by totals has no lines to total its taxes from: they are the
  // document's own, as given.
  if (e.EsNota && s.ImpuestosDocumento) *w.motor = *s.ImpuestosDocumento;
  if (motorPropio) *w.motor = *motorPropio;
  if (!AlmacenImpuestos::GuardarDocumento(base, *w.motor, 1, e.idVenta, s.EsNueva)) {
    w.motivo = QStringLiteral("No se pudieron guardar los impuestos de la venta.");
    return deshacer(Fin::Fallo);
  }
  // Each row keeps its class's tax to the cent (its own rounding), and the
  // header's tax is the sum of those. Where the header holds a tax of its
  // own (a return held to what its sale has left), the rows tell it too.
  const int decimales = ImpuestoEnCentimos::DecimalesMoneda();
  const auto tamano = [](const Monto& m) { return m.esNegativo() ? Monto() - m : m; };
  if (clasesDevolucion) {
    // A return of a sale: each row is its class as the sale charged it.
    for (const ClasesDevolucionVenta::Clase& c : clasesDevolucion->clases) {
      const qint32 p = w.motor->UbicarIndiceImpuestoPorID(c.idImpuesto);
      const ImpuestoDocumento* i = p > 0 ? w.motor->Posicion(p) : nullptr;
      if (!i || !AlmacenImpuestos::GuardarRedondeosImpuesto(base, AlmacenImpuestos::kVenta, e.idVenta, c.idImpuesto,
                                                            c.Base - i->totalBaseImponible,
                                                            c.Exento - i->totalExento,
                                                            c.Impuesto - i->totalImpuesto)) {
        w.motivo = QStringLiteral("No se pudo guardar el redondeo de los impuestos de la venta.");
        return deshacer(Fin::Fallo);
      }
      w.motor->EstablecerTotalesGuardados(c.idImpuesto, c.alicuota, i->totalBaseImponible, i->totalExento,
                                          i->totalImpuesto, c.Base - i->totalBaseImponible,
                                          c.Exento - i->totalExento, c.Impuesto - i->totalImpuesto);
    }
  } else if (restoUltima) {
    // Each tax of the return that takes the last of its sale is what the
    // sale has left of it, base and tax; a tax left over where the return
    // has no row of it goes to its largest row, so the rows still tell the
    // header's tax.
    struct Objetivo {
      QString id;
      Monto base, impuesto, actual;
    };
    std::vector<Objetivo> objetivos;
    Monto suma;
    for (qint32 p = 1; p <= w.motor->NumeroImpuestos(); ++p) {
      const ImpuestoDocumento* i = w.motor->Posicion(p);
      if (i->ocurrencias() <= 0) continue;
      const Monto propio = ImpuestoEnCentimos::DeClase(*i, decimales);
      Objetivo o{i->fila.idImpuesto, Monto(), propio, propio};
      if (const auto it = restoUltima->PorImpuesto.find(o.id); it != restoUltima->PorImpuesto.end()) {
        o.base = Monto() - it->second.Base;
        o.impuesto = Monto() - it->second.Impuesto;
      }
      suma += o.impuesto;
      objetivos.push_back(o);
    }
    size_t mayor = 0;
    for (size_t k = 1; k < objetivos.size(); ++k)
      if (tamano(objetivos[mayor].impuesto) < tamano(objetivos[k].impuesto)) mayor = k;
    if (!objetivos.empty()) objetivos[mayor].impuesto += e.Impuestos - suma;
    for (const Objetivo& o : objetivos) {
      if (o.impuesto == o.actual && o.base.esCero()) continue;
      if (!AlmacenImpuestos::EstablecerRedondeoImpuesto(base, AlmacenImpuestos::kVenta, e.idVenta, o.id, o.base,
                                                        o.impuesto)) {
        w.motivo = QStringLiteral("No se pudo guardar el redondeo de los impuestos de la venta.");
        return deshacer(Fin::Fallo);
      }
    }
  } else if (!(e.EsNota && s.ImpuestosDocumento)) {
    // The rows' bases and exempt amounts are each rounded to the cent, and
    // what they then differ from the header's base (a lines' sum with
    // fractions of a cent, as a restaurant's service has, rounded once)
    // goes, a cent a figure, where no class's printed tax stops being its
    // base at its rate (an exempt amount first): so a row's base, tax and
    // exempt amount add up, to the cent, to what the header and the sales
    // book show. Each row keeps its class's tax (its own base at its rate
    // where a discount on the total shared it), as the window showed it,
    // stored with its rounding.
    const std::vector<ImpuestoEnCentimos::Clase> clases = ImpuestoEnCentimos::Clases(
        *w.motor, decimales, !e.OtroDescuento.esCero(), e.SubTotal - e.Descuentos - e.OtroDescuento);
    // A header whose tax is not the sum of its classes' (a return never
    // refunds more tax than its sale has left) puts the difference on its
    // largest row: the rows still add up to what was charged.
    const Monto diferencia = e.Impuestos - ImpuestoEnCentimos::Suma(clases);
    struct Fila {
      const ImpuestoDocumento* i;
      Monto redBI, redExento, redImpuesto;
      bool cambia = false;
    };
    std::vector<Fila> filas;
    size_t mayor = 0;
    for (const ImpuestoEnCentimos::Clase& c : clases) {
      const ImpuestoDocumento* i = c.fila;
      Fila f{i, c.base - i->totalBaseImponible, c.exento - i->totalExento, c.impuesto - i->totalImpuesto};
      // As GuardarDocumento wrote it: no base rounding, the tax's own cents.
      f.cambia = f.redImpuesto != i->redImpuesto;
      filas.push_back(f);
      if (tamano(filas[mayor].i->totalImpuesto) < tamano(i->totalImpuesto)) mayor = filas.size() - 1;
    }
    if (!filas.empty() && !diferencia.esCero()) {
      filas[mayor].redImpuesto += diferencia;
      filas[mayor].cambia = true;
    }
    for (const Fila& f : filas) {
      if (f.redBI.esCero() && f.redExento.esCero() && !f.cambia) continue;
      if (!AlmacenImpuestos::GuardarRedondeosImpuesto(base, AlmacenImpuestos::kVenta, e.idVenta,
                                                      f.i->fila.idImpuesto, f.redBI, f.redExento, f.redImpuesto)) {
        w.motivo = QStringLiteral("No se pudo guardar el redondeo de los impuestos de la venta.");
        return deshacer(Fin::Fallo);
      }
    }
  }

  if (estampar) {
    if (!paso(Paso::Sello, w)) return deshacer(Fin::Fallo);
    e.VentaRealizada = e.EsNota || !s.CobroAdelantado;
    e.CobroAdelantado = s.CobroAdelantado;
    const QString notas = e.Notas.isEmpty() ? e.DetallesPago : e.Notas;
    // A realised sale goes up with the branch's open upload lot, read on
    // this connection inside this transaction so that no upload can close
    // the lot between the read and the stamp; its lines, taxes and
    // payments travel with it. Without the exchange client (no lot) the
    // stamp it had stays.
    qint32 lote = 0;
    if (e.VentaRealizada && w.contexto.LoteAbierto) {
      if (!paso(Paso::Lote, w)) return deshacer(Fin::Fallo);
      lote = w.contexto.LoteAbierto(base, w.contexto.Compania, w.contexto.Sede);
    }
    qint32 n = 0;
    const bool ok = base.SentenciaReutilizableSilenciosa(
        QStringLiteral("UPDATE Ventas SET VentaRealizada = ?, FechaValidacion = ?, DiaValidacion = ?, Notas = ?, "
                       "FechaCreacion = ?, DiaCreacion = ?, MesCreacion = ?, DescripcionModoPago = ?, "
                       "Vencimiento = ?, CostoActual = ?, idLoteTransporte = COALESCE(?, idLoteTransporte), "
                       "VentaACredito = ?, RWVS = ? WHERE idVenta = ?"))
        .Ejecutar(
        {logico(e.VentaRealizada), e.VentaRealizada ? QVariant(w.ahora) : nulo(QMetaType::QDateTime),
         e.VentaRealizada ? dia(w.ahora) : nulo(QMetaType::QDateTime), textoONulo(notas), w.ahora, dia(w.ahora),
         primeroDeMes(w.ahora), textoONulo(e.DescripcionModoPago), e.EsNota && s.Contado ? QVariant(w.ahora) : dia(e.Vencimiento.isValid() ? e.Vencimiento : w.ahora),
         monto(lineas.TotalCosto(true)), lote > 0 ? QVariant(lote) : nulo(QMetaType::Int), logico(e.VentaACredito),
         w.sello + 1, e.idVenta},
        &n);
    if (!ok || n != 1) {
      w.motivo = QStringLiteral("No se pudo marcar la venta como realizada.");
      return deshacer(Fin::Fallo);
    }
    // Each write of the row moves its stamp once, and says so itself.
    ++w.sello;
    // A restaurant account charged gives its table back with the sale.
    if (e.VentaRealizada && !e.Ambiente.isEmpty() &&
        !base.SentenciaReutilizableSilenciosa(QStringLiteral("DELETE FROM MesasOcupadas WHERE idVenta = ?"))
             .Ejecutar({e.idVenta})) {
      w.motivo = QStringLiteral("No se pudo liberar la mesa de la cuenta.");
      return deshacer(Fin::Fallo);
    }
    if (!e.EsNota && e.VentaRealizada && !g.RenglonesValidos && !g.EstablecerEstado(e.idVenta, true, false)) {
      w.motivo = g.Motivo();
      return deshacer(Fin::Fallo);
    }
    e.FechaCreacion = w.ahora;
    if (e.VentaRealizada) e.FechaValidacion = w.ahora;
    e.Notas = notas;
  }

  if (w.documento && e.VentaRealizada) {
    // The number and the row go with the sale: a rollback gives the number
    // back, and the unique key refuses one two stations took at once.
    if (!paso(Paso::Documento, w)) return deshacer(Fin::Fallo);
    SolicitudDocumentoVenta d = *w.documento;
    d.idVenta = e.idVenta;
    d.Fecha = w.ahora;
    DocumentoVentaRegistrado registrado;
    if (!RegistroDocumentosVenta(base).Registrar(d, registrado, w.motivo)) return deshacer(Fin::Fallo);
    const int slot = EncabezadoVenta::SlotDeTipo(d.Tipo);
    if (slot >= 0) {
      DatosDocumento& x = e.Documentos[static_cast<size_t>(slot)];
      x = DatosDocumento{};
      x.Existe = true;
      x.Serie = registrado.Serie;
      x.PrefijoNumero = registrado.PrefijoNumero;
      x.Numero = QString::number(registrado.Numero);
      x.Fecha = registrado.Fecha;
      x.TieneControl = registrado.TieneControl;
      if (registrado.TieneControl) {
        x.NumeroControl = QString::number(registrado.NumeroControl);
        x.PrefijoNumeroControl = registrado.PrefijoNumeroControl;
      }
    }
  }

  if (w.documentoFiscal >= 0 && e.VentaRealizada) {
    // Owed with the sale: a rollback takes it back, a commit leaves it for
    // the print that follows (which takes it) or for the next opening of
    // the till, should this station stop before the print.
    if (!paso(Paso::Documento, w)) return deshacer(Fin::Fallo);
    if (!EmisionesPendientesVenta::Anotar(base, e.idVenta, w.documentoFiscal, s.EsNueva)) {
      w.motivo = QStringLiteral("No se pudo dejar pendiente el documento fiscal de la venta.");
      return deshacer(Fin::Fallo);
    }
  }

  if (s.DentroDeLaTransaccion) {
    QString motivo;
    if (!s.DentroDeLaTransaccion(base, e, motivo)) {
      w.motivo = motivo.isEmpty() ? QStringLiteral("No se pudo completar la venta.") : motivo;
      return deshacer(Fin::Fallo);
    }
  }
  return true;
}
