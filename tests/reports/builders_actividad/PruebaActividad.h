#pragma once
// The service listings of builder II (staff activity 84, service relation
// 91, supplies relation 106, general listing 96) on the shared station
// fixture, with a scripted period dialog, a services filter that composes
// its condition as the dialog does from a scripted choice, the class
// prompt and the stage question. The rows: three valid orders (one
// invoiced as a whole, one open, one still to open), an invalid one and an
// order without lines; two servers, one of whose shares was paid; an
// instalment with its own invoice and receipt; two supplies; a patient with
// two open histories.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "../support_consultas/DisenoPrueba.h"
#include "../support_consultas/PruebaConsultas.h"
#include "builders/ConstructorDatosReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogs/FiltroServicios.h"

namespace actividad_prueba {

// What the services filter answers, and how it was asked.
struct GuionServicios {
  bool aceptar = true;
  // Changes the user makes to the choice after the report's preset.
  std::function<void(FiltroServicios::Seleccion&)> elegir;
  // The columns, preset and dates of each call.
  QList<IIntervalos::CamposServicios> campos;
  QList<QDate> desde, hasta;
};

class IntervalosServicios : public consultas_prueba::IntervalosGuionados {
 public:
  IntervalosServicios(consultas_prueba::GuionDialogos& g, GuionServicios& s, const clsSQLSyntaxEngine& sql)
      : IntervalosGuionados(g), s_(s), sql_(sql) {}
  bool FormQueryServicios(QString& Descriptor, QString& CadenaSQL, const QDateTime& FechaDesde,
                          const QDateTime& FechaHasta, CamposServicios& campos) override {
    s_.campos << campos;
    s_.desde << FechaDesde.date();
    s_.hasta << FechaHasta.date();
    if (!s_.aceptar) return false;
    FiltroServicios::Seleccion seleccion;
    const FiltroServicios::EfectoPreset efecto = FiltroServicios::AplicarPreset(campos.Preset, seleccion);
    if (s_.elegir) s_.elegir(seleccion);
    FiltroServicios::Contexto c;
    c.desde = FechaDesde.date();
    c.hasta = FechaHasta.date();
    c.subSelect = !campos.CampoIDServicioDetalleSub.isEmpty();
    c.forzarFechaOrden = efecto.forzarFechaOrden;
    c.columnas.cuotaIdVenta = campos.CampoCuotaIdVenta;
    c.columnas.cuotaIdMovimientoCuenta = campos.CampoCuotaIdMovimientoCuenta;
    c.columnas.pagoComision = campos.CampoOSDPUIdPagoComision;
    c.columnas.fechaOrden = campos.CampoFechaOrden;
    c.columnas.fechaCuotaVenta = campos.CampoFechaCuotaVenta;
    c.columnas.fechaCuotaRecibo = campos.CampoFechaCuotaRecibo;
    CadenaSQL = FiltroServicios::Condicion(sql_, seleccion, c);
    Descriptor = FiltroServicios::Descriptor(sql_, seleccion, c);
    return true;
  }

 private:
  GuionServicios& s_;
  const clsSQLSyntaxEngine& sql_;
};

class PruebaActividad : public consultas_prueba::PruebaConsultas {
 protected:
  PruebaActividad() : PruebaConsultas(QStringLiteral("actividad")) {}

  void SetUp() override {
    PruebaConsultas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Ordenes();
  }

  std::unique_ptr<IIntervalos> Intervalos() override {
    return std::make_unique<IntervalosServicios>(dialogos, servicios, db_.Sintaxis());
  }

  void Ordenes() {
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'CLIENTE UNO')");
    sql("INSERT INTO Personal (idPersonal, Descripcion, Nombre, Estado_Servicio) VALUES ('S1', 'S1', 'ANA', 1), "
        "('S2', 'S2', 'LUIS', 1)");
    sql("INSERT INTO ClasesDepartamentos (idClaseDepartamento, Descripcion) VALUES ('CL1', 'CLINICA'), ('O''B', "
        "'COMILLA')");
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion, ClaseDepartamento, EsServicio) VALUES ('DSV', "
        "'SERVICIOS', 'CL1', 1), ('DQ', 'COMILLA', 'O''B', 1)");
    Item(QStringLiteral("SRV1"), QStringLiteral("idDepartamento"), QStringLiteral("'DSV'"));
    Item(QStringLiteral("SRV2"), QStringLiteral("idDepartamento"), QStringLiteral("'DSV'"));
    Item(QStringLiteral("SRV3"), QStringLiteral("idDepartamento"), QStringLiteral("'DQ'"));
    Item(QStringLiteral("INS1"));
    Item(QStringLiteral("INS2"));
    // Sale 50 invoices order 1 as a whole, 51 the second instalment of its
    // line; 52 is annulled.
    Venta({.id = 50, .cliente = "C1", .fecha = "2026-03-06 10:00:00"});
    Venta({.id = 51, .cliente = "C1", .fecha = "2026-03-21 10:00:00"});
    Venta({.id = 52, .cliente = "C1", .fecha = "2026-03-22 10:00:00", .anulada = true});
    Documento(500, 50, 0, 1001, "2026-03-06");
    Documento(501, 51, 0, 1002, "2026-03-21");
    Documento(502, 52, 0, 1003, "2026-03-22");
    sql("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, Fecha, idCliente, Monto, idCompania, "
        "idSedeCompania) VALUES (70, 'CXCOBRAR', '2026-03-21 09:00:00', 'C1', 40, 'DEF', 'DEF')");
    sql("INSERT INTO PagosComisiones (idPagoComision, idCompania, idPersonal, FechaCreacion) VALUES (900, 'DEF', "
        "'S1', '2026-03-25 12:00:00')");

