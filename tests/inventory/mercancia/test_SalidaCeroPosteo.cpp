// An exit filled to take the inventory's stock to zero, posted on each
// engine: every row it read ends at exactly zero, lots and fractions
// included; a row that another station moved after the reading turns the
// whole exit away with nothing written; of two stations posting the same
// zero-stock exit at once one wins and the other writes nothing; a station
// killed in the middle of its posting leaves everything as it was.
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaExistenciaCero.h"
#include "mercancia/ConsultasMercanciaDB.h"
#include "mercancia/LineaMovimientoInventario.h"
#include "mercancia/clsRenglonESInventario.h"

namespace {

class SalidaCeroPosteo : public PruebaExistenciaCero {
 protected:
  QStringList enCero() {
    return {"A/PRINCIPAL/DEF=0.0000", "A/TIENDA/DEF=0.0000",   "B/PRINCIPAL/DEF=0.0000", "C/PRINCIPAL/DEF=0.0000",
            "K/PRINCIPAL/DEF=7.0000", "L/PRINCIPAL/DEF=0.0000", "L/PRINCIPAL/L1=0.0000",  "L/PRINCIPAL/L2=0.0000",
            "N/PRINCIPAL/DEF=-4.0000", "T/PRINCIPAL/DEF=2.0000", "Z/PRINCIPAL/DEF=0.0000"};
  }
};

TEST_P(SalidaCeroPosteo, LaSalidaDejaCadaFilaLeidaEnCeroExacto) {
  DocumentoEntradaSalida d = salida(leer());
  QString error;
  ASSERT_TRUE(postear(d, error)) << error.toStdString();
  EXPECT_EQ(existencias(), enCero());
  // The ledger keeps each lot's line apart, with its cost taken away.
  EXPECT_EQ(valor(QStringLiteral("SELECT CostoTotalNeto FROM MovimientoInventario_A WHERE idItem = 'L' AND "
                                 "ItemCapaCodigo = 'L1'"))
                .toDouble(),
            -15.0);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 1 AND idEgreso = %1").arg(d.idDocumento)), 7);
  // Nothing is left to take.
  EXPECT_TRUE(leer().isEmpty());
}

TEST_P(SalidaCeroPosteo, UnaFilaQueCambioTrasLeerlaRechazaTodaLaSalida) {
  const struct {
    const char* caso;
    const char* cambio;
  } casos[] = {
      {"a sale took part of a lot", "UPDATE Cantidades SET Cantidad = 1 WHERE idItem = 'L' AND ItemCapaCodigo = 'L2'"},
      {"an entry added to a row", "UPDATE Cantidades SET Cantidad = 7 WHERE idItem = 'A' AND idDeposito = 'TIENDA'"},
      {"a fraction was sold", "UPDATE Cantidades SET Cantidad = 0.3 WHERE idItem = 'C'"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    DocumentoEntradaSalida d = salida(leer());
    sql(QString::fromLatin1(c.cambio));
    const QString antes = foto();
    QString error;
    EXPECT_FALSE(postear(d, error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Conflicto de concurrencia"))) << error.toStdString();
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(d.idDocumento, 0);
    // Read again, the exit takes what is there now.
    DocumentoEntradaSalida otra = salida(leer());
    ASSERT_TRUE(postear(otra, error)) << error.toStdString();
    EXPECT_EQ(existencias(), enCero());
    // The stock comes back for the next case.
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idItem = 'A' AND idDeposito = 'PRINCIPAL'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 3 WHERE idItem = 'A' AND idDeposito = 'TIENDA'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 2.5 WHERE idItem = 'B'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 0.4 WHERE idItem = 'C'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1 WHERE idItem = 'L' AND ItemCapaCodigo = 'DEF'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 2 WHERE idItem = 'L' AND ItemCapaCodigo = 'L1'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 3 WHERE idItem = 'L' AND ItemCapaCodigo = 'L2'"));
  }
}

// The window's document comes from its line collection, which keeps no
// reading: the readings are put back on the lines that move those rows.
TEST_P(SalidaCeroPosteo, ElDocumentoDeLaColeccionExigeLoLeido) {
  const QList<RenglonExistenciaCero> leidos = leer();
  DocumentoEntradaSalida d = salida(leidos);
  for (RenglonEntradaSalida& r : d.Renglones) r.ExistenciaLeida.reset();
  // A line of the user's own, of a row not read, goes without one.
  RenglonEntradaSalida suelto = ExistenciaCero::ComoRenglon(leidos[0], false);
  suelto.idItem = QStringLiteral("K");
  suelto.ExistenciaLeida.reset();
  d.Renglones << suelto;
  // Codes in another case and an empty lot name the same rows.
  d.Renglones[0].idDeposito = QStringLiteral("principal");
  d.Renglones[0].ItemCapaCodigo.clear();
  ExistenciaCero::ExigirLecturas(leidos, d);
  for (qsizetype i = 0; i < leidos.size(); ++i) {
    ASSERT_TRUE(d.Renglones[i].ExistenciaLeida.has_value()) << i;
    EXPECT_EQ(*d.Renglones[i].ExistenciaLeida, leidos[i].CantidadLeida) << i;
  }
  EXPECT_FALSE(d.Renglones.last().ExistenciaLeida.has_value());
  d.Renglones.removeLast();
  d.Renglones[0].idDeposito = QStringLiteral("PRINCIPAL");
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 2.9 WHERE idItem = 'B'"));
  const QString antes = foto();
  QString error;
  EXPECT_FALSE(postear(d, error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("Conflicto de concurrencia"))) << error.toStdString();
  EXPECT_EQ(foto(), antes);

  const LineaMovimientoInventario l = ExistenciaCero::ComoLinea(leidos[5], false);
  EXPECT_EQ(l.idItem, QStringLiteral("L"));
  EXPECT_EQ(l.ItemCapaCodigo, QStringLiteral("L2"));
  EXPECT_EQ(l.Cant.toString(), QStringLiteral("3"));
  EXPECT_EQ(l.CostoTotal.toString(), QStringLiteral("24"));
  EXPECT_FALSE(l.Entrada);
  EXPECT_TRUE(l.DescuentoUnitario.esCero());
}

// From the goods window: the document's lines give way to the zero-stock
// lines once the user goes on, and the document the collection gives
// takes every row to zero, only while each holds what was read.
TEST_P(SalidaCeroPosteo, LaColeccionDelDocumentoSeLlenaYPosteaHastaCero) {
  clsRenglonESInventario coleccion(nullptr, std::make_shared<ConsultasMercanciaDB>(db_, QStringLiteral("DEF")),
                                   QStringLiteral("DEF"));
  LineaMovimientoInventario propia;
  propia.idItem = QStringLiteral("A");
  propia.Cant = Monto(1);
  propia.idDeposito = QStringLiteral("PRINCIPAL");
  propia.idUnidad = QStringLiteral("UND");
  propia.Entrada = false;
  ASSERT_EQ(coleccion.AgregarT(propia), 1);
  ExistenciaCero cero(db_, QStringLiteral("DEF"));
  QString error;
  mensajes_.responder(vb::No);
  EXPECT_FALSE(cero.LlenarSalidaCero(coleccion, false, error));
  EXPECT_TRUE(error.isEmpty());
  EXPECT_EQ(coleccion.Renglones(), 1);
  EXPECT_EQ(coleccion.Renglon(1).Cant, Monto(1));

  mensajes_.responder(vb::Yes);
  ASSERT_TRUE(cero.LlenarSalidaCero(coleccion, false, error)) << error.toStdString();
  ASSERT_EQ(coleccion.Renglones(), 7);
  EXPECT_EQ(cero.Leidos().size(), 7);
  QStringList lineas;
  for (qint32 i = 1; i <= coleccion.Renglones(); ++i) {
    const LineaMovimientoInventario l = coleccion.Renglon(i);
    EXPECT_FALSE(l.Entrada);
    lineas << l.idItem + u'/' + l.ItemCapaCodigo + u' ' + l.Cant.toString() + u' ' + l.CostoTotal.toString();
  }
  EXPECT_EQ(lineas, (QStringList{"A/DEF 5 30", "B/DEF 2.5 15", "C/DEF 0.4 2.4", "L/DEF 1 6", "L/L1 2 15",
                                 "L/L2 3 24", "A/DEF 3 18"}));
  DocumentoEntradaSalida encabezado;
  encabezado.EsEntrada = false;
  encabezado.idProveedor = QStringLiteral("DEF");
  DocumentoEntradaSalida d = coleccion.DocumentoParaPosteo(encabezado);
  ExistenciaCero::ExigirLecturas(cero.Leidos(), d);
  for (const RenglonEntradaSalida& r : d.Renglones) EXPECT_TRUE(r.ExistenciaLeida.has_value()) << r.idItem.toStdString();
  ASSERT_TRUE(postear(d, error)) << error.toStdString();
  EXPECT_EQ(existencias(), enCero());
}

TEST_P(SalidaCeroPosteo, DosEstacionesConLaMismaSalidaSoloUnaLaPostea) {
  struct Resultado {
    bool ok = false;
    QString error;
  };
  std::barrier juntos(2);
  Resultado r[2];
  EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
    DocumentoEntradaSalida d = salida(leerEn(otra));
    juntos.arrive_and_wait();
    r[i].ok = postearEn(otra, d, r[i].error);
  });
  EXPECT_EQ(int(r[0].ok) + int(r[1].ok), 1) << r[0].error.toStdString() << " / " << r[1].error.toStdString();
  EXPECT_FALSE((r[0].ok ? r[1] : r[0]).error.isEmpty());
  EXPECT_EQ(existencias(), enCero());
  EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 7);
}

TEST_P(SalidaCeroPosteo, EstacionMuertaEnCadaPasoNoDejaNada) {
  const QString antes = foto();
  for (const QString& paso : PosteoEntradaSalida::Pasos()) {
    // An exit of its own refreshes no cost and has no companion.
    if (paso == QLatin1String("costo") || paso == QLatin1String("opuesto")) continue;
    SCOPED_TRACE(paso.toStdString());
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      DocumentoEntradaSalida d = salida(leerEn(db));
      QString error;
      postearEn(db, d, error, [&](const QString& p) {
        if (p == paso) detenerse();
        return true;
      });
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(foto(), antes);
  }
  // What the dead stations read is still there to be taken.
  DocumentoEntradaSalida d = salida(leer());
  QString error;
  ASSERT_TRUE(postear(d, error)) << error.toStdString();
  EXPECT_EQ(existencias(), enCero());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(SalidaCeroPosteo);
