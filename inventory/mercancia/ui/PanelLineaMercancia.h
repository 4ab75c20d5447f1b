#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "mercancia/EntradaRenglonMercancia.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsDB;
class clsRenglonESInventario;
class CompletadorPrefijo;

// The line-entry strip of the goods window: item, quantity, unit, unit
// cost, warehouse and discount, with the Add, Remove and Item buttons. It
// presents the current line of an EntradaRenglonMercancia and hands it
// every key; the window keeps the line list, repaints it when told and
// gives its state (composing, direction, selected row...) through
// IEstadoVentanaMercancia.
//
// Enter walks the fields in order and stores the line from the last one;
// `+` in the cost takes a cost with tax; `%`/`+` and `*` in the discount
// take a percentage or a whole-line amount and store the line.
class PanelLineaMercancia : public QWidget {
  Q_OBJECT
 public:
  PanelLineaMercancia(clsRenglonESInventario& coleccion, IFuenteRenglonMercancia& fuente,
                      const IEstadoVentanaMercancia& estado, QWidget* padre = nullptr);
  ~PanelLineaMercancia() override;

  EntradaRenglonMercancia& Entrada() { return entrada_; }

  // Offers item codes as they are typed, a page at a time from the item
  // table; nothing is read before the first key.
  void PrepararCompletador(clsDB& db);
  CompletadorPrefijo* Completador() const { return completador_; }
  // The size-pattern cells of a line are asked in the pattern dialog.
  void PrepararDesglosePatron(clsDB& db);
  // The completer, the pattern dialog and the user's warehouses at once.
  bool PrepararBaseDatos(clsDB& db, const QString& usuario);
  // While the item field handles Enter or Space: a focus move onto the
  // document's code box is then turned into one to the first field.
  bool DejarRegistro() const { return dejarRegistro_; }
  // The warehouses of the list (ListaDepositos) and the one preselected.
  void LlenarDepositos(const QStringList& codigos, const QString& seleccion);
  // The same from the warehouses the user may name for the document's
  // direction and inventory (DepositosMercancia). False when they could
  // not be read.
  bool LlenarDepositos(clsDB& db, const QString& usuario);
  // Import documents show the FOB value in the cost field and lock the
  // discount.
  void ActualizarModoImportacion();

  // ---- the strip's commands, also reached from the window's keys and
  // the list's menu
  // Ready for the next line (also after the window loads or clears a
  // document).
  void PrepararNuevoRenglon();
  // Puts the list's selected line back into the fields for editing (only
  // the record when not composing).
  void EditarRenglonSeleccionado();
  // Removes the list's selected line (the Remove button).
  void QuitarRenglon();
  // Opens the item card (F4, the Item button).
  void AbrirArticulo();
  // Escape: the line being entered or edited is abandoned.
  bool AbandonarRenglon();
  // An entry of the list's menu: 0 edit, 1 remove, 2 item card, 3 barcodes
  // card, 4 sale prices card.
  void AccionMenu(int entrada);
  // Click of the Add button: stores the current line.
  void AgregarRenglon();

  // The controls, for the window's layout and tab order.
  QComboBox* cmbItem() const { return cmbItem_; }
  QLabel* txtDescripcion() const { return txtDescripcion_; }
  QLineEdit* txtCantidad() const { return txtCantidad_; }
  QComboBox* cmbUnidad() const { return cmbUnidad_; }
  QLineEdit* txtCU() const { return txtCU_; }
  QComboBox* cmbDeposito() const { return cmbDeposito_; }
  QLineEdit* txtDescuento() const { return txtDescuento_; }
  QPushButton* bAgregar() const { return bAgregar_; }
  QPushButton* bElim() const { return bElim_; }
  QPushButton* bArticulo() const { return bArticulo_; }

 signals:
  // A line was stored: repaint line `indice` alone, or the whole list.
  void RenglonGuardado(int indice, bool repintarTodo);
  // A line was removed: the list is painted again whole.
  void RenglonQuitado();
  // The totals changed (a line stored or removed).
  void TotalesCambiados();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void construir();
  void EstablecerEstadoCampos(bool editable, bool vaciar);
  void mostrarMonto(QLineEdit* caja, const Monto& valor);
  void llenarUnidades();
  void pitar();
  bool teclaItem(int tecla, const QString& texto);
  bool enterEn(QWidget* campo);
  void alEntrarItem();
  void alEntrarCampo(QWidget* campo);
  // A typed quantity, cost or discount taken when the focus leaves it.
  void alSalirCampo(QWidget* campo);
  void abrirFicha(int ficha, const QString& codigo, const QVariant& cantidad);
  void tomarCamposPendientes();
  bool validarCantidad();
  bool validarCosto();
  bool validarDescuento();

  clsRenglonESInventario& coleccion_;
  const IEstadoVentanaMercancia& estado_;
  EntradaRenglonMercancia entrada_;
  CompletadorPrefijo* completador_ = nullptr;

  QComboBox* cmbItem_ = nullptr;
  QLabel* txtDescripcion_ = nullptr;
  QLineEdit* txtCantidad_ = nullptr;
  QComboBox* cmbUnidad_ = nullptr;
  QLabel* lblCU_ = nullptr;
  QLineEdit* txtCU_ = nullptr;
  QComboBox* cmbDeposito_ = nullptr;
  QLineEdit* txtDescuento_ = nullptr;
  QPushButton* bAgregar_ = nullptr;
  QPushButton* bElim_ = nullptr;
  QPushButton* bArticulo_ = nullptr;

  void mostrarAyuda(QWidget* campo, const QString& texto);

  bool dejarRegistro_ = false;
  bool cantidadModificada_ = false;
  bool costoModificado_ = false;
  bool descuentoModificado_ = false;
};
