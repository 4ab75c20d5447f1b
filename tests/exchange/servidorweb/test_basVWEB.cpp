// The web-shop server procedures on each engine: a point's inventory, the
// combo of points, the marks of an item modified for the points inside the
// caller's transaction, and the administration windows behind their rights.
#include <gtest/gtest.h>

#include <QComboBox>

#include "MensajesGuionados.h"
#include "PruebaServidorWeb.h"
#include "ServiciosSeguridad.h"
#include "UnidadesDePrueba.h"
#include "cambios/UsuarioActual.h"
#include "nucleo/Core.h"
#include "servidorweb/ServiciosPuntosWebVWEB.h"
#include "servidorweb/ServiciosServidorWebVWEB.h"
#include "servidorweb/VentanasServidorWeb.h"
#include "servidorweb/basVWEB.h"
#include "servidorweb/ui/basVWEBVentanas.h"

namespace {

// Adds nothing to the base; the separate name keeps these cases apart from the suites that prepare
// prices or services in their SetUp.
class ProcedimientosVWEB : public PruebaServidorWeb {};

// The inventory is found through the point's branch: S1 leads to INV1 and S'2 to INV2. A point
// without branch, an unknown code and an empty code all give an empty string rather than an error.
TEST_P(ProcedimientosVWEB, InventarioDePunto) {
  punto("P1", "C1", "S1");
  punto("P'2", "C'2", "S'2");
  // A point of no branch.
  sql(QStringLiteral("INSERT INTO Puntos (idPunto, Descripcion) VALUES ('P3', 'x')"));
  const struct {
    const char* punto;
    const char* inventario;
  } casos[] = {{"P1", "INV1"}, {"P'2", "INV2"}, {"P3", ""}, {"NADA", ""}, {"", ""}};
  for (const auto& c : casos)
    EXPECT_EQ(basVWEB::InventarioDePunto(punto_, QString::fromUtf8(c.punto)), QString::fromUtf8(c.inventario))
        << c.punto;
}

// Writes each entry as "text=data", so one comparison covers both what the user sees and the code
// behind it. The placeholder has no data and ends at the equals sign.
QStringList entradas(const QComboBox& c) {
  QStringList r;
  for (int i = 0; i < c.count(); ++i) r << c.itemText(i) + u'=' + c.itemData(i).toString();
  return r;
}

// With no points in the database, the combo holds just the placeholder, and it is selected.
TEST_P(ProcedimientosVWEB, ComboDePuntos) {
  QComboBox combo;
  // A leftover entry, which must be gone after filling: the combo is cleared, not appended to.
  combo.addItem(QStringLiteral("viejo"));
  basVWEBVentanas::LlenarComboPuntos(&combo, false, &punto_);
  EXPECT_EQ(entradas(combo), QStringList({"(Seleccionar)="}));
  EXPECT_EQ(combo.currentIndex(), 0);

  // The points are written out of order and with descriptions that sort differently from their
  // codes. The expected Uno, Dos, Tres therefore proves the order is by code: P1, P2, P3. Only P1
  // is created with false, and it is the one left out when soloPedidos is true.
  punto("P3", "C1", "S1", true, "Tres");
  punto("P1", "C1", "S1", false, "Uno");
  punto("P2", "C'2", "S'2", true, "Dos");
  const struct {
    bool soloPedidos;
    QStringList esperado;
  } casos[] = {
      {false, {"(Seleccionar)=", "Uno (P1)=P1", "Dos (P2)=P2", "Tres (P3)=P3"}},
      {true, {"(Seleccionar)=", "Dos (P2)=P2", "Tres (P3)=P3"}},
  };
  for (const auto& c : casos) {
    // Selects the last entry first, so that index 0 afterwards can only come from the filling.
    combo.setCurrentIndex(combo.count() - 1);
    basVWEBVentanas::LlenarComboPuntos(&combo, c.soloPedidos, &punto_);
    EXPECT_EQ(entradas(combo), c.esperado) << c.soloPedidos;
    EXPECT_EQ(combo.currentIndex(), 0);
  }
}

// Prepares an item that is priced in a single inventory. P1 and P2 share the branch whose
// inventory is INV1, where IT'1 has its prices; P3 hangs from another branch with no price for it.
// Marking IT'1 must therefore reach P1 and P2 and never P3.
class MarcasVWEB : public PruebaServidorWeb {
 protected:
  void SetUp() override {
    PruebaServidorWeb::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The unit comes first because the item units and the prices below refer to it.
    ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("UND")));
    // SINPRECIO gets a unit like the other item but no price anywhere, so it has no point to be
    // marked for.
    for (const char* i : {"IT'1", "SINPRECIO"}) {
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, 'x')"), {i});
      sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES (?, 'UND', 1)"), {i});
    }
    // Two prices (two lots) of the item in the first branch's inventory only.
    for (const char* lote : {"DEF", "L1"})
      sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) VALUES "
                         "('INV1', 'DEF', 'IT''1', 'UND', ?, 10)"),
          {lote});
    punto("P1", "C1", "S1");
    punto("P2", "C1", "S1");
    punto("P3", "C'2", "S'2");
  }
  // The date is reduced to whether there is one, since its value changes with each run. Rows
  // written by the tests leave it NULL, so "sin fecha" also tells that the procedure did not touch
  // the row.
  QStringList marcas() {
    return filas(
        QStringLiteral("SELECT idItem, idPunto, Activo, ModificadoPor, "
                       "CASE WHEN ModificadoFecha IS NULL THEN 'sin fecha' ELSE 'con fecha' END "
                       "FROM ItemModificadoPunto ORDER BY idItem, idPunto"));
  }
};

