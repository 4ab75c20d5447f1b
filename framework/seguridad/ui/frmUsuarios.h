#pragma once
#include <QList>

#include "fichas/ui/FichaEstandar.h"
#include "seguridad/EntradaMarcable.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The users card: who may work with the program, in which group, limited to
// which salesperson and branches, which e-mails he receives and in which
// web-service points he is listed. Passwords and other credentials are
// edited in the credentials window; the card only gives a new user his
// first password.
class frmUsuarios : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 13;
  static constexpr qint32 kFichaGrupos = 14;
  static constexpr qint32 kFichaPersonal = 36;
  static const QString kTodos;  // "(Todos)"
  static const QString kAvisoDEF;

  explicit frmUsuarios(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QLineEdit* txtEmail() const { return email_; }
  // A new user's password and its confirmation, asked only while adding.
  QLineEdit* txtClave(int i) const { return i == 0 ? clave_ : confirmacion_; }
  QComboBox* cmbGrupo() const { return grupo_; }
  // Shown while the group chosen holds no right yet.
  QLabel* lblSinPermisos() const { return sinPermisos_; }
  QComboBox* cmbVendedor() const { return vendedor_; }
  QCheckBox* chkPermitirAcceso() const { return acceso_; }
  QCheckBox* chkRecibeEmail(int i) const { return i == 0 ? gerencial_ : copias_; }
  QCheckBox* chkVWEB() const { return vweb_; }
  QListWidget* liCompanias() const { return companias_; }
  QListWidget* liPuntos() const { return puntos_; }
  QPushButton* bContrasenas() const { return contrasenas_; }

  void bContrasenas_Click();
  void bAbrirGrupo_Click();
  void bAbrirVendedor_Click();

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;
  QString CodigoPredeterminado() const override;

 private:
  bool local_ValidarCampos();
  void llenarLista(QListWidget* lista, const QList<EntradaMarcable>& entradas);
  static QList<EntradaMarcable> leerLista(const QListWidget* lista);
  void asegurarTodos();
  // Reads whether the group chosen holds any right.
  void revisarPermisosGrupo();
  // The user's own group, when the list does not offer it, put back at
  // its head: he is shown under the group he is in.
  void ofrecerGrupoPropio();

  QLineEdit* descripcion_ = nullptr;
  QLineEdit* email_ = nullptr;
  QLabel* lblClave_ = nullptr;
  QLabel* lblConfirmacion_ = nullptr;
  QLineEdit* clave_ = nullptr;
  QLineEdit* confirmacion_ = nullptr;
  QComboBox* grupo_ = nullptr;
  QComboBox* vendedor_ = nullptr;
  QPushButton* abrirGrupo_ = nullptr;
  QPushButton* abrirVendedor_ = nullptr;
  QCheckBox* acceso_ = nullptr;
  QCheckBox* gerencial_ = nullptr;
  QCheckBox* copias_ = nullptr;
  QCheckBox* vweb_ = nullptr;
  QListWidget* companias_ = nullptr;
  QListWidget* puntos_ = nullptr;
  QLabel* etiquetaPuntos_ = nullptr;
  QPushButton* contrasenas_ = nullptr;
  QLabel* sinPermisos_ = nullptr;
  // The user on the card is an administrator.
  bool administrador_ = false;
  // The group of the user on the card that the list does not offer to
  // others (the administrators'); empty otherwise.
  QString grupoPropio_;
};
