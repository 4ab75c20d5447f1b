// Ambients of the restaurant: the one query of open accounts and its
// filters, the panel an ambient shows, where items found by search go, and
// the table a waiter picks, on each engine.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <algorithm>
#include <vector>

#include "PruebaRestaurante.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "restaurante/AmbientesRestaurante.h"
#include "restaurante/ConsultaCuentasAbiertas.h"
#include "restaurante/IVentanasRestaurante.h"
#include "restaurante/RazonesQuitar.h"

namespace {

// The table window as the waiter answers it: the row named, or cancelled.
class MesaContestada : public IVentanasRestaurante {
 public:
  QString elegir;
  int veces = 0;
  std::vector<MesaLibre> ofrecidas;
  bool SeleccionarMesa(const std::vector<MesaLibre>& mesas, qint32& elegida) override {
    ++veces;
    ofrecidas = mesas;
    for (size_t i = 0; i < mesas.size(); ++i)
      if (mesas[i].idMesa == elegir) {
        elegida = static_cast<qint32>(i);
        return true;
      }
    return false;
  }
};

}  // namespace

class AmbientesRestaurantePrueba : public PruebaRestaurante {
 protected:
  void SetUp() override {
    PruebaRestaurante::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<IVentanasRestaurante>(ventana_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<IVentanasRestaurante>();
    PruebaRestaurante::TearDown();
  }
  std::vector<int> cuentas(const ConsultaCuentasAbiertas::Filtro& f, bool corto) {
    clsRecordset rs;
    std::vector<int> ids;
    const QString sql = ConsultaCuentasAbiertas::SQL(db_.Sintaxis(), f, corto) + QStringLiteral(" ORDER BY V.idVenta");
    EXPECT_TRUE(db_.AbrirRs(rs, sql, {.avisarError = false})) << sql.toStdString();
    for (; !rs.Eof(); rs.MoveNext()) {
      ids.push_back(rs.Entero(QStringLiteral("idVenta")));
      if (corto) EXPECT_EQ(rs.Entero(QStringLiteral("Cuenta")), ids.back());
    }
    return ids;
  }
  std::shared_ptr<MesaContestada> ventana_ = std::make_shared<MesaContestada>();
};

// Only open point-of-sale drafts at an ambient are accounts; each filter
// narrows them, and the user filter holds unless all accounts are asked
// for without forcing it. Both forms run on both engines.
TEST_P(AmbientesRestaurantePrueba, OpenAccountsQueryListsOnlyOpenDraftsAndAppliesEachFilter) {
  ambiente("SALON", 2);
  ambiente("BAR", 1);
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'Ana')"));
  const int a = cuenta("SALON", "M1", "MESERO1");
  const int b = cuenta("SALON", "M2", "MESERO2", false, false, true, true, "C1");
  const int c = cuenta("BAR", "B1", "MESERO1");
  cuenta("SALON", "M3", "MESERO1", true);                       // completed
  cuenta("SALON", "M4", "MESERO1", false, true);                // annulled
  cuenta("SALON", "M5", "MESERO1", false, false, false);        // not a draft
  cuenta("SALON", "M6", "MESERO1", false, false, true, false);  // office sale
  cuenta(nullptr, nullptr, "MESERO1");                          // no ambient
  using F = ConsultaCuentasAbiertas::Filtro;
  struct Caso {
    const char* nombre;
    F filtro;
    std::vector<int> esperadas;
  };
  const std::vector<Caso> casos = {
      {"every open account of every ambient", F{.todasLasCuentas = true}, {a, b, c}},
      {"one ambient", F{.Ambiente = QStringLiteral("SALON")}, {a, b}},
      {"the user's own", F{.Usuario = QStringLiteral("MESERO1")}, {a, c}},
      {"all accounts asked: the user is not filtered",
       F{.Usuario = QStringLiteral("MESERO1"), .todasLasCuentas = true},
       {a, b, c}},
      {"the user filter forced", F{.Usuario = QStringLiteral("MESERO1"), .usuarioSiempre = true, .todasLasCuentas = true},
       {a, c}},
      {"one table", F{.Mesa = QStringLiteral("M2")}, {b}},
      {"one customer", F{.Cliente = QStringLiteral("C1")}, {b}},
      {"one account", F{.idVenta = c}, {c}},
      {"a quote in a code stays a code", F{.Ambiente = QStringLiteral("SA'LON")}, {}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    EXPECT_EQ(cuentas(k.filtro, false), k.esperadas);
    EXPECT_EQ(cuentas(k.filtro, true), k.esperadas);
  }
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, ConsultaCuentasAbiertas::SQL(db_.Sintaxis(), F{.idVenta = b}, false)));
  EXPECT_EQ(rs.Texto(QStringLiteral("Cliente")), "Ana");
}

