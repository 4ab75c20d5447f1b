#pragma once
#include <QDialog>
#include <QList>
#include <QString>

#include "sedes/DatosSedeCliente.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class FiltroCampos;

// The editor of one branch of a customer: its code, street address,
// reference, contact, e-mail, phones and zone, and, when the address is
// categorised, its place in the political division and its sales route.
// The main branch "DEF" is proposed first and its categorised address is
// also the customer's. Everything is checked before the save opens its
// transaction; what the save refuses is told after it is over.
class frmEstadoMunParroquia : public QDialog {
  Q_OBJECT

 public:
  // The division lists, in the indexes of their control array.
  enum Nivel { kEstado = 0, kMunicipio = 1, kParroquia = 2, kComunidad = 3, kPais = 4 };

  explicit frmEstadoMunParroquia(QWidget* parent = nullptr);

  // For a new branch (empty sede) or an existing one; false when the
  // window must not be shown (the branch is gone or unreadable).
  bool PrepararForm(const QString& idCliente, const QString& sede);
  // The branch saved, the one opened, or empty for a new one not saved.
  QString ClaveDevuelta() const { return claveDevuelta_; }
  bool Agregar() const { return agregar_; }
  QString idCliente() const { return idCliente_; }

  // Checks and saves; true when stored (the window then hides).
  bool GuardarSede();

  QComboBox* cmbCodigo() const { return codigo_; }
  QLineEdit* txtDireccion() const { return direccion_; }
  QLineEdit* txtReferencia() const { return referencia_; }
  // Index 0 phones, 2 contact, 3 e-mail (1 is not used).
  QLineEdit* txtCampo(int i) const;
  QComboBox* cmbC() const { return zona_; }
  QCheckBox* chkIncluirDireccion() const { return incluir_; }
  QComboBox* l(int nivel) const { return niveles_.value(nivel); }
  QLabel* Label1(int nivel) const { return etiquetasNivel_.value(nivel); }
  QComboBox* cmbRuta() const { return ruta_; }
  QLabel* lblDireccion() const { return lblDireccion_; }
  QPushButton* bAceptar() const { return aceptar_; }
  QPushButton* bCancelar() const { return cancelar_; }

  // The code kept by the entry chosen in a level's list; empty when none.
  QString CodigoElegido(int nivel) const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void construir();
  void ReglaIncluirDireccion();
  void ColocarNuevaSede();
  bool CargarSede(const QString& sede);
  void MostrarDivisionGuardada(const DatosSedeCliente& d);
  bool ExigirValor(QWidget* control, const QString& campo);
  bool ValidarSede();
  DatosSedeCliente datos() const;

  void LlenarPaises();
  void LlenarEstados();
  void LlenarMunicipios();
  void LlenarParroquias();
  void LlenarComunidades();
  // After a pick or after leaving a list: the level below follows.
  void RellenarDebajo(int nivel);
  void limpiar(int nivel);
  static bool seleccionarPorCodigo(QComboBox* c, const QString& codigo);

  QString idCliente_;
  QString claveDevuelta_;
  bool agregar_ = false;
  QString paisEtiquetas_;
  DatosSedeCliente guardada_;

  QComboBox* codigo_ = nullptr;
  QLineEdit* direccion_ = nullptr;
  QLineEdit* referencia_ = nullptr;
  QList<QLineEdit*> campos_;
  QComboBox* zona_ = nullptr;
  QCheckBox* incluir_ = nullptr;
  QList<QComboBox*> niveles_;
  QList<QLabel*> etiquetasNivel_;
  QComboBox* ruta_ = nullptr;
  QLabel* lblRuta_ = nullptr;
  QLabel* lblDireccion_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  FiltroCampos* filtro_ = nullptr;
};
