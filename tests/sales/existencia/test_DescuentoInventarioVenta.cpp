// The stock a sale takes when it is posted and gives back when it is
// annulled, on each engine, inside the caller's transaction: plain, lot,
// size-pattern and composite lines; short stock refused with its reason and
// nothing asked; a failure at any line leaving the stock as it was once the
// caller rolls back.
#include <gtest/gtest.h>

#include "PruebaExistenciaVenta.h"
#include "existencia/DescuentoInventarioVenta.h"
#include "existencia/ExistenciaRenglones.h"

namespace {

class DescuentoVenta : public PruebaExistenciaVenta {
 protected:
  // The posting: a transaction of its own, committed when the discount
  // went through, rolled back when it did not.
  bool postear(clsRenglonFactura& r, bool descontar = true, bool anulacion = false, QString* motivo = nullptr,
               DescuentoInventarioVenta::Vecinos vecinos = {}) {
    EXPECT_TRUE(db_.vBeginTrans());
    DescuentoInventarioVenta d(r, db_, contexto_, std::move(vecinos));
    const bool ok = d.DescontarInventario(descontar, false, anulacion);
    if (motivo) *motivo = d.Motivo();
    if (ok)
      EXPECT_TRUE(db_.vCommitTrans(false));
    else
      db_.vRollBackTrans();
    return ok;
  }
};

TEST_P(DescuentoVenta, DescuentaYDevuelveCadaClaseDeRenglon) {
  struct Caso {
    const char* caso;
    LineaVenta linea;
    std::vector<std::pair<const char*, double>> despues;  // item/lot -> on hand after the sale
  };
  const std::vector<Caso> casos = {
      {"plain line", linea("A", "3"), {{"A", 2}}},
      {"a lot of its own", linea("A", "2", "L1"), {{"A/L1", 0}, {"A", 5}}},
      {"a return line raises the stock", linea("A", "-2"), {{"A", 7}}},
      {"a fraction", linea("A", "0.25"), {{"A", 4.75}}},
      {"composite: each component times the line", compuesto("3"), {{"X", 4}, {"Y", 1}}},
      {"size pattern", tallas("3", {2, 0, 1}), {{"T", 3}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString antes = foto();
    clsRenglonFactura r;
    agregar(r, c.linea);
    QString motivo;
    ASSERT_TRUE(postear(r, true, false, &motivo)) << motivo.toStdString();
    for (const auto& [donde, q] : c.despues) {
      const QStringList p = QString::fromLatin1(donde).split(QLatin1Char('/'));
      const QByteArray item = p[0].toLatin1(), capa = (p.size() > 1 ? p[1] : QStringLiteral("DEF")).toLatin1();
      EXPECT_DOUBLE_EQ(stock(item.constData(), capa.constData()), q) << donde;
    }
    // The balance each line and component was left with goes with it.
    const LineaVenta& l = r.Linea(1);
    if (l.Componentes.empty()) {
      EXPECT_TRUE(l.TieneSaldoExistencia);
      const QByteArray item = l.idItem.toLatin1(), capa = l.ItemCapaCodigo.toLatin1();
      EXPECT_DOUBLE_EQ(l.SaldoExistencia.toString().toDouble(), stock(item.constData(), capa.constData()));
    } else {
      EXPECT_FALSE(l.TieneSaldoExistencia);
      for (const ComponenteCompuesto& k : l.Componentes) {
        EXPECT_TRUE(k.TieneSaldoExistencia);
        EXPECT_EQ(k.idUnidad, "UND");
        const QByteArray item = k.idItem.toLatin1();
        EXPECT_DOUBLE_EQ(k.SaldoExistencia.toString().toDouble(), stock(item.constData()));
      }
    }
    EXPECT_GE(cuantos(QStringLiteral("Cantidades WHERE EnviadoVWEB = 0")), 1);

    // The annulment gives back exactly what was taken.
    ASSERT_TRUE(postear(r, false, false, &motivo)) << motivo.toStdString();
    EXPECT_EQ(foto(), antes);
    sql(QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 1"));
  }
}

TEST_P(DescuentoVenta, ElMismoArticuloEnDosRenglones) {
  // Each line's balance is what its own move left, and the second is
  // checked against what the first left.
  clsRenglonFactura r;
  agregar(r, linea("A", "3"));
  LineaVenta otra = linea("A", "1");
  otra.PrecioUnitario = Monto(9);
  agregar(r, otra);
  ASSERT_TRUE(postear(r));
  ASSERT_EQ(r.Renglones(), 2);
  EXPECT_EQ(r.Linea(1).SaldoExistencia, Monto(2));
  EXPECT_EQ(r.Linea(2).SaldoExistencia, Monto(1));
  EXPECT_EQ(stock("A"), 1);
  clsRenglonFactura demasiado;
  agregar(demasiado, linea("A", "1"));
  agregar(demasiado, otra);
  LineaVenta tercera = linea("A", "7");
  tercera.PrecioUnitario = Monto(8);
  agregar(demasiado, tercera);
  QString motivo;
  EXPECT_FALSE(postear(demasiado, true, false, &motivo));
  EXPECT_EQ(demasiado.ErrorRenglonCantidad, 3);
  // The box was broken for the second line, and five are left for the third.
  EXPECT_TRUE(motivo.contains(QStringLiteral("Existencia actual: 5"))) << motivo.toStdString();
  EXPECT_EQ(stock("A"), 1);
}

TEST_P(DescuentoVenta, UnComponenteGuardadoVuelveASuUnidad) {
  // A stored line whose component was taken in boxes gives boxes back.
  clsRenglonFactura r;
  LineaVenta l = compuesto("1", {{"A", "1"}});
  l.Componentes[0].idUnidad = QStringLiteral("CAJA");
  agregar(r, l);
  ASSERT_TRUE(postear(r, false));
  EXPECT_EQ(stock("A", "DEF", "CAJA"), 2);
  EXPECT_EQ(stock("A"), 5);
}

TEST_P(DescuentoVenta, SoloLasCeldasDelRenglonYSuTexto) {
  clsRenglonFactura r;
  agregar(r, tallas("3", {2, 0, 1}));
  ASSERT_TRUE(postear(r));
  EXPECT_EQ(valor(QStringLiteral("SELECT C01 FROM Cantidades WHERE idItem = 'T'")).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT C02 FROM Cantidades WHERE idItem = 'T'")).toInt(), 2);
  EXPECT_EQ(valor(QStringLiteral("SELECT C03 FROM Cantidades WHERE idItem = 'T'")).toInt(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Cantidades WHERE idItem = 'T'")).toString(),
            "Tallas  S: 1, M: 2.");
}

TEST_P(DescuentoVenta, RenglonesQueNoMuevenExistencia) {
  const QString antes = foto();
  clsRenglonFactura r;
  LineaVenta quitado = linea("A", "1");
  agregar(r, quitado);
  r.MarcarQuitado(1, QStringLiteral("ANA"), QStringLiteral("CAJA1"), QDateTime::currentDateTime());
  agregar(r, linea("N", "4"));
  // A service keeps no stock, even flagged as if it did.
  item(QStringLiteral("S"), 2);
  agregar(r, linea("S", "1"));
  // A composite whose components keep no stock.
  agregar(r, compuesto("2", {{"N", "1"}}));
  // They still count in the progress.
  QStringList progreso;
  DescuentoInventarioVenta::Vecinos v;
  v.Progreso = [&](const QString& d, qint32 hechos, qint32 total) {
    progreso << QStringLiteral("%1 %2/%3").arg(d).arg(hechos).arg(total);
  };
  ASSERT_TRUE(postear(r, true, false, nullptr, v));
  EXPECT_EQ(progreso.join(QLatin1Char(',')),
            "Actualizando Inventario 1/4,Actualizando Inventario 2/4,Actualizando Inventario 3/4,"
            "Actualizando Inventario 4/4");
  EXPECT_EQ(foto(), antes);
  EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE idItem = 'N'")), 0);
  // An empty sale posts too.
  clsRenglonFactura vacia;
  EXPECT_TRUE(postear(vacia));
}

TEST_P(DescuentoVenta, UnLoteVacioEsElPredeterminado) {
  clsRenglonFactura r;
  agregar(r, linea("A", "1", ""));
  QString motivo;
  ASSERT_TRUE(postear(r, true, false, &motivo)) << motivo.toStdString();
  EXPECT_EQ(stock("A"), 4);
  EXPECT_EQ(r.Linea(1).ItemCapaCodigo, "DEF");
}

TEST_P(DescuentoVenta, ExistenciaInsuficienteSinPreguntar) {
  struct Caso {
    const char* caso;
    PermisosExistencia permisos;
    LineaVenta linea;
    bool pasa;
    const char* motivo;  // part of the reason when refused
    double despues;      // stock of A (or of X for the composite) after
  };
  const std::vector<Caso> casos = {
      // Five units and a box of six: twelve are short even breaking the box.
      {"no right", {}, linea("A", "12"), false, "Existencia actual: 5", 5},
      {"no right, nothing in lot L1", {}, linea("A", "3", "L1"), false, "Capa/Lote: L1", 5},
      {"158 lets the default lot go short", {true, false}, linea("A", "12"), true, "", -7},
      {"158 and 159 too", {true, true}, linea("A", "12"), true, "", -7},
      {"158 is no good in another lot", {true, false}, linea("A", "3", "L1"), false, "Capa/Lote: L1", 5},
      {"a component is checked for the whole line", {}, compuesto("6"), false, "Artículo: K", 10},
      {"no stock row at all", {}, linea("A", "1", "L9"), false, "Capa/Lote: L9", 5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    clsRenglonFactura r(nullptr, c.permisos);
    agregar(r, linea("Y", "1"));
    agregar(r, c.linea);
    QString motivo;
    EXPECT_EQ(postear(r, true, false, &motivo), c.pasa) << motivo.toStdString();
    if (!c.pasa) {
      EXPECT_EQ(r.ErrorRenglonCantidad, 2);
      EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.motivo))) << motivo.toStdString();
      EXPECT_EQ(stock("Y"), 4);
    }
    EXPECT_EQ(stock(c.linea.Componentes.empty() ? "A" : "X"), c.despues);
    // Nothing is ever asked inside the posting.
    EXPECT_TRUE(mensajes_.preguntas().empty());
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idItem = 'A' AND idUnidad = 'UND' AND "
                       "ItemCapaCodigo = 'DEF'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 4 WHERE idItem = 'Y'"));
  }
}

TEST_P(DescuentoVenta, UnaCajaSeAbreParaCubrirElRenglon) {
  clsRenglonFactura r;
  agregar(r, linea("A", "8"));
  QString motivo;
  ASSERT_TRUE(postear(r, true, false, &motivo)) << motivo.toStdString();
  EXPECT_EQ(stock("A"), 3);
  EXPECT_EQ(stock("A", "DEF", "CAJA"), 0);
}

// Lines of one row are taken one after the other: each keeps the balance
// its own move left, also when a later line had a box opened for it or
// took a component from that row.
TEST_P(DescuentoVenta, CadaRenglonGuardaElSaldoQueDejoSuMovimiento) {
  clsRenglonFactura r;
  agregar(r, linea("A", "2"));
  agregar(r, linea("Y", "1"));
  agregar(r, linea("A", "1"));
  agregar(r, linea("A", "4"));  // 2 left: the box is opened, 6 more
  agregar(r, linea("A", "1"));
  agregar(r, compuesto("1"));   // 2 X and 1 Y
  agregar(r, linea("Y", "1"));
  QString motivo;
  ASSERT_TRUE(postear(r, true, false, &motivo)) << motivo.toStdString();
  const double saldos[] = {3, 3, 2, 4, 3, -1, 1};
  for (qint32 n = 1; n <= r.Renglones(); ++n) {
    SCOPED_TRACE(n);
    const LineaVenta& l = r.Linea(n);
    if (!l.Componentes.empty()) continue;
    EXPECT_TRUE(l.TieneSaldoExistencia);
    EXPECT_DOUBLE_EQ(l.SaldoExistencia.toString().toDouble(), saldos[n - 1]);
  }
  EXPECT_EQ(stock("A"), 3);
  EXPECT_EQ(stock("A", "DEF", "CAJA"), 0);
  EXPECT_EQ(stock("Y"), 1);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(DescuentoVenta, ArticulosQueNoSePuedenTomar) {
  struct Caso {
    const char* caso;
    LineaVenta linea;
    const char* motivo;
  };
  const std::vector<Caso> casos = {
      {"no such item", linea("NOEXISTE", "1"), "Error al intentar verificar cantidad del artículo:"},
      {"a component with serials", compuesto("1", {{"X", "1"}, {"Z", "1"}}),
       "Error al intentar verificar cantidad del artículo:"},
      {"a component that does not exist", compuesto("1", {{"X", "1"}, {"Q", "1"}}), "Artículo: K"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString antes = foto();
    clsRenglonFactura r;
    agregar(r, c.linea);
    QString motivo;
    EXPECT_FALSE(postear(r, true, false, &motivo));
    EXPECT_EQ(r.ErrorRenglonCantidad, 1);
    EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.motivo))) << motivo.toStdString();
    EXPECT_EQ(foto(), antes);
  }
}

TEST_P(DescuentoVenta, UnFalloEnCualquierRenglonNoDejaNada) {
  const QString antes = foto();
  for (qint32 malo = 1; malo <= 4; ++malo) {
    SCOPED_TRACE(malo);
    clsRenglonFactura r;
    const LineaVenta buenos[] = {linea("A", "1"), compuesto("1"), tallas("1", {1}), linea("A", "1", "L1")};
    for (qint32 n = 1; n <= 4; ++n) {
      LineaVenta l = buenos[n - 1];
      // Far more than there is: of the article, or of a component.
      if (n == malo) {
        if (l.Componentes.empty())
          l.Cant = Monto(50);
        else
          l.Componentes[0].Cant = Monto(50);
      }
      agregar(r, l);
    }
    QString motivo;
    EXPECT_FALSE(postear(r, true, false, &motivo));
    EXPECT_EQ(r.ErrorRenglonCantidad, malo);
    EXPECT_FALSE(motivo.isEmpty());
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE EnviadoVWEB = 0")), 0);
  }
}

TEST_P(DescuentoVenta, UnFalloEnCadaPasoNoDejaNada) {
  const bool sqlite = motor() == MotorPrueba::SQLite;
  const struct {
    const char* paso;
    const char* evento;
    const char* tabla;
    const char* condicion;
    qint32 renglon;
  } casos[] = {
      {"the stock of an article", "UPDATE", "Cantidades", "NEW.idItem = 'A'", 1},
      {"the adjustment document", "INSERT", "AjusteInventario", "1 = 1", 1},
      {"the stock of a component", "UPDATE", "Cantidades", "NEW.idItem = 'Y'", 2},
      {"the ledger row of a component", "INSERT", "MovimientoInventario_A", "NEW.idItem = 'X'", 2},
      {"the cells' text", "UPDATE", "Cantidades", "NEW.idItem = 'T' AND NEW.Cantidad = OLD.Cantidad", 3},
  };
  const QString antes = foto();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.paso);
    const QString cond = QString::fromLatin1(c.condicion);
    sql(sqlite ? QStringLiteral("CREATE TRIGGER falla BEFORE %1 ON %2 WHEN %3 BEGIN SELECT RAISE(ABORT, 'falla'); END")
                     .arg(QString::fromLatin1(c.evento), QString::fromLatin1(c.tabla), cond)
               : QStringLiteral("CREATE TRIGGER falla BEFORE %1 ON %2 FOR EACH ROW BEGIN IF %3 THEN SIGNAL SQLSTATE "
                                "'45000' SET MESSAGE_TEXT = 'falla'; END IF; END")
                     .arg(QString::fromLatin1(c.evento), QString::fromLatin1(c.tabla), cond));
    // An annulment runs every step: the stock, its adjustment, the cells.
    clsRenglonFactura r;
    agregar(r, linea("A", "2"));
    agregar(r, compuesto("1"));
    agregar(r, tallas("1", {1}));
    QString motivo;
    EXPECT_FALSE(postear(r, false, true, &motivo));
    EXPECT_EQ(r.ErrorRenglonCantidad, c.renglon);
    EXPECT_FALSE(motivo.isEmpty());
    sql(QStringLiteral("DROP TRIGGER falla"));
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 0);
  }
  // With nothing failing the same annulment goes through.
  clsRenglonFactura r;
  agregar(r, linea("A", "2"));
  agregar(r, compuesto("1"));
  agregar(r, tallas("1", {1}));
  EXPECT_TRUE(postear(r, false, true));
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 4);
}

