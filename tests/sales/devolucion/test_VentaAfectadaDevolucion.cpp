// The invoice a return affects and the warehouse its goods go back to, on
// each engine: the search of the company's invoices by issued number, the
// link of a saved return (to a sale, or to a typed number once confirmed),
// the insistence before the return is issued, and the returns warehouses
// a sale of a given age may use.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <optional>

#include "BusquedaDePrueba.h"
#include "PruebaItems.h"
#include "PaisDePrueba.h"
#include "devolucion/DepositoDevolucion.h"
#include "devolucion/RestoDevolucionVenta.h"
#include "devolucion/VentaAfectadaDevolucion.h"

namespace {

// Fixture whose base brings the database, the scripted messages and the sql() and valor() helpers.
// The tests share the sales stored in SetUp and clear the link columns themselves, because a whole
// table of cases runs within one test on the same rows. The database assigns the keys kept in
// viejo_, nuevo_, unica_ and devolucion_, so expectations are built from them and not from fixed
// numbers.
class VentaAfectada : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    // A skip or a fatal failure in the base only returns from the base's SetUp, so it has to be
    // asked for here; without this the inserts would run with no usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    // The same key that venta() writes as idCompania and idSedeCompania, so the sales below belong
    // to the company whose invoices are searched.
    contexto_.Inventario = contexto_.Compania = contexto_.Sede = QStringLiteral("DEF");
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'CLIENTE UNO')"));
    // Two invoices numbered 200 in two series (an old and a newer sale), one
    // numbered 123, a quote numbered 300.
    viejo_ = venta("C1", 200, 0, "A");
    // Stored after viejo_, so it gets the higher key; the expectation of the newest sale first
    // rests on this order. The series differ because both documents carry the number 200.
    nuevo_ = venta("C1", 200, 0, "B");
    unica_ = venta("C1", 123, 0);
    venta("C1", 300, 2);
    // The return itself: the negative kind leaves it without a document, as a return is before it
    // is issued.
    devolucion_ = venta("C1", 0, -1);
  }

  // A sale with one issued document of kind `tipo` numbered `numero` (none
  // for a negative kind); its key.
  qint32 venta(const char* cliente, int numero, int tipo, const char* serie = "DEF") {
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania, GranTotal) VALUES "
                       "('%1', 'DEF', 'DEF', 'DEF', 10)")
            .arg(QLatin1String(cliente)));
    // The highest key is the row just inserted, as long as no other sale is inserted in between;
    // this reads the key the same way on every engine.
    const qint32 id = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
    if (tipo >= 0)
      sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, Serie) VALUES (%1, %2, %3, '%4')")
              .arg(id)
              .arg(tipo)
              .arg(numero)
              .arg(QLatin1String(serie)));
    return id;
  }
  // The link stored on a sale: "afectada/noEnDB", Null as "-".
  QString enlace(qint32 id) {
    QSqlQuery q(db());
    // A failed read leaves invalid values, which the lambda below shows as "-", so without this
    // check a broken query would pass for an unlinked sale.
    EXPECT_TRUE(
        q.exec(QStringLiteral("SELECT idVentaAfectada, VentaAfectadaNoEnDB FROM Ventas WHERE idVenta = %1").arg(id)) &&
        q.next());
    // Reading the flag as an integer gives 0 or 1: a sale linked to key 7 reads "7/0", a confirmed
    // number 555 reads "555/1".
    const auto t = [](const QVariant& v) { return v.isNull() ? QStringLiteral("-") : QString::number(v.toInt()); };
    return t(q.value(0)) + QLatin1Char('/') + t(q.value(1));
  }
  // The selection with the typed numbers given in turn (none: cancelled).
  std::unique_ptr<VentaAfectadaDevolucion> seleccion(std::vector<std::optional<qint32>> numeros) {
    auto s = std::make_unique<VentaAfectadaDevolucion>(db_, contexto_);
    // The callback outlives this function, so it holds the queue through a shared pointer; copies
    // of the callback then go on drawing from one queue.
    auto cola = std::make_shared<std::vector<std::optional<qint32>>>(std::move(numeros));
    s->PedirNumero = [this, cola](qint32& n) {
      // Counted before anything else, so cancelled prompts and prompts beyond the script are
      // counted too.
      ++pedidos_;
      // With the script used up the prompt answers as cancelled, which also keeps front() from
      // being called on an empty vector. On a cancel n is left as it was.
      if (cola->empty()) return false;
      const std::optional<qint32> v = cola->front();
      cola->erase(cola->begin());
      if (!v) return false;
      n = *v;
      return true;
    };
    return s;
  }

  ContextoAjusteSistema contexto_;
  qint32 viejo_ = 0, nuevo_ = 0, unica_ = 0, devolucion_ = 0;
  int pedidos_ = 0;
};

