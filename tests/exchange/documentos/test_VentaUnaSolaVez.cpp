// A sale of the service entered into a goods entry once for good, on each
// engine: the entry's saving claims the sale by its key in the same
// transaction, so two stations saving the same sale at once (as different
// kinds of document, which the older key does not tell apart) leave one
// entry; a failure at any step of the saving or a station killed in the
// middle of it leaves neither the entry nor the claim; and once claimed the
// sale cannot be downloaded again, also after its entry was voided.
#include <gtest/gtest.h>

#include <barrier>

#include "../../inventory/web/PruebaWebMercancia.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"

namespace {

class VentaUnaSolaVez : public PruebaWebMercancia {
 protected:
  void SetUp() override {
    PruebaWebMercancia::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    venta(77);
  }
  void venta(qint32 id) { intercambio_->documento.VentaServidor = id; }
  QString foto() {
    QString t;
    for (const char* consulta : {"SELECT idItem, ItemCapaCodigo, Cantidad FROM Cantidades ORDER BY idItem, ItemCapaCodigo",
                                 "SELECT idIngreso, NumeroPedido, vwebTipoDescarga FROM IngresoMercancia ORDER BY idIngreso",
                                 "SELECT idVenta, idIngreso, 0 FROM vwebVentasDescargadas ORDER BY idVenta"}) {
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(QString::fromLatin1(consulta))) << consulta;
      while (q.next())
        for (int i = 0; i < 3; ++i) t += q.value(i).toString() + QLatin1Char('|');
      t += QStringLiteral("; ");
    }
    return t;
  }
  qint32 entradaDeVenta(qint32 id) {
    return valor(QStringLiteral("SELECT idIngreso FROM vwebVentasDescargadas WHERE idVenta = %1").arg(id)).toInt();
  }
};

TEST_P(VentaUnaSolaVez, DosEstacionesGuardanLaMismaVentaYQuedaUnaEntrada) {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    const qint32 id = 500 + vuelta;
    venta(id);
    std::barrier juntos(2);
    bool ok[2] = {false, false};
    qint32 nuevo[2] = {0, 0};
    QString error[2];
    EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
      auto c = coleccion(otra);
      auto p = pedidos(otra);
      // The same sale asked as an invoice and as a delivery note.
      const bool traido = p->TraerPedidoVWEB(
          *c, pide(i == 0 ? PedidosWebMercancia::kFacturaVenta : PedidosWebMercancia::kNotaEntrega, 800 + vuelta));
      juntos.arrive_and_wait();
      if (!traido) return;
      PosteoEntradaSalida posteo(entorno());
      ok[i] = p->GuardarDescarga(*c, encabezado(), posteo, nuevo[i], error[i]);
    });
    ASSERT_EQ(int(ok[0]) + int(ok[1]), 1) << error[0].toStdString() << " / " << error[1].toStdString();
    const int perdedor = ok[0] ? 1 : 0;
    EXPECT_TRUE(error[perdedor].startsWith(QStringLiteral("Este documento ya fue descargado"))) << error[perdedor].toStdString();
    EXPECT_EQ(entradaDeVenta(id), nuevo[ok[0] ? 0 : 1]);
    EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia WHERE NumeroPedido = '%1'").arg(800 + vuelta)), 1);
  }
  EXPECT_EQ(cuantos(QStringLiteral("vwebVentasDescargadas")), 3);
  EXPECT_EQ(stock("A"), 14.0);
}

TEST_P(VentaUnaSolaVez, UnFalloEnCadaPasoNoDejaNiEntradaNiReclamo) {
  const QString antes = foto();
  QStringList pasos = PosteoEntradaSalida::Pasos();
  pasos << QStringLiteral("descarga") << QStringLiteral("venta");
  for (const QString& paso : pasos) {
    SCOPED_TRACE(paso.toStdString());
    QString error;
    EXPECT_FALSE(descargarYGuardar(db_, PedidosWebMercancia::kFacturaVenta, 900, error, nullptr,
                                   [&](const QString& p) { return p != paso; }));
    EXPECT_EQ(foto(), antes);
  }
  QString error;
  qint32 id = 0;
  ASSERT_TRUE(descargarYGuardar(db_, PedidosWebMercancia::kFacturaVenta, 900, error, &id)) << error.toStdString();
  EXPECT_EQ(entradaDeVenta(77), id);
}

TEST_P(VentaUnaSolaVez, UnaEstacionMuertaAlGuardarDejaTodoONada) {
  const QString antes = foto();
  const QString despues = QStringLiteral("tras el commit");
  qint32 numero = 700;
  for (const QString& paso : {QStringLiteral("descarga"), QStringLiteral("venta"), despues}) {
    SCOPED_TRACE(paso.toStdString());
    ++numero;
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      QString error;
      const bool ok = descargarYGuardar(db, PedidosWebMercancia::kFacturaVenta, numero, error, nullptr,
                                        [&](const QString& p) {
                                          if (p == paso) detenerse();
                                          return true;
                                        });
      if (ok && paso == despues) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    if (paso != despues) {
      EXPECT_EQ(foto(), antes);
    }
  }
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 1);
  EXPECT_EQ(entradaDeVenta(77), valor(QStringLiteral("SELECT MAX(idIngreso) FROM IngresoMercancia")).toInt());
}

TEST_P(VentaUnaSolaVez, UnaVentaIngresadaNoVuelveASerDescargadaNiConSuEntradaAnulada) {
  QString error;
  qint32 id = 0;
  ASSERT_TRUE(descargarYGuardar(db_, PedidosWebMercancia::kFacturaVenta, 910, error, &id)) << error.toStdString();
  const QString aviso = QStringLiteral("Este documento ya fue descargado en la entrada de mercancía ") +
                        QString::number(id) + QStringLiteral(".");
  const struct {
    const char* caso;
    qint32 tipo;
    qint32 numero;
    bool anular;
  } casos[] = {
      {"as a delivery note", PedidosWebMercancia::kNotaEntrega, 911, false},
      {"its entry voided", PedidosWebMercancia::kFacturaVenta, 910, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    if (c.anular) sql(QStringLiteral("UPDATE IngresoMercancia SET Anulado = 1 WHERE idIngreso = %1").arg(id));
    auto lineas = coleccion(db_);
    auto p = pedidos(db_);
    EXPECT_FALSE(p->TraerPedidoVWEB(*lineas, pide(c.tipo, c.numero)));
    EXPECT_EQ(ultimoMensaje(), aviso);
    EXPECT_EQ(lineas->Renglones(), 0);
  }
  // An order carries no sale: nothing of this claims it.
  venta(0);
  EXPECT_TRUE(descargarYGuardar(db_, PedidosWebMercancia::kPedido, 912, error)) << error.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("vwebVentasDescargadas")), 1);
}

VELMORA_EN_CADA_MOTOR(VentaUnaSolaVez);

}  // namespace
