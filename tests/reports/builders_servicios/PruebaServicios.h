#pragma once
// The service order reports of builder II on the shared station fixture
// (support_consultas): the order sheets (78, 79, 114) with the line
// subreports they place (80, 81, 82, 115), the reception ticket and visit
// sheet (120, 121) and the installation templates (112). Each test runs
// builder II of a registry of its own, whose builder I places the
// subreports, and reads the rows bound to the designs or left in the run.
// Small stand-in designs take the place of the built-in ones.
#include <QStringList>

#include <memory>

#include "../support_consultas/PruebaConsultas.h"
#include "builders/ConstructorDatosReporte2.h"
#include "clsRecordset.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "engine/ConstructorDatosReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DisenosIntegrados.h"
#include "engine/EstadoReportes.h"
#include "querybuilder/ConstructorDatosReporte1.h"

namespace servicios_prueba {

using namespace consultas_prueba;

// A design with a title label, the subreport controls SR1 to SR3 and a
// detail band.
inline std::shared_ptr<const DisenoReporte> DisenoServicio(const QString& nombre) {
  auto d = std::make_shared<DisenoReporte>();
  d->nombre = nombre;
  SeccionReporte cabeza;
  cabeza.nombre = QStringLiteral("ReportHeader");
  cabeza.tipo = TipoSeccion::ReportHeader;
  cabeza.alto = 240;
  ControlReporte titulo;
  titulo.nombre = QStringLiteral("lblTitulo");
  titulo.texto = QStringLiteral("(Titulo Reporte)");
  cabeza.controles << titulo;
  d->secciones << cabeza;
  SeccionReporte detalle;
  detalle.nombre = QStringLiteral("Detail");
  detalle.tipo = TipoSeccion::Detail;
  detalle.alto = 1000;
  for (int n = 1; n <= 3; ++n) {
    ControlReporte sr;
    sr.nombre = QStringLiteral("SR%1").arg(n);
    sr.tipo = TipoControl::SubReport;
    detalle.controles << sr;
  }
  d->secciones << detalle;
  return d;
}

class PruebaServicios : public PruebaConsultas {
 protected:
  PruebaServicios() : PruebaConsultas(QStringLiteral("servicios")) {}

  static const QStringList& NombresDisenos() {
    static const QStringList n{"arpt1ServiciosHoja",
                               "arpt1ServicioHojaTendel",
                               "arpt1SUBServiciosServicios",
                               "arpt1SUBServiciosInsumos",
                               "arpt1SubServiciosServiciosTendel",
                               "arpt1SubServiciosServiciosTendel2",
                               "arpt1ServiciosHojaVisita",
                               "arpt1ListadoPlantillasServicios"};
    return n;
  }

  void SetUp() override {
    PruebaConsultas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const QString& nombre : NombresDisenos())
      DisenosIntegrados::Registrar(nombre, [nombre] { return DisenoServicio(nombre); });
    registro.Registrar(RegistroConstructoresReporte::Etapa::II, segundo);
    Datos();
  }
  void RetirarPropios() override {
    for (const QString& nombre : NombresDisenos()) DisenosIntegrados::Quitar(nombre);
  }

