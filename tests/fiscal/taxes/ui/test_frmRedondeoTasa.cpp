// The rounding of a stored purchase tax row asked of the user, on each
// engine: the row of the rate being rounded and no other, figures at most
// twice the currency's minimum from what is stored (measured always from
// the stored figure), and nothing written unless exactly one row of the
// rate was shown and the user accepted.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

#include <vector>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/IPreguntaRedondeo.h"
#include "taxes/RedondeoTasa.h"
#include "taxes/ui/frmRedondeoTasa.h"
#include "ui/CamposFormulario.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

class RedondeoTasaPrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Compras (Fiscal) VALUES (1)");
    compra_ = valor("SELECT MAX(idCompra) FROM Compras").toInt();
    // The 8 % row comes first by code: a dialog that took the first row
    // would round it instead of the 16 % one.
    fila("IVA_080", "50", "0.08", "0", "4");
    fila("IVA_160", "100", "0.16", "5", "16");
    CamposFormulario::establecerGlobo([this](QWidget* caja, const QString& texto, const QString& titulo, int) {
      globos.push_back({caja, texto, titulo});
    });
  }
  void TearDown() override {
    CamposFormulario::establecerGlobo({});
    PruebaConEsquema::TearDown();
  }
  void fila(const char* id, const char* base, const char* tasa, const char* exento, const char* impuesto) {
    sql(QStringLiteral("INSERT INTO Compras_Impuestos (idCompra, idImpuesto, BaseImponible, Alicuota, Exento, "
                       "Impuesto) VALUES (%1, '%2', %3, %4, %5, %6)")
            .arg(QString::number(compra_), QLatin1String(id), QLatin1String(base), QLatin1String(tasa),
                 QLatin1String(exento), QLatin1String(impuesto)));
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const char* s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QString::fromUtf8(s)) && q.next()) << s;
    return q.value(0);
  }
  // The rounding adjustments of each row, "id RedBI RedImpuesto".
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
  RedondeoTasa cargado(const char* tasa, const char* descuento = "0") {
    RedondeoTasa r;
    EXPECT_TRUE(r.Cargar(db_, AlmacenImpuestos::kCompra, compra_, T(tasa), M(descuento), M("0.01")));
    return r;
  }
  static QString texto(QLineEdit* caja) { return caja->text(); }

  struct Globo {
    QWidget* caja;
    QString texto, titulo;
  };
  std::vector<Globo> globos;
  MensajesGuionados mensajes;
  qint32 compra_ = 0;
};

// The user's side of the dialog, scripted: figures typed into boxes, then
// accepted or cancelled.
class PreguntaGuionada : public IPreguntaRedondeo {
 public:
  bool Preguntar(RedondeoTasa& r) override {
    ++veces;
    for (const auto& [casilla, valor] : tecleado) r.Proponer(casilla, valor);
    return aceptar;
  }
  std::vector<std::pair<int, Monto>> tecleado;
  bool aceptar = true;
  int veces = 0;
};

}  // namespace

TEST_P(RedondeoTasaPrueba, TheRowOfTheRateIsShownAndEachFigureMovesAtMostTwiceTheMinimum) {
  RedondeoTasa r = cargado("0.16", "3");
  ASSERT_TRUE(r.TodoOK());
  EXPECT_EQ(r.IdImpuesto(), QStringLiteral("IVA_160"));
  EXPECT_EQ(r.Guardado(RedondeoTasa::kBase), M("100"));
  EXPECT_EQ(r.Guardado(RedondeoTasa::kExento), M("5"));
  EXPECT_EQ(r.Tolerancia(), M("0.02"));
  struct Caso {
    int casilla;
    const char* valor;
    bool aceptado;
  };
  for (const Caso& c : {Caso{RedondeoTasa::kImpuesto, "16.02", true}, Caso{RedondeoTasa::kImpuesto, "15.98", true},
                        Caso{RedondeoTasa::kImpuesto, "16.03", false}, Caso{RedondeoTasa::kDescuento, "3.02", true},
                        Caso{RedondeoTasa::kDescuento, "2.97", false}, Caso{RedondeoTasa::kTotal, "121", false}}) {
    SCOPED_TRACE(c.valor);
    EXPECT_EQ(r.Proponer(c.casilla, M(c.valor)), c.aceptado);
  }
  // What was accepted last stays; the totals follow it.
  EXPECT_EQ(r.Aceptado(RedondeoTasa::kImpuesto), M("15.98"));
  EXPECT_EQ(r.Aceptado(RedondeoTasa::kTotal), M("120.98"));
  EXPECT_EQ(r.Aceptado(RedondeoTasa::kAPagar), M("117.96"));

  // A rate no row has loads nothing; two rows of one rate are shown but
  // never taken.
  EXPECT_FALSE(cargado("0.12").TodoOK());
  fila("IVA_16B", "10", "0.16", "0", "1.6");
  EXPECT_FALSE(cargado("0.16").TodoOK());
}

