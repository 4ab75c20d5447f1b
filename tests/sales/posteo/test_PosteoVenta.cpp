// A sale posted in one transaction, on each engine: what a new cash sale
// stores; the two discounts kept apart; a failure at every step leaving
// nothing and the request still good for a retry that stores exactly one
// sale; a stored sale saved only under the stamp this station read; two
// stations validating the same stored sale at once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <atomic>
#include <barrier>
#include <chrono>
#include <thread>

#include "BloqueoAjeno.h"
#include "EstacionEnHilo.h"
#include "ErroresBaseDatos.h"
#include "PruebaPosteo.h"

namespace {

using Paso = PosteoVenta::Paso;

class Posteo : public PruebaPosteo {};

TEST_P(Posteo, UnaVentaNuevaDeContado) {
  auto p = posteo(db_);
  const SolicitudPosteoVenta s = venta();
  const ResultadoPosteoVenta r = p->GuardarVenta(s, nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  const int id = r.Encabezado.idVenta;
  ASSERT_GT(id, 0);
  EXPECT_TRUE(r.Encabezado.VentaRealizada);
  EXPECT_TRUE(r.Sello.Capturado());
  EXPECT_EQ(r.Sello.Sello().toLongLong(), valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(id)).toLongLong());
  ASSERT_EQ(r.Lineas.size(), 2u);
  EXPECT_EQ(r.Lineas[0].SaldoExistencia, Monto(3));
  // The request is a copy: it still has no id.
  EXPECT_EQ(s.Encabezado.idVenta, 0);

  // Descuentos are the lines' own discounts, OtroDescuento the document's,
  // whatever the window sent.
  const auto col = [&](const char* c) {
    return valor(QStringLiteral("SELECT %1 FROM Ventas WHERE idVenta = %2").arg(QLatin1String(c)).arg(id));
  };
  EXPECT_DOUBLE_EQ(col("Descuentos").toDouble(), 2);
  EXPECT_DOUBLE_EQ(col("OtroDescuento").toDouble(), 2);
  EXPECT_DOUBLE_EQ(col("Neto").toDouble(), 21);
  EXPECT_EQ(r.Encabezado.Descuentos, Monto(2));
  EXPECT_EQ(col("VentaRealizada").toInt(), 1);
  EXPECT_FALSE(col("FechaValidacion").isNull());
  EXPECT_EQ(col("DescripcionModoPago").toString(), "Contado");
  EXPECT_EQ(col("Notas").toString(), "EFECTIVO 21");
  EXPECT_EQ(col("PrimerRenglon").toString(), "ITEM A");
  EXPECT_EQ(col("idCompania").toString(), "DEF");

  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1 AND Valido = 1").arg(id)), 2);
  EXPECT_GE(cuantos(QStringLiteral("MovimientoInventario_Impuestos_A")), 1);
  EXPECT_GE(cuantos(QStringLiteral("Ventas_Impuestos WHERE idVenta = %1").arg(id)), 1);
  EXPECT_EQ(stock("A"), 3);
  EXPECT_EQ(stock("Y"), 3);
  EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Monto) FROM PagosPrueba WHERE idVenta = %1 AND Tipo = 'P'").arg(id)).toDouble(), 21);
  EXPECT_EQ(cobro_.cuentasPedidas, 0);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// A line removed from an account ("Quitar") is stored with the sale for
// its log but is no part of its taxes: the sale's tax rows are those of
// the same sale without it.
TEST_P(Posteo, UnRenglonQuitadoNoCuentaEnLosImpuestosDeLaVenta) {
  auto p = posteo(db_);
  const auto impuestos = [&](int id) {
    return valor(QStringLiteral("SELECT SUM(BaseImponible + Exento + Impuesto) FROM Ventas_Impuestos WHERE idVenta = %1")
                     .arg(id))
        .toDouble();
  };
  const ResultadoPosteoVenta sin = p->GuardarVenta(venta(), nullptr);
  ASSERT_TRUE(sin.Guardado) << sin.Motivo.toStdString();
  SolicitudPosteoVenta s = venta();
  LineaVenta quitada = s.Lineas.front();
  quitada.Quitado = true;
  s.Lineas.push_back(quitada);
  const ResultadoPosteoVenta con = p->GuardarVenta(s, nullptr);
  ASSERT_TRUE(con.Guardado) << con.Motivo.toStdString();
  EXPECT_GT(impuestos(sin.Encabezado.idVenta), 0);
  EXPECT_DOUBLE_EQ(impuestos(con.Encabezado.idVenta), impuestos(sin.Encabezado.idVenta));

  // An account whose every line was removed sells nothing: no tax, and no
  // document number spent on it.
  SolicitudPosteoVenta nada = venta();
  for (LineaVenta& l : nada.Lineas) l.Quitado = true;
  nada.NumerarDocumento = true;
  const int documentos = cuantos(QStringLiteral("Documentos"));
  const ResultadoPosteoVenta vacia = p->GuardarVenta(nada, nullptr);
  if (vacia.Guardado) EXPECT_DOUBLE_EQ(impuestos(vacia.Encabezado.idVenta), 0);
  EXPECT_EQ(cuantos(QStringLiteral("Documentos")), documentos);
}

// A restaurant account stores its ambient and table with its first save,
// an ambient without tables its ambient alone; a later save keeps them.
TEST_P(Posteo, UnaCuentaNuevaGuardaSuAmbienteYSuMesa) {
  struct Caso {
    const char* ambiente;
    const char* mesa;  // nullptr: an ambient without tables
  };
  for (const Caso& c : {Caso{"SALON", "4"}, Caso{"BARRA", nullptr}}) {
    SCOPED_TRACE(c.ambiente);
    auto p = posteo(db_);
    SolicitudPosteoVenta s = venta();
    s.Contado = false;
    s.SoloGuardar = true;
    s.Encabezado.Borrador = s.Encabezado.PuntoDeVenta = true;
    s.Encabezado.Ambiente = QString::fromLatin1(c.ambiente);
    s.Encabezado.Mesa = c.mesa ? QString::fromLatin1(c.mesa) : QString();
    const ResultadoPosteoVenta r = p->GuardarVenta(s, nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const int id = r.Encabezado.idVenta;
    const auto lugar = [&] {
      const QVariant mesa = valor(QStringLiteral("SELECT Mesa FROM Ventas WHERE idVenta = %1").arg(id));
      return valor(QStringLiteral("SELECT Ambiente FROM Ventas WHERE idVenta = %1").arg(id)).toString() +
             QLatin1Char('|') + (mesa.isNull() ? QStringLiteral("NULL") : mesa.toString());
    };
    const QString esperado = QString::fromLatin1(c.ambiente) + QLatin1Char('|') +
                             (c.mesa ? QString::fromLatin1(c.mesa) : QStringLiteral("NULL"));
    EXPECT_EQ(lugar(), esperado);

    // Saved again as the window saves it, with the header it was given.
    SolicitudPosteoVenta otra = s;
    otra.EsNueva = false;
    otra.Encabezado = r.Encabezado;
    otra.Sello = r.Sello;
    otra.Lineas = r.Lineas;
    const ResultadoPosteoVenta r2 = p->GuardarVenta(otra, nullptr);
    ASSERT_TRUE(r2.Guardado) << r2.Motivo.toStdString();
    EXPECT_EQ(lugar(), esperado);
  }
}

TEST_P(Posteo, QueEscribeCadaManera) {
  const struct Caso {
    const char* caso;
    bool contado, soloGuardar, cobroAdelantado, nota;
    int realizada;       // VentaRealizada stored
    double stockA;       // A left
    const char* cobros;  // PagosPrueba kinds
  } casos[] = {
      {"cash", true, false, false, false, 1, 3, "P"},
      {"on credit: a receivable", false, false, false, false, 1, 3, "C"},
      {"save only: no stock, no payment", true, true, false, false, 0, 5, ""},
      {"charged in advance: paid, stock not moved, not realised", true, false, true, false, 0, 5, "P"},
      {"a note is realised and moves no stock", false, true, false, true, 1, 5, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idItem = 'A' AND idUnidad = 'UND' AND ItemCapaCodigo = 'DEF'"));
    SolicitudPosteoVenta s = venta();
    s.Contado = c.contado;
    s.SoloGuardar = c.soloGuardar;
    s.CobroAdelantado = c.cobroAdelantado;
    s.Encabezado.EsNota = c.nota;
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const int id = r.Encabezado.idVenta;
    EXPECT_EQ(valor(QStringLiteral("SELECT VentaRealizada FROM Ventas WHERE idVenta = %1").arg(id)).toInt(), c.realizada);
    EXPECT_EQ(r.Encabezado.VentaRealizada, c.realizada == 1);
    EXPECT_EQ(stock("A"), c.stockA);
    QString tipos;
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT Tipo FROM PagosPrueba WHERE idVenta = %1").arg(id));
    while (q.next()) tipos += q.value(0).toString();
    EXPECT_EQ(tipos, QString::fromLatin1(c.cobros));
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1").arg(id)), 2);
  }
}

TEST_P(Posteo, UnaVentaCobradaPorAdelantadoNoSeCobraDosVeces) {
  SolicitudPosteoVenta s = venta();
  s.CobroAdelantado = true;
  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  SolicitudPosteoVenta v = venta(false);
  v.Encabezado.idVenta = r.Encabezado.idVenta;
  v.Sello = r.Sello;
  const ResultadoPosteoVenta r2 = posteo(db_)->GuardarVenta(v, nullptr);
  ASSERT_TRUE(r2.Guardado) << r2.Motivo.toStdString();
  EXPECT_TRUE(r2.Encabezado.VentaRealizada);
  EXPECT_EQ(cuantos(QStringLiteral("PagosPrueba")), 1);
  EXPECT_EQ(stock("A"), 3);
  // Realised: a further save changes nothing but stock rows left invalid.
  const QString antes = todo();
  sql(QStringLiteral("UPDATE MovimientoInventario_A SET Valido = 0 WHERE idVenta = %1").arg(v.Encabezado.idVenta));
  v.Sello = r2.Sello;
  EXPECT_TRUE(posteo(db_)->GuardarVenta(v, nullptr).Guardado);
  EXPECT_EQ(todo(), antes);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Valido = 0")), 0);
}

TEST_P(Posteo, UnaVentaRealizadaEnOtraEstacionEsUnConflictoYNoUnExito) {
  // Both stations show the same stored sale; the first validates it.
  const SolicitudPosteoVenta s = guardada();
  const ResultadoPosteoVenta primera = posteo(db_)->GuardarVenta(s, nullptr);
  ASSERT_TRUE(primera.Guardado) << primera.Motivo.toStdString();
  const QString antes = todo();
  // The second still holds the stamp it read: its cashier took no money
  // that was recorded, so it must not be told the sale is saved.
  const ResultadoPosteoVenta segunda = posteo(db_)->GuardarVenta(s, nullptr);
  EXPECT_FALSE(segunda.Guardado);
  EXPECT_TRUE(segunda.ConflictoConcurrencia);
  EXPECT_TRUE(segunda.Motivo.contains(QStringLiteral("otra estación"))) << segunda.Motivo.toStdString();
  EXPECT_EQ(todo(), antes);
  // The station that realised it, with the stamp it got back, may save again.
  SolicitudPosteoVenta propia = s;
  propia.Sello = primera.Sello;
  EXPECT_TRUE(posteo(db_)->GuardarVenta(propia, nullptr).Guardado);
  EXPECT_EQ(todo(), antes);
}

TEST_P(Posteo, UnFalloEnCadaPasoNoDejaNadaYElReintentoGuardaUnaSola) {
  for (const bool nueva : {true, false}) {
    for (Paso falla : {Paso::Inicio, Paso::Encabezado, Paso::Inventario, Paso::Pagos, Paso::Renglones,
                       Paso::Impuestos, Paso::Lote, Paso::Sello}) {
      SCOPED_TRACE((nueva ? "new sale, " : "stored sale, ") + PosteoVenta::NombrePaso(falla).toStdString());
      sql(QStringLiteral("DELETE FROM PagosPrueba"));
      sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
      sql(QStringLiteral("DELETE FROM Ventas"));
      sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idItem = 'A' AND idUnidad = 'UND' AND ItemCapaCodigo = 'DEF'"));
      sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 4 WHERE idItem = 'Y'"));
      const SolicitudPosteoVenta s = nueva ? venta() : guardada();
      const QString antes = todo();
      auto p = posteo(db_);
      p->AlPaso = [falla](Paso x) { return x != falla; };
      const ResultadoPosteoVenta r = p->GuardarVenta(s, nullptr);
      EXPECT_FALSE(r.Guardado);
      EXPECT_FALSE(r.Motivo.isEmpty());
      EXPECT_FALSE(r.ConflictoConcurrencia);
      // Nothing of the rolled-back attempt comes back: no id, no state.
      EXPECT_EQ(r.Encabezado.idVenta, 0);
      EXPECT_FALSE(r.Encabezado.VentaRealizada);
      EXPECT_TRUE(r.Lineas.empty());
      EXPECT_EQ(todo(), antes);
      EXPECT_EQ(db_.NivelTransaccion(), 0);

      p->AlPaso = {};
      const ResultadoPosteoVenta bien = p->GuardarVenta(s, nullptr);
      ASSERT_TRUE(bien.Guardado) << bien.Motivo.toStdString();
      EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 1);
      EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), 1);
      EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1").arg(bien.Encabezado.idVenta)), 2);
      EXPECT_EQ(cuantos(QStringLiteral("PagosPrueba")), 1);
      EXPECT_EQ(stock("A"), 3);
      EXPECT_EQ(stock("Y"), 3);
    }
  }
}

