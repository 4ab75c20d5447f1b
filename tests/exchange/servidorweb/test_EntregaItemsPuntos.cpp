// The items pending delivery to a point on each engine: the rows under each
// status filter with the dates they show, the three marks written together
// or not at all, and an item included once.
#include <gtest/gtest.h>

#include "MensajesGuionados.h"
#include "PruebaPublicacion.h"
#include "servidorweb/EntregaItemsPuntos.h"

namespace {

using Accion = EntregaItemsPuntos::Accion;
using Filtro = EntregaItemsPuntos::Filtro;

class EntregaItems : public PruebaPublicacion {
 protected:
  void SetUp() override {
    PruebaPublicacion::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    filasIniciales();
  }
  // IT'1 pending, never re-marked; 10 delivered with a date, re-marked;
  // 9 delivered without a date. P2 has one row of its own.
  void filasIniciales() {
    sql(QStringLiteral("DELETE FROM ItemModificadoPunto"));
    sql(QStringLiteral("INSERT INTO ItemModificadoPunto (idItem, idPunto, Activo, FechaCreacion) VALUES ('IT''1', "
                       "'P1', 1, '2026-03-01 10:00:00')"));
    sql(QStringLiteral("INSERT INTO ItemModificadoPunto (idItem, idPunto, Activo, FechaCreacion, ModificadoFecha, "
                       "FechaUltimaEntrega) VALUES ('10', 'P1', 0, '2026-03-01 10:00:00', '2026-03-05 11:30:00', "
                       "'2026-03-06 08:15:00')"));
    sql(QStringLiteral("INSERT INTO ItemModificadoPunto (idItem, idPunto, Activo, FechaCreacion) VALUES ('9', 'P1', 0, "
                       "'2026-03-02 09:00:00')"));
    sql(QStringLiteral("INSERT INTO ItemModificadoPunto (idItem, idPunto, Activo, FechaCreacion) VALUES ('9', 'P2', 1, "
                       "'2026-03-02 09:00:00')"));
  }
  // Each row as item|pending|saved|delivered, ordered by item.
  QStringList leer(const char* p, Filtro f) {
    QList<EntregaItemsPuntos::Fila> filas;
    EXPECT_TRUE(EntregaItemsPuntos::Filas(punto_, QString::fromUtf8(p), f, filas));
    QStringList r;
    for (const auto& x : filas)
      r << QStringList{x.idItem, x.pendiente ? "P" : "E", fecha(x.guardado),
                       x.entrega.isValid() ? fecha(x.entrega) : QString()}
               .join(u'|');
    r.sort();
    return r;
  }
  QStringList estado(const char* p) {
    return filas(QStringLiteral("SELECT idItem, Activo FROM ItemModificadoPunto WHERE idPunto = '%1' ORDER BY idItem")
                     .arg(QString::fromUtf8(p).replace(u'\'', QStringLiteral("''"))));
  }
};

TEST_P(EntregaItems, CadaFiltroConSusFechas) {
  const QString pendiente = "IT'1|P|2026-03-01 10:00:00|";
  // "Guardado el" is ModificadoFecha when set; a delivered row without a
  // date shows none.
  const QString entregado = "10|E|2026-03-05 11:30:00|2026-03-06 08:15:00";
  const QString sinFecha = "9|E|2026-03-02 09:00:00|";
  const struct {
    const char* punto;
    Filtro filtro;
    QStringList esperado;
  } casos[] = {
      {"P1", Filtro::Todo, {entregado, sinFecha, pendiente}},
      {"P1", Filtro::Pendiente, {pendiente}},
      {"P1", Filtro::Entregado, {entregado, sinFecha}},
      {"P'3", Filtro::Todo, {}},
      {"", Filtro::Todo, {}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(leer(c.punto, c.filtro), c.esperado) << c.punto << static_cast<int>(c.filtro);
}

TEST_P(EntregaItems, LasMarcasDeLosRenglones) {
  const struct {
    Accion accion;
    QStringList items;
    QStringList despues;
  } casos[] = {
      {Accion::MarcarEntregado, {"IT'1", "9"}, {"10|0", "9|0", "IT'1|0"}},
      {Accion::MarcarPendiente, {"10", "9"}, {"10|1", "9|1", "IT'1|1"}},
      {Accion::Quitar, {"IT'1"}, {"10|0", "9|0"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.accion));
    filasIniciales();
    ASSERT_TRUE(EntregaItemsPuntos::Aplicar(punto_, c.accion, QStringLiteral("P1"), c.items));
    EXPECT_EQ(estado("P1"), c.despues);
    // The other point is left alone.
    EXPECT_EQ(estado("P2"), QStringList({"9|1"}));
  }
}

TEST_P(EntregaItems, PendienteDeNuevoDesdeLaHoraDelServidor) {
  const QDateTime antes = QDateTime::currentDateTime().addSecs(-120);
  ASSERT_TRUE(EntregaItemsPuntos::Aplicar(punto_, Accion::MarcarPendiente, QStringLiteral("P1"), {"9", "10"}));
  const QStringList f = leer("P1", Filtro::Pendiente);
  ASSERT_EQ(f.size(), 3);
  // Re-marked by the item windows: its date stays the one shown.
  EXPECT_EQ(f.at(0), QStringLiteral("10|P|2026-03-05 11:30:00|"));
  const QDateTime nueva = QDateTime::fromString(f.at(1).section(u'|', 2, 2), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  EXPECT_TRUE(f.at(1).startsWith(QStringLiteral("9|P|")));
  EXPECT_GT(nueva, antes) << f.at(1).toStdString();
  EXPECT_LT(nueva, QDateTime::currentDateTime().addSecs(120));
}

TEST_P(EntregaItems, UnaFallaDeshaceTodosLosRenglones) {
  fallarEn("UPDATE", "ItemModificadoPunto", "idItem", "9");
  MensajesGuionados mensajes;
  EXPECT_FALSE(EntregaItemsPuntos::Aplicar(punto_, Accion::MarcarEntregado, QStringLiteral("P1"), {"IT'1", "9"}));
  EXPECT_EQ(estado("P1"), QStringList({"10|0", "9|0", "IT'1|1"}));
  EXPECT_EQ(punto_.NivelTransaccion(), 0);
}

TEST_P(EntregaItems, IncluirUnaVez) {
  MensajesGuionados mensajes;
  EXPECT_TRUE(EntregaItemsPuntos::Incluir(punto_, QStringLiteral("P'3"), QStringLiteral("IT'1")));
  // Pending by the table's defaults.
  EXPECT_EQ(estado("P'3"), QStringList({"IT'1|1"}));
  EXPECT_FALSE(EntregaItemsPuntos::Incluir(punto_, QStringLiteral("P'3"), QStringLiteral("IT'1")));
  EXPECT_EQ(estado("P'3"), QStringList({"IT'1|1"}));
  // The window says it in its own words; the database says nothing.
  EXPECT_TRUE(mensajes.preguntas().empty());
}

VELMORA_EN_CADA_MOTOR(EntregaItems);

}  // namespace