TEST_P(AmbientesRestaurantePrueba, PanelIsFollowedOneLevelAndSearchItemsGoByTheAmbientsKind) {
  ambiente("TERRAZA", 0);
  ambiente("PATIO", 0, "TERRAZA");
  ambiente("JARDIN", 0, "PATIO");
  EXPECT_EQ(AmbientesRestaurante::AmbienteBotonera(db_, QStringLiteral("JARDIN")), "PATIO");
  EXPECT_EQ(AmbientesRestaurante::AmbienteBotonera(db_, QStringLiteral("TERRAZA")), "TERRAZA");
  EXPECT_EQ(AmbientesRestaurante::AmbienteBotonera(db_, QStringLiteral("NOEXISTE")), "NOEXISTE");

  ambiente("BAR", 1, nullptr, "BARRA");
  ambiente("SALON", 1);
  ambiente("CAJA", 0, nullptr, "BARRA");
  struct Caso {
    const char* ambiente;
    const char* area;
    int tipo;
  };
  const Caso casos[] = {
      {"BAR", "BARRA", 1},   // its own search area
      {"SALON", "DEF", 1},   // none of its own: the default area
      {"CAJA", "", 0},       // kind 0 routes nowhere, whatever its area
      {"NOEXISTE", "", -7},  // kind left as it was
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ambiente);
    qint32 tipo = -7;
    EXPECT_EQ(AmbientesRestaurante::ComanderaBusquedaAmbiente(db_, QString::fromLatin1(c.ambiente), tipo),
              QString::fromLatin1(c.area));
    EXPECT_EQ(tipo, c.tipo);
  }
}

// No ambient with tables: go on without a window. An ambient without
// tables: go on with no table. With tables: the waiter's choice, and a
// cancelled window stops the caller.
TEST_P(AmbientesRestaurantePrueba, TableIsAskedOnlyWhereTheAmbientHasTables) {
  ambiente("BAR", 1);
  QString amb, m = QStringLiteral("vieja");
  EXPECT_TRUE(AmbientesRestaurante::AmbienteConMesas(db_, QStringLiteral("MESERO1"), amb, m));
  EXPECT_TRUE(m.isEmpty());
  EXPECT_EQ(ventana_->veces, 0);

  ambiente("SALON", 2);
  mesa("M1", "SALON");
  mesa("M2", "SALON");
  amb = QStringLiteral("BAR");
  EXPECT_TRUE(AmbientesRestaurante::AmbienteConMesas(db_, QStringLiteral("MESERO1"), amb, m));
  EXPECT_TRUE(m.isEmpty());
  EXPECT_EQ(ventana_->veces, 0);

  amb = QStringLiteral("SALON");
  ventana_->elegir.clear();
  EXPECT_FALSE(AmbientesRestaurante::AmbienteConMesas(db_, QStringLiteral("MESERO1"), amb, m));
  EXPECT_EQ(ventana_->veces, 1);

  amb.clear();
  ventana_->elegir = QStringLiteral("M2");
  EXPECT_TRUE(AmbientesRestaurante::AmbienteConMesas(db_, QStringLiteral("MESERO1"), amb, m));
  EXPECT_EQ(m, "M2");
  EXPECT_EQ(amb, "SALON");
}

// A table held by another waiter's open account is not offered; the
// waiter's own, a closed account's and an inactive table's are treated as
// they are.
// A table is free for a waiter unless an open account of somebody else
// (also one nobody signed) is at it; a sale that is no open account (a
// completed one, a stored sale that is not a point-of-sale draft) holds
// nothing, and without a waiter every open account holds its table.
TEST_P(AmbientesRestaurantePrueba, FreeTablesLeaveOutOtherWaitersOpenAccountsAndInactiveTables) {
  ambiente("SALON", 2);
  ambiente("BAR", 2);
  for (const char* t : {"M1", "M2", "M3", "M4", "M5", "M7"}) mesa(t, "SALON");
  mesa("M6", "SALON", false);
  mesa("B1", "BAR");
  cuenta("SALON", "M1", "MESERO2");
  cuenta("SALON", "M2", "MESERO1");
  cuenta("SALON", "M3", "MESERO2", true);
  cuenta("SALON", "M4", nullptr);
  cuenta("SALON", "M7", "MESERO2", false, false, false);  // stored, no draft
  struct Caso {
    const char* mesero;
    const char* ambiente;
    std::vector<QString> libres;
  } casos[] = {
      {"MESERO1", "SALON", {"M2", "M3", "M5", "M7"}},
      {"", "SALON", {"M3", "M5", "M7"}},
      {"MESERO1", "", {"B1", "M2", "M3", "M5", "M7"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.mesero) + "/" + c.ambiente);
    std::vector<MesaLibre> libres;
    ASSERT_TRUE(AmbientesRestaurante::MesasLibres(db_, QString::fromLatin1(c.mesero), QString::fromLatin1(c.ambiente),
                                                  libres));
    std::vector<QString> ids;
    for (const MesaLibre& l : libres) ids.push_back(l.idMesa);
    EXPECT_EQ(ids, c.libres);
  }
}

