#pragma once
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

#include "seguridad/LoginUsuario.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class FiltroCampos;
class LectoresIdentificacion;
class Seguridad;

// The login dialog: identifies a user by id and password, by a five-digit
// PIN, or, where the identification devices are installed, by a magnetic
// card or a fingerprint. In session mode the identified user becomes the
// session user; in authenticate-only mode ("Se necesita autorización") a
// supervisor identifies himself for one action and the session stays as it
// was. Wrong entries leave the dialog open; Cancel or the close box end it.
class frmDLGLogin : public QDialog {
  Q_OBJECT
 public:
  // How the PIN pad is asked: the five digits, or empty when cancelled.
  using EntradaPin = std::function<QString(QWidget* propietario)>;

  explicit frmDLGLogin(Seguridad& seguridad, QWidget* parent = nullptr);
  ~frmDLGLogin() override;

  void SoloAutenticar(bool v);
  bool SoloAutenticar() const { return login_.SoloAutenticar(); }
  // True when the dialog ended by Cancel or its close box.
  bool Cancelar() const { return cancelar_; }
  bool LectorTarjetaListo() const { return lectorTarjetaListo_; }

  // Shows or hides the key picture (the card picture when the card reader
  // is ready); 0 and 1 are the fingerprint reader's states.
  void PintarLlave(bool Valor);
  void MostrarLectorHuella(int Estado);
  // Stops the readers and lets them go; safe to call more than once.
  void LimpiarAutenticacionBIO();
  bool ValidarUsuario(const QString& Usuario, const QString& Clave);

  // Replaces the PIN pad (tests script it).
  void EstablecerEntradaPin(EntradaPin entrada) { entradaPin_ = std::move(entrada); }

  QLineEdit* txtUserName() const { return txtUserName_; }
  QLineEdit* txtPassword() const { return txtPassword_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  QPushButton* bPin() const { return bPin_; }
  // Opens the connection wizard for the next start.
  QPushButton* bConexion() const { return bConexion_; }
  QLabel* pLlave() const { return pLlave_; }
  QLabel* pbCard() const { return pbCard_; }
  QLabel* pbHuella() const { return pbHuella_; }
  // The wait after too many failures in a row: "Espere 4 segundos...", and
  // Accept (or PIN) held until it is over.
  QLabel* lblEspera() const { return lblEspera_; }
  // Looks at the waits again (the dialog does it on its own every quarter
  // of a second while one runs).
  void ActualizarEspera();

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* e) override;

 private:
  void bAceptar_Click();
  void bPin_Click();
  void bConexion_Click();
  void tarjetaLeida(const QString& identificador);
  void huellaIdentificada(const QString& idUsuario);
  // Ends the dialog for the user the identification found.
  void identificado();

  LoginUsuario login_;
  bool cancelar_ = false;
  bool lectorTarjetaListo_ = false;
  std::unique_ptr<LectoresIdentificacion> lectores_;
  EntradaPin entradaPin_;
  FiltroCampos* filtro_;

  QLabel* Label1_;
  QLineEdit* txtUserName_;
  QLabel* Label2_;
  QLineEdit* txtPassword_;
  QPushButton* bAceptar_;
  QPushButton* bCancelar_;
  QPushButton* bPin_;
  QPushButton* bConexion_;
  QLabel* pLlave_;
  QLabel* pbCard_;
  QLabel* pbHuella_;
  QLabel* lblEspera_;
  QTimer* reloj_;
};
