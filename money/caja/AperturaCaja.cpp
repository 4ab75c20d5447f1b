/*
 * Opens a register's shift, or adds cash to one already open, by inserting a single opening
 * movement. Abrir checks the right, lets abrir do the work, then forgets the register's cached
 * state and refreshes the display whatever the result. abrir reads the lock state, puts its
 * questions with no transaction open, and only then takes the lock and writes. For a closed
 * register the counter read at the start is handed to the lock, which is how a change made during
 * the questions is noticed.
 */
#include "caja/AperturaCaja.h"

#include "caja/CajaCompartida.h"
#include <QVariant>

#include "caja/BloqueoCaja.h"
#include "caja/CajaVentas.h"
#include "caja/IDialogosCaja.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "formato/FormatoValores.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"

namespace {

// Numbers of the resource texts that cadena loads for the questions and messages below.
constexpr int kSumarAlSaldo = 35224;
constexpr int kTipeeMonto = 35313;
constexpr int kSaldoActual = 35315;
constexpr int kConExito = 10025;
constexpr int kErrorAgregar = 15002;
constexpr int kCajaCambiadaApertura = 63000;
constexpr int kNoSeLeyoCaja = 63008;

QString cadena(int n) { return Core::CargarTextoRecurso(n); }

}  // namespace

// The database, the dialogs and the cache are held by reference and must outlive this object; the
// session is its own copy.
AperturaCaja::AperturaCaja(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos, CacheCaja& cache)
    : db_(db), sesion_(std::move(sesion)), dialogos_(dialogos), cache_(cache) {}

AperturaCaja::Resultado AperturaCaja::Abrir(const QString& idCaja, const QString& titulo) {
  if (!dialogos_.Permitido(kPermisoAbrirCerrar, true)) return Resultado::SinPermiso;
  const Resultado r = abrir(idCaja, titulo);
  cache_.Olvidar(idCaja);
  dialogos_.ActualizarVisor();
  return r;
}

AperturaCaja::Resultado AperturaCaja::abrir(const QString& idCaja, const QString& titulo) {
  BloqueoCaja bloqueo(db_, sesion_, cache_);
  // What the question is put on: the lock's counter now, and the float the
  // last closing left when the register is closed.
  const std::optional<BloqueoCaja::Estado> estado = bloqueo.Leer(idCaja);
  Monto fondo;
  bool leido = estado.has_value();
  // Only a closed register has a float to carry over. On an open one fondo stays zero, so the
  // movement holds just the typed cash.
  if (leido && !estado->Abierta) {
    qint32 idCierre = -1, uno = 1;
    QString caja = idCaja;
    QDateTime fecha;
    Monto montoCierre;
    leido = CajaVentas(db_, sesion_, cache_)
                .UltimoMovimientoOperacionCaja(idCierre, caja, fecha, uno, CajaVentas::OperacionCierre(), false,
                                               montoCierre);
    // CierreCaja writes the closing movement with the float negated, so the sign is turned back: a
    // float of 500 is stored as -500 and becomes 500 here.
    fondo = -montoCierre;
  }
  // Covers a failed read of the lock state as well as of the last closing; past this point estado
  // can be dereferenced.
  if (!leido) {
    dialogos_.Avisar(cadena(kNoSeLeyoCaja) + QStringLiteral(" ") + db_.UltimoError().text(), titulo);
    return Resultado::Fallida;
  }
  // Opened at another station, this one is told whose shift it adds to
  // before it is asked how much.
  if (estado->Abierta)
    if (const QString otra = CajaCompartida(db_, sesion_, cache_).Aviso(idCaja); !otra.isEmpty())
      dialogos_.Informar(otra, CajaCompartida::kTitulo);
  const QString texto = estado->Abierta
                            ? cadena(kSumarAlSaldo)
                            : cadena(kSaldoActual) + QStringLiteral(" ") +
                                  FormatoValores::formatear(fondo, AjustesCampos().sDefaultMascaraMoneda) +
                                  QStringLiteral("\r\n\r\n") + cadena(kTipeeMonto);
  Monto tecleado;
  // Without the right to type an amount the question is skipped and tecleado stays zero, so a
  // closed register opens with its float alone.
  if (dialogos_.Permitido(kPermisoTeclearMonto, false) && !dialogos_.PedirMonto(texto, Monto(), tecleado))
    return Resultado::Cancelada;
  // A negative amount ends like a cancelled question, with no message and nothing written.
  if (tecleado < Monto()) return Resultado::Cancelada;

  QString error;
  bool cambiada = false;
  if (!db_.vBeginTrans()) {
    error = db_.UltimoError().text();
  } else {
    // Closed: it opens only if nobody opened or closed it since the
    // question (a second float would be taken). Open: the cash is added
    // while it stays open.
    const bool intentado = paso(Paso::Bloqueo);
    // Tomar answers with a text that is empty on success, while Abrir returns a bool and compares
    // against the counter read before the questions.
    const bool tomado =
        intentado && (estado->Abierta ? bloqueo.Tomar(idCaja).isEmpty() : bloqueo.Abrir(idCaja, estado->RWVS));
    // A step refused through AlPaso is a plain failure; only an attempt that ran without getting
    // the lock counts as a changed register.
    cambiada = intentado && !tomado;
    bool ok = tomado;
    if (ok) {
      // The amount is float plus typed cash: 500 left and 200 typed give 700 on a closed register,
      // 200 on an open one. The lot is a typed null unless its number is positive.
      ok = paso(Paso::Movimiento) &&
           db_.EjecutarSQLParam(
               QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, idOperacionCaja, Monto, Entrada, "
                              "RealizadoPor, Fecha, idCompania, idSedeCompania, Estacion, idLoteTransporte) VALUES "
                              "(?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?)"),
               nullptr,
               {idCaja, CajaVentas::FormaDePagoEfectivo(), CajaVentas::OperacionApertura(),
                (tecleado + fondo).toStringFijo(), sesion_.usuario, sesion_.Ahora(), sesion_.idCompania,
                sesion_.idSedeCompania,
                // Which station opened it, as its sales' movements say.
                sesion_.EstacionONula(),
                sesion_.LoteAbierto(db_) > 0 ? QVariant(sesion_.LoteAbierto(db_)) : QVariant(QMetaType(QMetaType::Int))},
               {.avisarError = false});
      if (!ok) error = cadena(kErrorAgregar) + QStringLiteral(": ") + db_.UltimoError().text();
    }
    if (ok) ok = paso(Paso::Confirmacion) && db_.vCommitTrans(false);
    if (!ok) {
      // Taken before the rollback, which could replace the last error; a text already set by the
      // failed insert is kept.
      if (error.isEmpty() && !cambiada) error = db_.UltimoError().text();
      db_.vRollBackTrans();
    }
    if (ok) {
      // All of this waits for the commit, so the drawer does not open for a shift that was rolled
      // back.
      if (AlConfirmar) AlConfirmar();
      dialogos_.AbrirGaveta();
      if (InformarExito) dialogos_.Informar(cadena(kConExito), titulo);
      return Resultado::Abierta;
    }
  }
  // The messages come after the transaction has ended, so no lock is held while a dialog waits for
  // the cashier.
  if (cambiada) {
    dialogos_.Avisar(cadena(kCajaCambiadaApertura), titulo);
    return Resultado::CajaCambiada;
  }
  dialogos_.Avisar(error.isEmpty() ? cadena(kErrorAgregar) : error, titulo);
  return Resultado::Fallida;
}
