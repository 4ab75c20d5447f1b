#pragma once
#include <QDialog>
#include <functional>
#include <QString>

#include "sincronizacion/ParametrosConexionExterna.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

// The connection of an external database: the embedded database in a file,
// or a MariaDB server with its port, database, login and password. Nothing
// is filled in by default (no administrator login); the test button opens
// the connection once. Accepting builds the connection string; a value the
// string cannot carry is refused with its reason and the dialog stays open
// with everything typed.
class dlgParametrosConexion : public QDialog {
  Q_OBJECT

 public:
  explicit dlgParametrosConexion(QWidget* parent = nullptr);

  // Starts from a connection string of this program (empty: nothing).
  void Cadena(const QString& cadena);
  // The connection string accepted.
  QString Cadena() const { return cadena_; }

  // Shows the dialog over the owner, starting from cadena; true with the new
  // string in cadena when the user accepted.
  static bool Editar(QWidget* dueno, QString& cadena);

  // How the test is run and told (replaceable by a test).
  std::function<bool(const QString& cadena, QString* error)> ProbarConexion;

  QRadioButton* optArchivo() const { return optArchivo_; }
  QRadioButton* optServidor() const { return optServidor_; }
  QLineEdit* txtArchivo() const { return archivo_; }
  QPushButton* bExaminar() const { return examinar_; }
  QLineEdit* txtServidor() const { return servidor_; }
  QSpinBox* txtPuerto() const { return puerto_; }
  QLineEdit* txtBaseDatos() const { return base_; }
  QLineEdit* txtUsuario() const { return usuario_; }
  QLineEdit* txtClave() const { return clave_; }
  QPushButton* bProbar() const { return probar_; }
  QPushButton* bAceptar() const { return aceptar_; }
  QPushButton* bCancelar() const { return cancelar_; }

  void bProbar_Click();
  void bAceptar_Click();

 private:
  ParametrosConexionExterna parametros() const;
  bool construir(QString& cadena);
  void alCambiarMotor();

  QRadioButton* optArchivo_ = nullptr;
  QRadioButton* optServidor_ = nullptr;
  QWidget* marcoArchivo_ = nullptr;
  QWidget* marcoServidor_ = nullptr;
  QLineEdit* archivo_ = nullptr;
  QPushButton* examinar_ = nullptr;
  QLineEdit* servidor_ = nullptr;
  QSpinBox* puerto_ = nullptr;
  QLineEdit* base_ = nullptr;
  QLineEdit* usuario_ = nullptr;
  QLineEdit* clave_ = nullptr;
  QPushButton* probar_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  QString cadena_;
};