    // 1: valid, opened, closed and invoiced; 2: valid, open; 3: not valid;
    // 4: valid, not opened yet, of February; 5: valid, without lines.
    sql("INSERT INTO OrdenServicios (idOrden, idCliente, idPaciente, idVenta, Cerrado, Valido, Abierto, "
        "FechaCreacion, PieDocumento, TiempoDeEntrega) VALUES "
        "(1, 'C1', 'PEPE', 50, 1, 1, 1, '2026-03-05 08:00:00', 'PIE 1', '2 DIAS'), "
        "(2, 'C1', 'LOLA', NULL, 0, 1, 1, '2026-03-20 08:00:00', NULL, NULL), "
        "(3, 'C1', 'PEPE', NULL, 0, 0, 1, '2026-03-10 08:00:00', NULL, NULL), "
        "(4, 'C1', 'PEPE', NULL, 0, 1, 0, '2026-02-10 08:00:00', NULL, NULL), "
        "(5, 'C1', 'PEPE', NULL, 0, 1, 0, '2026-03-11 08:00:00', NULL, NULL)");
    // Line kinds: 0 a service, 2 a supply sold, 1 a supply used.
    sql("INSERT INTO OrdenServiciosDetalle (idOrdenServicioDetalle, idOrden, Tipo, idItem, Descripcion, Cant, "
        "PrecioTotalNeto, MasImpuesto, CostoInsumos, CostoLab, PrimerPersonal) VALUES "
        "(11, 1, 0, 'SRV1', 'LIMPIEZA PROFUNDA', 1, 100, 116, 10, 5, 'S1'), "
        "(12, 1, 2, 'SRV2', 'CEPILLO', 2, 20, 23.2, 0, 0, NULL), "
        "(13, 1, 1, 'INS1', 'RESINA USADA', 1, 0, 0, 0, 0, NULL), "
        "(21, 2, 0, 'SRV3', 'CORONA', 1, 50, 58, 7, 0, 'S2'), "
        "(31, 3, 0, 'SRV1', 'ANULADA', 1, 10, 11.6, 0, 0, 'S1'), "
        "(41, 4, 0, 'SRV1', 'FEBRERO', 1, 10, 11.6, 0, 0, 'S1')");
    // Line 11's first instalment is invoiced with its order; the second
    // by sale 51, paid by receipt 70, and leaves no base to share.
    sql("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, idVenta, "
        "idMovimientoCuenta, CostoBase, CostoDeducibleTDC, CostoDeducibleTDCPersonal, CostoInsumos, CostoLab, "
        "UtilidadServidores, UtilidadEmpresa) VALUES "
        "(11, 1, 60, NULL, NULL, 10, 2, 1, 5, 2, 30, 10), "
        "(11, 2, 40, 51, 70, 40, 0, 0, 0, 0, 0, 0), "
        "(21, 1, 50, NULL, NULL, 5, 0, 0, 7, 0, 20, 18), "
        "(21, 2, 10, 52, NULL, 0, 0, 0, 0, 0, 6, 4), "
        "(31, 1, 10, 51, NULL, 0, 0, 0, 0, 0, 5, 5), "
        "(41, 1, 10, NULL, NULL, 0, 0, 0, 0, 0, 5, 5)");
    // S1's share of the first instalment was paid (900).
    sql("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetallePersonal, idOrdenServicioDetalle, idCuota, "
        "idPersonal, idRol, MontoParticipacion, PorcentajeParticipacion, MontoCalculado, PorcentajeCalculado, "
        "idPagoComision) VALUES "
        "(1, 11, 1, 'S1', 'ODONTOLOGO', 0, 0.5, 20, 0.5, 900), "
        "(2, 11, 1, 'S2', 'ASISTENTE', 10, 0, 10, 0.25, NULL), "
        "(3, 11, 2, 'S1', 'ODONTOLOGO', 0, 0.5, 15, 0.5, NULL), "
        "(4, 21, 1, 'S2', 'ODONTOLOGO', 0, 1, 25, 1, NULL), "
        "(5, 21, 2, 'S2', 'ODONTOLOGO', 0, 1, 5, 1, NULL), "
        "(6, 31, 1, 'S1', 'ODONTOLOGO', 0, 1, 9, 1, NULL)");
    // Line 11's resin has its final cost; its plaster is a laboratory's,
    // still estimated.
    sql("INSERT INTO OrdenServiciosDetalleInsumos (id, idOrdenServicioDetalle, idItem, idUnidad, Cant, CostoUnitario, "
        "CostoFinal, EsInsumo) VALUES "
        "(1, 11, 'INS1', 'DEF', 2, 3, 1, 1), (2, 11, 'INS2', 'DEF', 1, 4.5, 0, 0), (3, 21, 'INS1', 'DEF', 1, 3, 0, 1), "
        "(4, 31, 'INS1', 'DEF', 1, 3, 1, 1)");
    // PEPE has two open histories and a closed one; LOLA none.
    sql("INSERT INTO ServiciosHistorias (idHistoria, idCliente, idPaciente, Habilitada, Activa) VALUES "
        "('H-1', 'C1', 'PEPE', 1, 1), ('H-2', 'C1', 'PEPE', 1, 1), ('H-0', 'C1', 'PEPE', 1, 0), "
        "('H-9', 'C1', 'PEPE', 0, 1)");
  }

  // A run of report n through builder II, in the mode given (a design in
  // graphic mode).
  bool Correr(ContextoCorridaReporte& c) { return constructor.Preparar(Reportes(), c); }

  GuionServicios servicios;
  ConstructorDatosReporte2 constructor;
};

}  // namespace actividad_prueba
