// Goods entries and exits posted on each engine: the stock, the header and
// ledger rows after them, the companion document of lines moving the other
// way, refusals that write nothing, a failure at each step of the
// transaction leaving nothing, and the integrity check of a posted
// document.
#include <gtest/gtest.h>

#include "PruebaEntradas.h"
#include "IdentificadoresReales.h"

namespace {

class Posteo : public PruebaEntradas {};

TEST_P(Posteo, EntradasYSalidasMuevenLaExistenciaYDejanSusRenglones) {
  const struct {
    const char* caso;
    DocumentoEntradaSalida doc;
    double a, b;          // stock of A and B after
    const char* celdas;   // T's cells after
    const char* tabla;    // where the header went
    int tipo;             // ledger type of its rows
    int renglones;        // ledger rows written
    const char* evento;
    const char* piezas;
  } casos[] = {
      {"entry onto an existing row and a new one",
       documento(true, {renglon("A", "3", true), renglon("B", "2", true)}), 8, 2, "3,2,1", "IngresoMercancia", 0, 2,
       "ENTIV", "Piezas: 5 Proveedor: P01"},
      {"exit", documento(false, {renglon("A", "2", false)}), 3, -1, "3,2,1", "EgresoMercancia", 1, 1, "SALIV",
       "Piezas: 2 Proveedor: P01"},
      {"exit of sizes", documento(false, {tallas("2", false, {1, 1})}), 5, -1, "2,1,1", "EgresoMercancia", 1, 1, "SALIV",
       "Piezas: 2 Proveedor: P01"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM MovimientoInventario_Patrones_A"));
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM Cantidades WHERE idItem = 'B'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idItem = 'A'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 6, C01 = 3, C02 = 2, C03 = 1 WHERE idItem = 'T'"));
    seguridad_.eventos.clear();
    DocumentoEntradaSalida d = c.doc;
    QString error;
    ASSERT_TRUE(validar(d, error)) << error.toStdString();
    ASSERT_GT(d.idDocumento, 0);
    EXPECT_EQ(stock("A"), c.a);
    EXPECT_EQ(stock("B"), c.b);
    EXPECT_EQ(celdasT(), QString::fromLatin1(c.celdas));
    const QString clave = QString::fromLatin1(c.tipo == 0 ? "idIngreso" : "idEgreso");
    const QString donde = QStringLiteral("%1 WHERE %2 = %3").arg(QString::fromLatin1(c.tabla), clave).arg(d.idDocumento);
    EXPECT_EQ(valor(QStringLiteral("SELECT MovimientoRealizado FROM ") + donde).toInt(), 1);
    EXPECT_FALSE(valor(QStringLiteral("SELECT FechaValidacion FROM ") + donde).isNull());
    EXPECT_GT(valor(QStringLiteral("SELECT RWVS FROM ") + donde).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT idLoteTransporte FROM ") + donde).toInt(), 7);
    EXPECT_EQ(valor(QStringLiteral("SELECT Estacion FROM ") + donde).toString(), reales::Estacion(1));
    EXPECT_EQ(valor(QStringLiteral("SELECT idUsuario FROM ") + donde).toString(), "ALMACEN");
    EXPECT_EQ(valor(QStringLiteral("SELECT FactorDeCambioUtilizado FROM ") + donde).toDouble(), 1);
    EXPECT_TRUE(valor(QStringLiteral("SELECT MonedaExtranjeraUtilizada FROM ") + donde).isNull());
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = %1 AND %2 = %3 AND Valido = 1")
                          .arg(c.tipo)
                          .arg(clave)
                          .arg(d.idDocumento)),
              c.renglones);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), c.renglones);
    ASSERT_EQ(seguridad_.eventos.size(), 1u);
    EXPECT_EQ(seguridad_.eventos[0].nombre, QString::fromLatin1(c.evento));
    EXPECT_EQ(seguridad_.eventos[0].descripcion, QString::fromLatin1(c.piezas));
    EXPECT_EQ(seguridad_.eventos[0].codigo, d.idDocumento);
  }
}


