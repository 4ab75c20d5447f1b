#include "caja/CierreCaja.h"

#include <QVariant>

#include "RegistroServicios.h"
#include "bancos/PosteoBancosJornada.h"
#include "caja/BloqueoCaja.h"
#include "caja/CajaVentas.h"
#include "caja/ChequeosCierre.h"
#include "caja/IConciliacionCaja.h"
#include "caja/IDialogosCaja.h"
#include "caja/IReportesCierre.h"
#include "caja/MovimientosCaja.h"
#include "caja/SaldoCaja.h"
#include "clsDB.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"
#include "ventana/ListaMovimientosCaja.h"

namespace {

constexpr int kCierreImplica = 35220;
constexpr int kSeguroContinuar = 35221;
constexpr int kRetiroMayorQueSaldo = 35235;
constexpr int kErrorAgregar = 15002;
constexpr int kCajaCambiadaCierre = 63001;
constexpr int kNoSeLeyoCaja = 63008;
constexpr int kFaltanteRegistrado = 63009;
constexpr int kJornadaCerrada = 63011;

QString cadena(int n) { return Core::CargarTextoRecurso(n); }
QVariant loteONulo(qint32 lote) { return lote > 0 ? QVariant(lote) : QVariant(QMetaType(QMetaType::Int)); }

}  // namespace

CierreCaja::CierreCaja(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos,
                       std::shared_ptr<IConciliacionCaja> conciliacion, CacheCaja& cache)
    : db_(db),
      sesion_(std::move(sesion)),
      dialogos_(dialogos),
      conciliacion_(conciliacion ? std::move(conciliacion) : std::make_shared<IConciliacionCaja>()),
      cache_(cache) {}

void CierreCaja::Reportes(std::shared_ptr<IReportesCierre> r) { reportes_ = std::move(r); }

CierreCaja::Resultado CierreCaja::Cerrar(const QString& idCaja, const QString& titulo) {
  if (!dialogos_.Permitido(kPermisoAbrirCerrar, true)) return Resultado::SinPermiso;
  if (!ChequeosCierre(db_, sesion_, dialogos_).VerificarVentasSinFactura(idCaja)) return Resultado::Cancelada;
  const Resultado r = cerrar(idCaja, titulo);
  if (r == Resultado::NoAbierta || r == Resultado::RetiroNegativo) return r;
  cache_.Olvidar(idCaja);
  dialogos_.ActualizarVisor();
  return r;
}

