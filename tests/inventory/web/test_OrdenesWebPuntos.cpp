// Entry orders for the points, on the central installation behind the web
// and cloud service, on each engine: the mode only on the server and for
// entries, the points offered, the destination point's inventory and
// warehouses, the checks of an order before it is saved, its delivery date
// and the one status test of exchanged entries.
#include <gtest/gtest.h>

#include "PruebaWebMercancia.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// The subclass adds nothing to its base; it gives these tests a suite name of their own, which
// every TEST_P here and the macro on the last line must share.
class OrdenesWebPuntos : public PruebaWebMercancia {};

TEST_P(OrdenesWebPuntos, ElModoWebSoloEnElServidorYEnEntradas) {
  struct Caso {
    bool servidor;
    bool entrada;
    bool bandera;
    bool modo;
  };
  // The columns are server, entry, flag asked for, mode expected. The first row meets all three
  // conditions; each of the others drops exactly one, so a failing row points at the condition
  // that was ignored.
  const Caso casos[] = {{true, true, true, true},
                        {false, true, true, false},
                        {true, false, true, false},
                        {true, true, false, false}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << k.servidor << k.entrada << k.bandera);
    // The role is set before pedidos() builds the engine, so it is already in place whenever the
    // engine reads it.
    nube_.servidor = k.servidor;
    auto p = pedidos(db_, k.entrada);
    p->SetModoVelmoraWeb(k.bandera);
    EXPECT_EQ(p->ModoVelmoraWeb(), k.modo);
  }
}

TEST_P(OrdenesWebPuntos, PuntosQueRecibenPedidosYSuInventario) {
  auto p = pedidos(db_);
  QStringList todos;
  // With false every point is listed, including P2 and P3, which take no orders; with true just P1
  // remains. Both comparisons also fix the order of the list.
  for (const PedidosWebMercancia::Punto& x : p->Puntos(false)) todos << x.Texto();
  EXPECT_EQ(todos, (QStringList{"Sucursal Uno (P1)", "Sucursal Dos (P2)", "Sin sede (P3)"}));
  QStringList receptores;
  for (const PedidosWebMercancia::Punto& x : p->Puntos(true)) receptores << x.idPunto;
  EXPECT_EQ(receptores, QStringList{QStringLiteral("P1")});
  EXPECT_EQ(p->InventarioPunto(QStringLiteral("P1")), QStringLiteral("INV2"));
  // Having an inventory does not depend on receiving orders: P2 is absent from the receivers above
  // and still answers DEF.
  EXPECT_EQ(p->InventarioPunto(QStringLiteral("P2")), QStringLiteral("DEF"));
  EXPECT_EQ(p->InventarioPunto(QStringLiteral("P3")), QString());
  // The quote must be matched as part of the id. Were it to end the SQL literal, the OR would hold
  // for every row and some inventory could come back instead of an empty string.
  EXPECT_EQ(p->InventarioPunto(QStringLiteral("X' OR '1'='1")), QString());
  EXPECT_EQ(p->InventarioPunto(QString()), QString());
}

TEST_P(OrdenesWebPuntos, LosDepositosSonLosDelPuntoDestino) {
  auto p = pedidos(db_);
  p->SetModoVelmoraWeb(true);
  QStringList codigos;
  QString inv;
  ASSERT_TRUE(p->DepositosDocumento(QStringLiteral("P1"), codigos, inv));
  EXPECT_EQ(inv, QStringLiteral("INV2"));
  EXPECT_EQ(codigos, QStringList{QStringLiteral("TIENDA")});
  // "(Seleccionar)": no point, no warehouses.
  EXPECT_FALSE(p->DepositosDocumento(QString(), codigos, inv));
  // The list still held TIENDA from the call before, so this also shows that a refused call
  // empties it and leaves no warehouses of another point behind.
  EXPECT_TRUE(codigos.isEmpty());
  // The same engine and the same P1 now answer DEF and PRINCIPAL: outside web mode the point
  // passed in has no say in the inventory.
  p->SetModoVelmoraWeb(false);
  ASSERT_TRUE(p->DepositosDocumento(QStringLiteral("P1"), codigos, inv));
  EXPECT_EQ(inv, QStringLiteral("DEF"));
  EXPECT_EQ(codigos, QStringList{QStringLiteral("PRINCIPAL")});
}

