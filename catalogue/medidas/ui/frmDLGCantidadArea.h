#pragma once
#include <QDialog>

#include "medidas/DatosModoCantidad.h"
#include "numeros/Monto.h"

class FiltroCampos;
class QLabel;
class QLineEdit;
class QPushButton;

// A line's quantity as an area: width and height in whole millimetres, the
// square metres shown as they are typed. Accepting needs two lengths that
// make an area; lengths that make none (a 0, or less than 0.0001 m²) are
// refused with a message and the dialog stays open, so a line never gets a
// quantity of 0 from here.
class frmDLGCantidadArea : public QDialog {
  Q_OBJECT
 public:
  explicit frmDLGCantidadArea(QWidget* parent = nullptr);
  ~frmDLGCantidadArea() override;

  bool SeAcepto() const { return seAcepto_; }
  // Mode 4 with the lengths of the last calculation that made an area.
  DatosModoCantidad InfoModo() const;
  Monto Area() const { return area_; }

  // Asks the area of a line: true with the record and the quantity in
  // square metres when the user accepted.
  static bool PedirCantidadArea(QWidget* owner, DatosModoCantidad& info, Monto& cantidad);

  QLineEdit* txt(int i) const { return i == 0 ? ancho_ : alto_; }
  QLabel* LRes() const { return resultado_; }
  QPushButton* bAceptar() const { return aceptar_; }
  QPushButton* bCancelar() const { return cancelar_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool calcularArea();
  void aceptar();

  FiltroCampos* filtro_ = nullptr;
  QLineEdit* ancho_ = nullptr;
  QLineEdit* alto_ = nullptr;
  QLabel* resultado_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  bool seAcepto_ = false;
  qint32 anchoMm_ = 0;
  qint32 altoMm_ = 0;
  Monto area_;
};
