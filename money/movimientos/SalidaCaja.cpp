/*
 * Pays cash out of the workstation's register as one negative movement: a typed 25.00 is written
 * as -25.00. Guardar checks the operation and fields and fills the row before the transaction
 * starts, then locks the register, checks its cash, adds the row and commits. A failed step clears
 * ok, which skips the rest and leads to the shared rollback block.
 */
#include "movimientos/SalidaCaja.h"

#include <QVariant>

#include "caja/BloqueoCaja.h"
#include "caja/CajaVentas.h"
#include "caja/FilaMovimientoCaja.h"
#include "caja/IDialogosCaja.h"
#include "caja/MovimientosCaja.h"
#include "clsDB.h"
#include "nucleo/Core.h"

namespace {

constexpr int kConExito = 10008;
constexpr int kErrorAgregar = 15002;
constexpr int kOperacionNoEsSalida = 63450;

QString cadena(int n) { return Core::CargarTextoRecurso(n); }

}  // namespace

SalidaCaja::SalidaCaja(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos, CacheCaja& cache)
    : db_(db), sesion_(std::move(sesion)), dialogos_(dialogos), cache_(cache) {}

SalidaCaja::Resultado SalidaCaja::Guardar(const DatosMovimientoCaja& datos, const QString& titulo) {
  CajaVentas ventas(db_, sesion_, cache_);
  typeOperacionCaja op;
  // Entry kinds are refused here because the row below is always written as an exit.
  if (!ventas.CargarOperacionCaja(op, datos.idOperacionCaja, false) || op.Entrada || op.Sistema) {
    dialogos_.Avisar(cadena(kOperacionNoEsSalida), titulo);
    return Resultado::OperacionInvalida;
  }
  if (datos.Faltante(op) != DatosMovimientoCaja::Campo::Ninguno) return Resultado::FaltaCampo;

  FilaMovimientoCaja f;
  f.idCaja = ventas.CajaEstacion(false);
  f.idFormaDePago = CajaVentas::FormaDePagoEfectivo();
  // Texts the operation does not require are stored empty, whatever the card sent.
  f.Documento = DatosMovimientoCaja::Normalizado(op.RequiereDocumento, datos.Documento);
  f.InfoAdic = DatosMovimientoCaja::Normalizado(op.RequiereInfo, datos.Detalles);
  f.Beneficiario = op.RequiereBeneficiario ? datos.Beneficiario.trimmed() : QString();
  f.idProveedor = op.RequiereProveedor ? datos.idProveedor.trimmed() : QString();
  f.idOperacionCaja = op.idOperacionCaja;
  f.Entrada = false;
  // The amount as typed goes out of the register.
  f.Monto = -datos.Monto;

  if (!db_.vBeginTrans()) {
    dialogos_.Avisar(cadena(kErrorAgregar) + QStringLiteral(": ") + db_.UltimoError().text(), titulo);
    return Resultado::Fallida;
  }
  QString error;
  bool cerrada = false;
  bool ok = paso(Paso::Bloqueo);
  if (ok) {
    // An empty text means the lock is held. It must come before the cash check, or another writer
    // could change the cash between the check and the new row.
    error = BloqueoCaja(db_, sesion_, cache_).Tomar(f.idCaja);
    cerrada = !error.isEmpty();
    ok = !cerrada;
  }
  bool sinEfectivo = false;
  if (ok) {
    // The drawer pays out no more than it holds, read under the lock.
    error = ventas.MotivoSalidaEfectivoInsuficiente(
        f.idCaja, datos.Monto,
        QStringLiteral("Retire a lo sumo el efectivo que hay en la caja, o ingrese primero efectivo en ella."));
    // The reason text doubles as the result: empty means there is enough cash. The flag is kept
    // apart so that the end can answer SinEfectivo and not Fallida.
    sinEfectivo = !error.isEmpty();
    ok = !sinEfectivo;
  }
  if (ok) {
    ok = paso(Paso::Movimiento) && MovimientosCaja(db_, sesion_, cache_).AgregarFila(f);
    if (!ok) error = cadena(kErrorAgregar) + QStringLiteral(": ") + db_.UltimoError().text();
  }
  if (ok) {
    ok = paso(Paso::Confirmacion) && db_.vCommitTrans(false);
    if (!ok) error = cadena(kErrorAgregar) + QStringLiteral(": ") + db_.UltimoError().text();
  }
  if (!ok) {
    db_.vRollBackTrans();
    // The rolled back work may have left its traces in the shared cache, so this register is
    // dropped from it.
    cache_.Olvidar(f.idCaja);
    dialogos_.Avisar(error, titulo);
    // At most one of the two flags can be set, since a failed lock skips the cash check; other
    // failures end as Fallida.
    return cerrada ? Resultado::CajaCerrada : sinEfectivo ? Resultado::SinEfectivo : Resultado::Fallida;
  }
  // Reached only after the commit, so the drawer stays shut for a payment that was not recorded.
  dialogos_.AbrirGaveta();
  dialogos_.Informar(cadena(kConExito), titulo);
  return Resultado::Guardada;
}
