// "Com&binar" of the accounts window under QTest: the marked accounts in
// list order go into the first one after the user says yes; fewer than two
// marks, a No, a missing right or an account another station changed since
// it was listed change nothing, and every message comes once the
// transaction is over. On each engine.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <QTabBar>
#include <set>

#include "MensajesGuionados.h"
#include "PruebaRestaurante.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "restaurante/CombinacionCuentas.h"
#include "restaurante/ICuentasRestaurant.h"
#include "restaurante/ui/ModeloCuentasAbiertas.h"
#include "restaurante/ui/frmPuntoDeVentaRestaurant.h"
#include "IdentificadoresReales.h"

using Ventana = frmPuntoDeVentaRestaurant;

namespace {

// The target's total from its live lines, saved on its stamp.
class CuentasSumadas : public ICuentasRestaurant {
 public:
  // One UPDATE re-adds the lines with Quitado = 0, and COALESCE gives 0 when there are none.
  // Unless exactly one row changes the result is false, so a missing account counts as a failure.
  // razon is left untouched.
  bool RecalcularCuenta(clsDB& db, qint32 idVenta, QString&) override {
    qint32 n = 0;
    return db.EjecutarSQLParam(
               QStringLiteral("UPDATE Ventas SET GranTotal = (SELECT COALESCE(SUM(PrecioTotalNeto), 0) FROM "
                              "MovimientoInventario_A M WHERE M.idVenta = ? AND M.Quitado = 0), RWVS = RWVS + 1 "
                              "WHERE idVenta = ?"),
               &n, {idVenta, idVenta}) &&
           n == 1;
  }
};

// Every message with the depth of the window's transaction at that moment.
class MensajesConTransaccion : public MensajesGuionados {
 public:
  explicit MensajesConTransaccion(clsDB& db) : db_(db) {}
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    // The depth is read before the scripted reply, so each entry tells whether a transaction was
    // open when that message came up; 0 means none was.
    niveles.push_back(db_.NivelTransaccion());
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
  std::vector<int> niveles;

 private:
  clsDB& db_;
};

}  // namespace

