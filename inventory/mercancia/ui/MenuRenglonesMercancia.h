#pragma once
#include <QMenu>
#include <QPoint>

class PanelLineaMercancia;
class QAction;

// The context menu of the goods window's line list: edit or remove the
// selected line, open its item, barcodes or sale prices card. Each entry
// runs the line-entry strip's command; editing and removing are offered
// only while the window composes a document.
class MenuRenglonesMercancia : public QMenu {
  Q_OBJECT
 public:
  enum Entrada { kModificar = 0, kQuitar, kArticulo, kCodigosBarra, kPreciosVenta, kEntradas };

  MenuRenglonesMercancia(PanelLineaMercancia& panel, QWidget* padre = nullptr);

  QAction* Accion(int entrada) const;
  // The entries' state for a right click on a row; the item entry keeps
  // what the window set (it goes with the Item button).
  void Preparar(bool agregar);
  // Prepared and shown at the pointer, editing the default entry.
  void Mostrar(bool agregar, const QPoint& global);

 private:
  PanelLineaMercancia& panel_;
  QAction* acciones_[kEntradas] = {};
};
