// On each engine: the points a request may be approved towards, the list
// of pending requests of every inventory and its order and filter, and the
// requesting side's checks (a reason, system warehouses only).
#include <gtest/gtest.h>

#include "PruebaSolicitudTraslado.h"
#include "traslados/PuntosDestinoTraslado.h"
#include "traslados/SolicitudTraslado.h"
#include "traslados/SolicitudesTraslado.h"

namespace {

// Fixture run once per engine. The base class supplies the open database db_, a pending request
// solicitud_ and the helpers that insert more of them; this class only adds a short way to run a
// search and compare its outcome.
class Solicitudes : public PruebaSolicitudTraslado {
 protected:
  // Reduces a search to its identifiers in the order returned, so one comparison checks both which
  // requests are listed and how they are sorted. A failed search is reported with its error text
  // but does not stop the test.
  QList<qint32> ids(const SolicitudesTraslado::Criterio& c) {
    QList<SolicitudesTraslado::Fila> filas;
    QString error;
    EXPECT_TRUE(SolicitudesTraslado::Buscar(db_, c, filas, error)) << error.toStdString();
    QList<qint32> r;
    for (const auto& f : filas) r << f.id;
    return r;
  }
};

TEST_P(Solicitudes, LosPuntosSonLosQueRecibenPedidosDeInventario) {
  QList<PuntosDestinoTraslado::Punto> puntos;
  ASSERT_TRUE(PuntosDestinoTraslado::Llenar(db_, puntos));
  QStringList textos, inventarios;
  // The comma operator keeps both appends in the loop body, so position n of either list belongs
  // to the same point.
  for (const auto& p : puntos) textos << p.Texto(), inventarios << p.Inv;
  EXPECT_EQ(textos, (QStringList{"Casa Matriz (P1)", "Tienda Ñuñoa (P2)", "Sin sede (P3)", "Sucursal Cuatro (P4)"}));
  // P3 is listed even though it has no inventory; its empty text holds the place.
  EXPECT_EQ(inventarios, (QStringList{"DEF", "INV2", "", "INV4"}));
  // P5 is not among the listed points, yet its inventory is still found: the lookup by code does
  // not depend on the list. An empty code gives an empty inventory.
  EXPECT_EQ(PuntosDestinoTraslado::InventarioDePunto(db_, QStringLiteral("P5")), QStringLiteral("INV2"));
  EXPECT_EQ(PuntosDestinoTraslado::InventarioDePunto(db_, QString()), QString());
}

TEST_P(Solicitudes, LaListaTraeLasPendientesDeTodoInventarioMasNuevasPrimero) {
  // solicitud_ (DEF, 10 March) is pending too.
  const qint32 inv2 = solicitud(QStringLiteral("INV2"), true, true, false, QStringLiteral("2026-03-12 08:00:00"));
  // Inserted after inv2 but dated earlier, so sorting by number and sorting by date give different
  // lists and the checks below can tell them apart.
  const qint32 vieja = solicitud(QStringLiteral("INV4"), true, true, false, QStringLiteral("2026-02-01 08:00:00"));
  const qint32 aprobada = solicitud();
  // The approved flag alone takes this otherwise pending request off the list.
  sql(QStringLiteral("UPDATE TrasladoMercancia SET OrdenDeEntradaCreada = 1 WHERE idTraslado = %1").arg(aprobada));
  solicitud(QStringLiteral("DEF"), false);                // a plain transfer
  solicitud(QStringLiteral("DEF"), true, true, true);     // annulled
  solicitud(QStringLiteral("DEF"), true, false);          // never posted
  SolicitudesTraslado::Criterio c;
  // Without the server flag the last inserted comes first, whatever its date: vieja leads although
  // it is from February.
  EXPECT_EQ(ids(c), (QList<qint32>{vieja, inv2, solicitud_}));
  // With the flag the date decides: 12 March, 10 March, 1 February.
  c.EsServidorVWeb = true;
  EXPECT_EQ(ids(c), (QList<qint32>{inv2, solicitud_, vieja}));
  // The limit cuts after sorting, so it is the oldest date that drops out.
  c.Limite = 2;
  EXPECT_EQ(ids(c), (QList<qint32>{inv2, solicitud_}));

  QList<SolicitudesTraslado::Fila> filas;
  QString error;
  // Zero means no limit; the searches further down still return three rows.
  c.Limite = 0;
  // Lower case on purpose: the filter has to find INV2 regardless of case.
  c.Texto = QStringLiteral("inv2");
  ASSERT_TRUE(SolicitudesTraslado::Buscar(db_, c, filas, error)) << error.toStdString();
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(filas[0].Inv, QStringLiteral("INV2"));
  // One cell per column heading, otherwise values would appear under the wrong title.
  EXPECT_EQ(filas[0].celdas.size(), SolicitudesTraslado::Columnas().size());
  // The number is shown with at least five digits, padded with zeros: 12 would read 00012.
  EXPECT_EQ(filas[0].celdas.value(0), QStringLiteral("%1").arg(inv2, 5, 10, QLatin1Char('0')));
  EXPECT_EQ(filas[0].celdas.value(1), QStringLiteral("INV2"));
  EXPECT_EQ(filas[0].celdas.value(2), QStringLiteral("ALMACEN"));
  EXPECT_EQ(filas[0].celdas.value(6), QStringLiteral("Si"));
  EXPECT_EQ(filas[0].celdas.value(7), QStringLiteral("REPOSICION TIENDA"));
  EXPECT_EQ(SolicitudesTraslado::Columnas().value(1), QStringLiteral("Inventario"));

  // The typed text is taken literally, by number too.
  const struct {
    const char* texto;
    // Rows expected out of the three pending requests; the empty text filters nothing and keeps
    // all three.
    int filas;
  } filtros[] = {{"%", 0}, {"_", 0}, {"' OR 1=1 --", 0}, {"reposicion", 3}, {"", 3}};
  // As wildcards, % and _ would match every row, and the quoted text would alter the condition if
  // it were pasted into the SQL. Zero rows shows that each is searched for as plain characters.
  for (const auto& f : filtros) {
    SCOPED_TRACE(f.texto);
    c.Texto = QString::fromLatin1(f.texto);
    EXPECT_EQ(ids(c).size(), f.filas);
  }
  // The padded form, as shown in the first column, has to find exactly that request.
  c.Texto = QStringLiteral("%1").arg(vieja, 5, 10, QLatin1Char('0'));
  EXPECT_EQ(ids(c), QList<qint32>{vieja});
}

TEST_P(Solicitudes, UnaSolicitudSinMotivoSeRechaza) {
  const struct {
    const char* observaciones;
    bool valida;
    // What the header keeps as its reason once prepared; a blank text ends up empty.
    const char* guardada;
  } casos[] = {{"", false, ""}, {"   ", false, ""}, {"\t\n", false, ""}, {" reposición ", true, "REPOSICIÓN"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.observaciones);
    // The accented letter takes two bytes in UTF-8, so a Latin-1 conversion would spoil the
    // upper-case comparison below.
    const QString texto = QString::fromUtf8(c.observaciones);
    QString mensaje;
    EXPECT_EQ(SolicitudTraslado::ComprobarObservaciones(texto, mensaje), c.valida);
    EXPECT_EQ(mensaje, c.valida ? QString() : QStringLiteral("Favor introduzca una descripción de este movimiento"));
    int renglon = -1;
    // The line goes to DEF's system warehouse and is valid in itself, so only the reason can make
    // this check fail.
    EXPECT_EQ(SolicitudTraslado::Comprobar(db_, QStringLiteral("ALMACEN"), QStringLiteral("DEF"), texto,
                                           {RenglonTraslado{QStringLiteral("A"), QStringLiteral("UND"),
                                                            QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"),
                                                            QStringLiteral("BLOQUEO"), Monto::desdeEntero(1)}},
                                           mensaje, &renglon),
              c.valida)
        << mensaje.toStdString();
    // Started at -1, so 0 proves that the call wrote it. Zero means no line is to blame, which
    // also holds when the reason is what was refused.
    EXPECT_EQ(renglon, 0);
    RegistroTraslado e;
    e.Observaciones = texto;
    // Filled in beforehand to show that preparing the header clears the external database and
    // marks the transfer as deferred.
    e.DBDestino = QStringLiteral("EXT");
    SolicitudTraslado::PrepararEncabezado(e);
    EXPECT_TRUE(e.Diferido);
    EXPECT_TRUE(e.DBDestino.isEmpty());
    EXPECT_EQ(e.Observaciones, QString::fromUtf8(c.guardada));
  }
  EXPECT_EQ(SolicitudTraslado::TituloSinObservaciones(), QStringLiteral("Traslado a otro inventario"));
}

TEST_P(Solicitudes, UnaSolicitudSoloLlevaAlDepositoDelSistema) {
  // Builds lines that differ only in item and target warehouse, one unit each out of PRINCIPAL, so
  // the target is what decides the outcome.
  const auto renglon = [](const char* item, const char* destino) {
    return RenglonTraslado{QString::fromLatin1(item), QStringLiteral("UND"), QStringLiteral("DEF"),
                           QStringLiteral("PRINCIPAL"), QString::fromLatin1(destino), Monto::desdeEntero(1)};
  };
  const struct {
    const char* nombre;
    std::vector<RenglonTraslado> renglones;
    int refusado;
  } casos[] = {
      {"todo al sistema", {renglon("A", "BLOQUEO"), renglon("B", "bloqueo")}, 0},
      {"uno a un depósito normal", {renglon("A", "BLOQUEO"), renglon("B", "PRINCIPAL")}, 2},
      {"a un depósito de otro inventario", {renglon("A", "RECIBE")}, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString mensaje;
    int n = -1;
    EXPECT_EQ(SolicitudTraslado::Comprobar(db_, QStringLiteral("ALMACEN"), QStringLiteral("DEF"),
                                           QStringLiteral("MOTIVO"), c.renglones, mensaje, &n),
              c.refusado == 0);
    EXPECT_EQ(n, c.refusado);
    if (c.refusado) {
      // The refusal has to tell the user which warehouse would be accepted.
      EXPECT_TRUE(mensaje.contains(QStringLiteral("BLOQUEO"))) << mensaje.toStdString();
    }
  }
  // An inventory without a system warehouse gets the one for blocked stock.
  QStringList codigos;
  // This call writes to the database: INV2 has no system warehouse, so one is created, and as the
  // code BLOQUEO is taken it gets the suffix 001.
  ASSERT_TRUE(SolicitudTraslado::DepositosDestino(db_, QStringLiteral("ALMACEN"), QStringLiteral("INV2"), codigos));
  // BLOQUEO is DEF's code already.
  EXPECT_EQ(codigos, QStringList{QStringLiteral("BLOQUEO001")});
  EXPECT_EQ(cuantos(QStringLiteral("Depositos WHERE Inv = 'INV2' AND Sistema = 1")), 1);
  // The same list is passed again and must come back with DEF's code alone, so the call replaces
  // its content instead of adding to it.
  ASSERT_TRUE(SolicitudTraslado::DepositosDestino(db_, QStringLiteral("ALMACEN"), QStringLiteral("DEF"), codigos));
  EXPECT_EQ(codigos, QStringList{QStringLiteral("BLOQUEO")});
}

}  // namespace

// TEST_P bodies run only when the fixture is instantiated with parameters, so this line has to
// stay with the tests.
VELMORA_EN_CADA_MOTOR(Solicitudes);
