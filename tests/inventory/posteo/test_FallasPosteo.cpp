// A goods entry that moves everything at once (a discounted article, sizes,
// kits, a lot, serials, taxes, charges, a scanner batch, its purchase and
// a line going the other way), on each engine: a failure at any step of
// its transaction, a station killed (kill -9) at any step, and a failing
// ledger, cell, component, tax or serial row all leave the database as it
// was; two stations claiming one draft or one batch: one has it, the other
// writes nothing.
#include <gtest/gtest.h>

#include <barrier>
#include <thread>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaPosteoMercancia.h"

namespace {

// Each test builds its document afresh with completo() or a local builder, posts it, and compares
// foto(), a text snapshot of the database, with the one taken beforehand. Attempts that must fail
// share one batch from lote(), so each depends on the previous one having released it.
// comprobarPosteado() then checks a successful posting through fixed stock figures and table-wide
// counts, which hold only if nothing else was posted in that database. Steps are interrupted
// through the callback given to postear() or postearEn(), which receives the step's name.
class FallasPosteo : public PruebaPosteoMercancia {
 protected:
  DocumentoEntradaSalida completo(qint32 idLote) {
    auto col = coleccion({linea("A", "3", "10", true, "1"), tallas("2", true, {1, 0, 1}), linea("KIT", "1", "7", true),
                          linea("LOTE", "4", "3", true, "0", "L1"), linea("S", "2", "5", true),
                          linea("T", "1", "4", false)});
    // Charges go into the collection before Documento() builds the document from it.
    col->RegistrarCargosImpuesto(Mp("5"), Mp("2"));
    DocumentoEntradaSalida e = encabezado(true);
    e.TipoEntrada = 0;
    e.idCompra = idCompra_;
    e.idIngresoProductos = idLote;
    // Serial lists match lines by position: the four empty ones stand for A, the sizes, KIT and
    // LOTE, so S-1 and S-2 fall on S, which is Renglones[4]. Reordering the lines means moving
    // both the list and that index.
    DocumentoEntradaSalida d = PosteoLineasMercancia::Documento(*col, e, Monto(), {{}, {}, {}, {}, {"S-1", "S-2"}});
    d.Renglones[4].RequiereSeriales = true;
    return d;
  }
  void comprobarPosteado(qint32 id) {
    // A starts at 5, gains 3 from its own line and 2 as a part of the kit, giving 10. The kit's
    // other part accounts for the single PIEZA below.
    EXPECT_EQ(stock("A"), 5 + 3 + 2);
    // T starts at 6, gains the sizes 1 + 0 + 1 = 2 and loses 1 on the outgoing line, giving 7.
    EXPECT_EQ(stock("T"), 6 + 2 - 1);
    EXPECT_EQ(stock("PIEZA"), 1);
    EXPECT_EQ(stock("LOTE", "L1"), 4);
    EXPECT_EQ(stock("S"), 2);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_Seriales_A")), 2);
    EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario WHERE idMovimiento = %1").arg(id)), 1);
    EXPECT_EQ(cuantos(QStringLiteral("IngresoProductos WHERE Entregado = 1 AND idEntrada = %1").arg(id)), 1);
    EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia WHERE MovimientoRealizado = 1")), 1);
    // The outgoing T line gets an exit document of its own beside the entry.
    EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia WHERE MovimientoRealizado = 1")), 1);
    // One ledger row for each of the six lines; the kit's parts add none here.
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Valido = 1")), 6);
  }
};

TEST_P(FallasPosteo, UnaFallaEnCadaPasoNoDejaNada) {
  const qint32 b = lote();
  const QString antes = foto();
  for (const QString& falla : PosteoEntradaSalida::Pasos()) {
    SCOPED_TRACE(falla.toStdString());
    QStringList vistos;
    DocumentoEntradaSalida d = completo(b);
    QString error;
    EXPECT_FALSE(postear(d, error, [&](const QString& paso) {
      vistos << paso;
      return paso != falla;
    }));
    // Without this check, a posting refused earlier for some other reason would pass as a failure
    // at this step.
    EXPECT_TRUE(vistos.contains(falla)) << vistos.join(',').toStdString();
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(foto(), antes);
    // The same connection serves the next round, so no transaction may remain open on it.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  // The batch is still usable after every failed round, and the exact counts would expose any row
  // left behind by one of them.
  DocumentoEntradaSalida d = completo(b);
  QString error;
  ASSERT_TRUE(postear(d, error)) << error.toStdString();
  comprobarPosteado(d.idDocumento);
}

// A tax or serial row that cannot be stored fails the posting: it is
// never reported as posted without them.
TEST_P(FallasPosteo, UnaFilaDelLibroOQueCuelgaDeEllaQueFallaDeshaceTodo) {
  const qint32 b = lote();
  for (const char* tabla : {"MovimientoInventario_A", "MovimientoInventario_Patrones_A",
                            "MovimientoInventario_CompuestoDetalle_A", "MovimientoInventario_Impuestos_A",
                            "MovimientoInventario_Seriales_A"}) {
    SCOPED_TRACE(tabla);
    // A trigger refusing every row stands for a row the table will not take.
    if (motor() == MotorPrueba::SQLite)
      sql(QStringLiteral("CREATE TRIGGER rechazo BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'rechazada'); END")
              .arg(QString::fromLatin1(tabla)));
    else
      sql(QStringLiteral("CREATE TRIGGER rechazo BEFORE INSERT ON %1 FOR EACH ROW SIGNAL SQLSTATE '45000' SET "
                         "MESSAGE_TEXT = 'rechazada'")
              .arg(QString::fromLatin1(tabla)));
    const QString antes = foto();
    DocumentoEntradaSalida d = completo(b);
    QString error;
    EXPECT_FALSE(postear(d, error));
    // The trigger's own message must reach the caller, which also shows that the posting failed at
    // this table and not elsewhere.
    EXPECT_TRUE(error.contains(QStringLiteral("rechazada"))) << error.toStdString();
    EXPECT_EQ(foto(), antes);
    // The trigger's name is reused for the next table, so it has to go before the following round.
    sql(QStringLiteral("DROP TRIGGER rechazo"));
  }
}

TEST_P(FallasPosteo, EstacionMuertaEnCadaPaso) {
  const qint32 b = lote();
  const QString antes = foto();
  const QString despues = QStringLiteral("tras el commit");
  QStringList pasos = PosteoEntradaSalida::Pasos();
  // This extra name is not a posting step. It must come last, because that round commits and uses
  // up the batch the others need.
  pasos << despues;
  for (const QString& paso : pasos) {
    SCOPED_TRACE(paso.toStdString());
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      DocumentoEntradaSalida d = completo(b);
      QString error;
      const bool ok = postearEn(db, d, error, [&](const QString& p) {
        if (p == paso) detenerse();
        return true;
      });
      // Stops the station only once the posting has returned successfully, so the kill comes after
      // the commit.
      if (ok && paso == despues) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    if (paso != despues) {
      EXPECT_EQ(foto(), antes);
    }
  }
  // The document that received the id lived inside the station, so the id is read back from the
  // database.
  comprobarPosteado(valor(QStringLiteral("SELECT MAX(idIngreso) FROM IngresoMercancia")).toInt());
}

TEST_P(FallasPosteo, DosEstacionesConUnLoteOUnBorrador) {
  for (bool conBorrador : {false, true}) {
    SCOPED_TRACE(conBorrador ? "one draft" : "one batch");
    // Stock and counts below are absolute, so the second round needs the starting data again.
    limpiar();
    qint32 b = 0, id = 0, rwvs = 0;
    if (conBorrador) {
      auto col = coleccion({linea("A", "3", "10", true)});
      DocumentoEntradaSalida e = encabezado(true);
      e.Borrador = true;
      DocumentoEntradaSalida d = PosteoLineasMercancia::Documento(*col, e, Monto());
      QString error;
      ASSERT_TRUE(postear(d, error)) << error.toStdString();
      id = d.idDocumento;
      // Read once, before either station starts, so both present the same stamp for the draft.
      rwvs = valor(QStringLiteral("SELECT RWVS FROM IngresoMercancia WHERE idIngreso = %1").arg(id)).toInt();
    } else {
      b = lote();
    }
    const auto documento = [&] {
      auto col = coleccion({linea("A", "3", "10", true)});
      DocumentoEntradaSalida e = encabezado(true);
      // In each round one of these two ids stays 0: the draft's when a batch is contested, the
      // batch's when a draft is.
      e.idIngresoProductos = b;
      e.idDocumento = id;
      if (conBorrador) e.RWVSBorrador = rwvs;
      return PosteoLineasMercancia::Documento(*col, e, Monto());
    };
    std::barrier salida(2);
    bool ok[2] = {false, false};
    QString error[2];
    std::thread otra([&] {
      EnConexionPropia(base(), [&](clsDB& db) {
        DocumentoEntradaSalida d = documento();
        // Both documents are built before the barrier, so only the postings compete.
        salida.arrive_and_wait();
        ok[1] = postearEn(db, d, error[1]);
      });
    });
    EnConexionPropia(base(), [&](clsDB& db) {
      DocumentoEntradaSalida d = documento();
      salida.arrive_and_wait();
      ok[0] = postearEn(db, d, error[0]);
    });
    otra.join();
    // Exactly one must succeed, but which one is not fixed, so the next check picks the loser's
    // error.
    EXPECT_NE(ok[0], ok[1]) << error[0].toStdString() << " / " << error[1].toStdString();
    EXPECT_FALSE((ok[0] ? error[1] : error[0]).isEmpty());
    // 5 + 3 = 8: the goods entered once. Two successful postings would give 11.
    EXPECT_EQ(stock("A"), 8);
    EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia WHERE MovimientoRealizado = 1")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Valido = 1")), 1);
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(FallasPosteo);