class CombinarCuentasVentana : public PruebaRestaurante {
 protected:
  void SetUp() override {
    PruebaRestaurante::SetUp();
    // Returning from the base SetUp does not stop this one, so a skipped engine or a failed setup
    // has to be caught here before any SQL runs.
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<ICuentasRestaurant>(cuentas_);
    // Runs before SALON is inserted; the other way round it would switch off the new ambient as
    // well.
    sql(QStringLiteral("UPDATE Ambientes SET Activo = 0"));
    sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Descripcion, Tipo) VALUES ('SALON', 'Salon', 2)"));
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('P1', 'Pizza')"));
    for (const char* m : {"M1", "M2", "M3"}) {
      mesa(m, "SALON");
      const int v = cuenta("SALON", m, "MESERO1");
      cuentas.push_back(v);
      // The account is already in the vector, so the size counts from 1 and the three lines are
      // worth 10, 20 and 30.
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, PrecioTotalNeto, Quitado) "
                         "VALUES (2, 'P1', %1, 1, %2, 0)")
              .arg(v)
              .arg(10 * static_cast<int>(cuentas.size())));
    }
  }
  void TearDown() override {
    RegistroServicios::Retirar<ICuentasRestaurant>();
    PruebaRestaurante::TearDown();
  }
  // The rights callback holds its own copy of the denied numbers, so it stays valid after this
  // call returns. A number not in the set is granted.
  static Ventana::Entorno entorno(std::set<int> negados) {
    Ventana::Entorno e;
    e.Permiso = [negados](qint32 n) { return !negados.count(n); };
    e.Usuario = QStringLiteral("ANA");
    e.Estacion = reales::Estacion(1);
    return e;
  }
  // The tab is found by its visible text, the Descripcion of the ambient and not its id. When no
  // tab matches, the current one stays selected.
  static void elegirSalon(Ventana& v) {
    for (int i = 0; i < v.tabAmbiente()->count(); ++i)
      if (v.tabAmbiente()->tabText(i) == QStringLiteral("Salon")) v.tabAmbiente()->setCurrentIndex(i);
  }
  // Sets the check state through the model, without the mouse, in the order given. A failed ASSERT
  // leaves this helper but not the test that called it.
  static void marcar(Ventana& v, std::initializer_list<int> filas) {
    for (int f : filas)
      ASSERT_TRUE(v.Modelo()->setData(v.Modelo()->index(f, ModeloCuentasAbiertas::Marca), Qt::Checked,
                                      Qt::CheckStateRole));
  }
  // refrescada: the list was read again, which leaves no mark.
  static std::vector<int> listadas(const Ventana& v, bool refrescada = true) {
    std::vector<int> r;
    for (const auto& f : v.Modelo()->Filas()) {
      r.push_back(f.idVenta);
      if (refrescada) EXPECT_FALSE(f.Marcada) << f.idVenta;
    }
    return r;
  }
  // Both sides of a comparison go through Monto, so the way an engine returns the number does not
  // matter. A value that cannot be converted becomes -1, which matches no expected total.
  QString total(int idVenta) {
    return Monto::desdeVariant(valor(QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = %1").arg(idVenta)))
        .value_or(Monto(-1))
        .toString();
  }
  std::shared_ptr<CuentasSumadas> cuentas_ = std::make_shared<CuentasSumadas>();
  std::vector<int> cuentas;
};

TEST_P(CombinarCuentasVentana, TheMarkedAccountsGoIntoTheFirstMarkedOneAfterYes) {
  // Declared before the window, so it is destroyed after it and is there for as long as the window
  // can show a message.
  MensajesConTransaccion mensajes(db_);
  Ventana v(&db_, entorno({}));
  elegirSalon(v);
  ASSERT_EQ(v.Modelo()->Filas().size(), 3u);
  marcar(v, {2, 0});
  // The order of the list, not of the marking: the first row is the target.
  const std::vector<CombinacionCuentas::Cuenta> marcadas = v.CuentasMarcadas();
  ASSERT_EQ(marcadas.size(), 2u);
  EXPECT_EQ(marcadas[0].idVenta, cuentas[0]);
  EXPECT_EQ(marcadas[1].idVenta, cuentas[2]);
  // One answer is queued although two messages follow: the first is the question, the second a
  // plain notice. It has to be queued before the click, which runs the whole combine before
  // returning.
  mensajes.responder(vb::Yes);
  v.bAccion(Ventana::Combinar)->click();
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(mensajes.preguntas()[0].texto, "¿Seguro desea combinar estas cuentas?");
  EXPECT_EQ(mensajes.preguntas()[0].titulo, "Confirmar");
  EXPECT_EQ(mensajes.preguntas()[0].estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
  EXPECT_EQ(mensajes.preguntas()[1].texto, "Cuentas combinadas con éxito");
  EXPECT_EQ(mensajes.niveles, (std::vector<int>{0, 0}));
  EXPECT_EQ(listadas(v), (std::vector<int>{cuentas[0], cuentas[1]}));
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVenta = %1").arg(cuentas[2])), 0);
  // Its own line plus the one moved from the third account.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1").arg(cuentas[0])), 2);
  // 10 from the first account and 30 from the third; the 20 of the unmarked second one stays out.
  EXPECT_EQ(total(cuentas[0]), Monto(40).toString());
}

// The cases share the same three accounts, which works because none of them may move a line or
// remove an account. Each case builds its own window, so it starts from a fresh list with current
// stamps.
TEST_P(CombinarCuentasVentana, NothingChangesWithoutTwoMarksAYesTheRightOrTheListedStamps) {
  struct Caso {
    const char* nombre;
    std::set<int> negados;
    std::vector<int> marcas;
    int respuesta;  // to the question, 0: none asked
    bool otraEstacion;
    size_t mensajes;
    // Three meanings: a text is compared as it is, "" stands for the message naming the changed
    // account, and nullptr means no message is expected.
    const char* aviso;  // the last message ("": the changed account's)
    bool marcasQuedan;  // the list is not read again: the marks made stay
  } casos[] = {
      {"one mark", {}, {1}, 0, false, 1,
       "Favor marque primero 2 o más cuentas a combinar en la vista Listado, haciendo clic en la casilla de la "
       "derecha de cada cuenta",
       true},
      {"no mark", {}, {}, 0, false, 1,
       "Favor marque primero 2 o más cuentas a combinar en la vista Listado, haciendo clic en la casilla de la "
       "derecha de cada cuenta",
       true},
      {"answered no", {}, {0, 1}, vb::No, false, 1, "¿Seguro desea combinar estas cuentas?", false},
      {"without the right: a beep only", {484}, {0, 1}, 0, false, 0, nullptr, false},
      {"changed by another station", {}, {0, 1}, vb::Yes, true, 2, "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    MensajesConTransaccion mensajes(db_);
    Ventana v(&db_, entorno(c.negados));
    elegirSalon(v);
    for (int f : c.marcas) marcar(v, {f});
    // Done after the window has read its list and the marks are set, so the window still holds the
    // old stamp. Raised any earlier, the new stamp would be the listed one and the combine would
    // go through.
    if (c.otraEstacion)
      sql(QStringLiteral("UPDATE Ventas SET RWVS = RWVS + 1 WHERE idVenta = %1").arg(cuentas[1]));
    if (c.respuesta) mensajes.responder(c.respuesta);
    v.CombinarCuentas();
    // ASSERT, because the check below reads the last message and needs one to exist.
    ASSERT_EQ(mensajes.preguntas().size(), c.mensajes);
    if (c.aviso) {
      const QString esperado = *c.aviso ? QString::fromUtf8(c.aviso)
                                        : CombinacionCuentas::MensajeCuentaCambiada(cuentas[1]);
      EXPECT_EQ(mensajes.ultima().texto, esperado);
    }
    for (int n : mensajes.niveles) EXPECT_EQ(n, 0);
    // The check for cleared marks applies where the list is read again, after a No or a changed
    // account. Without the right nothing is reread, so the marks are not looked at.
    EXPECT_EQ(listadas(v, c.aviso != nullptr && !c.marcasQuedan), cuentas);
    if (c.marcasQuedan) {
      std::vector<int> marcadas;
      for (size_t i = 0; i < v.Modelo()->Filas().size(); ++i)
        if (v.Modelo()->Filas()[i].Marcada) marcadas.push_back(static_cast<int>(i));
      // Rows are collected from the top down, so the marks in the table of cases must be in
      // ascending order.
      EXPECT_EQ(marcadas, c.marcas);
    }
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1").arg(cuentas[0])), 1);
  }
}

// As a waiter does it: one box ticked with the mouse, "Combinar" warns; the
// tick is still there, the first click on a second box ticks it, and the
// combine goes ahead.
TEST_P(CombinarCuentasVentana, AfterTheWarningTheTickStaysAndTheFirstClickOnAnotherCounts) {
  MensajesConTransaccion mensajes(db_);
  Ventana v(&db_, entorno({}));
  elegirSalon(v);
  v.resize(1024, 700);
  v.show();
  v.MostrarVista(Ventana::VistaListado);
  QTableView* lista = v.rpCuentasAbiertas();
  // The clicks below are aimed at laid-out positions, so the window must really be on screen
  // first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  ASSERT_EQ(v.Modelo()->Filas().size(), 3u);
  // Finds the middle of a row's check box by asking the style where it would draw it. Scrolling
  // comes first because visualRect depends on the scroll position, and HasCheckIndicator tells the
  // style that the item has a box at all.
  auto casilla = [&](int fila) {
    const QModelIndex i = v.Modelo()->index(fila, ModeloCuentasAbiertas::Marca);
    lista->scrollTo(i);
    QStyleOptionViewItem o;
    o.initFrom(lista);
    o.rect = lista->visualRect(i);
    o.features |= QStyleOptionViewItem::HasCheckIndicator;
    return lista->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, lista).center();
  };
  // Sent to the viewport, since visualRect gives viewport coordinates.
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, casilla(0));
  ASSERT_TRUE(v.Modelo()->FilaMarcada(0));
  v.bAccion(Ventana::Combinar)->click();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, CombinacionCuentas::MensajeMarcarCuentas());
  EXPECT_TRUE(v.Modelo()->FilaMarcada(0));
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, casilla(2));
  EXPECT_TRUE(v.Modelo()->FilaMarcada(2));
  // The row between the two clicked ones shows that the second click landed on its own box.
  EXPECT_FALSE(v.Modelo()->FilaMarcada(1));
  mensajes.responder(vb::Yes);
  v.bAccion(Ventana::Combinar)->click();
  // The earlier warning, the question and the success notice.
  ASSERT_EQ(mensajes.preguntas().size(), 3u);
  EXPECT_EQ(mensajes.preguntas()[2].texto, "Cuentas combinadas con éxito");
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVenta = %1").arg(cuentas[2])), 0);
  EXPECT_EQ(listadas(v), (std::vector<int>{cuentas[0], cuentas[1]}));
}

VELMORA_EN_CADA_MOTOR(CombinarCuentasVentana);
