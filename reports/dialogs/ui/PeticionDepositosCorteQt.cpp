/*
 * Answers the stock question with its cut-off day, either from the defaults or through a modal
 * frmQryDepositos. The window loads its lists, takes the listing's settings from p and is then
 * shown; r is written on acceptance or in an express run.
 */
#include "PeticionDepositosCorteQt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDebug>
#include <QLabel>

#include "PantallaDialogos.h"
#include "frmQryDepositos.h"

bool PeticionDepositosCorteQt::Pedir(clsDB& db, const QString& inventario, bool expreso,
                                     const PeticionDepositos::Preparacion& p, const QDate& hoy,
                                     PeticionDepositosCorte::Respuesta& r) {
  // Tested before the screen check, so an express run without windows still gets its answer.
  if (expreso) {
    qInfo().noquote() << "reportes: modo expreso, el filtro de artículos y depósitos toma sus valores iniciales y "
                         "la fecha de hoy como corte";
    r.filtro = PeticionDepositos::Predeterminado(p);
    r.corte = hoy;
    return true;
  }
  if (!PantallaDialogos::Disponible("de artículos y depósitos")) return false;
  frmQryDepositos f(db, inventario, QApplication::activeWindow());
  f.HabilitarBotonSeriales(p.habilitarSeriales);
  if (!f.Local_PrepararForm()) return false;
  f.HabilitarCampoFechaCorte(hoy);
  // Enables or disables a box together with its label, when it has one.
  const auto habilitar = [&f](QComboBox* c, bool si) {
    c->setEnabled(si);
    if (QLabel* l = f.Etiqueta(c)) l->setEnabled(si);
  };
  if (p.habilitarInventariar) habilitar(f.cmbInventariar(), true);
  if (p.habilitarSoloExento) f.chkMostrarSoloExento()->setEnabled(true);
  // Presence is tested apart from the value, so a fixed false also locks the box, unticked.
  if (p.agruparPorDepositosFijo) {
    f.chkAgruparPorDepositos()->setEnabled(false);
    f.chkAgruparPorDepositos()->setChecked(*p.agruparPorDepositosFijo);
  }
  habilitar(f.cmbExistencia(), p.habilitarExistencia);
  if (p.incluirCantidadCeroInicial) f.chkIncluirCantidadCero()->setChecked(*p.incluirCantidadCeroInicial);
  f.chkIncluirCantidadCero()->setEnabled(p.habilitarIncluirCantidadCero);
  if (!p.habilitarMostrarCantidad) f.chkMostrarCantidad()->setEnabled(false);
  // The box is held on its first row and locked there.
  if (p.todosLosDepositosFijo) {
    f.cmbDeposito()->setCurrentIndex(0);
    habilitar(f.cmbDeposito(), false);
  }
  // The serial boxes follow the grouping as it now stands.
  f.chkAgruparPorDepositos_Click();
  f.exec();
  if (!f.Aceptar()) return false;
  r.filtro = f.Filtro();
  r.corte = f.dtFechaCorte()->date();
  return true;
}

void PeticionDepositosCorteQt::Instalar() { PeticionDepositosCorte::Instalar(&PeticionDepositosCorteQt::Pedir); }