TEST_P(OrdenesWebPuntos, ComprobacionesDeUnaOrdenAntesDeGuardarla) {
  sql(QStringLiteral("INSERT INTO IngresoMercancia (Inv, idProveedor, NumeroPedido, vwebPuntoDestino) VALUES ('DEF', "
                     "'P01', '120', 'P1')"));
  // This is the id of order 120 inserted just above. The table below passes it to stand for saving
  // that same order again.
  const qint32 existente = valor(QStringLiteral("SELECT MAX(idIngreso) FROM IngresoMercancia")).toInt();
  struct Caso {
    const char* nombre;
    const char* punto;
    const char* proveedor;
    const char* numero;
    // 0 stands for an order not saved yet; another value is the id of the order being checked,
    // which must not count as a duplicate of itself.
    qint32 documento;
    const char* error;  // nullptr: accepted
  };
  // Order 120 of P01 is already stored, so the rows differ from it in one respect at a time.
  // "0120" is refused as well, which means numbers are compared by value and not as text, while
  // P02 may use 120 because a number has to be unique per supplier. The row without a point uses
  // the free number 121, so nothing but the point can refuse it.
  const Caso casos[] = {
      {"sin punto", "", "P01", "121", 0, "Favor elija un punto de destino"},
      {"número no numérico", "P1", "P01", "12A", 0, "debe ser numérico"},
      {"número vacío", "P1", "P01", "", 0, "debe ser numérico"},
      {"número repetido", "P1", "P01", "120", 0, "ya está registrado"},
      {"número repetido con ceros", "P1", "P01", "0120", 0, "ya está registrado"},
      {"el mismo documento otra vez", "P1", "P01", "120", existente, nullptr},
      {"otro proveedor", "P1", "P02", "120", 0, nullptr},
      {"número libre", "P1", "P01", "121", 0, nullptr},
  };
  auto p = pedidos(db_);
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    QString error;
    const bool ok = p->ComprobarOrdenWeb(QString::fromLatin1(k.punto), QString::fromLatin1(k.proveedor),
                                         QString::fromLatin1(k.numero), k.documento, error);
    EXPECT_EQ(ok, k.error == nullptr) << error.toStdString();
    // The expected text is a fragment of the message and holds accented letters, so it is read as
    // UTF-8; a null pointer marks a row with no message to look for.
    if (k.error) {
      EXPECT_TRUE(error.contains(QString::fromUtf8(k.error))) << error.toStdString();
    }
  }
}

TEST_P(OrdenesWebPuntos, FechaDeEntregaSoloDeOrdenesConfirmadas) {
  const QDateTime cuando(QDate(2026, 3, 14), QTime(10, 30));
  EXPECT_FALSE(PedidosWebMercancia::FechaEntrega(QVariant(1), QVariant(cuando)).isEmpty());
  EXPECT_TRUE(PedidosWebMercancia::FechaEntrega(QVariant(0), QVariant(cuando)).isEmpty());
  // A QVariant built from a bare type is null but typed, the form in which Qt hands over a NULL
  // column. A null status counts as not confirmed, and a null date gives no text even when the
  // status is 1.
  EXPECT_TRUE(PedidosWebMercancia::FechaEntrega(QVariant(QMetaType(QMetaType::Int)), QVariant(cuando)).isEmpty());
  EXPECT_TRUE(PedidosWebMercancia::FechaEntrega(QVariant(1), QVariant(QMetaType(QMetaType::QDateTime))).isEmpty());
}

TEST_P(OrdenesWebPuntos, LasBusquedasDeOrdenesUsanLaMismaPruebaDeEstado) {
  // Orders 1 and 2 have a point, one complete and one not. Orders 3 and 4 have none and must stay
  // out of every search, although 4 is marked complete.
  for (const char* v : {"('P1', '1', 1)", "('P1', '2', 0)", "(NULL, '3', 0)", "(NULL, '4', 1)"})
    sql(QStringLiteral("INSERT INTO IngresoMercancia (vwebPuntoDestino, NumeroPedido, vwebCompleto) VALUES ") +
        QString::fromLatin1(v));
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The filter is a bare condition on the alias it is given, so the query supplies the WHERE
  // itself. If the query fails, the check is reported and the list comes back empty.
  const auto numeros = [&](qint32 modo) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT I.NumeroPedido FROM IngresoMercancia I WHERE ") +
                       PedidosWebMercancia::FiltroBusquedaOrdenes(s, modo, QStringLiteral("I")) +
                       QStringLiteral(" ORDER BY I.NumeroPedido")));
    while (q.next()) r << q.value(0).toString();
    return r;
  };
  EXPECT_EQ(numeros(1), QStringList{QStringLiteral("1")});
  EXPECT_EQ(numeros(2), QStringList{QStringLiteral("2")});
  EXPECT_EQ(numeros(3), (QStringList{"1", "2"}));
  // Mode 0 gives no condition at all, so a caller must leave out its WHERE too; that is why this
  // case does not go through numeros().
  EXPECT_TRUE(PedidosWebMercancia::FiltroBusquedaOrdenes(s, 0).isEmpty());
}

}  // namespace

// TEST_P bodies run only for a suite that is instantiated, which happens here for each engine.
VELMORA_EN_CADA_MOTOR(OrdenesWebPuntos);