// The count covers only marks inserted or reactivated. With P1 inactive and P2 active, P1 passes
// to ANA with a date, P2 keeps OTRO without one, and the count is 1. For new points it is 2, not
// 4, although each point's inventory holds two prices of the item.
TEST_P(MarcasVWEB, CasosDeMarcas) {
  const struct {
    const char* nombre;
    const char* item;
    // Marks there before: point, Activo, user.
    std::vector<std::tuple<const char*, int, const char*>> antes;
    bool exito;
    qint32 cuenta;
    QStringList despues;
  } casos[] = {
      {"sin precio", "SINPRECIO", {}, true, 0, {}},
      {"puntos nuevos", "IT'1", {}, true, 2, {"IT'1|P1|1|ANA|con fecha", "IT'1|P2|1|ANA|con fecha"}},
      {"inactiva reactivada, activa intacta",
       "IT'1",
       {{"P1", 0, "OTRO"}, {"P2", 1, "OTRO"}},
       true,
       1,
       {"IT'1|P1|1|ANA|con fecha", "IT'1|P2|1|OTRO|sin fecha"}},
      {"todas activas",
       "IT'1",
       {{"P1", 1, "X"}, {"P2", 1, "Y"}},
       true,
       0,
       {"IT'1|P1|1|X|sin fecha", "IT'1|P2|1|Y|sin fecha"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM ItemModificadoPunto"));
    for (const auto& [p, activo, usuario] : c.antes)
      sql(QStringLiteral(
              "INSERT INTO ItemModificadoPunto (idItem, idPunto, Activo, ModificadoPor) VALUES (?, ?, ?, ?)"),
          {c.item, p, activo, usuario});
    // Starts at a value the procedure never returns, so an expected 0 shows that the count was
    // really written.
    qint32 cuenta = -1;
    EXPECT_EQ(basVWEB::MarcarItemModificadoPuntos(QString::fromUtf8(c.item), punto_, cuenta, QStringLiteral("ANA")),
              c.exito);
    EXPECT_EQ(cuenta, c.cuenta);
    EXPECT_EQ(marcas(), c.despues);
  }
}

// The stored date is compared with the clock of the machine running the test, so the database must
// be on the same local time, give or take two minutes.
TEST_P(MarcasVWEB, LaFechaEsLaDelServidor) {
  qint32 cuenta = 0;
  ASSERT_TRUE(basVWEB::MarcarItemModificadoPuntos(QStringLiteral("IT'1"), punto_, cuenta, QStringLiteral("ANA")));
  const QStringList f = filas(QStringLiteral("SELECT ModificadoFecha FROM ItemModificadoPunto"));
  ASSERT_EQ(f.size(), 2);
  // The engines may write the date differently, with a T in the middle or with fractions of a
  // second. The first 19 characters with the T replaced reduce both to one form:
  // "2026-03-05T10:20:00.123" becomes "2026-03-05 10:20:00".
  const QDateTime marca =
      QDateTime::fromString(f[0].left(19).replace(u'T', u' '), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  ASSERT_TRUE(marca.isValid()) << f[0].toStdString();
  EXPECT_LE(qAbs(marca.secsTo(QDateTime::currentDateTime())), 120);
}

// The marks must live and die with the caller's own work, so the procedure may neither commit nor
// roll back the transaction it finds open.
TEST_P(MarcasVWEB, EnLaTransaccionDelLlamador) {
  sql(QStringLiteral("INSERT INTO ItemModificadoPunto (idItem, idPunto, Activo) VALUES ('IT''1', 'P1', 0)"));
  ASSERT_TRUE(punto_.vBeginTrans());
  qint32 cuenta = 0;
  EXPECT_TRUE(basVWEB::MarcarItemModificadoPuntos(QStringLiteral("IT'1"), punto_, cuenta, QStringLiteral("ANA")));
  // One mark reactivated for P1 and one inserted for P2.
  EXPECT_EQ(cuenta, 2);
  // Still the caller's single level: nothing was closed, and no inner level was left open.
  EXPECT_EQ(punto_.NivelTransaccion(), 1);
  punto_.vRollBackTrans();
  // After the rollback P1 is inactive again, without user or date, and P2's new row is gone.
  EXPECT_EQ(marcas(), QStringList({"IT'1|P1|0|<null>|sin fecha"}));
}

// This overload takes no user, so the name written in the marks has to come from UsuarioActual.
TEST_P(MarcasVWEB, ElServicioMarcaConElUsuarioDeLaSesion) {
  ServiciosPuntosWebVWEB servicio;
  PrestarServicio<ServiciosPuntosWeb>(&servicio);
  // The user is global to the process, so the earlier name is kept and put back for the tests that
  // follow.
  const QString antes = UsuarioActual::nombre();
  UsuarioActual::establecer(QStringLiteral("LUIS"));
  ASSERT_TRUE(punto_.vBeginTrans());
  EXPECT_TRUE(Servicio<ServiciosPuntosWeb>()->MarcarItemModificadoPuntos(QStringLiteral("IT'1"), punto_));
  EXPECT_TRUE(punto_.vCommitTrans());
  UsuarioActual::establecer(antes);
  // The service is a local object; its registration must be withdrawn before it goes out of scope.
  PrestarServicio<ServiciosPuntosWeb>(nullptr);
  EXPECT_EQ(marcas(), QStringList({"IT'1|P1|1|LUIS|con fecha", "IT'1|P2|1|LUIS|con fecha"}));
}

TEST_P(MarcasVWEB, UnaSentenciaFallidaDaFalso) {
  // Without the table the procedure cannot write its marks, which forces the failure path.
  sql(QStringLiteral("DROP TABLE ItemModificadoPunto"));
  MensajesGuionados mensajes;
  qint32 cuenta = -1;
  EXPECT_FALSE(basVWEB::MarcarItemModificadoPuntos(QStringLiteral("IT'1"), punto_, cuenta, QStringLiteral("ANA")));
  // The count is reset even on failure, so a caller never reads the -1 it passed in.
  EXPECT_EQ(cuenta, 0);
}

// Rights granted or refused as the test says, each one asked recorded.
class SeguridadDePrueba : public ServiciosSeguridad {
 public:
  // Records the right before answering, so refused requests are counted too. The other arguments
  // are ignored: only the number of the right matters to these tests.
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    pedidos.push_back(permiso);
    return concedido;
  }
  // Refuses until a test grants it, so no window opens by omission.
  bool concedido = false;
  std::vector<qint32> pedidos;
};

// Each window goes through three calls: granted but not registered, granted and registered, and
// refused. Only the second opens it.
TEST(VentanasVWEB, CadaVentanaTrasSuDerecho) {
  using Proc = void (*)(QWidget*);
  const struct {
    Proc proc;
    qint32 permiso;
    void (*registrar)(VentanasServidorWeb::Ventana);
  } casos[] = {
      {&basVWEB::VentanaConexionesPendientes, 26151, &VentanasServidorWeb::RegistrarConexionesPendientes},
      {&basVWEB::VentanaPedidosWeb, 26156, &VentanasServidorWeb::RegistrarPedidosWeb},
      {&basVWEB::ClaveDEFPuntos, 26150, &VentanasServidorWeb::RegistrarClaveDEF},
      // The items in points, behind the right of the connections window.
      {&basVWEB::VentanaEntregaItems, 26151, &VentanasServidorWeb::RegistrarEntregaItems},
  };
  SeguridadDePrueba seguridad;
  PrestarServicio<ServiciosSeguridad>(&seguridad);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.permiso);
    int abiertas = 0;
    MensajesGuionados mensajes;
    // Not registered yet: the user is told, once the right is granted.
    seguridad.concedido = true;
    c.proc(nullptr);
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("no está disponible")));
    c.registrar([&abiertas](QWidget*) { ++abiertas; });
    c.proc(nullptr);
    EXPECT_EQ(abiertas, 1);
    seguridad.concedido = false;
    c.proc(nullptr);
    EXPECT_EQ(abiertas, 1);
    // All three calls asked for the right, the refused one and the unregistered one included.
    EXPECT_EQ(seguridad.pedidos, std::vector<qint32>(3, c.permiso));
    // Still the single message of the first call: the refusal adds none of its own.
    EXPECT_EQ(mensajes.preguntas().size(), 1u);
    seguridad.pedidos.clear();
    // The registered function holds a reference to abiertas, which ends with this round, so it
    // must be removed now.
    c.registrar(nullptr);
  }
  // The catalogue editor is refused before anything is read or written.
  seguridad.concedido = false;
  basVWEB::EditarCatalogoWeb(nullptr);
  EXPECT_EQ(seguridad.pedidos, std::vector<qint32>({26154}));
  // An offline package applies what the service sent: it asks its own
  // right, from the hub and the backstage alike.
  seguridad.pedidos.clear();
  int paquetes = 0;
  // Always returns true when reached, so the false expected first can only come from the refused
  // right.
  VentanasServidorWeb::RegistrarArchivoFueraDeLinea([&paquetes](QWidget*) { return ++paquetes > 0; });
  EXPECT_FALSE(basVWEB::AbrirArchivoFueraDeLinea(nullptr));
  seguridad.concedido = true;
  EXPECT_TRUE(basVWEB::AbrirArchivoFueraDeLinea(nullptr));
  EXPECT_EQ(paquetes, 1);
  // One request for each of the two calls.
  EXPECT_EQ(seguridad.pedidos, std::vector<qint32>(2, basVWEB::kPermisoArchivoFueraDeLinea));
  VentanasServidorWeb::RegistrarArchivoFueraDeLinea(nullptr);
  PrestarServicio<ServiciosSeguridad>(nullptr);
}

