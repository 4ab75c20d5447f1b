// A controller that makes its own lines taxes them by the installation's
// rate table and hands its document discount to the same engine, so that
// the repainted tax and the stored tax rows agree; without rates every
// line is untaxed. The user's stock rights go with the lines.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <memory>

#include "EsquemaDePrueba.h"
#include "FalsosVenta.h"
#include "lineas/ImpuestoLineasMotor.h"
#include "venta/clsRegistroVenta.h"

namespace {

class ImpuestosDeLaVenta : public PruebaConEsquema {
 protected:
  void tasa(const char* id, const char* alicuota, int clase) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, "
                                      "Activo) VALUES ('%1', 'IVA', %2, 'C', %3, 1)")
                           .arg(QLatin1String(id), QLatin1String(alicuota))
                           .arg(clase)))
        << q.lastError().text().toStdString();
  }
  static LineaVenta linea(const char* item, const char* precio, int clase, bool exento = false) {
    LineaVenta l;
    l.idItem = QString::fromLatin1(item);
    l.idUnidad = QStringLiteral("UND");
    l.Cant = Monto(1);
    l.PrecioUnitario = *Monto::leerInvariante(QString::fromLatin1(precio));
    l.ClaseI = clase;
    l.Exento = exento;
    l.CalcularTotales();
    return l;
  }
  std::shared_ptr<EntornoFalso> entorno = std::make_shared<EntornoFalso>();
};

TEST_P(ImpuestosDeLaVenta, LasLineasSeGravanConLaTablaYElDescuentoLlegaAlMotor) {
  tasa("IVA_16", "0.16", 0);
  tasa("IVA_12.5", "0.125", 1);
  entorno->conceder({158});
  clsRegistroVenta venta(entorno, {}, &db_);
  ASSERT_NE(dynamic_cast<ImpuestoLineasMotor*>(&venta.Renglones().IVARenglon()), nullptr);
  EXPECT_TRUE(venta.Renglones().PermisoVenderSinExistencia());
  EXPECT_FALSE(venta.Renglones().PermisoVenderSinExistenciaCapas());

  bool condensar = false;
  venta.Renglones().AgregarLinea(linea("A", "100", 0), condensar);
  venta.Renglones().AgregarLinea(linea("B", "100", 1), condensar);
  venta.Renglones().AgregarLinea(linea("E", "50", 0, true), condensar);
  EXPECT_EQ(venta.Renglones().Linea(2).Impuesto, *Monto::leerInvariante(QStringLiteral("12.5")));
  EXPECT_EQ(venta.TotalesVentaParaRepintar().Impuesto, *Monto::leerInvariante(QStringLiteral("28.5")));

  // 25 off 250: 10 from each base and 5 from the exempt amount, 90 x 16 %
  // and 90 x 12.5 %; the engine behind the lines totals alike.
  venta.DescuentoGlobal(Monto(25));
  const Monto mostrado = venta.TotalesVentaParaRepintar().Impuesto;
  EXPECT_EQ(mostrado, *Monto::leerInvariante(QStringLiteral("25.65")));
  auto& motor = static_cast<ImpuestoLineasMotor&>(venta.Renglones().IVARenglon()).Motor();
  ASSERT_TRUE(motor.Totalizar());
  EXPECT_EQ(motor.TotalImpuestoGlobal(), mostrado);

  // A new sale starts without the discount.
  venta.Limpiar();
  venta.Renglones().AgregarLinea(linea("A", "100", 0), condensar);
  EXPECT_EQ(venta.TotalesVentaParaRepintar().Impuesto, Monto(16));
}

TEST_P(ImpuestosDeLaVenta, SinTasasLasLineasNoLlevanImpuesto) {
  clsRegistroVenta venta(entorno, {}, &db_);
  bool condensar = false;
  venta.Renglones().AgregarLinea(linea("A", "100", 0), condensar);
  EXPECT_EQ(venta.Renglones().Linea(1).Impuesto, Monto());
  EXPECT_EQ(venta.TotalesVentaParaRepintar().Impuesto, Monto());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ImpuestosDeLaVenta);
