// The general services listing (96) through builder II on each engine:
// valid orders with their service lines and supplies sold, one row per
// enabled and active history of the patient, limited to the period ("No
// Filtrar": every date), to a department class (bound, quotes and all) and
// to a stage, ordered by order, line and history. Cancelling the class or
// the stage question cancels the report.
#include "PruebaActividad.h"

#include "builders/EstadoServiciosReporte.h"
#include "builders/RamaListadoGeneralServicios.h"

namespace actividad_prueba {
namespace {

using consultas_prueba::OpcionesGuionadas;

const QStringList kColumnas = {"cpoCODIGOORDEN",     "cpoCODIGOCLIENTE",   "cpoDESCRIPCIONCLIENTE", "cpoCODIGOPACIENTE",
                               "cpoHistoria",        "cpoSERVICIOABIERTO", "cpoSERVICIOCERRADO",    "cpoCODIGOVENTA",
                               "cpoCODIGOITEM",      "cpoDETALLES",        "cpoDETALLESTOTAL"};

const char* const kOrden1[] = {
    "1|C1|CLIENTE UNO|PEPE|H-1|Si|Si|50|SRV1|LIMPIEZA PROFUNDA|116",
    "1|C1|CLIENTE UNO|PEPE|H-2|Si|Si|50|SRV1|LIMPIEZA PROFUNDA|116",
    "1|C1|CLIENTE UNO|PEPE|H-1|Si|Si|50|SRV2|CEPILLO|23.2",
    "1|C1|CLIENTE UNO|PEPE|H-2|Si|Si|50|SRV2|CEPILLO|23.2",
};
const QString kOrden2 = "2|C1|CLIENTE UNO|LOLA|NULL|Si|NULL|NULL|SRV3|CORONA|58";

class ListadoGeneralServicios : public PruebaActividad {};

TEST_P(ListadoGeneralServicios, CadaEleccionSusFilas) {
  const struct {
    const char* caso;
    bool periodo;  // false: "No Filtrar"
    QString clase;
    qint32 estado;
    bool sinAlcance;
    QStringList filas;
    QString descriptor;
  } casos[] = {
      {"open, to close", true, {}, 2, false, {kOrden2}, "Marzo 2026\r\nServicios abiertos por cerrar"},
      {"no company scope", true, {}, 2, true, {kOrden2}, "Marzo 2026\r\nServicios abiertos por cerrar"},
      {"invoiced, two histories", true, {}, 4, false, {kOrden1[0], kOrden1[1], kOrden1[2], kOrden1[3]},
       "Marzo 2026\r\nServicios ya facturados"},
      {"closed, to invoice", true, {}, 3, false, {}, "Marzo 2026\r\nServicios cerrados por facturar"},
      // Every date: February's order not opened yet; the one without lines
      // is not listed.
      {"not opened, every date", false, {}, 1, false,
       {"4|C1|CLIENTE UNO|PEPE|H-1|NULL|NULL|NULL|SRV1|FEBRERO|11.6",
        "4|C1|CLIENTE UNO|PEPE|H-2|NULL|NULL|NULL|SRV1|FEBRERO|11.6"},
       "\r\nServicios por abrir"},
      {"class with a quote", true, "O'B", 2, false, {kOrden2},
       "Marzo 2026\r\nClase: O'B\r\nServicios abiertos por cerrar"},
      {"another class", true, "CL1", 2, false, {}, "Marzo 2026\r\nClase: CL1\r\nServicios abiertos por cerrar"},
      {"hostile class", true, "CL1' OR '1'='1", 4, false, {},
       "Marzo 2026\r\nClase: CL1' OR '1'='1\r\nServicios ya facturados"},
      {"class of the invoiced", false, "CL1", 4, false, {kOrden1[0], kOrden1[1], kOrden1[2], kOrden1[3]},
       "\r\nClase: CL1\r\nServicios ya facturados"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    dialogos.aceptarPeriodo = c.periodo;
    dialogos.campos.clear();
    dialogos.posiciones.clear();
    app.elemento = c.clase;
    app.pedidosElemento.clear();
    OpcionesGuionadas::Limpiar();
    OpcionesGuionadas::respuestas = {c.estado};
    auto ctx = Contexto(96, 0, c.sinAlcance);
    ASSERT_TRUE(Correr(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, kColumnas), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, c.descriptor);
    // The class and the period are bound, never written.
    if (!c.clase.isEmpty()) EXPECT_FALSE(ctx->SQL.contains(c.clase));
    EXPECT_FALSE(ctx->SQL.contains(QStringLiteral("2026")));
    // How each was asked.
    EXPECT_EQ(dialogos.campos, QStringList{QStringLiteral("O.FechaCreacion")});
    EXPECT_EQ(dialogos.posiciones, QList<int>{4});
    EXPECT_EQ(app.pedidosElemento,
              QStringList{QStringLiteral(
                  "idClaseDepartamento|SELECT idClaseDepartamento, Descripcion FROM ClasesDepartamentos|Clase")});
    ASSERT_EQ(OpcionesGuionadas::preguntas.size(), 1);
    EXPECT_EQ(OpcionesGuionadas::preguntas.front().titulo, QStringLiteral("Filtrar por Estado"));
    EXPECT_EQ(OpcionesGuionadas::preguntas.front().predeterminada, 2);
  }
}

// The class prompt or the stage question cancelled: false, nothing
// composed, the stage not asked after a cancelled class.
TEST_P(ListadoGeneralServicios, CancelarLaClaseOElEstadoCancelaElReporte) {
  const struct {
    const char* caso;
    bool clase;
    int preguntasEstado;
  } casos[] = {{"class cancelled", false, 0}, {"stage cancelled", true, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    app.elemento = c.clase ? std::optional<QString>(QString()) : std::nullopt;
    OpcionesGuionadas::Limpiar();
    OpcionesGuionadas::respuestas = {0};
    for (qint32 modo : {0, 1}) {
      auto ctx = Contexto(96, modo);
      EXPECT_FALSE(Correr(*ctx));
      EXPECT_TRUE(ctx->SQL.isEmpty());
      EXPECT_TRUE(ctx->Motivo.isEmpty());
      EXPECT_FALSE(ctx->DatosEnlazados);
      OpcionesGuionadas::respuestas = {0};
    }
    EXPECT_EQ(OpcionesGuionadas::preguntas.size(), 2 * c.preguntasEstado);
  }
}

// Graphic mode binds what text mode only composes.
TEST_P(ListadoGeneralServicios, ElModoGraficoEnlazaYElDeTextoSoloCompone) {
  QString sql[2];
  for (qint32 modo : {0, 1}) {
    SCOPED_TRACE(modo);
    OpcionesGuionadas::respuestas = {2};
    auto ctx = Contexto(96, modo);
    auto diseno = consultas_prueba::DisenoPrueba(
        {{"H_Servicio", TipoSeccion::GroupHeader, "cpoCODIGOORDEN", {"cpoCODIGOORDEN"}},
         {"Detail", TipoSeccion::Detail, nullptr, {"cpoCODIGOITEM"}}});
    ctx->Diseno = diseno.get();
    ASSERT_TRUE(Correr(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(ctx->DatosEnlazados, modo == 1);
    sql[modo] = ctx->SQL;
  }
  EXPECT_EQ(sql[0], sql[1]);
}

// The selected company's country decides the Mexican layouts.
TEST_P(ListadoGeneralServicios, LaCompaniaEsMexicanaPorElPaisDelPrograma) {
  for (const char* pais : {"MX", "VE", ""}) {
    SCOPED_TRACE(pais);
    app.Compania_().Pais = QString::fromUtf8(pais);
    EXPECT_EQ(EstadoServiciosReporte::CompaniaEsMexico(app), QString::fromUtf8(pais) == QLatin1String("MX"));
  }
}

VELMORA_EN_CADA_MOTOR(ListadoGeneralServicios);

}  // namespace
}  // namespace actividad_prueba