// Gives the catalogue procedure what it takes from outside its arguments: a granted right, the
// application's database and an editor that just notes the environment it was asked to open.
class CatalogoVWEB : public PruebaServidorWeb {
 protected:
  void SetUp() override {
    PruebaServidorWeb::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad_.concedido = true;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    // EditarCatalogoWeb receives only a parent widget, so it reaches the database through Core.
    Core::EstablecerAplicacion(&punto_, nullptr);
    VentanasServidorWeb::RegistrarEditorCatalogo([this](const QString& a, QWidget*) {
      editados_ << a;
      return true;
    });
  }
  // GTest calls TearDown even when SetUp was skipped or failed. The registrations are global and
  // point into this fixture, so they are withdrawn before the base releases its own resources.
  void TearDown() override {
    VentanasServidorWeb::RegistrarEditorCatalogo(nullptr);
    Core::EstablecerAplicacion(nullptr, nullptr);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaServidorWeb::TearDown();
  }
  // A member and not a local, because the registered service must outlive the test body.
  SeguridadDePrueba seguridad_;
  QStringList editados_;
};

TEST_P(CatalogoVWEB, ElAmbienteWebSeCreaUnaVezYSeEditaSinPreguntar) {
  // Leaves DEF alone, so the first call has to create VWEB and the second has to find it. A second
  // creation would show as a failure or a duplicate row below.
  sql(QStringLiteral("DELETE FROM Ambientes WHERE idAmbiente <> 'DEF'"));
  MensajesGuionados mensajes;
  basVWEB::EditarCatalogoWeb(nullptr);
  basVWEB::EditarCatalogoWeb(nullptr);
  // Only "DEF" and "VWEB": the single choice is taken without a dialog.
  EXPECT_EQ(editados_, QStringList({"VWEB", "VWEB"}));
  EXPECT_EQ(filas(QStringLiteral("SELECT idAmbiente, Descripcion, Tipo, Activo FROM Ambientes WHERE idAmbiente <> "
                                 "'DEF'")),
            QStringList({"VWEB|TIENDA VELMORAWEB|0|0"}));
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_EQ(seguridad_.pedidos, std::vector<qint32>(2, 26154));
}

