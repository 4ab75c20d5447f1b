/*
 * Puts the builder's open questions to the user in a frmDLGParametrosBancos window and carries the
 * answers back. Pedir settles the database and session, sets up the fields asked for, runs the
 * window and copies its values into the answer. On a cancel the answer is left untouched.
 */
#include "bancos/ui/DialogoMovimientoBancoQt.h"

#include <QApplication>
#include <QComboBox>

#include "bancos/ui/frmDLGParametrosBancos.h"
#include "nucleo/Core.h"

// Either may be missing; Pedir then looks up the application's own at each call.
DialogoMovimientoBancoQt::DialogoMovimientoBancoQt(clsDB* db, std::optional<SesionCaja> sesion)
    : db_(db), sesion_(std::move(sesion)) {}

bool DialogoMovimientoBancoQt::Pedir(const PreguntaMovimientoBanco& p, RespuestaMovimientoBanco& r) {
  clsDB* db = db_ ? db_ : Core::BaseDatosAplicacion();
  // Without a database the window cannot be built, so the interface's own Pedir answers.
  if (!db) return IDialogoMovimientoBanco::Pedir(p, r);
  SesionCaja sesion = sesion_ ? *sesion_ : SesionCaja::DeLaAplicacion();
  // The question's company wins, so the window works for the same company the builder checks the
  // account against.
  if (!p.idCompania.isEmpty()) sesion.idCompania = p.idCompania;
  frmDLGParametrosBancos d(*db, sesion, QApplication::activeWindow());
  if (!p.Titulo.isEmpty()) d.setWindowTitle(p.Titulo);
  // In the order the builder has always called them.
  if (p.PedirCuenta) {
    d.SoloDepositosCaja(p.SoloCuentasCaja);
    d.idCB(p.idCB);
  }
  if (p.PedirMonto) d.Monto(p.Monto);
  if (p.PedirBeneficiario) d.Beneficiario(QString());
  if (p.PedirDocumento) d.Documento(QString());
  if (p.PedirConcepto) d.InfoAdic(p.Concepto);
  if (p.PedirErogacion) d.HabilitarErogacion();
  d.OfrecerDiferimientos(p.Diferimientos);
  d.HabilitarDiferimiento(true);
  if (p.PreCargar) {
    d.MostrarTodosLosDetalles(p.idCB, p.Monto, p.Documento, p.Beneficiario, p.Diferimiento, p.Concepto);
    // Repeated because the field was opened with empty text above.
    if (!p.Beneficiario.isEmpty()) d.Beneficiario(p.Beneficiario);
  }
  if (!p.HabilitarDiferimiento) d.HabilitarDiferimiento(false);
  // With no account to choose the question cannot be answered: the user may
  // leave it, and the caller keeps the movement pending.
  const bool sinCuentas = p.PedirCuenta && d.cmb(frmDLGParametrosBancos::kCuenta)->count() == 0;
  if (p.Obligado && !sinCuentas) d.Obligado(true);
  d.exec();
  if (!d.SeAcepto()) return false;
  // What was not asked stands as the builder had it.
  ValoresDialogoBanco v;
  v.idCB = p.idCB;
  v.Monto = p.Monto;
  v.Documento = p.Documento;
  v.Beneficiario = p.Beneficiario;
  v.Diferimiento = p.Diferimiento;
  v.Concepto = p.Concepto;
  d.DevolverValores(v);
  r.idCB = v.idCB;
  r.Monto = v.Monto;
  r.Documento = v.Documento;
  r.Beneficiario = v.Beneficiario;
  r.Diferimiento = v.Diferimiento;
  r.Concepto = v.Concepto;
  r.idErogacion = v.Erogacion;
  r.FechaLiberacion = v.FechaLiberacion;
  return true;
}
