#include "dialogos/ui/basNuevoCodigo.h"

#include <QLabel>
#include <QLineEdit>

#include "dialogos/ui/PresentacionModal.h"
#include "dialogos/ui/frmNuevoRegistro.h"

bool basNuevoCodigo::PedirNuevoCodigo(QString& Codigo, QString& Descripcion, const QString& SQLVerificar,
                                      const QString& Caption, const QString& EtiquetaNombre,
                                      const QString& EtiquetaCodigo, QWidget* Padre, clsDB* db) {
  frmNuevoRegistro ventana(Padre, db);
  if (!Caption.isEmpty()) ventana.setWindowTitle(Caption);
  if (!EtiquetaNombre.isEmpty()) ventana.Label1()->setText(EtiquetaNombre);
  if (!EtiquetaCodigo.isEmpty()) ventana.Label2()->setText(EtiquetaCodigo);
  ventana.SQLVerificar(SQLVerificar);
  PresentacionModal::Mostrar(ventana);
  if (!ventana.SeAcepto()) return false;
  Codigo = ventana.txtCodigo()->text();
  Descripcion = ventana.txtNombre()->text();
  return true;
}
