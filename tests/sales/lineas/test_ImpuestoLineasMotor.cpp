// The collection's tax rows kept by the fiscal engine: for rates money can
// hold they are the plain per-class rows, line for line, through additions,
// edits, removals and resets; for eight-decimal rates the engine's figures
// are exact where the plain rows round the rate first.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "lineas/ImpuestoLineasMotor.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/LineaVenta.h"
#include "lineas/clsRenglonFactura.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

std::shared_ptr<clsImpuesto> motor(const char* general, const char* reducida, const char* adicional) {
  auto m = std::make_shared<clsImpuesto>();
  std::vector<FilaImpuesto> filas;
  const char* tasas[] = {general, reducida, adicional};
  for (qint32 c = 0; c < 3; ++c) {
    if (!tasas[c]) continue;
    FilaImpuesto f;
    f.idImpuesto = QStringLiteral("IVA_%1").arg(c);
    f.siglas = QStringLiteral("IVA");
    f.alicuota = T(tasas[c]);
    f.indiceClase = c;
    filas.push_back(f);
  }
  EXPECT_TRUE(m->Inicializar(filas));
  return m;
}

struct Paso {
  enum Tipo { Registrar, Quitar, Resetear } tipo;
  qint32 renglon = 0;
  qint32 clase = 0;
  bool exento = false;
  const char* precio = "0";
  const char* cantidad = "1";
};

TEST(ImpuestoLineasMotor, IgualQueLasFilasPorClaseConTasasDeCuatroDecimales) {
  ImpuestoLineasPorClase plano(M("0.16"), M("0.08"), M("0.31"));
  ImpuestoLineasMotor conMotor(motor("0.16", "0.08", "0.31"));
  const std::vector<Paso> pasos = {
      {Paso::Registrar, 1, 0, false, "10.0001", "3"},
      {Paso::Registrar, 2, 1, false, "0.0003", "0.5"},
      {Paso::Registrar, 3, 2, false, "7", "3"},
      {Paso::Registrar, 4, 0, true, "9", "2"},
      {Paso::Registrar, 2, 0, false, "20", "1"},   // edited into another class
      {Paso::Registrar, 5, 1, false, "-4", "2"},   // a returned line
      {Paso::Quitar, 1},                           // later lines move down
      {Paso::Registrar, 1, 2, false, "3.3333", "3"},
      {Paso::Quitar, 4},
      {Paso::Quitar, 9},                           // no such line: nothing
      {Paso::Registrar, 4, 1, false, "1", "1"},
      {Paso::Resetear},
      {Paso::Registrar, 1, 0, false, "5", "1"},
  };
  for (size_t k = 0; k < pasos.size(); ++k) {
    const Paso& p = pasos[k];
    SCOPED_TRACE(k);
    switch (p.tipo) {
      case Paso::Registrar: {
        Monto a1, a2;
        const Monto i1 = plano.RegistrarRenglon(p.renglon, p.clase, p.exento, M(p.precio), M(p.cantidad), a1);
        const Monto i2 = conMotor.RegistrarRenglon(p.renglon, p.clase, p.exento, M(p.precio), M(p.cantidad), a2);
        EXPECT_EQ(i2, i1);
        EXPECT_EQ(a2, a1);
        break;
      }
      case Paso::Quitar:
        plano.QuitarRenglon(p.renglon);
        conMotor.QuitarRenglon(p.renglon);
        break;
      case Paso::Resetear:
        plano.ResetearRenglones();
        conMotor.ResetearRenglones();
        break;
    }
    ASSERT_EQ(conMotor.Filas(), plano.Filas());
    Monto total;
    for (qint32 n = 1; n <= plano.Filas(); ++n) {
      EXPECT_EQ(conMotor.Motor().TotalImpuestoPorRenglon(n), plano.FilaRenglon(n).impuesto) << "line " << n;
      EXPECT_EQ(conMotor.AlicuotaExacta(n).aMonto(), plano.FilaRenglon(n).alicuota) << "line " << n;
      total = total + plano.FilaRenglon(n).impuesto;
    }
    ASSERT_TRUE(conMotor.Motor().Totalizar());
    EXPECT_EQ(conMotor.Motor().TotalImpuestoGlobal(), total);
  }
  for (qint32 c = 0; c < 3; ++c) EXPECT_EQ(conMotor.AlicuotaClase(c), plano.AlicuotaClase(c));
  Monto a;
  EXPECT_THROW(conMotor.RegistrarRenglon(3, 0, false, M("1"), M("1"), a), std::out_of_range);
}

