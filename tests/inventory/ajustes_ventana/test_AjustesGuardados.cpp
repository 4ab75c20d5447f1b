// The posted adjustments a window reviews, on each engine: newest first a
// page at a time, only the current company, branch and inventory, the
// system's own adjustments for DEF alone, the description cut to its first
// 30 characters in C++ (accents kept whole); the header of one refused
// outside those; and the counts of one inventory emptied with the right,
// in one statement, never another inventory's.
#include <gtest/gtest.h>

#include "PruebaItems.h"
#include "ajustes/AjustesGuardados.h"
#include "ajustes/LimpiezaTomas.h"
#include "ajustes/clsRenglonAjuste.h"

namespace {

// Writes posted adjustments straight into the table, so a test controls the company, inventory and
// system flag of each one.
class Guardados : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    contexto_.Inventario = contexto_.Compania = contexto_.Sede = QStringLiteral("DEF");
  }
  // The day is the id modulo 9 plus 1, which keeps it to one digit: id 6 falls on day 7. For the
  // ids used here, 1 to 6 and 11 to 14, the date rises with the id, so newest by date and newest
  // by id agree. The text goes into the SQL unescaped and must not hold a quote.
  void ajuste(int id, const char* compania, const char* inv, bool sistema, const QString& motivo,
              const char* usuario = "ANA") {
    sql(QStringLiteral("INSERT INTO AjusteInventario (idAjuste, idCompania, idSedeCompania, Inv, Estacion, "
                       "RealizadoPor, Fecha, Motivo, TotalCantidadFisica, TotalCantidadInventario, TotalCostoFisico, "
                       "TotalCostoInventario, AjusteRealizado, RenglonesArchivados, Sistema) VALUES (%1, '%2', 'DEF', "
                       "'%3', '{6F9619FF-8B86-D011-B42D-00C04FC90001}', '%4', '2026-06-0%5 10:00:00', '%6', 0, 0, 0, 0, 1, "
                       "0, %7)")
            .arg(QString::number(id), QString::fromLatin1(compania), QString::fromLatin1(inv),
                 QString::fromLatin1(usuario), QString::number(id % 9 + 1), motivo, sistema ? "1" : "0"));
  }
  std::vector<qint32> ids(AjustesGuardados& g, qint32 antesDe, int cuantas) {
    std::vector<AjustesGuardados::Fila> filas;
    // EXPECT and not ASSERT, because gtest's fatal assertions need a function that returns void.
    EXPECT_TRUE(g.Pagina(antesDe, cuantas, filas)) << g.Motivo().toStdString();
    std::vector<qint32> r;
    for (const auto& f : filas) r.push_back(f.idAjuste);
    return r;
  }
  ContextoAjusteSistema contexto_;
};