TEST(VentanasVWEB, PublicarItemSoloEnElServidor) {
  // Without the start-up's instance this is no web-shop server: nothing is
  // shown and nothing is said.
  MensajesGuionados mensajes;
  int abiertas = 0;
  // The selector would answer true if called, so the false below shows that the procedure stopped
  // before it.
  VentanasServidorWeb::RegistrarSelectorPuntos([&abiertas](const QString&, QWidget*) { return ++abiertas > 0; });
  EXPECT_FALSE(basVWEB::SeleccionarPuntosItem(QStringLiteral("IT"), nullptr));
  EXPECT_EQ(abiertas, 0);
  EXPECT_TRUE(mensajes.preguntas().empty());
  VentanasServidorWeb::RegistrarSelectorPuntos(nullptr);
}

// Refused first and granted second: the right is asked both times, but the item reaches the
// selector once. Unlike SeleccionarPuntosItem, this call opens it although no start-up instance
// was set here.
TEST(VentanasVWEB, PublicarTrasElDerechoDeEditarItems) {
  SeguridadDePrueba seguridad;
  PrestarServicio<ServiciosSeguridad>(&seguridad);
  MensajesGuionados mensajes;
  QStringList abiertos;
  VentanasServidorWeb::RegistrarSelectorPuntos([&abiertos](const QString& item, QWidget*) {
    abiertos << item;
    return true;
  });
  const struct {
    bool concedido;
    bool mostrado;
  } casos[] = {{false, false}, {true, true}};
  for (const auto& c : casos) {
    seguridad.concedido = c.concedido;
    EXPECT_EQ(basVWEB::PublicarItemEnPuntos(QStringLiteral("IT"), nullptr), c.mostrado);
  }
  EXPECT_EQ(abiertos, QStringList({"IT"}));
  EXPECT_EQ(seguridad.pedidos, std::vector<qint32>(2, 25010));
  EXPECT_TRUE(mensajes.preguntas().empty());
  VentanasServidorWeb::RegistrarSelectorPuntos(nullptr);
  PrestarServicio<ServiciosSeguridad>(nullptr);
}

// The service returns false while no window is registered; once there is one, it passes the
// point's code through and returns the window's answer.
TEST(VentanasVWEB, ListasDelPuntoPorElServicio) {
  ServiciosServidorWebVWEB servicio;
  MensajesGuionados mensajes;
  // Not registered: the user is told.
  EXPECT_FALSE(servicio.AsignarListasDePreciosPunto(QStringLiteral("P1"), nullptr));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("no está disponible")));
  QStringList abiertos;
  VentanasServidorWeb::RegistrarListasPreciosPunto([&abiertos](const QString& p, QWidget*) {
    abiertos << p;
    return true;
  });
  EXPECT_TRUE(servicio.AsignarListasDePreciosPunto(QStringLiteral("P1"), nullptr));
  EXPECT_EQ(abiertos, QStringList({"P1"}));
  VentanasServidorWeb::RegistrarListasPreciosPunto(nullptr);
}

// VentanasVWEB is missing from these lines because its cases are plain TESTs that use no database.
VELMORA_EN_CADA_MOTOR(ProcedimientosVWEB);
VELMORA_EN_CADA_MOTOR(MarcasVWEB);
VELMORA_EN_CADA_MOTOR(CatalogoVWEB);

}  // namespace
