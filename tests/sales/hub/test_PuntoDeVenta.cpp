// The hub's rules: what each slot and task button of the workstation holds
// (read from the registry, out-of-range values replaced by the slot's
// default), the tasks, the background start, the drawer opened by hand (a
// right and an event every time) and the recent sales, on each engine.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "DispositivosDePrueba.h"
#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "archivos/FileTool.h"
#include "formato/FormatoValores.h"
#include "pos/PuntoDeVenta.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {

// Slot 1 accepts 0 and 1, slot 10 accepts 0 to 5, both ends included: 5 is kept for slot 10 and 6
// falls back to its default. Where the default is 1, a stored 0 must survive, so slot 4 with 0
// gives 0 and not 1.
TEST(PuntoDeVenta, ValidarDisposicionKeepsAValueInItsSlotsRangeElseTheDefault) {
  const struct {
    qint32 ranura, valor, defecto, esperado;
  } casos[] = {
      {1, 0, 0, 0}, {1, 1, 0, 1}, {1, 2, 0, 0}, {1, -1, 0, 0}, {3, 1, 0, 1},
      {4, 0, 1, 0}, {4, 5, 1, 1}, {10, 0, 0, 0}, {10, 5, 0, 5}, {10, 6, 0, 0},
      {11, 5, 1, 5}, {11, -1, 1, 1}, {11, 2, 1, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "slot " << c.ranura << " value " << c.valor);
    EXPECT_EQ(PuntoDeVenta::ValidarDisposicion(c.ranura, c.valor, c.defecto), c.esperado);
  }
}

// VelmoraWeb is a real task with card 0, so a card of 0 does not mark an unknown number; the empty
// name does.
TEST(PuntoDeVenta, EachTaskHasItsNameAndCardAndAnyOtherNumberNone) {
  const struct {
    qint32 tarea;
    const char* nombre;
    qint32 ficha;
  } casos[] = {
      {0, "Precios", 25}, {1, "Entrada", 77}, {2, "Compras", 35},  {3, "Servicios", 63},
      {4, "Cuentas", 34}, {5, "VelmoraWeb", 0}, {6, "", 0},        {-1, "", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tarea);
    EXPECT_EQ(PuntoDeVenta::NombreTarea(c.tarea), QString::fromLatin1(c.nombre));
    EXPECT_EQ(PuntoDeVenta::FichaTarea(c.tarea), c.ficha);
  }
  // The first argument is the button, counted from 0 (F11, then F12), the second the task it
  // holds.
  EXPECT_EQ(PuntoDeVenta::CaptionTarea(0, 0), QStringLiteral("F11 - Precios"));
  EXPECT_EQ(PuntoDeVenta::CaptionTarea(1, 5), QStringLiteral("F12 - VelmoraWeb"));
}