CierreCaja::Resultado CierreCaja::cerrar(const QString& idCaja, const QString& titulo) {
  // The counter before the count: any movement from then on sends the
  // cashier back to count again.
  BloqueoCaja bloqueo(db_, sesion_, cache_);
  const std::optional<BloqueoCaja::Estado> estado = bloqueo.Leer(idCaja);
  if (!estado) {
    dialogos_.Avisar(cadena(kNoSeLeyoCaja) + QStringLiteral(" ") + db_.UltimoError().text(), titulo);
    return Resultado::Fallida;
  }
  if (!estado->Abierta) return Resultado::NoAbierta;
  // The count's differences come back unwritten: they go with the shift's
  // rows, after the last question, or not at all.
  IConciliacionCaja::Resultado conteo = conciliacion_->Conciliar(idCaja, true, true);
  if (!conteo.Aceptada) {
    if (Monto() < conteo.FaltanteDeclarado) dialogos_.Informar(cadena(kFaltanteRegistrado), Seguridad::NombreProducto());
    return Resultado::Cancelada;
  }
  diferencias_ = std::move(conteo.Diferencias);
  if (!dialogos_.Confirmar(cadena(kCierreImplica) + QStringLiteral("\r\r") + cadena(kSeguroContinuar), titulo, false))
    return Resultado::Cancelada;

  CajaVentas caja(db_, sesion_, cache_);
  qint32 idCierre = -1, idApertura = -1, uno = 1;
  QString c = idCaja;
  QDateTime fechaCierre, fechaApertura;
  Monto montoCierreAnterior, monto;
  if (!caja.UltimoMovimientoOperacionCaja(idCierre, c, fechaCierre, uno, CajaVentas::OperacionCierre(), false,
                                          montoCierreAnterior) ||
      !caja.UltimoMovimientoOperacionCaja(idApertura, c, fechaApertura, uno = 1, CajaVentas::OperacionApertura(),
                                          false, monto)) {
    dialogos_.Avisar(cadena(kNoSeLeyoCaja) + QStringLiteral(" ") + db_.UltimoError().text(), titulo);
    return Resultado::Fallida;
  }
  if (!(idApertura > idCierre)) return Resultado::NoAbierta;

  std::optional<SaldoCaja::Saldos> saldos = SaldoCaja(db_, sesion_).Leer(idCaja, idCierre);
  if (!saldos) {
    dialogos_.Avisar(cadena(kNoSeLeyoCaja) + QStringLiteral(" ") + db_.UltimoError().text(), titulo);
    return Resultado::Fallida;
  }
  // The float is asked against the register as the count left it: the
  // differences it accepted are part of what stays.
  for (const FilaMovimientoCaja& f : diferencias_) {
    saldos->Total += f.Monto;
    if (f.idFormaDePago.compare(CajaVentas::FormaDePagoEfectivo(), Qt::CaseInsensitive) == 0)
      saldos->Efectivo += f.Monto;
  }
  const std::optional<Monto> fondo = ChequeosCierre(db_, sesion_, dialogos_).PedirFondoCaja(saldos->Efectivo);
  if (!fondo) return Resultado::Cancelada;
  if (saldos->Total - *fondo < Monto()) {
    dialogos_.Avisar(cadena(kRetiroMayorQueSaldo), titulo);
    return Resultado::RetiroNegativo;
  }

  bool cambiada = false, negativo = false;
  QString error;
  bool ok = db_.vBeginTrans();
  if (ok) {
    // The float this shift began with is what the previous closing left.
    const Monto fondoAnterior = idCierre >= 0 ? -montoCierreAnterior : Monto();
    ok = escribir(idCaja, estado->RWVS, idCierre, fechaApertura, fondoAnterior, *fondo, cambiada, negativo);
    if (ok) ok = paso(Paso::Confirmacion) && db_.vCommitTrans(false);
    if (!ok) {
      error = db_.UltimoError().text();
      db_.vRollBackTrans();
    }
  } else {
    error = db_.UltimoError().text();
  }
  if (!ok) {
    // Told only now that nothing of the closing is left.
    if (cambiada) {
      dialogos_.Avisar(cadena(kCajaCambiadaCierre), titulo);
      return Resultado::CajaCambiada;
    }
    if (negativo) {
      dialogos_.Avisar(cadena(kRetiroMayorQueSaldo), titulo);
      return Resultado::CajaCambiada;
    }
    dialogos_.Avisar(cadena(kErrorAgregar) + QStringLiteral(": ") + error, titulo);
    return Resultado::Fallida;
  }
  cache_.Olvidar(idCaja);
  if (AlConfirmar) AlConfirmar();
  // The shift's money goes to the banks now, a step of its own: when it
  // cannot, the shift stays pending and the cashier is told why.
  const PosteoBancosJornada::Resultado posteo =
      PosteoBancosJornada(db_, sesion_, bancos_).Postear(jornada_.idJornada);
  if (posteo != PosteoBancosJornada::Resultado::Posteada && posteo != PosteoBancosJornada::Resultado::YaPosteada)
    dialogos_.Informar(PosteoBancosJornada::Mensaje(posteo), Seguridad::NombreProducto());
  // Printed only now, with the shift committed and no transaction open.
  (reportes_ ? reportes_ : Servicio<IReportesCierre>())->TrasCerrar(idCaja, jornada_.idJornada);
  dialogos_.Informar(cadena(kJornadaCerrada), Seguridad::NombreProducto());
  return Resultado::Cerrada;
}