TEST(ImpuestoLineasMotor, ExactoConTasasDeOchoDecimales) {
  struct Caso {
    const char* tasa;
    const char* precio;
    const char* cantidad;
    const char* exacto;  // precio x cantidad x tasa, half to even
    const char* plano;   // the same with the rate cut to four decimals first
  };
  for (const Caso& c : {Caso{"0.12345678", "100", "1", "12.3457", "12.35"},
                        Caso{"0.16666666", "3", "3", "1.5", "1.5003"},
                        Caso{"0.00004999", "1000", "1", "0.05", "0"}}) {
    SCOPED_TRACE(c.tasa);
    ImpuestoLineasMotor conMotor(motor(c.tasa, nullptr, nullptr));
    ImpuestoLineasPorClase plano(T(c.tasa).aMonto(), Monto(), Monto());
    Monto a1, a2;
    EXPECT_EQ(conMotor.RegistrarRenglon(1, 0, false, M(c.precio), M(c.cantidad), a1), M(c.exacto));
    EXPECT_EQ(plano.RegistrarRenglon(1, 0, false, M(c.precio), M(c.cantidad), a2), M(c.plano));
    EXPECT_EQ(conMotor.AlicuotaExacta(1), T(c.tasa));
  }
}

TEST(ImpuestoLineasMotor, ClaseSinImpuestoYDesbordamiento) {
  ImpuestoLineasMotor conMotor(motor("0.16", nullptr, nullptr));
  Monto a = M("9");
  EXPECT_EQ(conMotor.RegistrarRenglon(1, 1, false, M("10"), M("1"), a), Monto()) << "no reduced rate: untaxed";
  EXPECT_EQ(a, Monto());
  EXPECT_EQ(conMotor.RegistrarRenglon(2, 5, false, M("10"), M("1"), a), Monto());
  EXPECT_EQ(conMotor.Filas(), 2);
  EXPECT_EQ(conMotor.RegistrarRenglon(3, 0, false, M("10"), M("1"), a), M("1.6"));
  // A line whose figures overflow leaves every row as it was.
  EXPECT_THROW(conMotor.RegistrarRenglon(3, 0, false, M("922337203685477"), M("10"), a), std::overflow_error);
  EXPECT_EQ(conMotor.Filas(), 3);
  EXPECT_EQ(conMotor.Motor().TotalImpuestoPorRenglon(3), M("1.6"));
}

// The collection on the engine: each line's tax is the engine's line, so
// the document's stored totals are the sum of what the lines show.
TEST(ImpuestoLineasMotor, LaColeccionUsaLasFilasDelMotor) {
  auto m = motor("0.16", "0.125", "0.31234567");
  clsRenglonFactura lineas(std::make_shared<ImpuestoLineasMotor>(m));
  struct L {
    const char* item;
    qint32 clase;
    const char* precio;
  };
  Monto suma;
  for (const L& x : {L{"A", 0, "10"}, L{"B", 1, "10.0001"}, L{"C", 2, "7"}}) {
    LineaVenta l;
    l.idItem = QString::fromLatin1(x.item);
    l.idUnidad = QStringLiteral("UND");
    l.Cant = M("3");
    l.PrecioUnitario = M(x.precio);
    l.ClaseI = x.clase;
    l.CalcularTotales();
    bool condensar = true;
    const qint32 i = lineas.AgregarLinea(l, condensar);
    suma = suma + lineas.Linea(i).Impuesto;
  }
  ASSERT_TRUE(m->Totalizar());
  EXPECT_EQ(m->TotalImpuestoGlobal(), suma);
  EXPECT_EQ(m->TotalImpuestoClase(2), M("6.5593"));

  // The document discount is shared by the bases when the engine totals
  // (1.8518, 1.8519 and 1.2963 of 5 over 30, 30.0003 and 21); a discount of
  // 0 gives the lines' own figures back.
  auto& filas = static_cast<ImpuestoLineasMotor&>(lineas.IVARenglon());
  filas.ActualizarDescuentoImpuesto(M("5"));
  ASSERT_TRUE(m->Totalizar());
  EXPECT_EQ(m->TotalBaseImponibleClase(0), M("28.1482"));
  EXPECT_EQ(m->TotalImpuestoClase(0), M("4.5037"));
  EXPECT_EQ(m->TotalImpuestoClase(1), M("3.5186"));  // 28.1484 x 0.125 = 3.51855, half to even
  EXPECT_EQ(m->TotalBaseImponibleGlobal(), M("76.0003"));
  filas.ActualizarDescuentoImpuesto(Monto());
  ASSERT_TRUE(m->Totalizar());
  EXPECT_EQ(m->TotalImpuestoGlobal(), suma);
}

}  // namespace
