#pragma once
#include <QDialog>
#include <QList>
#include <QString>

#include "numeros/Monto.h"
#include "presentaciones/DatosPresentacion.h"

class clsDB;
class FiltroCampos;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialog in which the user describes one presentation of an item, to
// add it or to edit one that is not the principal one: the unit, its
// simple units, for which operations the inventory offers it, the unit a
// piece breaks into and when, and what a shortage of it does. It writes
// nothing: the presentations card reads the answer (Datos) and stores it.
// It reads the database to fill its lists and to check, on Aceptar, what
// the user typed; the card checks again when it writes.
class frmDLGAgregarUnidad : public QDialog {
  Q_OBJECT

 public:
  static constexpr qint32 kFichaUnidades = 57;
  static constexpr qint32 kPermisoUnidades = 26073;  // opens the units' card
  // The availability boxes 0 to 4 and the break-down boxes 5 (exits) and
  // 6 (sales), in the order the window shows them.
  enum Casilla : int { kEntrada = 0, kSalida, kTraslado, kVenta, kAjuste, kDescomponerSalida, kDescomponerVenta };

  explicit frmDLGAgregarUnidad(clsDB& db, QWidget* parent = nullptr);
  ~frmDLGAgregarUnidad() override;

  // Stores the item and fills both unit lists.
  void Item(const QString& idItem);
  // Loads a presentation other than the principal one for editing; false
  // leaves the dialog as it was.
  bool CargarUnidad(const QString& idUnidad);
  // Whether a unit is left to attach.
  bool CodigoDisponible() const;

  bool SeAcepto() const { return seAcepto_; }
  Monto MultiplicadorEditar() const { return multiplicadorEditar_; }
  // Any difference from the loaded multiplier counts, however small.
  bool MultiplicadorCambiado() const;
  // The unit chosen (or edited).
  QString codigo() const;
  // The multiplier typed, 1 when the text is not an amount.
  Monto UnidadesSimples() const;
  // Everything the user chose, as the card stores it.
  DatosPresentacion Datos() const;

  // The checks of Aceptar; false with the user told why.
  bool ValidarDatos();

  QComboBox* cmbUnidadItem() const { return unidad_; }
  QComboBox* cmbUnidadDescomponer() const { return descomponer_; }
  QComboBox* cmbSolicitarDescomponer() const { return solicitar_; }
  QLineEdit* txtCantidad() const { return cantidad_; }
  QCheckBox* chkPermitir(int i) const { return permitir_.value(i); }
  QPushButton* bAbrirUnidad() const { return abrirUnidad_; }
  QPushButton* bAceptar() const { return aceptar_; }
  QPushButton* bCancelar() const { return cancelar_; }
  QLabel* lbl(int i) const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void reject() override;

 private:
  void bAceptar_Click();
  void bAbrirUnidad_Click();
  void alCambiarDescomponer();

  clsDB& db_;
  QString item_;
  QString editada_;
  bool editando_ = false;
  bool seAcepto_ = false;
  Monto multiplicadorEditar_;

  FiltroCampos* filtro_ = nullptr;
  QLabel* lblUnidad_ = nullptr;
  QLabel* lblCantidad_ = nullptr;
  QList<QLabel*> lbls_;
  QComboBox* unidad_ = nullptr;
  QPushButton* abrirUnidad_ = nullptr;
  QLineEdit* cantidad_ = nullptr;
  QList<QCheckBox*> permitir_;
  QComboBox* descomponer_ = nullptr;
  QComboBox* solicitar_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};