// The window mark is a 2 appended to the switch when mostrar is true. The company is trimmed and
// passed as an argument of its own, so " EMP 1 " becomes EMP 1 in one piece; an empty company adds
// no argument at all.
TEST(PuntoDeVenta, TheBackgroundStartGetsTheSwitchItsWindowMarkAndTheCompany) {
  const struct {
    bool mostrar;
    const char* interruptor;
    const char* compania;
    QStringList esperados;
  } casos[] = {
      {true, "/reportarventas", "", {"/reportarventas2"}},
      {false, "/reportarventas", "", {"/reportarventas"}},
      {true, "/actualizarmenuboard", "", {"/actualizarmenuboard2"}},
      {false, "/reportarventas", " EMP 1 ", {"/reportarventas", "EMP 1"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.interruptor);
    EXPECT_EQ(PuntoDeVenta::ArgumentosSegundoPlano(c.mostrar, QString::fromLatin1(c.interruptor),
                                                   QString::fromLatin1(c.compania)),
              c.esperados);
  }
}

class Disposiciones : public PruebaConEntorno {
 protected:
  // Writes under the subkey and value name that PuntoDeVenta itself supplies, so the tests repeat
  // no registry names. The ASSERT leaves only this helper: after a failed write the test goes on,
  // already marked as failed.
  void guardar(qint32 ranura, const QVariant& v) {
    ASSERT_TRUE(ZelC_FuncionesRegistro::Registro_SetValor(FileTool::kCompaniaPredeterminada,
                                                          FileTool::kProductoPredeterminado,
                                                          PuntoDeVenta::SubclaveRegistro(),
                                                          PuntoDeVenta::NombreValor(ranura), v, eNumerico));
  }
};

// EsTouch counts slots from 1 while venta counts from 0, so slot 4 is venta[3]. Slot 5 has no
// entry there and must answer false.
TEST_F(Disposiciones, NothingStoredGivesKeyboardSlotsATouchFourthAndPricesAndGoodsEntry) {
  const PuntoDeVenta::Disposiciones d = PuntoDeVenta::CargarDisposiciones();
  EXPECT_EQ(d.venta, (std::array<qint32, 4>{0, 0, 0, 1}));
  EXPECT_EQ(d.tarea, (std::array<qint32, 2>{0, 1}));
  EXPECT_FALSE(d.EsTouch(1));
  EXPECT_TRUE(d.EsTouch(4));
  EXPECT_FALSE(d.EsTouch(5));
}

// Slots 1 to 4 land in venta[0] to venta[3], 10 and 11 in tarea[0] and tarea[1]. Out of range are
// 2 for slot 1 and 6 for slot 10, both replaced by 0, as is the text in slot 3. Slot 4 keeps its 0
// although its default is 1, and slot 11 takes the highest task, 5.
TEST_F(Disposiciones, StoredValuesAreKeptOnlyInsideTheirRange) {
  guardar(1, 2);
  guardar(2, 1);
  guardar(4, 0);
  guardar(10, 6);
  guardar(11, 5);
  guardar(3, QStringLiteral("x"));
  const PuntoDeVenta::Disposiciones d = PuntoDeVenta::CargarDisposiciones();
  EXPECT_EQ(d.venta, (std::array<qint32, 4>{0, 1, 0, 0}));
  EXPECT_EQ(d.tarea, (std::array<qint32, 2>{0, 5}));
}

class Gaveta : public ::testing::Test {
 protected:
  SeguridadDePrueba seguridad;
  GavetaDePrueba gaveta;
};

// With no right and an empty supervisor VerificarPermiso returns false, and neither the drawer nor
// the event log may then be touched.
TEST_F(Gaveta, WithoutTheRightTheDrawerStaysShutAndNothingIsLogged) {
  EXPECT_EQ(PuntoDeVenta::AbrirGavetaManual(QStringLiteral("CAJERO")), PuntoDeVenta::ResultadoGaveta::SinPermiso);
  EXPECT_EQ(gaveta.aperturas, 0);
  EXPECT_TRUE(seguridad.eventos.empty());
  ASSERT_EQ(seguridad.preguntados.size(), 1u);
  EXPECT_EQ(seguridad.preguntados[0].permiso, PuntoDeVenta::kPermisoGaveta);
  EXPECT_TRUE(seguridad.preguntados[0].permitirAutorizacion) << "a supervisor may open it";
  EXPECT_TRUE(seguridad.preguntados[0].mostrarNegado);
}

// An event is written whether or not the drawer answers: the silent case returns NoAbrio yet still
// counts one attempt and one event. The name logged comes out of VerificarPermiso, CAJERO with an
// own right and JEFE when the supervisor stepped in.
TEST_F(Gaveta, EachOpeningByHandIsLoggedWithWhoAuthorisedIt) {
  const struct {
    const char* nombre;
    bool propio;
    const char* supervisor;
    bool responde;
    PuntoDeVenta::ResultadoGaveta resultado;
    const char* autorizadoPor;
  } casos[] = {
      {"own right", true, "", true, PuntoDeVenta::ResultadoGaveta::Abierta, "CAJERO"},
      {"supervisor", false, "JEFE", true, PuntoDeVenta::ResultadoGaveta::Abierta, "JEFE"},
      {"drawer silent", true, "", false, PuntoDeVenta::ResultadoGaveta::NoAbrio, "CAJERO"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The cases share one fixture, so records and rights of the previous one are cleared; a right
    // left over would turn the supervisor case into an own right.
    seguridad.eventos.clear();
    seguridad.concedidos.clear();
    if (c.propio) seguridad.concedidos.insert(PuntoDeVenta::kPermisoGaveta);
    seguridad.supervisor = QString::fromLatin1(c.supervisor);
    gaveta.responde = c.responde;
    gaveta.aperturas = 0;
    EXPECT_EQ(PuntoDeVenta::AbrirGavetaManual(QStringLiteral("CAJERO")), c.resultado);
    EXPECT_EQ(gaveta.aperturas, 1);
    EXPECT_TRUE(gaveta.ultimaAvisar);
    EXPECT_TRUE(gaveta.ultimaManual);
    ASSERT_EQ(seguridad.eventos.size(), 1u);
    EXPECT_EQ(seguridad.eventos[0].tipo, PuntoDeVenta::kTipoEventoGaveta);
    EXPECT_EQ(seguridad.eventos[0].codigo, QStringLiteral("GAVM"));
    EXPECT_EQ(seguridad.eventos[0].autorizadoPor, QString::fromLatin1(c.autorizadoPor));
  }
}

class VentasRecientes : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('DEF', 'OTRA', 'DEF')")))
        << q.lastError().text().toStdString();
  }
  // Each sale gets the same FechaCreacion, so the date cannot tell which is newest; the order
  // expected below is that of the codes.
  void venta(const char* compania, const char* sede, bool pos, const char* total, bool anulado = false) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Ventas (idCompania, idSedeCompania, PuntoDeVenta, GranTotal, "
                                      "idUsuario, Anulado, FechaCreacion) VALUES ('%1', '%2', %3, %4, 'DEF', "
                                      "%5, '2026-05-02 09:00:00')")
                           .arg(QLatin1String(compania), QLatin1String(sede), pos ? "1" : "0",
                                QLatin1String(total), anulado ? "1" : "0")))
        << q.lastError().text().toStdString();
  }
};

