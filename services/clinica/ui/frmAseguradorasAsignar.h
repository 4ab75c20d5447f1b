#pragma once
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// Asks for the key the insurer gave when a requested authorisation is
// assigned. The key is optional; the opener shows the window modally, then
// reads SeAcepto and Clave (normalised as a code).
class frmAseguradorasAsignar : public QDialog {
  Q_OBJECT

 public:
  explicit frmAseguradorasAsignar(QWidget* parent = nullptr);
  ~frmAseguradorasAsignar() override;

  // The user pressed "&Asignar".
  bool SeAcepto() const { return seAcepto_; }
  // The key typed, trimmed, upper-cased and without blanks; empty for none.
  QString Clave() const;

  // Shows the window over `dueno`; true with the key when the user
  // assigned.
  static bool PedirClave(QWidget* dueno, QString& clave);

  void bAsignar_Click();

  QLineEdit* txtClave() const { return txtClave_; }
  QPushButton* bAsignar() const { return bAsignar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void normalizar();

  bool seAcepto_ = false;
  QLineEdit* txtClave_ = nullptr;
  QPushButton* bAsignar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
