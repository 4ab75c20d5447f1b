/*
 * Answers the stock and price listings' question, from the defaults in an express run and
 * otherwise through a modal frmQryDepositos. The settings in p are applied between loading the
 * lists and showing the window, and filtro changes when the user accepts or the run is express.
 */
#include "PeticionDepositosQt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>

#include "PantallaDialogos.h"
#include "frmQryDepositos.h"

bool PeticionDepositosQt::Pedir(clsDB& db, const QString& inventario, bool expreso,
                                const PeticionDepositos::Preparacion& p, FiltroItems& filtro) {
  if (expreso) {
    qInfo().noquote() << "reportes: modo expreso, el filtro de artículos y depósitos toma sus valores iniciales";
    filtro = PeticionDepositos::Predeterminado(p);
    return true;
  }
  if (!PantallaDialogos::Disponible("de artículos y depósitos")) return false;
  frmQryDepositos f(db, inventario, QApplication::activeWindow());
  f.HabilitarBotonSeriales(p.habilitarSeriales);
  // Ends here, before anything is shown, when the window cannot be prepared.
  if (!f.Local_PrepararForm()) return false;
  const auto habilitar = [&f](QComboBox* c, bool si) {
    c->setEnabled(si);
    if (QLabel* l = f.Etiqueta(c)) l->setEnabled(si);
  };
  if (p.agruparPorDepositosFijo) {
    f.chkAgruparPorDepositos()->setChecked(*p.agruparPorDepositosFijo);
    f.chkAgruparPorDepositos()->setEnabled(false);
  }
  habilitar(f.cmbExistencia(), p.habilitarExistencia);
  f.chkIncluirCantidadCero()->setEnabled(p.habilitarIncluirCantidadCero);
  // The initial tick applies even if the line above has just disabled the box, so a listing can
  // fix the value this way.
  if (p.incluirCantidadCeroInicial) f.chkIncluirCantidadCero()->setChecked(*p.incluirCantidadCeroInicial);
  // This setting can just disable: when it is true the box keeps the state the window gave it. The
  // two settings further down work the other way and can just enable.
  if (!p.habilitarMostrarCantidad) f.chkMostrarCantidad()->setEnabled(false);
  if (p.todosLosDepositosFijo) {
    f.cmbDeposito()->setCurrentIndex(0);
    habilitar(f.cmbDeposito(), false);
  }
  if (p.habilitarInventariar) habilitar(f.cmbInventariar(), true);
  if (p.habilitarSoloExento) f.chkMostrarSoloExento()->setEnabled(true);
  // The serial boxes follow the grouping as it now stands.
  f.chkAgruparPorDepositos_Click();
  f.exec();
  if (!f.Aceptar()) return false;
  filtro = f.Filtro();
  return true;
}

void PeticionDepositosQt::Instalar() { PeticionDepositos::Instalar(&PeticionDepositosQt::Pedir); }