TEST_P(DescuentoVenta, LaAnulacionDejaUnAjustePorMovimiento) {
  for (const char* i : {"A", "X"})
    for (const char* tabla : {"ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES ('DEF', '%1', 'UND', 3.5)",
                              "ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) VALUES ('DEF', "
                              "'%1', 'UND', 'DEF', 3.5)"})
      sql(QStringLiteral("INSERT INTO ") + QString::fromLatin1(tabla).arg(QLatin1String(i)));
  clsRenglonFactura r;
  agregar(r, linea("A", "2"));
  agregar(r, compuesto("1"));
  ASSERT_TRUE(postear(r));
  QString motivo;
  ASSERT_TRUE(postear(r, false, true, &motivo)) << motivo.toStdString();
  EXPECT_EQ(stock("A"), 5);
  EXPECT_EQ(stock("X"), 10);
  // One adjustment document for the whole annulment, a row for A and one
  // for each component, each with the quantity left and the difference.
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 6")), 3);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 6 AND idItem = 'A' AND Cant = 5 AND "
                                   "DiferenciaAjuste = 2")),
            1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 6 AND idItem = 'X' AND Cant = 10 AND "
                                   "DiferenciaAjuste = 2")),
            1);
  // Each from what was there before the goods came back, costed by the
  // goods put back.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 6 AND idItem = 'A' AND CantAnterior = 3 AND "
                                   "CostoTotalNeto = 7")),
            1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 6 AND idItem = 'X' AND CantAnterior = 8 AND "
                                   "CostoTotalNeto = 7")),
            1);
}