// An account moved to another table is not offered its own table; with no
// other table free the waiter is not asked and nothing is chosen.
TEST_P(AmbientesRestaurantePrueba, AMovedAccountIsNotOfferedItsOwnTable) {
  ambiente("SALON", 2);
  ambiente("BAR", 2);
  for (const char* t : {"M1", "M2", "M3"}) mesa(t, "SALON");
  mesa("B1", "BAR");
  cuenta("SALON", "M1", "MESERO1");
  ventana_->elegir = QStringLiteral("M3");
  QString amb = QStringLiteral("SALON"), m;
  EXPECT_TRUE(AmbientesRestaurante::AmbienteConMesas(db_, QStringLiteral("MESERO1"), amb, m, QStringLiteral("M1")));
  EXPECT_EQ(m, "M3");
  std::vector<QString> ofrecidas;
  for (const MesaLibre& l : ventana_->ofrecidas) ofrecidas.push_back(l.idAmbiente + QLatin1Char('/') + l.idMesa);
  EXPECT_EQ(ofrecidas, (std::vector<QString>{"SALON/M2", "SALON/M3"}));

  sql(QStringLiteral("UPDATE Mesas SET Activa = 0 WHERE idAmbiente = 'SALON' AND idMesa <> 'M1'"));
  const int antes = ventana_->veces;
  EXPECT_FALSE(AmbientesRestaurante::AmbienteConMesas(db_, QStringLiteral("MESERO1"), amb, m, QStringLiteral("M1")));
  EXPECT_TRUE(m.isEmpty());
  EXPECT_EQ(ventana_->veces, antes);
}

// A line's removal offers the reasons for lines, an account's those for
// accounts; the system's own come first, then by number.
TEST_P(AmbientesRestaurantePrueba, RemovalReasonsApplyToLinesOrAccountsSystemsFirst) {
  // The reasons of this case alone, not those a new database ships.
  sql(QStringLiteral("DELETE FROM RazonesQuitarRenglonVenta"));
  sql(QStringLiteral("INSERT INTO RazonesQuitarRenglonVenta (idRazon, Descripcion, AplicaRenglon, AplicaVenta, "
                     "Sistema) VALUES (5, 'Error', 1, 1, 1), (2, 'Demora', 1, 0, 0), (1, 'Cliente se fue', 0, 1, 0), "
                     "(3, 'Frio', 1, 0, 0)"));
  std::vector<RazonesQuitar::Razon> r;
  auto ids = [&] {
    std::vector<qint32> v;
    for (const auto& x : r) v.push_back(x.idRazon);
    return v;
  };
  ASSERT_TRUE(RazonesQuitar::Leer(db_, true, r));
  EXPECT_EQ(ids(), (std::vector<qint32>{2, 3, 5}));
  EXPECT_EQ(r[0].Descripcion, "Demora");
  ASSERT_TRUE(RazonesQuitar::Leer(db_, false, r));
  EXPECT_EQ(ids(), (std::vector<qint32>{1, 5}));
}

// A new database offers reasons for a line and for an account, among them
// the data-entry error, and the one that asks for a comment.
TEST_P(AmbientesRestaurantePrueba, ANewDatabaseShipsReasonsForLinesAndAccounts) {
  for (const bool paraRenglon : {true, false}) {
    SCOPED_TRACE(paraRenglon ? "line" : "account");
    std::vector<RazonesQuitar::Razon> r;
    ASSERT_TRUE(RazonesQuitar::Leer(db_, paraRenglon, r));
    bool error = false, conComentario = false;
    for (const auto& x : r) {
      error = error || x.Descripcion == QStringLiteral("ERROR DE CAPTURA");
      conComentario = conComentario || x.idRazon == -1;
    }
    EXPECT_TRUE(error);
    EXPECT_TRUE(conComentario);
  }
}

VELMORA_EN_CADA_MOTOR(AmbientesRestaurantePrueba);