// An entry of more rows than one statement writes, some rows new, one row
// met by two lines: each row takes what all its lines bring, once, and
// each ledger row keeps its row's balance after its own line.
TEST_P(Posteo, UnaEntradaDeMuchasFilasSumaCadaLineaUnaVez) {
  constexpr int kArticulos = 70;
  const auto codigo = [](int k) { return QStringLiteral("M%1").arg(k, 2, 10, QLatin1Char('0')); };
  DocumentoEntradaSalida d = documento(true, {renglon("A", "2", true)});
  for (int k = 0; k < kArticulos; ++k) {
    item(codigo(k));
    unidad(codigo(k), QStringLiteral("UND"), true);
    // The even ones have a row with 2 on hand, the odd ones none yet.
    if (k % 2 == 0) existenciaPrincipal(codigo(k).toLatin1().constData(), "2");
    RenglonEntradaSalida r = renglon("A", "1", true);
    r.idItem = codigo(k);
    r.Cantidad = Monto(k + 1);
    r.Total = *r.PrecioUnitario.multiplicar(r.Cantidad);
    d.Renglones << r;
  }
  d.Renglones << renglon("A", "3", true);
  QString error;
  ASSERT_TRUE(validar(d, error)) << error.toStdString();
  for (int k = 0; k < kArticulos; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(stock(codigo(k).toLatin1().constData()), (k % 2 == 0 ? 2 : 0) + k + 1);
  }
  EXPECT_EQ(stock("A"), 10);
  // Each article's one line left the balance its row has now.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A M INNER JOIN Cantidades C ON C.Inv = M.Inv AND C.idItem = "
                                   "M.idItem AND C.idDeposito = M.idDeposito AND C.idUnidad = M.idUnidad AND "
                                   "C.ItemCapaCodigo = M.ItemCapaCodigo WHERE M.idItem LIKE 'M%' AND "
                                   "M.TieneSaldoExistencia = 1 AND M.SaldoExistencia = C.Cantidad")),
            kArticulos);
  for (const auto& [cant, saldo] : {std::pair{2, 7}, std::pair{3, 10}})
    EXPECT_EQ(valor(QStringLiteral("SELECT SaldoExistencia FROM MovimientoInventario_A WHERE idItem = 'A' AND Cant = %1")
                        .arg(cant))
                  .toDouble(),
              saldo)
        << cant;
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), kArticulos + 2);
}

// An exchange: the entry's lines go in, the exit's lines out, as two
// documents of one transaction pointing to each other.
TEST_P(Posteo, LosRenglonesDelOtroSentidoVanEnUnDocumentoCompanero) {
  DocumentoEntradaSalida d = documento(true, {renglon("B", "1", true), renglon("A", "1", false)});
  QString error;
  ASSERT_TRUE(validar(d, error)) << error.toStdString();
  EXPECT_EQ(stock("A"), 4);
  EXPECT_EQ(stock("B"), 1);
  const qint32 egreso = valor(QStringLiteral("SELECT idMovProd FROM IngresoMercancia WHERE idIngreso = %1")
                                  .arg(d.idDocumento))
                            .toInt();
  ASSERT_GT(egreso, 0);
  EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia WHERE MovimientoRealizado = 1")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 1 AND idEgreso = %1 AND idItem = 'A' AND "
                                   "Valido = 1")
                        .arg(egreso)),
            1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 0 AND idIngreso = %1 AND idItem = 'B'")
                        .arg(d.idDocumento)),
            1);
  EXPECT_EQ(seguridad_.nombres(), (QStringList{"ENTIV", "SALIV"}));
}

