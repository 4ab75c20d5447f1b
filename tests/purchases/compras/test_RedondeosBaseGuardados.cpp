// The base roundings of a posted purchase on its tax rows, on each engine:
// each class's rounding lands on the row of that class's tax even when
// another class has the same rate, signed like the rows of a credit note,
// and classes without a rounding keep their rows untouched.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "compras/TotalizacionCompra.h"
#include "taxes/clsImpuesto.h"

namespace {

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

class RedondeosGuardados : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The reduced and the additional class share the 8 % rate.
    ASSERT_TRUE(motor_.Inicializar({fila("IVA_160", "0.16", 0), fila("IVA_080", "0.08", 1), fila("LUJ_080", "0.08", 2)}));
    sql("INSERT INTO Compras (Fiscal) VALUES (1)");
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT MAX(idCompra) FROM Compras")) && q.next());
    compra_ = q.value(0).toInt();
  }
  // The tax rows the posting wrote, negative for a credit note.
  void filas(bool negativas) {
    struct F {
      const char* id;
      const char* base;
      const char* tasa;
      const char* impuesto;
    };
    for (const F& f : {F{"IVA_160", "100.0625", "0.16", "16.01"}, F{"IVA_080", "50", "0.08", "4"},
                       F{"LUJ_080", "25", "0.08", "2"}}) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO Compras_Impuestos (idCompra, idImpuesto, BaseImponible, "
                                           "Alicuota, Impuesto, Exento) VALUES (?, ?, ?, ?, ?, 0)")));
      const Monto signo = negativas ? M("-1") : M("1");
      q.addBindValue(compra_);
      q.addBindValue(QString::fromLatin1(f.id));
      q.addBindValue((M(f.base) * signo).toStringFijo());
      q.addBindValue(QString::fromLatin1(f.tasa));
      q.addBindValue((M(f.impuesto) * signo).toStringFijo());
      ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QStringList ajustes() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idImpuesto, RedBI, RedImpuesto FROM Compras_Impuestos ORDER BY "
                                      "idImpuesto")));
    while (q.next())
      r << q.value(0).toString() + u' ' + Monto::desdeVariant(q.value(1))->toString() + u' ' +
               Monto::desdeVariant(q.value(2))->toString();
    return r;
  }
  // A new purchase: the tax 16.01 typed on the general class printed as
  // 100.06, 50 on the reduced class, 25 on the additional one printed 25.03.
  void teclear(TotalizacionCompra& t) {
    t.montos().ImpuestoTecleado[0] = true;
    ASSERT_TRUE(t.TeclearImpuesto(0, M("16.01")));
    ASSERT_EQ(t.AplicarRedondeo(0, M("100.06")), TotalizacionCompra::Redondeo::Aceptado);
    t.montos().BaseTecleada[1] = true;
    ASSERT_TRUE(t.TeclearBase(1, M("50")));
    t.montos().BaseTecleada[2] = true;
    ASSERT_TRUE(t.TeclearBase(2, M("25")));
    ASSERT_EQ(t.AplicarRedondeo(2, M("25.03")), TotalizacionCompra::Redondeo::Aceptado);
    ASSERT_TRUE(t.ActualizarTotalizacion(true));
  }

  clsImpuesto motor_;
  qint32 compra_ = 0;
};

TEST_P(RedondeosGuardados, CadaClaseEnLaFilaDeSuImpuesto) {
  filas(false);
  TotalizacionCompra t(motor_, true);
  teclear(t);
  ASSERT_TRUE(t.GuardarRedondeosBase(db_, compra_, false));
  EXPECT_EQ(ajustes(), (QStringList{QStringLiteral("IVA_080 0 0"), QStringLiteral("IVA_160 -0.0025 0"),
                                    QStringLiteral("LUJ_080 0.03 0")}));
}

TEST_P(RedondeosGuardados, NotaDeCreditoConElSignoDeSusFilas) {
  filas(true);
  TotalizacionCompra t(motor_, true);
  teclear(t);
  ASSERT_TRUE(t.GuardarRedondeosBase(db_, compra_, true));
  EXPECT_EQ(ajustes(), (QStringList{QStringLiteral("IVA_080 0 0"), QStringLiteral("IVA_160 0.0025 0"),
                                    QStringLiteral("LUJ_080 -0.03 0")}));
}

TEST_P(RedondeosGuardados, SinFilaDeLaClaseFallaParaDeshacerElPosteo) {
  // The posting wrote no row for the additional class.
  filas(false);
  sql(QStringLiteral("DELETE FROM Compras_Impuestos WHERE idImpuesto = 'LUJ_080'"));
  TotalizacionCompra t(motor_, true);
  teclear(t);
  EXPECT_FALSE(t.GuardarRedondeosBase(db_, compra_, false));
}

VELMORA_EN_CADA_MOTOR(RedondeosGuardados);

}  // namespace
