#pragma once
#include <QDialog>
#include <QtGlobal>
#include <memory>
#include <vector>

#include "numeros/Monto.h"
#include "renglones/typeInsumoServicio.h"
#include "stock/ConsultasInventario.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class FiltroCampos;
class InsumosServicioEdicion;
class clsDB;
class clsTecladoTouch;

// The supplies of one service line, entered on a working copy that the
// opener reads back after each modal showing. Hiding keeps the copy, so a
// window shown again without Set_Insumos still holds what was entered
// before. It never writes to the database.
//
// "&Finalizar" and the close box both hide it: the window has no cancel,
// so what the list holds when it hides is what the opener takes.
class frmAgregarServicioInsumos : public QDialog {
  Q_OBJECT
 public:
  // The list's columns.
  enum Columna { kCodigo = 0, kDescripcion, kUnidad, kDeposito, kCant, kCostoUnitario, kCostoTotal, kDefinitivo };

  explicit frmAgregarServicioInsumos(clsDB& db, QWidget* parent = nullptr);
  ~frmAgregarServicioInsumos() override;

  void Set_Insumos(const std::vector<typeInsumoServicio>& insumos);
  void Get_Insumos(std::vector<typeInsumoServicio>& insumos, qint32& NumeroRenglones) const;
  bool TieneInsumos() const;
  // Cost of the entries kept in stock, and of the others.
  Monto TotalInsumos() const;
  Monto TotalLab() const;
  void PrepararTouch();

  // Who picks the unit when an item has several (the shared pick list
  // unless set).
  void EstablecerElegirUnidad(ConsultasInventario::ElegirPresentacion elegir);
  // The list's stored layout for a touch workstation or another one; the
  // default widths when none is stored. Run when the window is made.
  void CargarDisenoLista(bool touch);

  // The controls, for the windows that drive this one and for tests.
  QComboBox* cmbItem() const { return cmbItem_; }
  QLineEdit* txtCantidad() const { return txtCantidad_; }
  QLineEdit* txtCosto() const { return txtCosto_; }
  QCheckBox* Check1() const { return Check1_; }
  QPushButton* bAgregar() const { return bAgregar_; }
  QPushButton* bQuitar() const { return bQuitar_; }
  QPushButton* bCerrar() const { return bCerrar_; }
  QTreeWidget* lvInsumosServicios() const { return lv_; }
  QLabel* lDesc() const { return lDesc_; }
  QLabel* lTotales() const { return lTotales_; }
  clsTecladoTouch* Teclado() const { return teclado_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void construir();
  void llenarCodigos();
  // The code box: validation of what it holds, and its search window.
  bool ValidarCodigoItem(bool moverFoco);
  void BuscarItem();
  // "Guardar Renglón" and "&Quitar".
  void bAgregar_Click();
  void bQuitar_Click();
  void SeleccionarFila(QTreeWidgetItem* fila);
  // Paints the copy; the row asked for (1-based) is selected, the last one
  // when 0.
  void PintarLista(qint32 seleccion = 0);
  // Empties the entry boxes for the next supply.
  void limpiarEntrada();
  bool validarCantidad();
  bool validarCosto();
  void avisar(const QString& texto, const QString& titulo);

  clsDB& db_;
  std::unique_ptr<InsumosServicioEdicion> edicion_;
  ConsultasInventario::ElegirPresentacion elegirUnidad_;

  // The item being entered: its unit, the cost "Guardar Renglón" stores,
  // whether it is kept in stock, and the code these belong to.
  QString unidadActual_;
  Monto costoActual_;
  bool costoEditado_ = false;
  bool inventariarActual_ = false;
  QString codigoValidado_;
  // The warehouse of the entry picked from the list; the default one
  // for a new entry.
  QString depositoActual_;
  bool touch_ = false;
  bool validando_ = false;

  QFrame* pbPanelIngresar_ = nullptr;
  QLabel* lbl_ = nullptr;
  QComboBox* cmbItem_ = nullptr;
  QLabel* lCantidad_ = nullptr;
  QLineEdit* txtCantidad_ = nullptr;
  QLabel* Label1_ = nullptr;
  QLineEdit* txtCosto_ = nullptr;
  QCheckBox* Check1_ = nullptr;
  QPushButton* bAgregar_ = nullptr;
  QPushButton* bQuitar_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  QTreeWidget* lv_ = nullptr;
  QLabel* lDesc_ = nullptr;
  QLabel* lTotales_ = nullptr;
  FiltroCampos* filtro_ = nullptr;
  clsTecladoTouch* teclado_ = nullptr;
};
