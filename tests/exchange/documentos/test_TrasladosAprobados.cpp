// The approved transfers of an answer on each engine: a transfer whose goods
// exit already records it counts as processed, every other numeric one is
// generated outside the answer's transaction (each posting its own), a
// failing one is logged " ...ERROR" and the list goes on, a child that is no
// number is skipped without a line, and the answer succeeds whatever the
// results.
#include <gtest/gtest.h>

#include "PruebaDocumentos.h"

namespace {

class TrasladosAprobados : public PruebaDocumentos {
 protected:
  void SetUp() override {
    PruebaDocumentos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ProcesarTrasladosAprobados::EstablecerGenerar([this](SincronizacionXML& r, qint32 id, QString& error) {
      generados_ << id;
      niveles_ << r.DB().NivelTransaccion();
      if (id == 3) error = QStringLiteral("sin renglones");
      return id != 3;
    });
  }
  QList<qint32> generados_;
  QList<int> niveles_;
};

TEST_P(TrasladosAprobados, CadaTrasladoSeGeneraUnaVezYLosFallosNoDetienenLaLista) {
  sql("INSERT INTO EgresoMercancia (Inv, idProveedor, idTrasladoOrigen) VALUES ('DEF', 'DEF', 2)");
  const Corrida r = correr(QStringLiteral("1003"),
                           QStringLiteral("<TrasladosAprobados><t>1</t><t>X-9</t><t>2</t><t>3</t><t></t><t>4</t>"
                                          "</TrasladosAprobados>"),
                           nullptr);
  EXPECT_TRUE(r.procesada);
  EXPECT_EQ(generados_, QList<qint32>({1, 3, 4}));
  for (int n : niveles_) EXPECT_EQ(n, 0) << "each transfer posts on its own";
  EXPECT_TRUE(r.registro.endsWith(QStringLiteral("Procesar traslado 1 ...OK\nProcesar traslado 2 ...OK\nProcesar "
                                                 "traslado 3 ...ERROR\n   sin renglones\nProcesar traslado 4 ...OK")))
      << r.registro.toStdString();
  EXPECT_FALSE(r.registro.contains(QStringLiteral("X-9")));
}

TEST_P(TrasladosAprobados, SinListaNadaQueHacerYElGeneradorRealInformaSuFallo) {
  EXPECT_TRUE(correr(QStringLiteral("1003"), QString(), nullptr).procesada);
  EXPECT_TRUE(generados_.isEmpty());
  // The stock core's own generation of a transfer that is not there.
  ProcesarTrasladosAprobados::EstablecerGenerar({});
  const Corrida r =
      correr(QStringLiteral("1003"), QStringLiteral("<TrasladosAprobados><t>9876</t></TrasladosAprobados>"), nullptr);
  EXPECT_TRUE(r.procesada);
  EXPECT_TRUE(r.registro.contains(QStringLiteral("Procesar traslado 9876 ...ERROR"))) << r.registro.toStdString();
  EXPECT_EQ(numero("SELECT COUNT(*) FROM EgresoMercancia"), 0);
}

VELMORA_EN_CADA_MOTOR(TrasladosAprobados);

}  // namespace