TEST_P(Guardados, LaListaEsDelContextoYElSistemaSoloParaDEF) {
  // Rows 2, 3 and 4 each miss the user's view for a single reason: inventory, company and system
  // flag. A lost filter therefore shows up as one particular id.
  ajuste(1, "DEF", "DEF", false, QStringLiteral("uno"));
  ajuste(2, "DEF", "INV2", false, QStringLiteral("otro inventario"));
  ajuste(3, "OTRA", "DEF", false, QStringLiteral("otra compañía"));
  ajuste(4, "DEF", "DEF", true, QStringLiteral("del sistema"));
  ajuste(5, "DEF", "DEF", false, QStringLiteral("cinco"));
  ajuste(6, "DEF", "DEF", false, QStringLiteral("seis"));
  // antesDe 0 starts at the newest; any other value lists the ids below it. Before 5 with a page
  // of two, just 1 comes back, since 4, 3 and 2 are filtered out and do not use up places on the
  // page.
  const struct {
    const char* caso;
    bool def;
    qint32 antesDe;
    int cuantas;
    std::vector<qint32> esperados;
  } casos[] = {
      {"a user, all", false, 0, 10, {6, 5, 1}},
      {"DEF sees the system's", true, 0, 10, {6, 5, 4, 1}},
      {"a first page", false, 0, 2, {6, 5}},
      {"the next page", false, 5, 2, {1}},
      {"past the last", false, 1, 2, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    AjustesGuardados g(db_, contexto_, c.def);
    EXPECT_EQ(ids(g, c.antesDe, c.cuantas), c.esperados);
  }
  AjustesGuardados usuario(db_, contexto_, false);
  EXPECT_TRUE(usuario.Leer(1).has_value());
  // The header is refused under the same conditions as the list. Id 99 does not exist and gives
  // the same empty result.
  for (qint32 id : {2, 3, 4, 99}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(usuario.Leer(id).has_value());
  }
  AjustesGuardados def(db_, contexto_, true);
  EXPECT_TRUE(def.Leer(4).has_value());
}

TEST_P(Guardados, LaDescripcionSeCortaATreintaCaracteres) {
  // In the accented case the cut falls after "almacé", the 30th character. Counting UTF-8 bytes
  // would cut sooner, as each accented letter takes two.
  const struct {
    const char* caso;
    QString motivo;
    QString lista;
  } casos[] = {
      {"short", QStringLiteral("Conteo"), QStringLiteral("Conteo")},
      {"exactly 30", QStringLiteral("123456789012345678901234567890"), QStringLiteral("123456789012345678901234567890")},
      {"accents count as one", QStringLiteral("Revisión ñandú depósito almacén más"),
       QStringLiteral("Revisión ñandú depósito almacé")},
      {"empty", QString(), QString()},
  };
  int id = 10;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The id rises with each case and earlier rows stay, so a page of one must return the row just
    // written. This relies on the newest coming first.
    ajuste(++id, "DEF", "DEF", false, c.motivo);
    AjustesGuardados g(db_, contexto_, false);
    std::vector<AjustesGuardados::Fila> filas;
    ASSERT_TRUE(g.Pagina(0, 1, filas));
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].Motivo, c.lista);
    // The header keeps it whole.
    const auto h = g.Leer(id);
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->Motivo, c.motivo);
    EXPECT_EQ(h->RealizadoPor, QStringLiteral("ANA"));
  }
}

// Two rows for DEF and one for INV2, which shares the area name P1, so a delete that went by area
// and forgot the inventory would be noticed.
class LimpiezaDeTomas : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('INV2', 'DEF', 'Otro')"));
    item(QStringLiteral("A"));
    unidad(QStringLiteral("A"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    // Each text already holds two quoted SQL values, inventory and area, and fills a single
    // placeholder.
    for (const char* fila : {"'DEF', 'P1'", "'DEF', 'P2'", "'INV2', 'P1'"})
      sql(QStringLiteral("INSERT INTO AjusteInventarioTomas (Inv, idArea, idDeposito, idItem, idUnidad, "
                         "ItemCapaCodigo, Cant) VALUES (%1, 'DEF', 'A', 'UND', 'DEF', 2)")
              .arg(QLatin1String(fila)));
  }
};

TEST_P(LimpiezaDeTomas, SoloLasDelInventarioYConElDerecho) {
  LimpiezaTomas l(db_, QStringLiteral("DEF"));
  EXPECT_EQ(l.Filas(), 2);
  EXPECT_EQ(LimpiezaTomas(db_, QStringLiteral("INV3")).Filas(), 0);
  // The order of the cases matters because they share the same rows: both refusals must leave 2
  // before the last case removes them. A missing checker counts as a refusal and not as consent.
  const struct {
    const char* caso;
    TomasInventario::Verificar verificar;
    TomasInventario::Resultado resultado;
    int quedan;
  } casos[] = {
      {"no right checker", {}, TomasInventario::Resultado::Rechazado, 2},
      {"another right only", [](qint32 p) { return p != 20057; }, TomasInventario::Resultado::Rechazado, 2},
      {"the window's right", [](qint32 p) { return p == 20057; }, TomasInventario::Resultado::Guardado, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Starts at -1, so the 2 expected after a success can only have been set by the call.
    qint32 borradas = -1;
    QString motivo;
    EXPECT_EQ(l.Eliminar(c.verificar, borradas, motivo), c.resultado);
    EXPECT_EQ(cuantos(QStringLiteral("AjusteInventarioTomas WHERE Inv = 'DEF'")), c.quedan);
    EXPECT_EQ(cuantos(QStringLiteral("AjusteInventarioTomas WHERE Inv = 'INV2'")), 1);
    if (c.resultado == TomasInventario::Resultado::Guardado) {
      EXPECT_EQ(borradas, 2);
    } else {
      EXPECT_FALSE(motivo.isEmpty());
    }
  }
}

// Both suites need their own instantiation; one without it would not run on any engine.
VELMORA_EN_CADA_MOTOR(Guardados);
VELMORA_EN_CADA_MOTOR(LimpiezaDeTomas);

}  // namespace
