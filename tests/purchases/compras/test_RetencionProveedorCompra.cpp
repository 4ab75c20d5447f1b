// The supplier's VAT withholding on a new purchase, on each engine: the
// supplier's scheme shows the box and withholds, "DEF" hides it, unchecking
// withholds nothing and checking again reads the supplier's scheme back.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "compras/TotalizacionCompra.h"
#include "entorno/RegionalVelmora.h"
#include "taxes/clsImpuesto.h"

namespace {

// Loads two tax rates straight into a clsImpuesto and, through SQL, a supplier whose scheme
// withholds 75 % of one of them, then drives a TotalizacionCompra over both. The scheme is read
// before the bases are typed, and the withheld captions are then read without an explicit refresh.
// A second block, built as a saved purchase on the same engine object, must refuse the change.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

FilaImpuesto fila(const char* id, const char* tasa, qint32 clase) {
  FilaImpuesto f;
  f.idImpuesto = QString::fromLatin1(id);
  f.siglas = QStringLiteral("IVA");
  f.alicuota = T(tasa);
  f.indiceClase = clase;
  return f;
}

class RetencionProveedor : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so without this
    // test the inserts below would still run.
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(motor_.Inicializar({fila("IVA_160", "0.16", 0), fila("IVA_080", "0.08", 1)}));
    // Rows come before the rows that name them: tax and scheme, then the scheme's detail, then the
    // supplier. The detail lists IVA_160 alone, which leaves class 1 without withholding.
    for (const char* s : {
             "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
             "('IVA_160', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)",
             "INSERT INTO EsquemaRetencionesImpuestos (idEsquema, Descripcion) VALUES ('R75', '75%')",
             "INSERT INTO EsquemaRetencionesImpuestos_Detalle (idEsquema, idImpuesto, Porcentaje) VALUES "
             "('R75', 'IVA_160', 0.75)",
             "INSERT INTO Proveedores (idProveedor, Descripcion, EsquemaRetencion) VALUES ('P75', 'RETIENE', 'R75')",
         })
      sql(s);
  }
  // A failed ASSERT leaves only this helper, so the loop in SetUp goes on; gtest then skips the
  // test body.
  void sql(const char* s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QString::fromUtf8(s))) << s << ": " << q.lastError().text().toStdString();
  }
  void base(TotalizacionCompra& t, int c, const char* b) {
    t.montos().BaseTecleada[c] = true;
    ASSERT_TRUE(t.TeclearBase(c, M(b)));
  }
  static QString ret(const char* m) { return QStringLiteral("Ret: ") + M(m).aTextoLocal(RegionalVelmora::locale()); }

  clsImpuesto motor_;
};

TEST_P(RetencionProveedor, EsquemaDelProveedorMarcarYDesmarcar) {
  TotalizacionCompra t(motor_, true);
  ASSERT_TRUE(t.RefrescarRetencionProveedor(db_, QStringLiteral("P75")));
  EXPECT_TRUE(t.SujetoARetencion());
  base(t, 0, "100");
  base(t, 1, "50");
  // The tax is 100 * 0.16 = 16, and 75 % of it is 12.
  EXPECT_EQ(t.TextoRetenido(0), ret("12"));
  EXPECT_TRUE(t.TextoRetenido(1).isEmpty());  // the scheme lists no reduced rate

  ASSERT_TRUE(t.MarcarRetencionIVA(db_, QStringLiteral("P75"), false));
  EXPECT_TRUE(t.TextoRetenido(0).isEmpty());
  ASSERT_TRUE(t.MarcarRetencionIVA(db_, QStringLiteral("P75"), true));
  EXPECT_TRUE(t.SujetoARetencion());
  EXPECT_EQ(t.TextoRetenido(0), ret("12"));
  // 100 + 16 + 50 + 4: the withheld 12 is not taken off the total.
  EXPECT_EQ(t.montos().TotalDeCompra, M("170"));
}

TEST_P(RetencionProveedor, ProveedorDefSinRetencionYDesconocidoFalla) {
  TotalizacionCompra t(motor_, true);
  ASSERT_TRUE(t.RefrescarRetencionProveedor(db_, QStringLiteral("DEF")));
  EXPECT_FALSE(t.SujetoARetencion());
  EXPECT_FALSE(t.RefrescarRetencionProveedor(db_, QStringLiteral("NOEXISTE")));

  // P75 does have a scheme, so it is the false given here that makes the call fail and keeps the
  // box unchecked.
  TotalizacionCompra guardada(motor_, false);
  EXPECT_FALSE(guardada.MarcarRetencionIVA(db_, QStringLiteral("P75"), true));
  EXPECT_FALSE(guardada.SujetoARetencion());
}

VELMORA_EN_CADA_MOTOR(RetencionProveedor);

}  // namespace
