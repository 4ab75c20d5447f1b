/*
 * Turns the selection of a price adjustment into report parameters and asks the report engine for
 * a preview. Emitir checks that the engine is available before it builds the request; otherwise it
 * shows a message and returns false. Parametros needs no engine, so it can be used apart from
 * Emitir.
 */
#include "precios/IReportePrecios.h"

#include "IServicioReportes.h"
#include "mensajes/ServicioMensajes.h"
#include "ServicioVecino.h"

const QString IReportePrecios::kTitulo = QStringLiteral("Precios");

namespace {

class ReportePreciosMotor : public IReportePrecios {
 public:
  bool Emitir(const FiltroAjustePrecios& seleccion, const QString& filtro, const QString& titulo) override {
    const std::shared_ptr<IServicioReportes> reportes = Servicio<IServicioReportes>();
    if (!reportes->Disponible()) {
      ServicioMensajes::MsgBox(ServicioVecino::textoNoDisponible(QStringLiteral("El reporte \"") + kTitulo + u'"'),
                               vb::Information, titulo);
      return false;
    }
    IServicioReportes::Solicitud p;
    p.Numero = kReporte;
    p.Titulo = kTitulo;
    p.VistaPrevia = true;
    p.Parametros = Parametros(seleccion, filtro);
    return reportes->Reporte(p);
  }
};

}  // namespace

ParametrosReporte IReportePrecios::Parametros(const FiltroAjustePrecios& f, const QString& filtro) {
  ParametrosReporte p;
  // The pairs point at the strings of f instead of copying them, which is enough within this call.
  // Empty codes are left out below: with only lista set, idListaPrecios is the single code passed.
  const std::pair<const char*, const QString*> codigos[] = {
      {"idInventario", &f.inventario}, {"idListaPrecios", &f.lista},  {"idDepartamento", &f.departamento},
      {"idClase", &f.clase},           {"idMarca", &f.marca},         {"idDeposito", &f.deposito},
      {"CodigoDesde", &f.codigoDesde}, {"CodigoHasta", &f.codigoHasta}};
  for (const auto& [nombre, valor] : codigos)
    if (!valor->isEmpty()) p.Codigo(QString::fromLatin1(nombre), *valor);
  // The description is added even when it is empty.
  p.TextoMostrado(QStringLiteral("Filtro"), filtro);
  return p;
}

std::shared_ptr<IReportePrecios> IReportePrecios::CrearRespaldo() { return std::make_shared<ReportePreciosMotor>(); }
