// Supplies payments: the unpaid supplies of valid orders split by whether
// their cost is final; a payment needs ticked lines, a provider that exists
// and at least one line it can still pay, and is written with its links in
// one go or not at all; a line is paid once, whichever station comes first.
#include <gtest/gtest.h>

#include "PruebaRoles.h"
#include "personal/AlmacenPagoInsumos.h"

namespace {

using R = AlmacenPagoInsumos::Resultado;

class PagoInsumosServicios : public PruebaRoles {
 protected:
  void SetUp() override {
    PruebaRoles::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ids_ = ordenesConInsumos();
  }
  PagoInsumos pago(QList<qint32> lineas, const char* proveedor = "LAB") {
    PagoInsumos p;
    p.idCompania = QStringLiteral("DEF");
    p.RealizadoPor = QStringLiteral("ANA");
    p.idProveedor = QString::fromLatin1(proveedor);
    p.Detalles = QStringLiteral(" factura 12 ");
    p.Insumos = std::move(lineas);
    return p;
  }
  QStringList pagos() { return filas("SELECT idCompania, idProveedor, Detalles, RealizadoPor FROM PagoInsumosServicios"); }
  QStringList enlaces() {
    return filas("SELECT id, idPagoInsumo FROM OrdenServiciosDetalleInsumos WHERE idPagoInsumo IS NOT NULL ORDER BY id");
  }
  QList<qint32> ids_;  // gauze (final), resin (pending), gauze (final), void order's gauze
};

TEST_P(PagoInsumosServicios, SoloLasOrdenesValidasSeparadasPorCostoFinal) {
  QList<InsumoPendiente> l;
  ASSERT_TRUE(AlmacenPagoInsumos(estacion_).Pendientes(l));
  ASSERT_EQ(l.size(), 3);
  EXPECT_EQ(l[0].id, ids_[0]);
  EXPECT_TRUE(l[0].CostoFinal);
  EXPECT_EQ(l[0].Personal, "P1");
  EXPECT_EQ(l[0].Paciente, "pepe");
  EXPECT_EQ(l[0].Descripcion, "GASA ESTERIL");
  EXPECT_EQ(l[0].Total, std::optional<Monto>(m("7.5")));
  EXPECT_EQ(l[1].id, ids_[1]);
  EXPECT_FALSE(l[1].CostoFinal);
  EXPECT_EQ(l[2].id, ids_[2]);
}

TEST_P(PagoInsumosServicios, ElTextoDelPaciente) {
  struct Caso {
    const char *cliente, *paciente, *historia, *texto;
  };
  const Caso casos[] = {
      {"MARIA GIL", "pepe", "", "pepe"},
      {"MARIA GIL", "maria gil", "", "MARIA GIL"},
      {"MARIA GIL", "", "", "MARIA GIL"},
      {"MARIA GIL", "pepe", "17", "17: pepe"},
      {"MARIA GIL", "", "17", "17: MARIA GIL"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(AlmacenPagoInsumos::TextoPaciente(QString::fromUtf8(c.cliente), QString::fromUtf8(c.paciente),
                                                QString::fromUtf8(c.historia)),
              QString::fromUtf8(c.texto));
}

TEST_P(PagoInsumosServicios, UnPagoVacioOSinProveedorNoSeGuarda) {
  AlmacenPagoInsumos a(estacion_);
  qint32 id = -1, n = -1;
  EXPECT_EQ(a.Pagar(pago({}), id, n), R::SinLineas);
  EXPECT_EQ(a.Pagar(pago({ids_[0]}, "  "), id, n), R::SinProveedor);
  EXPECT_EQ(a.Pagar(pago({ids_[0]}, "NADIE"), id, n), R::ProveedorInexistente);
  // Only a pending-cost line ticked: nothing it can pay.
  EXPECT_EQ(a.Pagar(pago({ids_[1]}), id, n), R::NadaQuePagar);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(pagos().isEmpty());
  EXPECT_TRUE(enlaces().isEmpty());
}

TEST_P(PagoInsumosServicios, PagaLasLineasDeCostoFinalYUnaLineaSoloUnaVez) {
  AlmacenPagoInsumos a(estacion_);
  qint32 id = 0, n = 0;
  ASSERT_EQ(a.Pagar(pago({ids_[0], ids_[1]}), id, n), R::Hecho);
  EXPECT_GT(id, 0);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(pagos(), QStringList{"DEF|LAB|FACTURA 12|ANA"});
  EXPECT_EQ(enlaces(), QStringList{QStringLiteral("%1|%2").arg(ids_[0]).arg(id)});
  // The other station had the same line ticked: only its other line is paid.
  AlmacenPagoInsumos otra(db_);
  qint32 id2 = 0;
  EXPECT_EQ(otra.Pagar(pago({ids_[0]}), id2, n), R::NadaQuePagar);
  ASSERT_EQ(otra.Pagar(pago({ids_[0], ids_[2]}), id2, n), R::Hecho);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(enlaces(), (QStringList{QStringLiteral("%1|%2").arg(ids_[0]).arg(id),
                                    QStringLiteral("%1|%2").arg(ids_[2]).arg(id2)}));
  EXPECT_EQ(pagos().size(), 2);
  QList<InsumoPendiente> l;
  ASSERT_TRUE(a.Pendientes(l));
  ASSERT_EQ(l.size(), 1);
  EXPECT_EQ(l[0].id, ids_[1]);
}

TEST_P(PagoInsumosServicios, UnPasoQueFallaNoDejaNiPagoNiEnlaces) {
  AlmacenPagoInsumos a(estacion_);
  qint32 id = 0, n = 0;
  // The second line's link fails after the payment and the first link.
  hacerFallar("OrdenServiciosDetalleInsumos", "UPDATE",
              QStringLiteral("NEW.id = %1").arg(ids_[2]).toLatin1().constData());
  EXPECT_EQ(a.Pagar(pago({ids_[0], ids_[2]}), id, n), R::Fallido);
  EXPECT_EQ(id, 0);
  EXPECT_TRUE(pagos().isEmpty());
  EXPECT_TRUE(enlaces().isEmpty());
  // The payment row itself fails.
  hacerFallar("PagoInsumosServicios", "INSERT", "NEW.idProveedor = 'DEF'");
  EXPECT_EQ(a.Pagar(pago({ids_[0]}, "DEF"), id, n), R::Fallido);
  EXPECT_TRUE(pagos().isEmpty());
  EXPECT_TRUE(enlaces().isEmpty());
  ASSERT_EQ(a.Pagar(pago({ids_[0]}), id, n), R::Hecho);
  EXPECT_EQ(enlaces().size(), 1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(PagoInsumosServicios);
