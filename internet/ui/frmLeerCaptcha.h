#pragma once
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The small modal dialog that shows a captcha picture a web site sent and
// takes the characters the user reads from it. The buttons' panel sits
// below the picture, so a taller picture makes the dialog taller.
class frmLeerCaptcha : public QDialog {
  Q_OBJECT

 public:
  explicit frmLeerCaptcha(QWidget* parent = nullptr);

  // Loads the picture (a file that is not a picture leaves the box empty),
  // centres it and lays the panel out below it.
  void EstablecerCaptcha(const QString& DireccionImagen);
  // Exactly as typed: nothing trims it.
  QString TextoCaptha() const;
  // True once the user accepted a non-empty text.
  bool SeAcepto = false;

  // The controls, for the tests that drive the dialog.
  QLabel* pbCaptcha() const { return pbCaptcha_; }
  QWidget* pBotones() const { return pBotones_; }
  QLineEdit* txtCaptcha() const { return txtCaptcha_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 private:
  void bAceptar_Click();

  QLabel* pbCaptcha_ = nullptr;
  QWidget* pBotones_ = nullptr;
  QLineEdit* txtCaptcha_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  int topBotonesInicial_ = 0;
  int altoInicial_ = 0;
};
