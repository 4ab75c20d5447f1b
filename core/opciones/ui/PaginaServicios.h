#pragma once
#include "opciones/ui/PaginaOpcionesComun.h"

#include <QStringList>

#include <array>
#include <optional>

// Page 11 "Servicios": which record cards the service orders use, the kind
// of beneficiary, what a new service does once validated, the features of
// the service card and the form of its "Falla" field.
class PaginaServicios : public PaginaOpcionesComun {
  Q_OBJECT
 public:
  static constexpr int kPagina = 11;

  explicit PaginaServicios(QWidget* parent = nullptr);

  int numeroPagina() const override { return kPagina; }
  void Cargar(const ContextoOpciones& c) override;
  bool Guardar(const ContextoOpciones& c) override;

  // The beneficiary's word for a stored type: "Equipo" (1), "Vehículo" (2),
  // "Paciente" otherwise.
  static QString NombreActor(qint32 tipo);

  // The question of the kind of business the services are for, asked the
  // first time the page is shown to someone who may change it while the
  // company never chose; its alternatives in order, and the beneficiary
  // entry each one gives (none: the question was cancelled).
  static QString TextoTipoNegocio();
  static QStringList OpcionesTipoNegocio();
  static std::optional<int> BeneficiarioDeOpcion(qint32 opcion);

  // 0 customer card, 1 invoicing card, 2 service card, 3 beneficiary.
  std::array<QComboBox*, 4> cmbOpSeccionServicio{};
  QCheckBox* chk30;
  QCheckBox* chk32;
  QCheckBox* chk34;
  QCheckBox* chk47;
  QCheckBox* chk35;
  QCheckBox* chk36;
  QCheckBox* chk37;
  QCheckBox* chk38;
  QCheckBox* chk39;
  QCheckBox* chk41;
  QCheckBox* chk42;
  QCheckBox* chk43;
  // A message service reads the customers' notices (AvisosSMSServicios).
  QCheckBox* chkAvisosSMS;
  QComboBox* cmbFormularioFalla;

 private:
  void LlenarFormularios(const ContextoOpciones& c);
  void PreguntarTipoNegocio(const ContextoOpciones& c);

  // The kind was chosen at this visit and must be stored even where it is
  // what the settings already read by default.
  bool tipoElegido_ = false;
  ContextoOpciones contexto_;
  bool cargada_ = false;
  bool preguntado_ = false;
  void preguntarAlMostrar();

 protected:
  void showEvent(QShowEvent* e) override;
};
