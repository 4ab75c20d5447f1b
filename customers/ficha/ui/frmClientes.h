#pragma once
#include <QList>
#include <QString>
#include <QVector>

#include <memory>

#include "fichas/ui/FichaEstandar.h"
#include "clientes/DatosCliente.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QToolButton;
class clsSubFichas;
class IInfoFiscalCliente;

// The full customer card: a customer's name and tax id, its contacts,
// credit and sales terms, zone, seller and withholding scheme, its service
// account and its virtual-shop settings, on the pages the card registry
// enables for it; with its tags (F2), its branches and the online taxpayer
// check.
//
// A save stores what the user chose, whole or not at all: the numbers are
// parsed first (a box that holds no number is refused with a message), the
// row lands only on the stamp it was read with, and "Cliente Activo"
// cleared stays cleared.
class frmClientes : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 0;
  static constexpr qint32 kPermiso = 20001;
  static constexpr qint32 kFichaZonas = 37;
  static constexpr qint32 kFichaSedes = 78;
  static constexpr qint32 kReporteHistorico = 92;
  static const QString kNinguna;  // "(Ninguna)"

  explicit frmClientes(QWidget* parent = nullptr);
  ~frmClientes() override;

  bool LlenarCodigo() override;
  void ActualizarCantidadRegistros() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  void bSedes_Click();
  void bReporteVentas_Click();
  void bAbrirZonas_Click();
  void bAbrirEmail_Click();
  void bIntVerificarContribuyente_Click();
  void local_EditarTags();
  void local_ProbarConsultaContrato();
  void Tab1_Click();

  // The card's controls, by their names.
  QLineEdit* txtDescripcion() const { return descripcion_; }
  QLineEdit* txtRIF() const { return rif_; }
  QComboBox* cmbPersoneriaCliente() const { return personeria_; }
  QLineEdit* txtRepresentante() const { return representante_; }
  QLineEdit* txtPersonaContacto() const { return contacto_; }
  QLineEdit* txtDireccion() const { return direccion_; }
  QLineEdit* txtTelefonos() const { return telefonos_; }
  QLineEdit* txtFax() const { return fax_; }
  QLineEdit* txtObservaciones() const { return observaciones_; }
  QLineEdit* txtEmail() const { return email_; }
  QCheckBox* chkActivo() const { return activo_; }
  QLineEdit* txtDiasCredito() const { return diasCredito_; }
  QLineEdit* txtDiasTolerancia() const { return diasTolerancia_; }
  QLineEdit* txtLimiteCredito() const { return limite_; }
  QComboBox* cmbTipoCliente() const { return tipo_; }
  QComboBox* cmbZonas() const { return zonas_; }
  QToolButton* bAbrirZonas() const { return abrirZonas_; }
  QComboBox* cmbVendedor() const { return vendedor_; }
  QComboBox* cmbEsquemaRetencion() const { return esquema_; }
  QCheckBox* chkFacturarExentoIVA() const { return exentoIVA_; }
  QLineEdit* txtP3T(int i) const { return p3T_.value(i); }
  QLineEdit* txtP3N(int i) const { return p3N_.value(i); }
  QCheckBox* chkHabilitadoB2B() const { return b2b_; }
  QComboBox* cmbGrupoCliente() const { return grupo_; }
  QCheckBox* chkFranquiciadoActivo() const { return franquiciado_; }
  QCheckBox* chkZonaLibre() const { return zonaLibre_; }
  QComboBox* cmbListaPreferida() const { return listaPreferida_; }
  QDateEdit* dtFechaInicio() const { return fechaInicio_; }
  QLabel* lblTags() const { return tags_; }
  QTabBar* Tab1() const { return tab_; }
  QWidget* pb(int i) const { return pb_.value(i); }
  QPushButton* bSedes() const { return sedes_; }
  QPushButton* bIntVerificarContribuyente() const { return verificar_; }

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void construir();
  void prepararListas();
  void llenarTiposContribuyente();
  void mostrarDatos(const DatosCliente& d, bool agregar);
  void mostrarRIFNuevo();
  void mostrarTags();
  bool leerEntero(QLineEdit* caja, qint32& valor);
  void mostrarCaja(QWidget* caja);
  std::unique_ptr<IInfoFiscalCliente> identidad() const;
  QString pais() const;

  std::unique_ptr<clsSubFichas> subFichas_;
  DatosCliente leido_;

  QLineEdit* descripcion_ = nullptr;
  QLineEdit* rif_ = nullptr;
  QLabel* etiquetaRif_ = nullptr;
  QComboBox* personeria_ = nullptr;
  QPushButton* verificar_ = nullptr;
  QLabel* tags_ = nullptr;
  QPushButton* sedes_ = nullptr;
  QPushButton* informes_ = nullptr;
  QTabBar* tab_ = nullptr;
  QWidget* area_ = nullptr;
  QVector<QWidget*> pb_;

  QLineEdit* representante_ = nullptr;
  QLineEdit* contacto_ = nullptr;
  QLineEdit* direccion_ = nullptr;
  QLineEdit* telefonos_ = nullptr;
  QLineEdit* fax_ = nullptr;
  QLineEdit* observaciones_ = nullptr;
  QLineEdit* email_ = nullptr;
  QToolButton* abrirEmail_ = nullptr;
  QCheckBox* activo_ = nullptr;

  QLineEdit* diasCredito_ = nullptr;
  QLineEdit* diasTolerancia_ = nullptr;
  QLineEdit* limite_ = nullptr;
  QComboBox* tipo_ = nullptr;
  QComboBox* zonas_ = nullptr;
  QToolButton* abrirZonas_ = nullptr;
  QComboBox* vendedor_ = nullptr;
  QComboBox* esquema_ = nullptr;
  QCheckBox* exentoIVA_ = nullptr;

  QList<QLineEdit*> p3T_;
  QList<QLineEdit*> p3N_;

  QCheckBox* b2b_ = nullptr;
  QComboBox* grupo_ = nullptr;
  QCheckBox* franquiciado_ = nullptr;
  QCheckBox* zonaLibre_ = nullptr;
  QComboBox* listaPreferida_ = nullptr;
  QDateEdit* fechaInicio_ = nullptr;
};