// A realised sale goes up with the upload lot open when it is realised,
// read on the posting's connection inside its transaction; a sale only
// saved, or charged in advance and not yet realised, waits for the lot of
// its realisation; with no lot the row keeps the one it had.
TEST_P(Posteo, UnaVentaRealizadaVaConElLoteAbiertoDeSuSede) {
  qint32 abierto = 7;
  QString sede;
  bool enTransaccion = false;
  contexto_.LoteAbierto = [&](clsDB& db, const QString& compania, const QString& s) {
    sede = compania + QLatin1Char('/') + s;
    enTransaccion = db.NivelTransaccion() > 0 && &db == &db_;
    return abierto;
  };
  const auto lote = [&](qint32 id) {
    const QVariant v = valor(QStringLiteral("SELECT idLoteTransporte FROM Ventas WHERE idVenta = %1").arg(id));
    return v.isNull() ? -1 : v.toInt();
  };
  const struct Caso {
    const char* caso;
    bool soloGuardar, cobroAdelantado, nota;
    int lote;  // -1: none
  } casos[] = {
      {"cash, realised", false, false, false, 7},
      {"a note is realised", true, false, true, 7},
      {"save only: not yet", true, false, false, -1},
      {"charged in advance: not yet", false, true, false, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    sede.clear();
    enTransaccion = false;
    SolicitudPosteoVenta s = venta();
    s.SoloGuardar = c.soloGuardar;
    s.CobroAdelantado = c.cobroAdelantado;
    s.Encabezado.EsNota = c.nota;
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    EXPECT_EQ(lote(r.Encabezado.idVenta), c.lote);
    if (c.lote > 0) {
      EXPECT_EQ(sede, "DEF/DEF");
      EXPECT_TRUE(enTransaccion);
    }
  }

  // Realised later, it takes the lot open then.
  abierto = 8;
  const SolicitudPosteoVenta g = guardada();
  EXPECT_EQ(lote(g.Encabezado.idVenta), -1);
  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(g, nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(lote(g.Encabezado.idVenta), 8);

  // Without a lot to give, the stamp a row already had stays.
  abierto = 0;
  SolicitudPosteoVenta sinLote = venta();
  sinLote.SoloGuardar = true;
  const ResultadoPosteoVenta guardadaSinLote = posteo(db_)->GuardarVenta(sinLote, nullptr);
  ASSERT_TRUE(guardadaSinLote.Guardado);
  sql(QStringLiteral("UPDATE Ventas SET idLoteTransporte = 5 WHERE idVenta = %1").arg(guardadaSinLote.Encabezado.idVenta));
  SolicitudPosteoVenta v = venta(false);
  v.Encabezado.idVenta = guardadaSinLote.Encabezado.idVenta;
  v.Sello = guardadaSinLote.Sello;
  v.Sello.AdoptarSello(valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(v.Encabezado.idVenta)));
  ASSERT_TRUE(posteo(db_)->GuardarVenta(v, nullptr).Guardado);
  EXPECT_EQ(lote(v.Encabezado.idVenta), 5);
}

TEST_P(Posteo, UnaVentaGuardadaSoloConSuSello) {
  const struct Caso {
    const char* caso;
    int sello;  // -1: never taken; otherwise added to the stored stamp
    bool guarda;
  } casos[] = {{"the stamp read", 0, true}, {"a stamp never taken", -1, false}, {"an older stamp", -1000, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    SolicitudPosteoVenta s = guardada();
    const QString antes = todo();
    if (c.sello == -1)
      s.Sello.Olvidar();
    else if (c.sello != 0)
      s.Sello.AdoptarSello(s.Sello.Sello().toLongLong() - 1);
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
    EXPECT_EQ(r.Guardado, c.guarda) << r.Motivo.toStdString();
    EXPECT_EQ(r.ConflictoConcurrencia, !c.guarda);
    if (!c.guarda) {
      EXPECT_TRUE(r.Motivo.contains(QStringLiteral("concurrencia")) || r.Motivo.contains(QStringLiteral("otra estación")))
          << r.Motivo.toStdString();
      EXPECT_EQ(todo(), antes);
    } else {
      // The stamp handed back is the row's own, past the one read.
      const qint64 fila = valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(s.Encabezado.idVenta)).toLongLong();
      EXPECT_EQ(r.Sello.Sello().toLongLong(), fila);
      EXPECT_GT(fila, s.Sello.Sello().toLongLong());
    }
  }
}

TEST_P(Posteo, DosEstacionesValidanLaMismaVenta) {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idItem = 'A' AND idUnidad = 'UND' AND ItemCapaCodigo = 'DEF'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 4 WHERE idItem = 'Y'"));
    const SolicitudPosteoVenta s = guardada();
    std::barrier juntos(2);
    ResultadoPosteoVenta r[2];
    EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
      auto p = posteo(otra);
      juntos.arrive_and_wait();
      r[i] = p->GuardarVenta(s, nullptr);
    });
    EXPECT_EQ(int(r[0].Guardado) + int(r[1].Guardado), 1) << r[0].Motivo.toStdString() << " / " << r[1].Motivo.toStdString();
    EXPECT_EQ(int(r[0].ConflictoConcurrencia) + int(r[1].ConflictoConcurrencia), 1);
    EXPECT_EQ(stock("A"), 3);
    EXPECT_EQ(stock("Y"), 3);
    EXPECT_EQ(cuantos(QStringLiteral("PagosPrueba WHERE idVenta = %1").arg(s.Encabezado.idVenta)), 1);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1").arg(s.Encabezado.idVenta)), 2);
  }
}