TEST_P(DescuentoVenta, SerialesSinQuienLosDevuelva) {
  clsRenglonFactura r;
  LineaVenta l = linea("A", "1");
  l.RequiereSeriales = true;
  agregar(r, l);
  ASSERT_TRUE(postear(r));
  const QString antes = foto();
  QString motivo;
  EXPECT_FALSE(postear(r, false, false, &motivo));
  EXPECT_TRUE(motivo.contains(QStringLiteral("no está disponible"))) << motivo.toStdString();
  EXPECT_EQ(foto(), antes);
  // With the serials undone first, the stock comes back.
  bool deshechos = false;
  DescuentoInventarioVenta::Vecinos v;
  v.DeshacerSeriales = [&](clsDB&, const clsRenglonFactura&, QString&) { return deshechos = true; };
  EXPECT_TRUE(postear(r, false, false, &motivo, v));
  EXPECT_TRUE(deshechos);
  EXPECT_EQ(stock("A"), 5);
}

TEST_P(DescuentoVenta, ElApartadoDelClienteDentroDeLaMismaTransaccion) {
  clsRenglonFactura r;
  agregar(r, linea("A", "1"));
  DescuentoInventarioVenta::Vecinos v;
  const clsRenglonFactura* lineas = nullptr;
  v.ConsumirApartado = [&](clsDB& db, const clsRenglonFactura& l, QString& motivo) {
    lineas = &l;
    EXPECT_GT(db.NivelTransaccion(), 0);
    // Called after the discount: the stock is already out.
    EXPECT_EQ(stock("A"), 4);
    motivo = QStringLiteral("apartado ilegible");
    return false;
  };
  ASSERT_TRUE(db_.vBeginTrans());
  DescuentoInventarioVenta d(r, db_, contexto_, v);
  EXPECT_FALSE(d.DescontarInventario(true, false, false));
  EXPECT_EQ(d.Motivo(), "apartado ilegible");
  db_.vRollBackTrans();
  EXPECT_EQ(lineas, &r);
  EXPECT_EQ(stock("A"), 5);
  // Stock coming back takes no layaway.
  lineas = nullptr;
  ASSERT_TRUE(postear(r, true));
  v.ConsumirApartado = [&](clsDB&, const clsRenglonFactura& l, QString&) { return lineas = &l, true; };
  EXPECT_TRUE(postear(r, false, false, nullptr, v));
  EXPECT_EQ(lineas, nullptr);
}

TEST_P(DescuentoVenta, FueraDeUnaTransaccionNoSeMueveNada) {
  clsRenglonFactura r;
  agregar(r, linea("A", "1"));
  agregar(r, compuesto("1"));
  DescuentoInventarioVenta d(r, db_, contexto_);
  EXPECT_FALSE(d.DescontarInventario(true, false, false));
  EXPECT_FALSE(d.Motivo().isEmpty());
  qint32 idAjuste = 0;
  EXPECT_FALSE(d.DescontarInventarioCompuesto(2, true, false, false, idAjuste));
  EXPECT_EQ(stock("A"), 5);
  EXPECT_EQ(stock("X"), 10);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DescuentoVenta);
