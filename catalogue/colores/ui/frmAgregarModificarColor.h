#pragma once
#include <QColor>
#include <QDialog>

class QColorDialog;
class QLineEdit;
class clsDB;

// "Agregar/Modificar Color": a colour from the picker and its name, saved
// into the catalogue (a known colour only takes the new name).
class frmAgregarModificarColor : public QDialog {
  Q_OBJECT

 public:
  explicit frmAgregarModificarColor(clsDB& db, QWidget* parent = nullptr);

  QString Color() const { return color_; }
  bool SeAcepto() const { return seAcepto_; }

  QColorDialog* cp1() const { return selector_; }
  QLineEdit* txtDescripcion() const { return descripcion_; }
  void bAceptar_Click();

 private:
  clsDB& db_;
  QColorDialog* selector_ = nullptr;
  QLineEdit* descripcion_ = nullptr;
  QString color_;
  bool seAcepto_ = false;
};