// Two tills sell the last units of an item at once, neither user allowed
// to sell short: one sale is stored and the stock ends at zero; the other
// is refused whole by its check under the lock, and its reason names the
// item and the stock it found, as the check before the payment would.
TEST_P(Posteo, DosEstacionesVendenLasUltimasUnidades) {
  SolicitudPosteoVenta s = venta();
  LineaVenta y = linea("Y", "4");
  y.PrecioUnitario = Monto(5);
  y.Exento = true;
  clsRenglonFactura calculo;
  calculo.CalcularTotalesRenglon(y);
  s.Lineas[1] = y;
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    sql(QStringLiteral("DELETE FROM PagosPrueba"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idItem = 'A' AND idUnidad = 'UND' AND ItemCapaCodigo = 'DEF'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 4 WHERE idItem = 'Y'"));
    std::barrier juntos(2);
    ResultadoPosteoVenta r[2];
    EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
      auto p = posteo(otra);
      juntos.arrive_and_wait();
      r[i] = p->GuardarVenta(s, nullptr);
    });
    ASSERT_EQ(int(r[0].Guardado) + int(r[1].Guardado), 1) << r[0].Motivo.toStdString() << " / " << r[1].Motivo.toStdString();
    const ResultadoPosteoVenta& rehusada = r[0].Guardado ? r[1] : r[0];
    EXPECT_FALSE(rehusada.ConflictoConcurrencia);
    EXPECT_TRUE(rehusada.Motivo.contains(QStringLiteral("Artículo: Y"))) << rehusada.Motivo.toStdString();
    EXPECT_TRUE(rehusada.Motivo.contains(QStringLiteral("Existencia actual: ") + Monto().aTextoLocal()))
        << rehusada.Motivo.toStdString();
    EXPECT_EQ(stock("Y"), 0);
    EXPECT_EQ(stock("A"), 3);
    EXPECT_EQ(cuantos(QStringLiteral("PagosPrueba")), 1);
  }
}

