/*
 * Puts the sale's questions to the user in modal dialogs and hands the answers back through
 * reference parameters, with the return value telling whether there is an answer to use. Each
 * dialog is created for one question over the active window and destroyed on return, so its result
 * is copied out first. Questions that need stored data take the application's database from Core
 * and end without a dialog when there is none.
 */
#include "pos/ui/DialogosVentaQt.h"

#include <QApplication>
#include <QInputDialog>
#include <QStringList>

#include "compuestos/ui/frmOpcionMultipleCompuesto.h"
#include "nucleo/Core.h"
#include "restaurante/CuentasAbiertas.h"
#include "restaurante/ui/frmCuentaDestino.h"
#include "restaurante/ui/frmQuitarVenta.h"
#include "comunes/ui/frmDescuentoGlobal.h"
#include "comunes/ui/frmDescuentoRenglon.h"
#include "comunes/ui/frmMontoVenta.h"
#include "variantes/ui/frmSeleccionarVariante.h"

// ---- prices, currencies and discounts

bool DialogosVentaQt::PedirDescuentoGlobal(Monto& valor) {
  // The dialog opens with the current value, which is replaced only after both the accept button
  // and the dialog's own check agree; otherwise the caller keeps its discount.
  frmDescuentoGlobal f(valor, QApplication::activeWindow());
  if (f.exec() != QDialog::Accepted || !f.vAceptar()) return false;
  valor = f.Valor();
  return true;
}

bool DialogosVentaQt::PedirMontoVenta(const QString& texto, Monto& valor) {
  frmMontoVenta f(texto, valor, QApplication::activeWindow());
  // Valor() may hold nothing even after acceptance, so it is tested before being dereferenced.
  if (f.exec() != QDialog::Accepted || !f.Valor()) return false;
  valor = *f.Valor();
  return true;
}

bool DialogosVentaQt::PedirDescuentoRenglon(const PeticionDescuentoRenglon& peticion, DescuentoPedido& respuesta) {
  frmDescuentoRenglon f(peticion, QApplication::activeWindow());
  if (f.exec() != QDialog::Accepted) return false;
  respuesta = f.Respuesta();
  return true;
}

void DialogosVentaQt::AvisoSonoro() { QApplication::beep(); }

// ---- composite options, variants and kitchen areas

bool DialogosVentaQt::ElegirOpcionCompuesto(const QString& grupo, const QList<OpcionGrupo>& alternativas,
                                            QString& idItem) {
  // Emptied first, so a group without alternatives returns false with no old item code left
  // behind.
  idItem.clear();
  if (alternativas.isEmpty()) return false;
  QStringList textos;
  for (const OpcionGrupo& o : alternativas)
    textos << (o.TextoBoton.isEmpty() ? o.Descripcion : o.TextoBoton);
  // The group must be chosen: the list comes back until it is.
  for (;;) {
    bool ok = false;
    // Index -1 leaves no alternative preselected, and the list is not editable, so the answer
    // comes from the texts given.
    const QString elegido = QInputDialog::getItem(QApplication::activeWindow(), grupo,
                                                  QStringLiteral("Seleccione ") + grupo, textos, -1, false, &ok);
    // The texts were added in the order of the alternatives, so the position of the chosen text is
    // also the position of its item.
    const qsizetype n = textos.indexOf(elegido);
    if (ok && n >= 0) {
      idItem = alternativas.at(n).idItem;
      return true;
    }
  }
}

bool DialogosVentaQt::ElegirOpcionesMultiplesCompuesto(SeleccionMultiple& seleccion) {
  QList<SeleccionMultiple::Renglon> filas;
  // Lines are numbered from 1 in the selection, hence the inclusive upper bound.
  for (qint32 n = 1; n <= seleccion.NumeroRenglones(); ++n) filas << seleccion.renglon(n);
  frmOpcionMultipleCompuesto f(QApplication::activeWindow());
  if (!f.Local_PrepararForm(seleccion.Grupo(), seleccion.Requerido(), filas)) return false;
  f.exec();
  // Acceptance is read from the form's own flag, not from the result of exec(). Until it is set,
  // the caller's selection stays untouched.
  if (!f.SeAcepto) return false;
  seleccion = f.Seleccion();
  return true;
}

// ---- adding, editing and removing lines

bool DialogosVentaQt::PedirRazonQuitar(qint32& idRazon, QString& comentarios, bool paraRenglon) {
  clsDB* db = Core::BaseDatosAplicacion();
  std::vector<RazonesQuitar::Razon> razones;
  // The reasons are read before the form is built; if they cannot be read, the answer is false,
  // the same as when the user cancels.
  if (db == nullptr || !RazonesQuitar::Leer(*db, paraRenglon, razones)) return false;
  frmQuitarVenta f(razones, paraRenglon, QApplication::activeWindow());
  if (f.exec() != QDialog::Accepted || !f.HayRazon()) return false;
  idRazon = f.Razon();
  comentarios = f.Comentarios();
  return true;
}

// ---- layaways, serials and returns

// ---- stock

// ---- services, service orders, departments and restaurant lines

IDialogosVenta::EleccionVariante DialogosVentaQt::SeleccionarVariantePrincipal(const QString& ambiente,
                                                                              QStringList& elegidas) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (db == nullptr) return EleccionVariante::NoPreparado;
  frmSeleccionarVariante f(*db, QApplication::activeWindow());
  f.PrepararFormVariantePrincipal(ambiente);
  // The order of these checks counts: a form that could not be prepared is reported as NoPreparado
  // before its element count is looked at, so a failure is not mistaken for an ambient without
  // options.
  if (!f.Preparado()) return EleccionVariante::NoPreparado;
  // An ambient without principal variants is no question for the user.
  if (!f.TieneElementos()) return EleccionVariante::SinOpciones;
  f.exec();
  if (!f.SeAcepto()) return EleccionVariante::Cancelado;
  // Cleared only after acceptance, so cancelling keeps the caller's earlier list. Selected entries
  // are numbered from 1.
  elegidas.clear();
  for (qint32 i = 1; i <= f.NumeroSeleccionados(); ++i) elegidas.append(f.Seleccionado(i));
  return EleccionVariante::Aceptado;
}

bool DialogosVentaQt::SeleccionarCuentaDestino(const QString& ambiente, qint32 origen, QString& clave) {
  clsDB* db = Core::BaseDatosAplicacion();
  std::vector<CuentaAbierta> cuentas;
  if (db == nullptr || !CuentasAbiertas::Leer(*db, ambiente, origen, cuentas)) return false;
  frmCuentaDestino f(cuentas, QApplication::activeWindow());
  // An accepted dialog with an empty key counts as no choice, and clave keeps its value.
  if (f.exec() != QDialog::Accepted || f.Clave().isEmpty()) return false;
  clave = f.Clave();
  return true;
}

// ---- controller: validation, annulment, withholdings
