#include "clsZelReportes.h"

#include "EtiquetasReportes.h"
#include "IConectorModulos.h"

// Stubs until the service lands.
struct clsZelReportes::Impl {
  std::shared_ptr<IConectorModulos> conector;
};
clsZelReportes::clsZelReportes(std::shared_ptr<IConectorModulos> conector) : d_(std::make_unique<Impl>()) {
  d_->conector = std::move(conector);
}
clsZelReportes::~clsZelReportes() = default;
QString clsZelReportes::RutaArchivoConfiguracion() const { return {}; }
void clsZelReportes::RutaArchivoConfiguracion(const QString&) {}
QString clsZelReportes::RutaTemporalArchivos() { return {}; }
bool clsZelReportes::Reporte(qint16, const PeticionReporte&) { return false; }
bool clsZelReportes::ReporteModulo(const QString&, const QString&, const PeticionReporte&, QString*) { return false; }
void clsZelReportes::InicializarConfiguracionReportes() {}
void clsZelReportes::VentanaOpcionesReporte(qint32, const QString&, bool) {}
void clsZelReportes::ARPT_RenderMode(qint32) {}
bool clsZelReportes::PermisoExportar() const { return false; }
bool clsZelReportes::PermisoConfigReportes() const { return false; }
bool clsZelReportes::PermisoEnviarEmail() const { return false; }
bool clsZelReportes::PermisoExportarRW() const { return false; }
bool clsZelReportes::Permiso336() const { return false; }
bool clsZelReportes::Permiso337() const { return false; }
void clsZelReportes::ComandoMenu(const QString&) {}
bool clsZelReportes::RegistrarConfiguracionReporte(const typeConfiguracionReporte&, bool) { return false; }
void clsZelReportes::PrepararTipoConfiguracionReportes(const QString&, const QString&, typeConfiguracionReporte&) {}
QString clsZelReportes::InstanciaReporteTemporal(const QString&) { return {}; }
void clsZelReportes::LanzadorReporte(QObject*, qint32, const QString&, qint32) {}
bool clsZelReportes::EnviarReporteExpreso(const QDateTime&, qint16, bool) { return false; }
IAplicacion* clsZelReportes::Aplicacion() const { return d_->conector ? d_->conector->Aplicacion() : nullptr; }
bool clsZelReportes::ModoExpreso() const { return false; }
void clsZelReportes::ModoExpreso(bool) {}
bool clsZelReportes::Rastreo() const { return false; }
void clsZelReportes::AgregarRastreo(const QString&) {}
void clsZelReportes::RegistrarArchivoTemporal(const QString&) {}
void clsZelReportes::BorrarArchivosTemporales() {}
bool clsZelReportes::EsReporteResumenDiario(const QString& c) { return c == QLatin1String("REPORTES_5"); }
QString clsZelReportes::TextoSinDosPuntos(const QString& t) { return QString(t).remove(QLatin1Char(':')).toUpper(); }
QString clsZelReportes::TextoEntreParentesis(const QString& t) {
  return QStringLiteral(" (") + t.trimmed() + QStringLiteral(") ");
}
void clsZelReportes::EstablecerEtiquetasPagina(ReporteGrafico&) const {}
bool clsZelReportes::LibroFiscalAgrupado() const { return false; }
void clsZelReportes::LibroFiscalAgrupado(bool) {}
QString clsZelReportes::ImpresoraForzada() const { return {}; }
QString clsZelReportes::PlantillaTextoForzada() const { return {}; }
QString clsZelReportes::PlantillaGraficaForzada() const { return {}; }
EtiquetasReportes& clsZelReportes::Etiqueta() {
  static EtiquetasReportes e;
  return e;
}
bool clsZelReportes::ComandoEspecialImpresora(qint32, const QString&, qint32) { return false; }
QList<QPair<QString, qint32>> clsZelReportes::LlenarListBoxEmulacion() const { return {}; }
clsDB* clsZelReportes::DB() const { return nullptr; }
const clsSQLSyntaxEngine* clsZelReportes::Sintaxis() const { return nullptr; }
QString clsZelReportes::NombreProducto() const { return QStringLiteral("Velmora"); }
ContextoCorridaReporte* clsZelReportes::CorridaActual() const { return nullptr; }
bool clsZelReportes::EnlazarOrigenDatos(ReporteGrafico&, const QString&, const QVariantList&, qint32) { return false; }
void clsZelReportes::PrepararDiseno(ReporteGrafico&) const {}
QString clsZelReportes::MotivoUltimaCorrida() const { return {}; }
