#pragma once
#include <QDialog>
#include <QString>

#include "dialogos/ElementosLista.h"
#include "seriales/ReglasSeriales.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The list entry dialog ("Definir Lista"): a fault description and a list
// of elements, typically the serials (ESN or IMEI) of the phones concerned,
// each checked as the user chose before it is listed and never listed
// twice. Aceptar gives one text (Resultado): the description, a line break
// and the elements separated by ", ". The description may be required.
// There is no default button: Enter in the entry box adds the element.
class frmLista : public QDialog {
  Q_OBJECT
 public:
  static const QString kTitulo;             // "Definir Lista"
  static const QString kDebeColocarValor;   // "Debe colocar un valor en este campo"
  static constexpr qint32 kIconoEliminar = 54;

  explicit frmLista(QWidget* parent = nullptr);

  bool DescripcionRequerida() const { return descripcionRequerida_; }
  void DescripcionRequerida(bool v) { descripcionRequerida_ = v; }
  bool SeAcepto() const { return seAcepto_; }
  void SeAcepto(bool v) { seAcepto_ = v; }
  QString Resultado() const;

  // The element in the entry box goes to the list (when it passes its
  // check); the box is emptied in every case.
  void AgregarElemento();
  void bEliminarSerial_Click();
  void bAceptar_Click();
  void bCancelar_Click();

  ElementosLista::Validacion Validacion() const;

  QLineEdit* tDescripcionFalla() const { return tDescripcionFalla_; }
  QRadioButton* opValidar(int indice) const;
  QLineEdit* cmbNuevoSerial() const { return cmbNuevoSerial_; }
  QLabel* lElementos() const { return lElementos_; }
  QListWidget* liSerial() const { return liSerial_; }
  QPushButton* bEliminarSerial() const { return bEliminarSerial_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void mostrarCantidad();
  void normalizarDescripcion();

  bool descripcionRequerida_ = false;
  bool seAcepto_ = false;
  ReglasSeriales reglas_;
  QLineEdit* tDescripcionFalla_ = nullptr;
  QRadioButton* opValidar_[3] = {};
  QLineEdit* cmbNuevoSerial_ = nullptr;
  QLabel* lElementos_ = nullptr;
  QListWidget* liSerial_ = nullptr;
  QPushButton* bEliminarSerial_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
