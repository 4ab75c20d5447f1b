#pragma once
#include <QString>

#include <functional>

#include "fichas/ui/FichaEstandar.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The external databases card (card 50): each database this installation
// reaches, by code and description, its connection (edited in
// dlgParametrosConexion, kept sealed, never shown), the mark of the one
// checked for program updates, and the buttons that send items and the
// permission groups to the database on screen. Opening it takes right
// 26061, changing anything 26062. Without the installation key the card
// says so and changes nothing.
class frmDBExterno : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 50;
  static constexpr qint32 kPermiso = 26061;

  explicit frmDBExterno(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  // Before saving: a description and a connection.
  bool ValidarCampos();
  void bEstablecerCadena_Click();
  void cmdEnviarItems_Click();
  void cmdEnviarPermisos_Click();
  // Sends the permission groups after the user's word; true when they went.
  bool EnviarPermisos();

  // This station holds the installation key.
  bool HayClave() const { return hayClave_; }
  // The plain connection of the record on screen (memory only).
  QString CadenaConexion() const { return cadena_; }

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QPushButton* bEstablecerCadena() const { return establecer_; }
  QCheckBox* chkUpdater() const { return updater_; }
  QPushButton* cmdEnviarItems() const { return items_; }
  QPushButton* cmdEnviarPermisos() const { return permisos_; }
  QLabel* lblSinClave() const { return sinClave_; }

  // How the connection dialog is shown: true with the new string when the
  // user accepted. dlgParametrosConexion over this card by default.
  std::function<bool(QWidget* dueno, QString& cadena)> EditarConexion;
  // How the items are chosen (the item query window by default).
  std::function<bool(QStringList& codigos, QWidget* dueno)> SeleccionarItems;
  // How the permission groups are sent: the synchronisation window's
  // process 13 (groups and permissions) in express mode towards the code,
  // true when it opened the database and succeeded. The synchronisation
  // window's library installs it; while none is installed nothing is sent.
  static std::function<bool(const QString& idDBExterna, QWidget* dueno)>& EnvioGruposPermisos();

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;
  void showEvent(QShowEvent* e) override;

 private:
  QLineEdit* descripcion_ = nullptr;
  QPushButton* establecer_ = nullptr;
  QCheckBox* updater_ = nullptr;
  QPushButton* items_ = nullptr;
  QPushButton* permisos_ = nullptr;
  QLabel* sinClave_ = nullptr;
  QString cadena_;
  bool hayClave_ = false;
  bool avisadoSinClave_ = false;
};