// Whatever is refused is refused before anything is written.
TEST_P(Posteo, LoQueSeRechazaNoEscribeNada) {
  RenglonEntradaSalida conSeriales = renglon("A", "1", true);
  conSeriales.RequiereSeriales = true;
  DocumentoEntradaSalida ordinaria = documento(true, {renglon("A", "1", true)});
  ordinaria.TipoEntrada = 0;
  DocumentoEntradaSalida punto = documento(false, {renglon("A", "1", false)});
  punto.PuntoDestino = QStringLiteral("TIENDA2");
  const struct {
    const char* caso;
    DocumentoEntradaSalida doc;
    const char* motivo;
  } casos[] = {
      {"no lines", documento(true, {}), "no tiene renglones"},
      {"only lines of the other way", documento(true, {renglon("A", "1", false)}), "no tiene renglones"},
      {"serials", documento(true, {conSeriales}), "seriales"},
      {"an ordinary entry needs its purchase", ordinaria, "compra"},
      {"a point whose company is unknown", punto, "TIENDA2"},
      {"an exit beyond the stock", documento(false, {renglon("A", "6", false)}), "existencia suficiente"},
      {"an exit of an article without a row", documento(false, {renglon("B", "1", false)}), "existencia suficiente"},
      {"the companion's exit beyond the stock",
       documento(true, {renglon("B", "1", true), renglon("A", "9", false)}), "existencia suficiente"},
      {"a negative quantity", documento(true, {renglon("A", "-1", true)}), "negativa"},
      {"a service keeps no stock", documento(true, {renglon("A", "1", true), renglon("V", "4", true)}),
       "Artículo: V"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString antes = foto();
    DocumentoEntradaSalida d = c.doc;
    QString error;
    EXPECT_FALSE(validar(d, error));
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.motivo))) << error.toStdString();
    EXPECT_EQ(d.idDocumento, 0);
    EXPECT_EQ(foto(), antes);
    EXPECT_TRUE(seguridad_.eventos.empty());
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// A failure at any step of the transaction leaves nothing, the companion
// included; the same document posted again afterwards is posted once.
TEST_P(Posteo, UnaFallaEnCadaPasoNoDejaNadaYElReintentoPosteaUnaVez) {
  const QString antes = foto();
  for (const QString& falla : PosteoEntradaSalida::Pasos()) {
    SCOPED_TRACE(falla.toStdString());
    QStringList vistos;
    DocumentoEntradaSalida d =
        documento(true, {renglon("B", "2", true), tallas("1", true, {0, 0, 1}), renglon("A", "1", false)});
    QString error;
    EXPECT_FALSE(validar(d, error, [&](const QString& paso) {
      vistos << paso;
      return paso != falla;
    }));
    EXPECT_TRUE(vistos.contains(falla)) << vistos.join(',').toStdString();
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(d.idDocumento, 0);
    EXPECT_EQ(foto(), antes);
    EXPECT_TRUE(seguridad_.eventos.empty());
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  DocumentoEntradaSalida d =
      documento(true, {renglon("B", "2", true), tallas("1", true, {0, 0, 1}), renglon("A", "1", false)});
  QString error;
  ASSERT_TRUE(validar(d, error)) << error.toStdString();
  EXPECT_EQ(stock("A"), 4);
  EXPECT_EQ(stock("B"), 2);
  EXPECT_EQ(celdasT(), "3,2,2");
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 3);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_Patrones_A WHERE C03 = 1")), 1);
}

