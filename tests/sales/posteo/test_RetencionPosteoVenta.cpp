// A sale's income-tax withholding through the posting and back, on each
// engine: what the posting stores is what the sale loads again, to the
// last decimal, on a new sale and on a stored one, and a withholding taken
// away leaves 0 withheld.
#include <gtest/gtest.h>

#include "PruebaPosteo.h"
#include "almacen/CargaVenta.h"
#include "cambios/clsRegTS.h"
#include "lineas/clsRenglonFactura.h"

namespace {

// Checks a round trip: retencion builds a withholding, the test posts it inside a sale, cargada
// reads that sale back by id and iguales compares the two field by field. The base fixture
// supplies the database, the request and the engine, and each later save needs the stamp returned
// by the one before.
class RetencionPosteo : public PruebaPosteo {
 protected:
  // The amount is taken as given, not worked out from base and rate, and must be valid invariant
  // number text since the parse result is dereferenced unchecked. Voucher 0 means none and leaves
  // its string empty; 7 gives 20260300000007.
  static RetencionISLRVenta retencion(const char* monto, qint32 comprobante) {
    RetencionISLRVenta r;
    r.AplicaRetISLR = true;
    r.RetISLR_idRetencion = QStringLiteral("H01");
    r.RetISLR_PersoneriaBeneficiario = 1;
    r.RetISLR_DomicilioBeneficiario = 1;
    r.RetISLR_Base = *Monto::leerInvariante(QStringLiteral("18.4321"));
    r.RetISLR_Alicuota = Monto(3);
    r.RetISLR_Monto = *Monto::leerInvariante(QString::fromLatin1(monto));
    r.RetISLR_Sustraendo = *Monto::leerInvariante(QStringLiteral("0.0001"));
    r.RetISLR_CorrelativoNumero = comprobante;
    r.RetISLR_CorrelativoString = comprobante ? QStringLiteral("2026030000000%1").arg(comprobante) : QString();
    return r;
  }
  // Loads into a fresh header, lines and stamp, so no value can carry over from the request that
  // was posted.
  RetencionISLRVenta cargada(qint32 id) {
    EncabezadoVenta e;
    clsRenglonFactura lineas;
    clsRegTS sello;
    CargaVenta c(db_);
    EXPECT_TRUE(c.CargarVenta(id, e, lineas, sello, false)) << c.Motivo().toStdString();
    return e.RetencionISLR;
  }
  // Amounts are compared as fixed text, so a difference in the last decimal shows in the failure
  // message.
  static void iguales(const RetencionISLRVenta& a, const RetencionISLRVenta& b) {
    EXPECT_EQ(a.AplicaRetISLR, b.AplicaRetISLR);
    EXPECT_EQ(a.RetISLR_idRetencion, b.RetISLR_idRetencion);
    EXPECT_EQ(a.RetISLR_PersoneriaBeneficiario, b.RetISLR_PersoneriaBeneficiario);
    EXPECT_EQ(a.RetISLR_DomicilioBeneficiario, b.RetISLR_DomicilioBeneficiario);
    EXPECT_EQ(a.RetISLR_Base.toStringFijo(), b.RetISLR_Base.toStringFijo());
    EXPECT_EQ(a.RetISLR_Alicuota.toStringFijo(), b.RetISLR_Alicuota.toStringFijo());
    EXPECT_EQ(a.RetISLR_Monto.toStringFijo(), b.RetISLR_Monto.toStringFijo());
    EXPECT_EQ(a.RetISLR_Sustraendo.toStringFijo(), b.RetISLR_Sustraendo.toStringFijo());
    EXPECT_EQ(a.RetISLR_CorrelativoNumero, b.RetISLR_CorrelativoNumero);
    EXPECT_EQ(a.RetISLR_CorrelativoString, b.RetISLR_CorrelativoString);
  }
};

TEST_P(RetencionPosteo, LaVentaCargaLaRetencionQueGuardo) {
  SolicitudPosteoVenta s = venta();
  // Only saved, the sale stays unrealised, so the later saves can still change it.
  s.SoloGuardar = true;
  s.Encabezado.RetencionISLR = retencion("0.5529", 0);
  auto p = posteo(db_);
  ResultadoPosteoVenta r = p->GuardarVenta(s, nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  const qint32 id = r.Encabezado.idVenta;
  iguales(cargada(id), retencion("0.5529", 0));

  // Saved again under its stamp with the voucher it got.
  SolicitudPosteoVenta v = venta(false);
  v.SoloGuardar = true;
  v.Encabezado.idVenta = id;
  v.Sello = r.Sello;
  // One unit more in the fourth decimal than the first save, so a row left unchanged would fail
  // the comparison.
  v.Encabezado.RetencionISLR = retencion("0.5530", 7);
  r = p->GuardarVenta(v, nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  iguales(cargada(id), retencion("0.5530", 7));

  // Taken away: 0 withheld, not Null, and nothing to load.
  v.Sello = r.Sello;
  v.Encabezado.RetencionISLR = RetencionISLRVenta{};
  r = p->GuardarVenta(v, nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  // In SQL a Null amount does not satisfy = 0, so the count is 1 only if a real zero was stored.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Ventas WHERE idVenta = %1 AND RetISLR_Monto = 0 AND "
                                 "RetISLR_idRetencion IS NULL AND RetISLR_PersoneriaBeneficiario IS NULL")
                      .arg(id))
                .toInt(),
            1);
  EXPECT_FALSE(cargada(id).AplicaRetISLR);
}

VELMORA_EN_CADA_MOTOR(RetencionPosteo);

}  // namespace