TEST_P(RedondeoTasaPrueba, OnlyAnAcceptedSingleRowOfTheRateIsWrittenWithItsDiscountHandedBack) {
  PreguntaGuionada p;
  p.tecleado = {{RedondeoTasa::kBase, M("100.01")}, {RedondeoTasa::kImpuesto, M("16.02")},
                {RedondeoTasa::kDescuento, M("2.99")}};
  Monto descuento = M("3");
  p.aceptar = false;
  EXPECT_FALSE(AlmacenImpuestos::EstablecerRedondeoPreguntando(db_, AlmacenImpuestos::kCompra, compra_, T("0.16"),
                                                               descuento, M("0.01"), p));
  EXPECT_EQ(descuento, M("3"));
  EXPECT_EQ(ajustes(), (QStringList{"IVA_080 0 0", "IVA_160 0 0"}));

  p.aceptar = true;
  EXPECT_TRUE(AlmacenImpuestos::EstablecerRedondeoPreguntando(db_, AlmacenImpuestos::kCompra, compra_, T("0.16"),
                                                              descuento, M("0.01"), p));
  EXPECT_EQ(descuento, M("2.99"));
  EXPECT_EQ(ajustes(), (QStringList{"IVA_080 0 0", "IVA_160 0.01 0.02"}));

  // Two rows of the rate: not even asked.
  fila("IVA_16B", "10", "0.16", "0", "1.6");
  const int veces = p.veces;
  EXPECT_FALSE(AlmacenImpuestos::EstablecerRedondeoPreguntando(db_, AlmacenImpuestos::kCompra, compra_, T("0.16"),
                                                               descuento, M("0.01"), p));
  EXPECT_EQ(p.veces, veces);
}

// The dialog: a correction too far shows the stored figure again with the
// balloon, keeps the last accepted one, and accepting takes what is shown.
TEST_P(RedondeoTasaPrueba, TheDialogTakesTheFiguresShownAndRefusesOnesTooFar) {
  RedondeoTasa r = cargado("0.16");
  frmRedondeoTasa f;
  f.Mostrar(r);
  EXPECT_FALSE(f.txtMonto(RedondeoTasa::kDescuento)->isEnabled());
  EXPECT_FALSE(f.Label1(RedondeoTasa::kAPagar)->isEnabled());
  EXPECT_EQ(Monto::leer(f.txtMonto(RedondeoTasa::kTotal)->text()), M("121"));

  f.txtMonto(RedondeoTasa::kBase)->setText(M("100.01").aTextoLocal());
  EXPECT_TRUE(f.Local_Verificar());
  EXPECT_EQ(Monto::leer(f.txtMonto(RedondeoTasa::kTotal)->text()), M("121.01"));
  f.txtMonto(RedondeoTasa::kBase)->setText(M("100.03").aTextoLocal());
  EXPECT_FALSE(f.Local_Verificar());
  EXPECT_EQ(Monto::leer(f.txtMonto(RedondeoTasa::kBase)->text()), M("100"));
  EXPECT_EQ(r.Aceptado(RedondeoTasa::kBase), M("100.01"));
  ASSERT_EQ(globos.size(), 1u);
  EXPECT_EQ(globos[0].caja, f.txtMonto(RedondeoTasa::kBase));
  EXPECT_EQ(globos[0].titulo, QString::fromUtf8("Error de validación"));

  f.bAceptar()->click();
  EXPECT_TRUE(f.SeAcepto());
  EXPECT_EQ(r.Aceptado(RedondeoTasa::kBase), M("100"));
  EXPECT_EQ(r.Aceptado(RedondeoTasa::kDescuento), M("0"));

  RedondeoTasa otra = cargado("0.16");
  f.Mostrar(otra);
  f.bCancelar()->click();
  EXPECT_FALSE(f.SeAcepto());
}

VELMORA_EN_CADA_MOTOR(RedondeoTasaPrueba);
