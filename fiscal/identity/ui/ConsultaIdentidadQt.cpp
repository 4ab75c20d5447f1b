/*
 * Runs each look-up as a modal window over the active one: the caller's data goes in before
 * exec(), and the answers are copied out before the window, a local object, is destroyed.
 */
#include "identity/ui/ConsultaIdentidadQt.h"

#include <QApplication>

#include "identity/ui/frmCOConsultaNIT.h"
#include "identity/ui/frmPAConsultaRUC.h"

bool ConsultaIdentidadQt::ConsultarNIT(const QString& numero, QString& razonSocial, QString& nit, QString& digito) {
  frmCOConsultaNIT w(QApplication::activeWindow());
  w.setNumeroConsulta(numero);
  const bool leida = w.exec() == QDialog::Accepted;
  // The outputs are overwritten even after a cancelled or failed look-up, so the return value
  // tells whether they count.
  razonSocial = w.RazonSocialObtenido();
  nit = w.NitCompletoObtenido();
  digito = w.DigitoVerificadorObtenido();
  return leida;
}

bool ConsultaIdentidadQt::ConsultarRUC(const QString& provincia, const QString& letraORollo, const QString& folio,
                                       const QString& asiento, bool personaNatural, QString& razonSocial) {
  frmPAConsultaRUC w(QApplication::activeWindow());
  w.EstablecerParametros(provincia, letraORollo, folio, asiento, personaNatural);
  const bool leida = w.exec() == QDialog::Accepted;
  razonSocial = w.RazonSocialObtenido();
  // An accepted window with an empty name still counts as a failure.
  return leida && !razonSocial.isEmpty();
}
