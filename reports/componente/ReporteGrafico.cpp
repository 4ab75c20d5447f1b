#include "ReporteGrafico.h"

// Stubs until the component lands.
struct DisenoReporte {};
struct ReporteGrafico::Impl {
  std::shared_ptr<const DisenoReporte> diseno;
  EventosReporte eventos;
  DocumentoReporte doc;
};
ReporteGrafico::ReporteGrafico(std::shared_ptr<const DisenoReporte> diseno) : d_(std::make_unique<Impl>()) {
  d_->diseno = std::move(diseno);
}
ReporteGrafico::~ReporteGrafico() = default;
std::unique_ptr<ReporteGrafico> ReporteGrafico::DesdeArchivo(const QString&, QString& error) {
  error = QStringLiteral("no disponible");
  return nullptr;
}
const DisenoReporte& ReporteGrafico::Diseno() const { return *d_->diseno; }
QString ReporteGrafico::NombreDiseno() const { return {}; }
bool ReporteGrafico::FijarTexto(const QString&, const QString&) { return false; }
QString ReporteGrafico::Texto(const QString&) const { return {}; }
bool ReporteGrafico::FijarVisible(const QString&, bool) { return false; }
bool ReporteGrafico::ExisteControl(const QString&) const { return false; }
bool ReporteGrafico::FijarPropiedad(const QString&, const QString&, const QVariant&) { return false; }
QVariant ReporteGrafico::Propiedad(const QString&, const QString&) const { return {}; }
void ReporteGrafico::FijarConexion(clsDB*) {}
void ReporteGrafico::FijarOrigen(const QString&, const QVariantList&) {}
bool ReporteGrafico::Refrescar() { return false; }
void ReporteGrafico::FijarDatos(std::shared_ptr<clsRecordset>) {}
clsRecordset* ReporteGrafico::Datos() const { return nullptr; }
QVariant ReporteGrafico::Campo(const QString&) const { return {}; }
bool ReporteGrafico::FijarSubreporte(const QString&, std::shared_ptr<ReporteGrafico>) { return false; }
EventosReporte& ReporteGrafico::Eventos() { return d_->eventos; }
ConfiguracionPagina& ReporteGrafico::Pagina() { return d_->doc.pagina; }
const ConfiguracionPagina& ReporteGrafico::Pagina() const { return d_->doc.pagina; }
bool ReporteGrafico::Ejecutar(QString& error) {
  error = QStringLiteral("no disponible");
  return false;
}
bool ReporteGrafico::Ejecutado() const { return false; }
const DocumentoReporte& ReporteGrafico::Documento() const { return d_->doc; }
int ReporteGrafico::PaginaActual() const { return 0; }
int ReporteGrafico::TotalPaginas() const { return 0; }