// A MariaDB server that gives up on a deadlock undoes the whole posting:
// it is run again from the start and stores the sale once. Another station
// holds stock rows and then waits on the sale's header row, which the
// posting has locked first; having done more, it is kept and the posting
// is the one undone. When that station's own sale took the last unit of an
// item meanwhile, the attempt run again is refused by its stock check, and
// the reason is that check's (the item and its stock), not the deadlock's.
TEST_P(Posteo, UnInterbloqueoSeDeshaceYSeRepite) {
  if (motor() != MotorPrueba::MariaDB) GTEST_SKIP() << "SQLite postings take the write lock at BEGIN: they wait, never deadlock";
  const struct {
    const char* caso;
    bool otraVendeY;  // the other station's sale takes the last Y
  } casos[] = {{"stored once", false}, {"the item sold out meanwhile", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM PagosPrueba"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idItem = 'A' AND idUnidad = 'UND' AND ItemCapaCodigo = 'DEF'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 4 WHERE idItem = 'Y'"));
    const SolicitudPosteoVenta s = guardada();
    std::atomic<bool> lista{false};
    std::atomic<bool> otraFallo{false};
    EstacionEnHilo otra;
    auto p = posteo(db_);
    int veces = 0;
    p->AlPaso = [&](Paso x) {
      if (x != Paso::Inventario || veces++ > 0) return true;
      otra.Lanzar(base(), [&](clsDB& estacion) {
        QSqlDatabase cn = estacion.Conexion();
        QSqlQuery q(cn);
        cn.transaction();
        // Every stock row, A's included.
        q.exec(QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 1 - EnviadoVWEB"));
        lista = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (!q.exec(QStringLiteral("SELECT idVenta FROM Ventas WHERE idVenta = %1 FOR UPDATE").arg(s.Encabezado.idVenta)))
          otraFallo = true;
        if (!c.otraVendeY) {
          cn.rollback();
          return;
        }
        if (!q.exec(QStringLiteral("UPDATE Cantidades SET Cantidad = 0 WHERE idItem = 'Y'"))) otraFallo = true;
        cn.commit();
      });
      while (!lista.load()) std::this_thread::yield();
      return true;
    };
    const ResultadoPosteoVenta r = p->GuardarVenta(s, nullptr);
    otra.Esperar();
    EXPECT_FALSE(otraFallo.load());
    EXPECT_EQ(p->Intentos(), 2);
    if (c.otraVendeY) {
      EXPECT_FALSE(r.Guardado);
      EXPECT_FALSE(r.ConflictoConcurrencia);
      EXPECT_TRUE(r.Motivo.contains(QStringLiteral("Artículo: Y"))) << r.Motivo.toStdString();
      EXPECT_TRUE(r.Motivo.contains(QStringLiteral("Existencia actual: ") + Monto().aTextoLocal()))
          << r.Motivo.toStdString();
      EXPECT_EQ(stock("A"), 5);
      EXPECT_EQ(stock("Y"), 0);
      EXPECT_EQ(cuantos(QStringLiteral("PagosPrueba")), 0);
      continue;
    }
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    EXPECT_EQ(stock("A"), 3);
    EXPECT_EQ(stock("Y"), 3);
    EXPECT_EQ(cuantos(QStringLiteral("PagosPrueba")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1").arg(s.Encabezado.idVenta)), 2);
  }
}

// Another station holds the sale's stock row longer than a session waits
// for it: the posting is refused whole after that one wait, not run again
// behind the same holder, and the person reads why once. Once the other
// one lets go the same sale posts.
TEST_P(Posteo, UnaFilaRetenidaPorOtraEstacionSeRehusaTrasUnaSolaEspera) {
  if (motor() != MotorPrueba::MariaDB) GTEST_SKIP() << "SQLite postings wait for the file at BEGIN";
  ASSERT_TRUE(QSqlQuery(db_.Conexion()).exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1")));
  const SolicitudPosteoVenta s = guardada();
  const QString antes = todo();
  ResultadoPosteoVenta r;
  qint64 tardo = 0;
  {
    BloqueoAjeno otro;
    ASSERT_TRUE(otro.Tomar(base(),
                           {QStringLiteral("BEGIN"),
                            QStringLiteral("SELECT Cantidad FROM Cantidades WHERE idItem = 'A' FOR UPDATE")},
                           QStringLiteral("ROLLBACK")));
    QElapsedTimer reloj;
    reloj.start();
    r = posteo(db_)->GuardarVenta(s, nullptr);
    tardo = reloj.elapsed();
    EXPECT_FALSE(otro.PorTope());
  }
  EXPECT_FALSE(r.Guardado);
  EXPECT_FALSE(r.ConflictoConcurrencia);
  EXPECT_LT(tardo, 2500) << "run again behind the same holder";
  const QString dicho = ErroresBaseDatos::Depurar(r.Motivo);
  EXPECT_EQ(dicho.count(ErroresBaseDatos::kTextoRechazoPorBloqueo), 1) << dicho.toStdString();
  EXPECT_FALSE(dicho.contains(QStringLiteral("ocupaba"))) << dicho.toStdString();
  EXPECT_EQ(todo(), antes);
  QCoreApplication::processEvents();

  const ResultadoPosteoVenta luego = posteo(db_)->GuardarVenta(s, nullptr);
  ASSERT_TRUE(luego.Guardado) << luego.Motivo.toStdString();
  EXPECT_EQ(stock("A"), 3);
  EXPECT_EQ(cuantos(QStringLiteral("PagosPrueba")), 1);
}

TEST_P(Posteo, LoQueSeRechazaAntesDeEmpezar) {
  SolicitudPosteoVenta vacia = venta();
  vacia.Lineas.clear();
  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(vacia, nullptr);
  EXPECT_FALSE(r.Guardado);
  vacia.PermitirRenglonVacio = true;
  vacia.SoloGuardar = true;
  EXPECT_TRUE(posteo(db_)->GuardarVenta(vacia, nullptr).Guardado);

  // Without a cash box installed a cash sale is refused, saying why.
  PrestarServicio<ICobroPosteoVenta>(nullptr);
  const QString antes = todo();
  const ResultadoPosteoVenta sinCaja = posteo(db_)->GuardarVenta(venta(), nullptr);
  EXPECT_FALSE(sinCaja.Guardado);
  EXPECT_TRUE(sinCaja.Motivo.contains(QStringLiteral("no está disponible"))) << sinCaja.Motivo.toStdString();
  EXPECT_EQ(todo(), antes);

  // Short stock: refused with the reason, nothing asked.
  PrestarServicio<ICobroPosteoVenta>(&cobro_);
  SolicitudPosteoVenta mucho = venta();
  mucho.Lineas[0].Cant = Monto(50);
  const ResultadoPosteoVenta corto = posteo(db_)->GuardarVenta(mucho, nullptr);
  EXPECT_FALSE(corto.Guardado);
  EXPECT_TRUE(corto.Motivo.contains(QStringLiteral("Existencia"))) << corto.Motivo.toStdString();
  EXPECT_EQ(todo(), antes);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Posteo);
