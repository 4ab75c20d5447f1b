#pragma once
#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the key the insurer gave when a requested authorisation is
// assigned. The key is optional, except for a fee-schedule code that needs
// one (a code whose authorisations were requested without their key takes
// it here); the opener shows the window modally, then reads SeAcepto and
// Clave (normalised as a code).
class frmAseguradorasAsignar : public QDialog {
  Q_OBJECT

 public:
  explicit frmAseguradorasAsignar(QWidget* parent = nullptr);
  ~frmAseguradorasAsignar() override;

  // The user pressed "&Asignar".
  bool SeAcepto() const { return seAcepto_; }
  // The key typed, trimmed, upper-cased and without blanks; empty for none.
  QString Clave() const;

  // The code assigned needs a key: "&Asignar" refuses an empty one.
  void ClaveRequerida(bool requerida);
  bool ClaveRequerida() const { return requerida_; }

  // Shows the window over `dueno`; true with the key when the user
  // assigned.
  static bool PedirClave(QWidget* dueno, QString& clave, bool requerida = false);

  // A balloon over the key box; tests record it.
  std::function<void(QWidget* campo, const QString& titulo, const QString& texto)> avisoCampo;

  void bAsignar_Click();

  QLabel* lblTexto() const { return lblTexto_; }
  QLineEdit* txtClave() const { return txtClave_; }
  QPushButton* bAsignar() const { return bAsignar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void normalizar();

  bool seAcepto_ = false;
  bool requerida_ = false;
  QLabel* lblTexto_ = nullptr;
  QLineEdit* txtClave_ = nullptr;
  QPushButton* bAsignar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
