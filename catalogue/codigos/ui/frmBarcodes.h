#pragma once
#include <QList>

#include "codigos/DatosBarcodesItem.h"
#include "fichas/ui/FichaEstandar.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// The item barcodes card: every code other than an item's own by which the
// item is found, each for one of its units and, with a size pattern, one
// cell; codes are added and deleted at once, and the item's PLU is set or
// taken away. There is nothing to save.
class frmBarcodes : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 4;
  static constexpr qint32 kFichaItems = 2;
  static constexpr qint32 kPermiso = 20011;

  explicit frmBarcodes(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override;

  bool LlenarListaBarcodes(const QString& idItem);
  void bNuevo_Click();
  // The selected code (Delete key or the delete button).
  void bElim_Click();
  void cmdGuardarPlu_Click();
  void MostrarVistaPrevia();
  // One label of the item: its principal unit, a lot the user picks in the
  // current inventory (its rows and barcode made where missing), then the
  // label printing's own dialog and print.
  void bImprimir_Click();

  QLineEdit* txtAgregarCodigo() const { return agregar_; }
  QLineEdit* txtPlu() const { return plu_; }
  QComboBox* cmbUnidad() const { return unidad_; }
  QComboBox* cmbPatron() const { return patron_; }
  QCheckBox* chkAutoAvance() const { return autoAvance_; }
  QTreeWidget* liBarcodes() const { return lista_; }
  QPushButton* bElim() const { return elim_; }
  QLabel* pbBArcode() const { return vista_; }
  QPushButton* bImprimir() const { return imprimir_; }

 protected:
  bool Local_GuardarRegistro() override { return true; }
  bool Local_EliminarRegistro() override { return false; }
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  bool teclaCodigo(int tecla, Qt::KeyboardModifiers m);
  void moverCelda(int paso);
  QString itemActual() const { return item_.idItem; }

  DatosBarcodesItem item_;
  QList<qint32> celdas_;  // cell number of each list row
  QPlainTextEdit* descripcion_ = nullptr;
  QLineEdit* patronTexto_ = nullptr;
  QComboBox* unidad_ = nullptr;
  QComboBox* patron_ = nullptr;
  QLabel* tituloPatron_ = nullptr;
  QCheckBox* autoAvance_ = nullptr;
  QLineEdit* agregar_ = nullptr;
  QPushButton* nuevo_ = nullptr;
  QLabel* titulo_ = nullptr;
  QTreeWidget* lista_ = nullptr;
  QLabel* vista_ = nullptr;
  QLineEdit* plu_ = nullptr;
  QPushButton* guardarPlu_ = nullptr;
  QPushButton* imprimir_ = nullptr;
  QPushButton* elim_ = nullptr;
};
