#pragma once
#include <QDialog>
#include <QString>

#include "numeros/Monto.h"

class clsDB;
class FiltroCampos;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// States a quantity of an item as another content (50 ml out of a bottle
// of 1 l) and turns it into a fraction of the item's declared content, with
// the label of the new content. A unit without a factor to the declared one
// is refused with a warning and the dialog stays open.
class frmReexpresarContenidoItem : public QDialog {
  Q_OBJECT
 public:
  explicit frmReexpresarContenidoItem(clsDB& db, QWidget* parent = nullptr);
  ~frmReexpresarContenidoItem() override;

  // False for an unknown item, one without a content (no unit or an amount
  // not above 0) or a failed reading.
  bool PrepararForm(const QString& idItem);
  Monto FactorObtenido() const { return factor_; }
  QString RotuloFactorObtenido() const { return rotulo_; }
  bool SeAcepto() const { return seAcepto_; }

  // Opens the dialog over owner for the item: true with the factor and the
  // label when the user accepted a factor above 0; otherwise false, a beep
  // when the item has no content, and both outputs as they were.
  static bool ReexpresarContenidoItem(clsDB& db, QWidget* owner, const QString& idItem, Monto& factor,
                                      QString& etiqueta);

  QLabel* txtDescripcionItem() const { return descripcion_; }
  QLabel* txtContenidoOriginal() const { return original_; }
  QLineEdit* txtContenido() const { return contenido_; }
  QComboBox* cmbContenido() const { return unidad_; }
  QPushButton* bAceptar() const { return aceptar_; }
  QPushButton* bCancelar() const { return cancelar_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void aceptar();

  clsDB& db_;
  FiltroCampos* filtro_ = nullptr;
  QLabel* descripcion_ = nullptr;
  QLabel* original_ = nullptr;
  QLineEdit* contenido_ = nullptr;
  QComboBox* unidad_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  Monto declarado_;
  QString unidadDeclarada_;
  Monto factor_;
  QString rotulo_;
  bool seAcepto_ = false;
};
