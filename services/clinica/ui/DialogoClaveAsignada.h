#pragma once
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// Asks for the key the insurer gave when a requested authorisation is
// assigned. An empty key is accepted; the key is normalised as it is
// stored (trimmed, upper case, no blanks) when the box is left and on
// "&Asignar".
class DialogoClaveAsignada : public QDialog {
  Q_OBJECT

 public:
  explicit DialogoClaveAsignada(QWidget* parent = nullptr);

  // The user pressed "&Asignar".
  bool SeAcepto() const { return aceptado_; }
  QString Clave() const;

  QLineEdit* txtClave() const { return clave_; }
  QPushButton* bAsignar() const { return asignar_; }
  QPushButton* bCancelar() const { return cancelar_; }

 private:
  QLineEdit* clave_ = nullptr;
  QPushButton* asignar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  bool aceptado_ = false;
};