// The loop makes sales 1 to 12: 11 is voided, 12 has the odd total. The two added after it, one
// from another branch and one not from a point of sale, are newer still and would lead the list if
// a filter were dropped. Ten rows from 12 downwards end at 3.
TEST_P(VentasRecientes, OnlyTheTenNewestPointOfSaleSalesOfTheBranchNewestFirst) {
  for (int i = 0; i < 12; ++i) venta("DEF", "DEF", true, i == 11 ? "1234.5" : "10", i == 10);
  venta("DEF", "OTRA", true, "99");
  venta("DEF", "DEF", false, "77");
  const auto filas = PuntoDeVenta::VentasRecientes(db_, QStringLiteral("DEF"), QStringLiteral("DEF"),
                                                   QStringLiteral("#,##0.00"));
  ASSERT_TRUE(filas.has_value());
  ASSERT_EQ(filas->size(), 10u);
  EXPECT_EQ((*filas)[0].codigo, QStringLiteral("12"));
  EXPECT_EQ((*filas)[0].total, FormatoValores::formatear(*Monto::leerInvariante(u"1234.5"), QStringLiteral("#,##0.00")));
  EXPECT_EQ((*filas)[0].usuario, QStringLiteral("DEF"));
  EXPECT_FALSE((*filas)[0].fecha.isEmpty());
  EXPECT_TRUE((*filas)[0].anulado.isEmpty());
  // A voided sale stays in the list and is marked; a valid one has an empty text, as row 0 shows.
  EXPECT_EQ((*filas)[1].anulado, QStringLiteral("Si"));
  EXPECT_EQ(filas->back().codigo, QStringLiteral("3"));
  // A code with a quote is a code, not SQL.
  const auto ninguna = PuntoDeVenta::VentasRecientes(db_, QStringLiteral("DEF' OR '1'='1"), QStringLiteral("DEF"),
                                                     QStringLiteral("#,##0.00"));
  ASSERT_TRUE(ninguna.has_value());
  EXPECT_TRUE(ninguna->empty());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(VentasRecientes);
