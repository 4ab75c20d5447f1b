#pragma once
#include <array>
#include <memory>

#include <QString>
#include <QtGlobal>

#include "AlcanceCompania.h"
#include "ColeccionConfiguraciones.h"
#include "OpcionesDocumento.h"
#include "PermisosCompania.h"

class IAplicacion;
class IConectorModulos;
class ReporteGrafico;
class clsDB;
class clsOpcionManager;
class clsSQLSyntaxEngine;

// What the report library keeps once per process, for every service object
// and window of it: the application and its services, the stored report
// configurations, the render mode, the label engine, the company rights,
// the current company's scope and header, the document options and the
// subreport slots. The live service objects hold it; it ends with the last
// of them, and a new object joins the state the others use instead of
// resetting it.
class EstadoReportes {
 public:
  static constexpr int NumeroSubReportes = 11;

  // The state of the process: the live one, or a new one bound to the
  // connector when nobody holds it. *creado tells which.
  static std::shared_ptr<EstadoReportes> Adquirir(std::shared_ptr<IConectorModulos> conector,
                                                  bool* creado = nullptr);
  // The live state, or nothing when no service object holds it.
  static std::shared_ptr<EstadoReportes> Actual();

  ~EstadoReportes();
  EstadoReportes(const EstadoReportes&) = delete;
  EstadoReportes& operator=(const EstadoReportes&) = delete;

  // --- The application, as reached through the connector.
  std::shared_ptr<IConectorModulos> Conector() const { return conector_; }
  IAplicacion* Aplicacion() const;
  ::clsDB* clsDB() const;
  ::clsSQLSyntaxEngine* clsSQLSyntaxEngine() const;
  ::clsOpcionManager* clsOpcionManager() const;
  // A later object may bring a connector of its own; a null one keeps the
  // current binding.
  void Enlazar(std::shared_ptr<IConectorModulos> conector);

  // --- The stored configurations.
  ColeccionConfiguraciones& Configuraciones() { return configuraciones_; }
  const ColeccionConfiguraciones& Configuraciones() const { return configuraciones_; }
  // Set by the options window's close command; the file is written when a
  // service object ends while it is set.
  bool ConfiguracionModificada() const { return configuracionModificada_; }
  void ConfiguracionModificada(bool v) { configuracionModificada_ = v; }

  // --- The render mode of the report component's printer (option 56).
  qint32 RenderMode() const { return renderMode_; }
  void RenderMode(qint32 v) { renderMode_ = v; }

  // --- The one label engine, made on first request by whoever owns it.
  std::shared_ptr<void> MotorEtiquetas() const { return motorEtiquetas_; }
  void MotorEtiquetas(std::shared_ptr<void> motor) { motorEtiquetas_ = std::move(motor); }

  // --- Company rights, the current company's scope and header values.
  const PermisosCompania& Permisos() const { return permisos_; }
  void Permisos(const PermisosCompania& p) { permisos_ = p; }
  // The scope a run starts from when nobody chose another company.
  const AlcanceCompania& AlcancePredeterminado() const { return alcance_; }
  void AlcancePredeterminado(const AlcanceCompania& a) { alcance_ = a; }

  // --- Document options from the database variables.
  const OpcionesDocumento& Documentos() const { return documentos_; }
  void Documentos(const OpcionesDocumento& o) { documentos_ = o; }

  // --- Subreport designs the data builders prepare for the designs' events.
  // Slots SubReporte1 to SubReporte11 at 0-10; outside them nothing is
  // stored and nothing comes back.
  std::shared_ptr<ReporteGrafico> SubReporte(int indice) const;
  void SubReporte(int indice, std::shared_ptr<ReporteGrafico> diseno);
  void VaciarSubReportes();

 private:
  explicit EstadoReportes(std::shared_ptr<IConectorModulos> conector);

  std::shared_ptr<IConectorModulos> conector_;
  ColeccionConfiguraciones configuraciones_;
  bool configuracionModificada_ = false;
  qint32 renderMode_ = 0;
  std::shared_ptr<void> motorEtiquetas_;
  PermisosCompania permisos_;
  AlcanceCompania alcance_;
  OpcionesDocumento documentos_;
  std::array<std::shared_ptr<ReporteGrafico>, NumeroSubReportes> subReportes_{};
};