TEST_P(VentaAfectada, LaFacturaTecleadaSeBuscaYSeVinculaALaDevolucion) {
  BusquedaDePrueba busqueda(&db_);
  // `respuesta` is the answer to the not-found question, and its absence also means that no
  // question may be asked. idVentaAfectada holds two kinds of value: a sale's key with flag 0, or
  // the typed number itself with flag 1. So typing 123 stores the key unica_ with 0, while 555,
  // once confirmed, stores 555 with 1. A refusal hands back 556 but stores nothing.
  const struct {
    const char* caso;
    std::optional<qint32> numero;
    bool guardada;  // the return is saved (idVenta not 0)
    std::optional<int> respuesta;
    bool resultado;
    qint32 afectada;  // the by-reference number at the end
    bool noEnDB;
    QString enlace;
  } casos[] = {
      {"one invoice: linked, no window", 123, true, {}, true, unica_, false, QStringLiteral("%1/0").arg(unica_)},
      {"two invoices: the newest is offered first",
       200,
       true,
       {},
       true,
       nuevo_,
       false,
       QStringLiteral("%1/0").arg(nuevo_)},
      {"not in the database, confirmed", 555, true, vb::Yes, true, 555, true, QStringLiteral("555/1")},
      {"not in the database, refused", 556, true, vb::No, false, 556, false, QStringLiteral("-/-")},
      {"a quote with the number is no invoice", 300, true, vb::Yes, true, 300, true, QStringLiteral("300/1")},
      {"nothing to link: the typed number, asked nothing", 557, false, {}, true, 557, true, QStringLiteral("-/-")},
      {"number cancelled", std::nullopt, true, {}, false, -1, false, QStringLiteral("-/-")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Clears every sale, since a link left by the case before would spoil the comparison in this
    // one.
    sql(QStringLiteral("UPDATE Ventas SET idVentaAfectada = NULL, VentaAfectadaNoEnDB = NULL"));
    mensajes_.limpiar();
    busqueda.peticiones.clear();
    busqueda.filas.clear();
    // The answer has to be queued before the call, which asks its question while it runs.
    if (c.respuesta) mensajes_.responder(*c.respuesta);
    // The cancelled case expects this -1 back, which shows that the number was not touched.
    qint32 afectada = -1;
    bool noEnDB = false;
    // Key 0 stands for a return not saved yet. The link is still read from devolucion_ afterwards,
    // to show that the saved return was left alone in that case.
    EXPECT_EQ(seleccion({c.numero})->SeleccionarVentaAfectada(c.guardada ? devolucion_ : 0, afectada, noEnDB),
              c.resultado);
    EXPECT_EQ(afectada, c.afectada);
    EXPECT_EQ(noEnDB, c.noEnDB);
    EXPECT_EQ(enlace(devolucion_), c.enlace);
    EXPECT_EQ(mensajes_.preguntas().size(), c.respuesta ? 1u : 0u);
    // One search for a typed number, even when it finds nothing or there is no return to link; a
    // cancelled prompt searches for nothing.
    EXPECT_EQ(busqueda.peticiones.size(), c.numero ? 1u : 0u);
  }
  // The two invoices numbered 200, newest sale first.
  ASSERT_EQ(busqueda.filas.size(), 0u);
  // The results are not needed here, so they go to temporaries that live until the end of the
  // statement. With key 0 nothing is linked; the call is made for the rows it leaves in filas,
  // which is still empty because the last case cancelled before any search.
  seleccion({200})->SeleccionarVentaAfectada(0, *std::make_unique<qint32>(), *std::make_unique<bool>());
  ASSERT_EQ(busqueda.filas.size(), 1u);
  EXPECT_EQ(busqueda.filas.front(), (QStringList{QString::number(nuevo_), QString::number(viejo_)}));
}

TEST_P(VentaAfectada, LaBusquedaMuestraLasColumnasDeLaFacturaYSoloLasDeLaCompania) {
  sql(QStringLiteral("UPDATE Ventas SET FechaCreacion = '2026-03-04 10:00:00'"));
  VentaAfectadaDevolucion s(db_, contexto_);
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(s.SQLFacturasConNumero(123))) << q.lastError().text().toStdString();
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), unica_);
  // The key padded with zeros to five digits, so key 3 shows as 00003; column 0 keeps it bare.
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("%1").arg(unica_, 5, 10, QLatin1Char('0')));
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("CLIENTE UNO"));
  // The year alone is compared, so the check does not depend on how a driver writes a date as
  // text.
  EXPECT_TRUE(q.value(3).toString().contains(QStringLiteral("2026")));
  EXPECT_EQ(q.value(4).toString(), QStringLiteral("DEF"));
  EXPECT_EQ(q.value(5).toDouble(), 10.0);
  EXPECT_EQ(q.value(6).toString(), QStringLiteral("00123"));
  // One row only: the invoices numbered 200 and the quote stay out.
  EXPECT_FALSE(q.next());
  // Its whole number, as the company's country spells it: two invoices of
  // one number in two Dominican voucher series are two numbers.
  const struct {
    const char* pais;
    const char* prefijo;
    const char* texto;
  } numeros[] = {{"VE", "A-", "A-00123"}, {"DO", "B01", "B0100000123"}, {"DO", "B02", "B0200000123"},
                 {"MX", "F", "F00123"},   {"CO", "SETT", "SETT00123"},  {"PA", "", "00123"}};
  for (const auto& n : numeros) {
    SCOPED_TRACE(n.texto);
    // `s` was built before this change and its SQL is asked for anew in each turn, so the spelling
    // has to follow the country stored now, not one kept from construction.
    sql(QStringLiteral("UPDATE Companias SET idPais = '%1'").arg(QLatin1String(n.pais)));
    // An empty prefix is stored as Null, and the number must still come out: 00123 for PA. Under
    // DO the digits grow to eight, so B01 is followed by 00000123.
    sql(QStringLiteral("UPDATE Documentos SET PrefijoNumero = %1 WHERE Numero = 123")
            .arg(*n.prefijo ? QStringLiteral("'%1'").arg(QLatin1String(n.prefijo)) : QStringLiteral("NULL")));
    QSqlQuery d(db());
    ASSERT_TRUE(d.exec(s.SQLFacturasConNumero(123))) << d.lastError().text().toStdString();
    ASSERT_TRUE(d.next());
    EXPECT_EQ(d.value(6).toString(), QString::fromLatin1(n.texto));
  }
  // The same number in another company is not this company's invoice.
  ContextoAjusteSistema otra = contexto_;
  // The quote in the key also tests the escaping: pasted in raw it would end the SQL string early
  // and exec() would fail.
  otra.Compania = QStringLiteral("O'TRA");
  QSqlQuery o(db());
  ASSERT_TRUE(o.exec(VentaAfectadaDevolucion(db_, otra).SQLFacturasConNumero(123)))
      << o.lastError().text().toStdString();
  EXPECT_FALSE(o.next());
}