TEST_P(Posteo, NumeroDePedido) {
  // A number typed with leading zeros is stored as its value and handed
  // back as typed.
  DocumentoEntradaSalida d = documento(true, {renglon("A", "1", true)});
  d.NumeroPedido = QStringLiteral("0042");
  QString error, numero;
  PosteoEntradaSalida p(entorno());
  ASSERT_TRUE(p.ValidarEntradaSalidaInventario(d, nullptr, db_, numero, error)) << error.toStdString();
  EXPECT_EQ(numero, "0042");
  EXPECT_EQ(valor(QStringLiteral("SELECT NumeroPedido FROM IngresoMercancia WHERE idIngreso = %1").arg(d.idDocumento))
                .toString(),
            "42");
  EXPECT_EQ(PosteoEntradaSalida::NormalizarNumeroPedido(QStringLiteral("A-17")), "A-17");

  // An order for another point without a number gets the day's next one;
  // it moves no stock and is not realised, and an entry order logs nothing.
  for (const char* esperado : {"260314001", "260314002"}) {
    DocumentoEntradaSalida o = documento(true, {renglon("A", "1", true)});
    o.PuntoDestino = QStringLiteral("TIENDA2");
    o.idCompania = o.idSedeCompania = o.Inv = QStringLiteral("DEF");
    seguridad_.eventos.clear();
    ASSERT_TRUE(p.ValidarEntradaSalidaInventario(o, nullptr, db_, numero, error)) << error.toStdString();
    EXPECT_EQ(numero, QString::fromLatin1(esperado));
    EXPECT_EQ(valor(QStringLiteral("SELECT MovimientoRealizado FROM IngresoMercancia WHERE idIngreso = %1")
                        .arg(o.idDocumento))
                  .toInt(),
              0);
    EXPECT_TRUE(seguridad_.eventos.empty());
  }
  EXPECT_EQ(stock("A"), 6);
  // An exit order is only tested against the stock, and logs its exit.
  DocumentoEntradaSalida s = documento(false, {renglon("A", "7", false)});
  s.PuntoDestino = QStringLiteral("TIENDA2");
  s.idCompania = s.idSedeCompania = s.Inv = QStringLiteral("DEF");
  EXPECT_FALSE(p.ValidarEntradaSalidaInventario(s, nullptr, db_, numero, error));
  s.Renglones[0] = renglon("A", "6", false);
  ASSERT_TRUE(p.ValidarEntradaSalidaInventario(s, nullptr, db_, numero, error)) << error.toStdString();
  EXPECT_EQ(stock("A"), 6);
  EXPECT_EQ(seguridad_.nombres(), QStringList{"SALIV"});
}

// A realised document posted again would move its stock twice: the guard
// on its row turns it away.
TEST_P(Posteo, UnDocumentoRealizadoNoSePosteaDeNuevo) {
  DocumentoEntradaSalida d = documento(false, {renglon("A", "1", false)});
  QString error;
  ASSERT_TRUE(validar(d, error)) << error.toStdString();
  const QString antes = foto();
  EXPECT_FALSE(validar(d, error));
  EXPECT_TRUE(error.contains(QStringLiteral("otra estación"))) << error.toStdString();
  EXPECT_EQ(foto(), antes);
  // A stored document not yet realised is posted on its own row, whose
  // version advances.
  sql(QStringLiteral("INSERT INTO EgresoMercancia (idProveedor) VALUES ('P01')"));
  d.idDocumento = valor(QStringLiteral("SELECT MAX(idEgreso) FROM EgresoMercancia")).toInt();
  const QString version = QStringLiteral("SELECT RWVS FROM EgresoMercancia WHERE idEgreso = %1").arg(d.idDocumento);
  const int antesVersion = valor(version).toInt();
  ASSERT_TRUE(validar(d, error)) << error.toStdString();
  EXPECT_EQ(stock("A"), 3);
  EXPECT_GT(valor(version).toInt(), antesVersion);
  EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia")), 2);
}

TEST_P(Posteo, VerificacionDeIntegridad) {
  DocumentoEntradaSalida d = documento(true, {renglon("A", "1", true), renglon("B", "1", true)});
  QString error;
  ASSERT_TRUE(validar(d, error)) << error.toStdString();
  seguridad_.eventos.clear();
  // A sound document: nothing to say.
  PosteoEntradaSalida::VerificarIntegridad(db_, true, d.idDocumento);
  EXPECT_TRUE(seguridad_.eventos.empty());
  // Rows of a realised document left invalid are made valid.
  sql(QStringLiteral("UPDATE MovimientoInventario_A SET Valido = 0 WHERE idIngreso = %1").arg(d.idDocumento));
  PosteoEntradaSalida::VerificarIntegridad(db_, true, d.idDocumento);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Valido = 1")), 2);
  ASSERT_EQ(seguridad_.nombres(), QStringList{"D004"});
  EXPECT_EQ(seguridad_.eventos[0].descripcion, QStringLiteral("Campo Valido Cambiado a 1: M=%1").arg(d.idDocumento));
  // Of a document not realised, they are left alone.
  seguridad_.eventos.clear();
  sql(QStringLiteral("UPDATE IngresoMercancia SET MovimientoRealizado = 0"));
  sql(QStringLiteral("UPDATE MovimientoInventario_A SET Valido = 0"));
  PosteoEntradaSalida::VerificarIntegridad(db_, true, d.idDocumento);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Valido = 1")), 0);
  EXPECT_TRUE(seguridad_.eventos.empty());
  // A document whose row is gone.
  PosteoEntradaSalida::VerificarIntegridad(db_, false, 9999);
  ASSERT_EQ(seguridad_.nombres(), QStringList{"D003"});
  EXPECT_EQ(seguridad_.eventos[0].codigo, 9999);
}

}  // namespace