  // Customer C1 (no representative) and C2 (represented by PEDRO), the
  // salesperson V1, servers S1 and S2, a service, a supply and an item for
  // sale. Order 1 of C1 and V1: a financed warranty order with number 123,
  // 40 % down, one line of each kind; its service line is served by S1 and
  // S2, its line for sale by S1. Order 2 of C2 and the default salesperson:
  // a cash warranty order without number, without lines nor description,
  // with an estimated amount. Order 3 of C2: no warranty, no lines, no
  // estimated amount, 12.5 % down.
  void Datos() {
    Cliente(QStringLiteral("C1"), 1);
    Cliente(QStringLiteral("C2"), 1);
    sql("UPDATE Clientes SET RIF = 'J-1', Direccion = 'CALLE 1', Telefonos = '555', email = 'c1@x.com', "
        "PersonaContacto = 'ANA', Representante = NULL WHERE idCliente = 'C1'");
    sql("UPDATE Clientes SET Representante = 'PEDRO' WHERE idCliente = 'C2'");
    sql("INSERT INTO Personal (idPersonal, Descripcion, Nombre, Telefonos, Cargo, Estado_Venta) VALUES ('V1', "
        "'V1', 'VENDEDOR UNO', '777', 'GERENTE', 1)");
    Vendedor(QStringLiteral("S1"));
    Vendedor(QStringLiteral("S2"));
    Item(QStringLiteral("SRV"));
    Item(QStringLiteral("INS"));
    Item(QStringLiteral("VTA"));
    sql("INSERT INTO ClientesPacientes (idCliente, idPaciente, Identificador) VALUES ('C1', 'PAC1', 'V-99')");
    sql("INSERT INTO OrdenServicios (idOrden, idCliente, idPaciente, idPersonal, Correlativo, CodigoDia, Referencia, "
        "FechaCreacion, AgendaFecha, Descripcion, Observaciones, TiempoDeEntrega, PieDocumento, TieneVariasCuotas, "
        "PctAbono, EsGarantia, NumeroGarantia, MontoEstimado) VALUES (1, 'C1', 'PAC1', 'V1', 'A-7', 3, 'REF1', "
        "'2026-03-02 10:00:00', '2026-03-03 08:00:00', 'NO ENCIENDE', 'OBS', '5 DIAS', 'PIE', 1, 0.4, 1, '123', "
        "999)");
    sql("INSERT INTO OrdenServicios (idOrden, idCliente, idPersonal, FechaCreacion, PctAbono, EsGarantia, "
        "MontoEstimado) VALUES (2, 'C2', 'DEF', '2026-03-04 09:00:00', 1, 1, 300)");
    sql("INSERT INTO OrdenServicios (idOrden, idCliente, idPersonal, FechaCreacion, PctAbono, EsGarantia) VALUES "
        "(3, 'C2', 'V1', '2026-03-05 09:00:00', 0.125, 0)");
    // The lines in an order of ids unlike that of their items.
    sql("INSERT INTO OrdenServiciosDetalle (idOrdenServicioDetalle, idOrden, Tipo, idItem, Descripcion, Cant, "
        "PrecioUnitario, DescuentoUnitario, Neto, MasImpuesto, CostoUnitario, ModoCantTexto, DimensionTexto, "
        "Ubicacion) VALUES (13, 1, 0, 'SRV', 'REVISION', 2, 50, 5, 90, 104.4, 10, '2 x 3', NULL, 'SALA')");
    sql("INSERT INTO OrdenServiciosDetalle (idOrdenServicioDetalle, idOrden, Tipo, idItem, Descripcion, Cant, "
        "PrecioUnitario, Neto, MasImpuesto, CostoUnitario, ModoCantTexto, DimensionTexto) VALUES (11, 1, 1, 'INS', "
        "'CABLE', 1, 0, 0, 0, 4, '1 m', '1 x 1')");
    sql("INSERT INTO OrdenServiciosDetalle (idOrdenServicioDetalle, idOrden, Tipo, idItem, Descripcion, Cant, "
        "PrecioUnitario, Neto, MasImpuesto, CostoUnitario) VALUES (12, 1, 2, 'VTA', 'FILTRO', 3, 10, 30, 34.8, 6)");
    sql("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetallePersonal, idOrdenServicioDetalle, "
        "idPersonal, idRol, MontoCalculado, MontoParticipacion, PorcentajeParticipacion, PorcentajeCalculado) VALUES "
        "(2, 13, 'S2', 'AYU', 5, 8, 0.1, 0.05)");
    sql("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetallePersonal, idOrdenServicioDetalle, "
        "idPersonal, idRol, MontoCalculado, MontoParticipacion, PorcentajeParticipacion, PorcentajeCalculado) VALUES "
        "(1, 13, 'S1', 'TEC', 20, 30, 0.4, 0.2)");
    sql("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetallePersonal, idOrdenServicioDetalle, "
        "idPersonal, idRol, MontoCalculado, MontoParticipacion, PorcentajeParticipacion, PorcentajeCalculado) VALUES "
        "(3, 12, 'S1', NULL, 1, 2, 0.5, 0.5)");
    // The service line is financed: S1 has a row of its own on instalment
    // 1 too, which the sheets do not repeat.
    sql("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetallePersonal, idOrdenServicioDetalle, idCuota, "
        "idPersonal, idRol, MontoCalculado, MontoParticipacion, PorcentajeParticipacion, PorcentajeCalculado) VALUES "
        "(4, 13, 1, 'S1', 'TEC', 7, 7, 0.7, 0.7)");
  }

  // A run of report n with the order id (none when id < 0).
  std::unique_ptr<ContextoCorridaReporte> Corrida(int n, qint64 id, qint32 modo = 1, bool sinAlcance = false) {
    auto c = Contexto(n, modo, sinAlcance);
    if (id >= 0) c->Parametros.Entero(QStringLiteral("idServicio"), id);
    return c;
  }
  // Builder II as the run calls it, with the admission of the values.
  bool Preparar(ContextoCorridaReporte& c) {
    Reportes();
    if (!Admite(*segundo, c)) return false;
    return segundo->Preparar(Reportes(), c);
  }

  std::unique_ptr<ReporteGrafico> NuevoDiseno(const QString& nombre) {
    return std::make_unique<ReporteGrafico>(DisenoServicio(nombre));
  }

  // Whole numbers as written; amounts in their shortest form.
  QString TextoColumna(const QVariant& v) const override { return TextoValorEnteros(v); }

  RegistroConstructoresReporte registro;
  std::shared_ptr<ConstructorDatosReporte2> segundo = std::make_shared<ConstructorDatosReporte2>(nullptr, &registro);
};

}  // namespace servicios_prueba