TEST_P(VentaAfectada, ExigirInsisteHastaQueLaDevolucionTengaSuFactura) {
  BusquedaDePrueba busqueda(&db_);
  // Trace of the last case: 999 is typed and not found, No refuses it, Retry answers the warning,
  // 999 is typed again and Yes accepts it, so two prompts use three answers and the link reads
  // 999/1. Cancelling the number skips the not-found question, so there the first answer goes to
  // the warning.
  const struct {
    const char* caso;
    bool yaVinculada;
    std::vector<std::optional<qint32>> numeros;
    std::vector<int> respuestas;  // to the warning and the not-found question, in turn
    bool resultado;
    int pedidos;
    QString enlace;
  } casos[] = {
      {"already linked: no prompt", true, {}, {}, true, 0, QStringLiteral("%1/0").arg(viejo_)},
      {"cancelled, then Cancel", false, {std::nullopt}, {vb::Cancel}, false, 1, QStringLiteral("-/-")},
      {"cancelled, Retry, found", false, {std::nullopt, 123}, {vb::Retry}, true, 2, QStringLiteral("%1/0").arg(unica_)},
      {"refused typed number, Retry, confirmed",
       false,
       {999, 999},
       {vb::No, vb::Retry, vb::Yes},
       true,
       2,
       QStringLiteral("999/1")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("UPDATE Ventas SET idVentaAfectada = NULL, VentaAfectadaNoEnDB = NULL"));
    if (c.yaVinculada)
      sql(QStringLiteral("UPDATE Ventas SET idVentaAfectada = %1, VentaAfectadaNoEnDB = 0 WHERE idVenta = %2")
              .arg(viejo_)
              .arg(devolucion_));
    mensajes_.limpiar();
    for (int r : c.respuestas) mensajes_.responder(r);
    // The count belongs to the fixture and not to the selection, so it would add up over the
    // cases.
    pedidos_ = 0;
    EXPECT_EQ(seleccion(c.numeros)->ExigirVentaAfectada(devolucion_), c.resultado);
    // The count shows where the insistence ends: no prompt for a linked return, and none after
    // Cancel or a successful link.
    EXPECT_EQ(pedidos_, c.pedidos);
    EXPECT_EQ(enlace(devolucion_), c.enlace);
    EXPECT_EQ(mensajes_.sinGuion(), 0);
  }
}

