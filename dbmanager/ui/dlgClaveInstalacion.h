#pragma once
#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Takes the first station's installation key on an additional workstation:
// the key file the administrator brings (chosen with the file dialog) or
// its text pasted. The key is never shown: the pasted text is only read.
// A station that already holds another key is asked before it is replaced.
class dlgClaveInstalacion : public QDialog {
  Q_OBJECT

 public:
  explicit dlgClaveInstalacion(QWidget* parent = nullptr);

  // Shows the dialog; true when this station holds the key afterwards.
  static bool Importar(QWidget* dueno);

  // Chooses the key file (the open-file dialog unless replaced).
  std::function<QString(QWidget*)> ElegirArchivo;

  QPushButton* bArchivo() const { return archivo_; }
  QPlainTextEdit* txtClave() const { return texto_; }
  QPushButton* bAceptar() const { return aceptar_; }
  QPushButton* bCancelar() const { return cancelar_; }

  void bArchivo_Click();
  void bAceptar_Click();

 private:
  // Tells the outcome; true when the key is this station's.
  bool tratar(const std::function<int(bool reemplazar)>& importar);

  QLabel* explicacion_ = nullptr;
  QPushButton* archivo_ = nullptr;
  QPlainTextEdit* texto_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};
