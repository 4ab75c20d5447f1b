// The cash voucher (21): one row of the caller's texts in their fixed order
// and the typed amount in words as the last column; texts with quotes and
// SQL in them come back as written, a blank text as NULL; a voucher without
// its amount, with an amount of another kind or with a column that is not
// the voucher's is refused. On each engine.
#include "PruebaVentas.h"
#include "engine/FuncionesVuzazir.h"
#include "querybuilder/RamaComprobanteCaja.h"

namespace ventas_prueba {
namespace {

// Each test fills a context's Parametros, lets rama.Preparar turn them into SQL, and hands the
// context to Columnas, which runs that SQL on the engine under test. GoogleTest builds a new
// fixture per test, but the cases looping inside one test share the same rama.
class ComprobanteCaja : public PruebaVentas {
 protected:
  // The columns in the order the query gave them, and its one row.
  QStringList Columnas(const ContextoCorridaReporte& c, QStringList* fila) {
    QStringList r;
    clsRecordset rs;
    // EXPECT rather than ASSERT, because GoogleTest's fatal assertions cannot be used in a
    // function that returns a value; after a failed open the code below still runs.
    EXPECT_TRUE(db_.AbrirRsParam(rs, c.SQL, c.Valores, {.avisarError = false}))
        << c.SQL.toStdString() << ": " << db_.UltimoError().text().toStdString();
    int filas = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
      ++filas;
      // Cleared per record, so fila ends up holding the last row only; with no rows it stays as
      // the caller passed it, and the count check below reports either case.
      fila->clear();
      for (int i = 0; i < rs.NumeroCampos(); ++i) *fila << Texto(rs.Valor(i));
    }
    EXPECT_EQ(filas, 1);
    // Names come from the recordset's fields in query order, so comparing the returned list checks
    // the order of the columns as well as their presence.
    for (int i = 0; i < rs.NumeroCampos(); ++i) r << rs.NombreCampo(i);
    return r;
  }
  RamaComprobanteCaja rama;
};

TEST_P(ComprobanteCaja, LosTextosDelLlamadorYElMontoEnLetrasAlFinal) {
  const QStringList columnas{"cpoTituloRecibo",   "cpoCodigo",         "cpoConcepto",
                             "cpoFecha",          "cpoBeneficiario",   "cpoMontoEnNumeros",
                             "cpoNombreBeneficiario", "cpoDetallesRecibo", "cpoMontoEnLetras"};
  const struct {
    const char* que;
    const char* concepto;
    const char* beneficiario;
    const char* monto;
    const char* inicioLetras;
  } casos[] = {
      {"plain texts", "ABONO", "JUAN", "100", "CIEN"},
      {"quotes and SQL in the texts", "PAGO D'ORO'; DROP TABLE Ventas; --", "O'HARA \\ \"X\"", "1250.5",
       "UN MIL DOSCIENTOS CINCUENTA"},
      {"a blank text is no value", "   ", "", "0.01", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    auto ctx = Contexto(21, 0, true);
    // Given in another order than the design reads them.
    ctx->Parametros.ColumnaConstante(QStringLiteral("cpoDetallesRecibo"), QStringLiteral("EFECTIVO"));
    ctx->Parametros.ColumnaConstante(QStringLiteral("cpoTituloRecibo"), QStringLiteral("COMPROBANTE DE INGRESO POR CAJA"));
    ctx->Parametros.ColumnaConstante(QStringLiteral("cpoCodigo"), QStringLiteral("000042"));
    // A blank concept goes in as a null QVariant, while the blank beneficiary below goes in as an
    // empty string; the third case expects NULL back from both.
    ctx->Parametros.ColumnaConstante(QStringLiteral("cpoConcepto"), QString::fromUtf8(c.concepto).trimmed().isEmpty()
                                                                      ? QVariant()
                                                                      : QVariant(QString::fromUtf8(c.concepto)));
    ctx->Parametros.ColumnaConstante(QStringLiteral("cpoFecha"), QStringLiteral("02-may-26"));
    ctx->Parametros.ColumnaConstante(QStringLiteral("cpoBeneficiario"), QString::fromUtf8(c.beneficiario));
    // The figure is printed from this text exactly as given, so "1250.5" must come back as
    // "1250.5"; the words come from the separate Monto amount set below.
    ctx->Parametros.ColumnaConstante(QStringLiteral("cpoMontoEnNumeros"), QString::fromLatin1(c.monto));
    ctx->Parametros.ColumnaConstante(QStringLiteral("cpoNombreBeneficiario"), QStringLiteral("Beneficiario:"));
    const Monto monto = *Monto::leerInvariante(QString::fromLatin1(c.monto));
    ctx->Parametros.Importe(QStringLiteral("Monto"), monto);
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
    QStringList fila;
    EXPECT_EQ(Columnas(*ctx, &fila), columnas);
    // The expected words come from calling the function here, so the literal prefix, such as
    // "CIEN" for 100, is what pins their content. The empty prefix of the 0.01 case matches
    // anything.
    const QString letras = FuncionesVuzazir::CifraEnLetrasMoneda(&app, monto, true);
    EXPECT_TRUE(letras.startsWith(QString::fromLatin1(c.inicioLetras))) << letras.toStdString();
    const QString concepto = QString::fromUtf8(c.concepto).trimmed().isEmpty() ? QStringLiteral("NULL")
                                                                                : QString::fromUtf8(c.concepto);
    const QString beneficiario =
        QString::fromUtf8(c.beneficiario).isEmpty() ? QStringLiteral("NULL") : QString::fromUtf8(c.beneficiario);
    // cpoDetallesRecibo was set first but is expected eighth, just before the words.
    EXPECT_EQ(fila, (QStringList{"COMPROBANTE DE INGRESO POR CAJA", "000042", concepto, "02-may-26", beneficiario,
                                 QString::fromLatin1(c.monto), "Beneficiario:", "EFECTIVO", letras}));
    // No table, condition or order of its own.
    EXPECT_FALSE(ctx->SQL.contains(QStringLiteral(" FROM "), Qt::CaseInsensitive));
    // No bound values means the texts travel inside the SQL itself, so the quotes and the
    // backslash of the second case test their escaping on each engine.
    EXPECT_TRUE(ctx->Valores.isEmpty());
  }
}

TEST_P(ComprobanteCaja, SinMontoOConOtraColumnaNoSePreparaNada) {
  const struct {
    const char* que;
    std::function<void(ParametrosReporte&)> poner;
  } casos[] = {
      {"no amount", [](ParametrosReporte&) {}},
      {"the amount as text", [](ParametrosReporte& p) { p.Codigo(QStringLiteral("Monto"), QStringLiteral("1O0")); }},
      {"the amount as a number", [](ParametrosReporte& p) { p.Entero(QStringLiteral("Monto"), 100); }},
      {"a column of another report",
       [](ParametrosReporte& p) {
         // The amount is valid here, so only the foreign column can cause the refusal.
         p.Importe(QStringLiteral("Monto"), Monto(5));
         p.ColumnaConstante(QStringLiteral("cpoTOTAL"), QStringLiteral("5"));
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    auto ctx = Contexto(21);
    ctx->Parametros.ColumnaConstante(QStringLiteral("cpoConcepto"), QStringLiteral("ABONO"));
    c.poner(ctx->Parametros);
    EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
    EXPECT_TRUE(ctx->SQL.isEmpty());
    // A refusal must leave a reason in Motivo as well as an empty SQL.
    EXPECT_FALSE(ctx->Motivo.isEmpty());
  }
}

// TEST_P bodies run only once their suite is instantiated, so this line must stay.
VELMORA_EN_CADA_MOTOR(ComprobanteCaja);

}  // namespace
}  // namespace ventas_prueba