// What the till tells of a sale already returned names its document as the
// customer's paper reads it: a Dominican NCF whole, a series prefix kept, a
// delivery note by the name its country gives it.
TEST_P(VentaAfectada, LaVentaDevueltaSeNombraPorElNumeroDeSuDocumento) {
  // The delivery notes, kind 1, have no prefix here and show five digits even under DO (00123),
  // while the DO invoices show eight.
  const struct {
    const char* pais;
    const char* prefijo;
    int tipo;
    const char* documento;
  } casos[] = {{"DO", "B02", 0, "factura B0200000123"}, {"DO", "B01", 0, "factura B0100000123"},
               {"VE", "A-", 0, "factura A-00123"},       {"CO", "SETT", 0, "factura SETT00123"},
               {"PA", "", 0, "factura 00123"},           {"MX", "", 1, "nota de remisión 00123"},
               {"VE", "", 1, "orden de entrega 00123"},  {"DO", "", 1, "nota de entrega 00123"}};
  // The countries' own words for their documents.
  PaisDePrueba identidades;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.documento);
    sql(QStringLiteral("UPDATE Companias SET idPais = '%1'").arg(QLatin1String(c.pais)));
    // The same document is rewritten in each turn, so its number stays 123 and the sale never has
    // a second document.
    sql(QStringLiteral("UPDATE Documentos SET Tipo = %1, PrefijoNumero = %2 WHERE idVenta = %3")
            .arg(c.tipo)
            .arg(*c.prefijo ? QStringLiteral("'%1'").arg(QLatin1String(c.prefijo)) : QStringLiteral("NULL"))
            .arg(unica_));
    // Read as UTF-8 because of the accent in "remisión", which a Latin-1 reading would garble.
    EXPECT_EQ(RestoDevolucionVenta(db_).Referencia(unica_),
              QStringLiteral("la venta %1 (%2)").arg(unica_).arg(QString::fromUtf8(c.documento)));
  }
}

// Fixture with four warehouses. The two that must stay out fail on one condition alone: NODEV is
// not for returns, and AJENO belongs to another inventory, though its flag and its 0 days would
// do. DEV0 and DEV30 differ in how many days must have passed since the sale.
class DepositosDevolucion : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    contexto_.Inventario = QStringLiteral("DEF");
    deposito("DEF", "DEV0", true, 0);
    deposito("DEF", "DEV30", true, 30);
    deposito("DEF", "NODEV", false, 0);
    deposito("OTRO", "AJENO", true, 0);
  }
  void deposito(const char* inv, const char* id, bool devolucion, int dias) {
    // %2 appears twice and both places take the warehouse key, so the description of DEV0 is
    // DEPOSITO DEV0.
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, ParaDevolucion, DiasParaDevolucion) "
                       "VALUES ('%1', '%2', 'DEPOSITO %2', %3, %4)")
            .arg(QLatin1String(inv), QLatin1String(id))
            .arg(devolucion ? 1 : 0)
            .arg(dias));
  }
  ContextoAjusteSistema contexto_;
};

