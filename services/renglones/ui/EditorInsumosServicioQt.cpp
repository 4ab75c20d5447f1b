/*
 * Lends a line's supplies to a modal window and writes the window's list back over the same
 * vector.
 */
#include "renglones/ui/EditorInsumosServicioQt.h"

#include <QWidget>

#include "RegistroServicios.h"
#include "renglones/ui/frmAgregarServicioInsumos.h"

bool EditorInsumosServicioQt::Editar(QObject* padre, clsDB& db, const QString&,
                                     std::vector<typeInsumoServicio>& insumos) {
  frmAgregarServicioInsumos ventana(db, qobject_cast<QWidget*>(padre));
  ventana.Set_Insumos(insumos);
  // Blocks until the window closes, so the list is read back only after the user has finished.
  ventana.exec();
  qint32 cuantos = 0;
  ventana.Get_Insumos(insumos, cuantos);
  return true;
}

void EditorInsumosServicioQt::Instalar() {
  RegistroServicios::Instalar<IEditorInsumosServicio>(std::make_shared<EditorInsumosServicioQt>());
}
