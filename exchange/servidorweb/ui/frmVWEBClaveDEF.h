#pragma once
#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;
class clsDB;

// "Contraseña usuario DEF en puntos VelmoraWeb": a new password for the
// default user of every point connected to this server, typed twice and
// stored for the exchange service (ClaveDEFVWEB). A mismatch or a short
// password shows a balloon on the first box and keeps the window open; so
// does a failing write, which the database has reported. Cancel writes
// nothing. The password is never shown nor logged.
class frmVWEBClaveDEF : public QDialog {
  Q_OBJECT

 public:
  explicit frmVWEBClaveDEF(clsDB& db, QWidget* parent = nullptr);
  ~frmVWEBClaveDEF() override;

  QLineEdit* txtPassword(int i) const { return txtPassword_[static_cast<size_t>(i)]; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  // True once a new password was stored.
  bool Guardada() const { return guardada_; }

  // The window shown modally over the owner on the application's database.
  static void Mostrar(QWidget* dueno);

 private:
  bool ValidarClaves();
  void bAceptar_Click();

  clsDB& db_;
  std::array<QLineEdit*, 2> txtPassword_{};
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  bool guardada_ = false;
};