bool CierreCaja::escribir(const QString& idCaja, qint32 rwvs, qint32 idCierreAnterior, const QDateTime& fechaApertura,
                          const Monto& fondoAnterior, const Monto& fondo, bool& cambiada, bool& negativo) {
  if (!paso(Paso::Bloqueo)) return false;
  if (!BloqueoCaja(db_, sesion_, cache_).Cerrar(idCaja, rwvs)) {
    cambiada = true;
    return false;
  }
  MovimientosCaja diferencias(db_, sesion_, cache_);
  for (FilaMovimientoCaja f : diferencias_) {
    f.idCaja = idCaja;
    if (!paso(Paso::Diferencias) || !diferencias.AgregarFila(f)) return false;
  }
  // The balance and the totals as the database holds them under the lock:
  // no movement can join the shift between this reading and the stamping.
  if (!paso(Paso::Saldo)) return false;
  const std::optional<SaldoCaja::Turno> turno = SaldoCaja(db_, sesion_).LeerTurno(idCaja, idCierreAnterior);
  if (!turno) return false;
  // The incomings, outgoings and balance the register window shows, from
  // the very movements and reckoning of its list: the shift row records
  // these and no other reckoning of them.
  const std::optional<ListaMovimientosCaja::Totales> lista =
      ListaMovimientosCaja(db_, sesion_).LeerTotales(ListaMovimientosCaja::Alcance::UnaCaja, idCaja);
  if (!lista) return false;
  const Monto saldo = lista->Saldo();
  const Monto retiro = saldo - fondo;
  if (retiro < Monto()) {
    negativo = true;
    return false;
  }
  const QDateTime t = sesion_.Ahora();
  const qint32 lote = sesion_.LoteAbierto(db_);
  const QString insertar = QStringLiteral(
      "INSERT INTO MovimientoCaja (idCaja, idFormaDePago, idOperacionCaja, Monto, Entrada, RealizadoPor, Fecha, "
      "idCompania, idSedeCompania, Estacion, idLoteTransporte) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  auto movimiento = [&](const QString& operacion, const Monto& m, bool entrada, const QDateTime& fecha) {
    return db_.EjecutarSQLParam(insertar, nullptr,
                                {idCaja, CajaVentas::FormaDePagoNoAplica(), operacion, m.toStringFijo(),
                                 entrada ? 1 : 0, sesion_.usuario, fecha, sesion_.idCompania, sesion_.idSedeCompania,
                                 sesion_.EstacionONula(), loteONulo(lote)},
                                {.avisarError = false});
  };
  if (!paso(Paso::Retiro) || !movimiento(CajaVentas::OperacionRetiroCaja(), -retiro, false, t)) return false;
  if (!paso(Paso::Cierre) || !movimiento(CajaVentas::OperacionCierre(), -fondo, true, t.addSecs(1))) return false;

  // The withdrawal and the float's closing are written after the balance
  // was taken: the row's incomings and outgoings are the window's, the
  // closing amount is the balance it showed, and the float left for the
  // next shift is kept beside the one this shift began with.
  const qint32 movimientos = turno->Movimientos + 2;
  if (!paso(Paso::Jornada) ||
      !db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO JornadaCaja (idCaja, idCompania, idSedeCompania, FechaApertura, FechaCierre, "
                         "CierreRealizadoPor, NumeroMovimientos, MontoApertura, Ingresos, Egresos, MontoCierre, "
                         "SaldoRestante, SaldoAnterior, BancosPendiente, idLoteTransporte) VALUES (?, ?, ?, ?, ?, ?, "
                         "?, ?, ?, ?, ?, ?, ?, 1, ?)"),
          nullptr,
          {idCaja, sesion_.idCompania, sesion_.idSedeCompania,
           fechaApertura.isValid() ? QVariant(fechaApertura) : QVariant(QMetaType(QMetaType::QDateTime)), t,
           sesion_.usuario.toUpper(), movimientos, turno->Aperturas.toStringFijo(), lista->Ingresos.toStringFijo(),
           lista->Egresos.toStringFijo(), saldo.toStringFijo(), fondo.toStringFijo(), fondoAnterior.toStringFijo(),
           loteONulo(lote)},
          {.avisarError = false}))
    return false;
  const qint32 idJornada = static_cast<qint32>(db_.UltimoIdInsertado());
  if (idJornada < 1) return false;

  // Every movement of the shift carries its number, annulled ones too.
  qint32 estampados = 0;
  QVariantList valores{idJornada};
  QString estampar = QStringLiteral("UPDATE MovimientoCaja SET idJornada = ?");
  if (lote > 0) {
    estampar += QStringLiteral(", idLoteTransporte = ?");
    valores << lote;
  }
  estampar += QStringLiteral(
      " WHERE idCaja = ? AND idJornada IS NULL AND idMovimiento > ? AND idCompania = ? AND idSedeCompania = ?");
  valores << idCaja << idCierreAnterior << sesion_.idCompania << sesion_.idSedeCompania;
  if (!paso(Paso::Estampado) || !db_.EjecutarSQLParam(estampar, &estampados, valores, {.avisarError = false}))
    return false;
  // The shift row's totals are those of the rows stamped, or nothing holds.
  if (estampados != movimientos) return false;
  jornada_ = {idJornada, estampados, saldo, fondo};
  return true;
}