TEST_P(DepositosDevolucion, SeOfrecenLosDeDevolucionCuyosDiasYaPasaron) {
  // Early in the day, so that calendar days and elapsed hours differ. From 20 April at 9:00 only
  // 29 days and 23 hours have passed, yet the dates are 30 days apart and DEV30 is offered. A sale
  // at 23:00 today lies ahead of this clock and still counts as 0 days.
  const QDateTime ahora(QDate(2026, 5, 20), QTime(8, 0));
  const struct {
    const char* caso;
    QDateTime venta;
    QString inventario;
    std::optional<QString> eleccion;  // none: the list is cancelled
    QStringList ofrecidos;            // empty: the list is not shown
    QString resultado;
  } casos[] = {
      {"sold today, late in the day: only 0 days",
       QDateTime(QDate(2026, 5, 20), QTime(23, 0)),
       QStringLiteral("DEF"),
       {},
       {},
       QStringLiteral("DEV0")},
      {"sold yesterday evening: 1 day",
       QDateTime(QDate(2026, 5, 19), QTime(23, 0)),
       QStringLiteral("DEF"),
       {},
       {},
       QStringLiteral("DEV0")},
      {"30 days: both, the user chooses",
       QDateTime(QDate(2026, 4, 20), QTime(9, 0)),
       QStringLiteral("DEF"),
       QStringLiteral("DEV30"),
       {QStringLiteral("DEV0"), QStringLiteral("DEV30")},
       QStringLiteral("DEV30")},
      {"both, cancelled",
       QDateTime(QDate(2026, 4, 1), QTime(9, 0)),
       QStringLiteral("DEF"),
       std::nullopt,
       {QStringLiteral("DEV0"), QStringLiteral("DEV30")},
       QString()},
      {"an inventory without returns warehouses",
       QDateTime(QDate(2026, 5, 20), QTime(9, 0)),
       QStringLiteral("X'Y"),
       {},
       {},
       QString()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ContextoAjusteSistema ctx = contexto_;
    ctx.Inventario = c.inventario;
    DepositoDevolucion d(db_, ctx);
    // A fixed clock keeps the ages from changing with the day the test is run; it is captured by
    // reference, and ahora outlives d.
    d.Ahora = [&] { return ahora; };
    QStringList ofrecidos;
    // Copied before Elegir is replaced: the new callback hands the single-row case to it, and
    // calling d.Elegir there would call itself.
    const auto predeterminada = d.Elegir;
    // Runs the list's own query to record what would be offered, in its order. The parameter hides
    // the fixture's sql() inside the callback.
    d.Elegir = [&](const QString& sql, QString& clave) {
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(sql));
      while (q.next()) ofrecidos << q.value(0).toString();
      // A single warehouse is taken by the list itself without a window.
      if (ofrecidos.size() == 1) {
        const bool ok = predeterminada(sql, clave);
        // No window is shown for a single warehouse, so the table expects an empty list; the
        // choice is checked through the result.
        ofrecidos.clear();
        return ok;
      }
      // Also covers a query without rows: that case has no choice either, and its result is an
      // empty key.
      if (!c.eleccion) return false;
      clave = *c.eleccion;
      return true;
    };
    EXPECT_EQ(d.SeleccionarDepositoDevolucion(c.venta), c.resultado);
    // The order counts too: DEV0 comes before DEV30.
    EXPECT_EQ(ofrecidos, c.ofrecidos);
    EXPECT_EQ(mensajes_.sinGuion(), 0);
  }
}

// Parameterised tests run only once they are instantiated, so a new TEST_P fixture needs a line
// like these.
VELMORA_EN_CADA_MOTOR(VentaAfectada);
VELMORA_EN_CADA_MOTOR(DepositosDevolucion);

}  // namespace