// A document that comes without its company is stamped from the point it
// is an order for, else from its destination inventory, else from the
// session; its stock moves in that inventory.
TEST_P(Posteo, ElDocumentoSinCompaniaSeEstampaDeSuDestino) {
  sql(QStringLiteral("INSERT INTO Puntos (idPunto, Descripcion, idCompania, idSedeCompania) VALUES ('TIENDA2', "
                     "'Tienda 2', 'DEF', 'DEF')"));
  DocumentoEntradaSalida sesion = documento(true, {renglon("B", "1", true)});
  DocumentoEntradaSalida inventario = sesion;
  inventario.InventarioDestino = QStringLiteral("INV2");
  DocumentoEntradaSalida punto = sesion;
  punto.PuntoDestino = QStringLiteral("TIENDA2");
  const struct {
    const char* caso;
    DocumentoEntradaSalida doc;
    const char* inv;
    int filasB;  // B's stock rows in that inventory after
  } casos[] = {{"the session's", sesion, "DEF", 1}, {"the destination inventory", inventario, "INV2", 1},
               {"the point's, whose order moves no stock", punto, "DEF", 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM Cantidades WHERE idItem = 'B'"));
    DocumentoEntradaSalida d = c.doc;
    QString error;
    ASSERT_TRUE(validar(d, error)) << error.toStdString();
    EXPECT_EQ(d.idCompania, "DEF");
    EXPECT_EQ(d.Inv, QString::fromLatin1(c.inv));
    const QString donde = QStringLiteral(" FROM IngresoMercancia WHERE idIngreso = %1").arg(d.idDocumento);
    EXPECT_EQ(valor(QStringLiteral("SELECT Inv") + donde).toString(), QString::fromLatin1(c.inv));
    EXPECT_EQ(valor(QStringLiteral("SELECT idSedeCompania") + donde).toString(), "DEF");
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idIngreso = %1 AND Inv = '%2'")
                          .arg(d.idDocumento)
                          .arg(QString::fromLatin1(c.inv))),
              1);
    EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE idItem = 'B' AND Inv = '%1'").arg(QString::fromLatin1(c.inv))),
              c.filasB);
  }
  EXPECT_EQ(valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE idItem = 'B' AND Inv = 'DEF'")).toDouble(), 0);
}

// Each item an entry brings in has its average cost refreshed once, inside
// the transaction; exits and orders refresh none, and a refresh that fails
// fails the posting.
TEST_P(Posteo, LaEntradaRefrescaElCostoPromedioDeSusArticulos) {
  DocumentoEntradaSalida d =
      documento(true, {renglon("B", "1", true), renglon("A", "2", true), renglon("B", "1", true),
                       renglon("T", "1", false)});
  QString error;
  ASSERT_TRUE(validar(d, error)) << error.toStdString();
  EXPECT_EQ(costos_, (QStringList{"A@DEF", "B@DEF"}));
  costos_.clear();
  DocumentoEntradaSalida s = documento(false, {renglon("A", "1", false)});
  ASSERT_TRUE(validar(s, error)) << error.toStdString();
  EXPECT_TRUE(costos_.isEmpty());

  const QString antes = foto();
  fallarCosto_ = QStringLiteral("B");
  DocumentoEntradaSalida f = documento(true, {renglon("A", "1", true), renglon("B", "1", true)});
  EXPECT_FALSE(validar(f, error));
  EXPECT_EQ(error, "costo de B");
  EXPECT_EQ(foto(), antes);
}

VELMORA_EN_CADA_MOTOR(Posteo);
