// The commission listing (27): the rows of the calculation named by its
// values, zero commissions left out, one beneficiary when asked, by
// beneficiary and date, with the beneficiary's name by its kind; with no
// calculation every stored one of the run's company, and the beneficiary
// still restricts them; a calculation named in part refused; hostile
// values refused or matched literally. On each engine.
#include "PruebaCuentas.h"
#include "querybuilder/RamaListadoComisiones.h"

namespace cuentas_prueba {
namespace {

class ListadoComisiones : public PruebaCuentas {
 protected:
  void SetUp() override {
    PruebaCuentas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    OtraCompania();
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'CLIENTE UNO')"));
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C2', 'CLIENTE DOS')"));
    // March's calculation of DEF: C2 before C1 by date, a zero commission of
    // C3; February's of DEF; March's of OTRA, with signs of SQL in its
    // concept.
    fila("DEF", 3, "TAG VIP", "C1", "100", "5", "2026-03-20");
    fila("DEF", 3, "TAG VIP", "C3", "40", "0", "2026-03-21");
    fila("DEF", 3, "TAG VIP", "C2", "200", "10", "2026-03-10");
    fila("DEF", 3, "TAG VIP", "C9", "10", "1", "2026-03-11");
    fila("DEF", 2, "TAG VIP", "C1", "60", "3", "2026-02-15");
    fila("OTRA", 3, "TAG % -- 1=1", "C1", "80", "4", "2026-03-05");
  }
  void fila(const char* compania, int mes, const char* concepto, const char* beneficiario, const char* base,
            const char* comision, const char* fecha) {
    // Written the way the program writes its rows, dates included.
    const QVariantList v{QString::fromLatin1(compania),
                         QString::fromLatin1(beneficiario),
                         mes,
                         QString::fromUtf8(concepto),
                         generado(),
                         QString::fromLatin1(base),
                         QString::fromLatin1(comision),
                         QDateTime(QDate::fromString(QString::fromLatin1(fecha), Qt::ISODate), QTime(0, 0))};
    ASSERT_TRUE(db_.EjecutarSQLParam(
        QStringLiteral("INSERT INTO CalculosDeComisionesMensuales (idCompania, TipoBeneficiario, Sobre, "
                       "CodigoBeneficiario, Anno, Mes, Concepto, GeneradoPor, FechaGeneracion, Base, Comision, Fecha) "
                       "VALUES (?, 2, 0, ?, 2026, ?, ?, 'ANA', ?, ?, ?, ?)"),
        nullptr, v, {.avisarError = false}))
        << db_.UltimoError().text().toStdString();
  }
  static QDateTime generado() { return QDateTime(QDate(2026, 4, 1), QTime(8, 15, 30)); }
  // The calculation as the window names it.
  static void calculo(ParametrosReporte& p, const char* compania, int mes, const char* concepto) {
    p.Codigo(QStringLiteral("idCompania"), QString::fromLatin1(compania));
    p.Codigo(QStringLiteral("Concepto"), QString::fromUtf8(concepto));
    p.Entero(QStringLiteral("TipoBeneficiario"), 2);
    p.Entero(QStringLiteral("Sobre"), 0);
    p.Entero(QStringLiteral("Anno"), 2026);
    p.Entero(QStringLiteral("Mes"), mes);
    p.Codigo(QStringLiteral("GeneradoPor"), QStringLiteral("ANA"));
    p.Fecha(QStringLiteral("FechaGeneracion"), generado());
  }
  RamaListadoComisiones rama;
};

TEST_P(ListadoComisiones, LasFilasDelCalculoPorBeneficiarioYFecha) {
  const QStringList columnas{"cpoUSUARIO",  "cpoNOMBREPERSONAL",         "cpoFECHA", "cpoDOCUMENTO", "cpoMONTOBASE",
                             "cpoCOMISION", "cpoTIPOCOMISIONNOMBRECORTO"};
  const QString c1 = QStringLiteral("C1|C1: CLIENTE UNO|2026-03-20 00:00|03/2026|100|5|TAG VIP");
  const QString c2 = QStringLiteral("C2|C2: CLIENTE DOS|2026-03-10 00:00|03/2026|200|10|TAG VIP");
  // A beneficiary without a record still prints, with its code alone.
  const QString c9 = QStringLiteral("C9|C9: |2026-03-11 00:00|03/2026|10|1|TAG VIP");
  const struct {
    const char* que;
    std::function<void(ParametrosReporte&)> poner;
    QStringList usuarios;
    QStringList filas;  // empty: only the beneficiaries are compared
  } casos[] = {
      {"March's calculation, zero commissions out",
       [](ParametrosReporte& p) { calculo(p, "DEF", 3, "TAG VIP"); },
       {},
       {c1, c2, c9}},
      {"one beneficiary of it",
       [](ParametrosReporte& p) {
         calculo(p, "DEF", 3, "TAG VIP");
         p.Codigo(QStringLiteral("idPersonal"), QStringLiteral("C2"));
       },
       {},
       {c2}},
      {"another month", [](ParametrosReporte& p) { calculo(p, "DEF", 2, "TAG VIP"); }, {"C1"}, {}},
      {"a concept with signs of SQL, matched as it is",
       [](ParametrosReporte& p) { calculo(p, "OTRA", 3, "TAG % -- 1=1"); },
       {"C1"},
       {}},
      {"the same calculation generated at another moment",
       [](ParametrosReporte& p) {
         calculo(p, "DEF", 3, "TAG VIP");
         p.Fecha(QStringLiteral("FechaGeneracion"), generado().addSecs(1));
       },
       {},
       {}},
      {"generated by somebody else",
       [](ParametrosReporte& p) {
         calculo(p, "DEF", 3, "TAG VIP");
         p.Codigo(QStringLiteral("GeneradoPor"), QStringLiteral("ANA OR 1=1"));
       },
       {},
       {}},
      {"a concept that is a pattern of another", [](ParametrosReporte& p) { calculo(p, "DEF", 3, "TAG%"); }, {}, {}},
      // No calculation: every stored one of the company, zeros included,
      // by beneficiary and date.
      {"no calculation", [](ParametrosReporte&) {}, {"C1", "C1", "C2", "C3", "C9"}, {}},
      {"no calculation keeps the beneficiary",
       [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idPersonal"), QStringLiteral("C2")); },
       {"C2"},
       {}},
      {"a beneficiary that reads as a condition",
       [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idPersonal"), QStringLiteral("C2 OR 1=1")); },
       {},
       {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    auto ctx = Contexto(27);
    c.poner(ctx->Parametros);
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
    if (!c.usuarios.isEmpty())
      EXPECT_EQ(Filas(*ctx, {"cpoUSUARIO"}), c.usuarios);
    else
      EXPECT_EQ(Filas(*ctx, columnas), c.filas);
  }
}

TEST_P(ListadoComisiones, SinAlcanceSinCalculoTodasLasCompanias) {
  auto ctx = Contexto(27, true);
  ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
  EXPECT_EQ(Filas(*ctx, {"cpoUSUARIO"}), (QStringList{"C1", "C1", "C1", "C2", "C3", "C9"}));
  // A named calculation is its own, whatever the scope.
  auto otra = Contexto(27, true);
  calculo(otra->Parametros, "OTRA", 3, "TAG % -- 1=1");
  ASSERT_TRUE(rama.Preparar(Reportes(), *otra));
  EXPECT_EQ(Filas(*otra, {"cpoCOMISION"}), (QStringList{"4"}));
  auto enAlcance = Contexto(27);
  calculo(enAlcance->Parametros, "OTRA", 3, "TAG % -- 1=1");
  ASSERT_TRUE(rama.Preparar(Reportes(), *enAlcance));
  EXPECT_EQ(Filas(*enAlcance, {"cpoCOMISION"}), (QStringList{"4"}));
}

TEST_P(ListadoComisiones, ColumnasConNombreYCalculoIncompletoRechazado) {
  auto ctx = Contexto(27);
  calculo(ctx->Parametros, "DEF", 3, "TAG VIP");
  ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
  for (const QString& c : Columnas(*ctx)) EXPECT_TRUE(c.startsWith(QLatin1String("cpo"))) << c.toStdString();

  // Part of a calculation names none: refused, nothing composed.
  for (const char* falta : {"Mes", "FechaGeneracion", "idCompania"}) {
    SCOPED_TRACE(falta);
    auto parcial = Contexto(27);
    ParametrosReporte completo;
    calculo(completo, "DEF", 3, "TAG VIP");
    for (const QString& n : completo.Nombres())
      if (n.compare(QLatin1String(falta), Qt::CaseInsensitive) != 0) {
        if (completo.TipoDe(n) == ParametrosReporte::Tipo::Entero)
          parcial->Parametros.Entero(n, completo.LeerEntero(n));
        else if (completo.TipoDe(n) == ParametrosReporte::Tipo::Fecha)
          parcial->Parametros.Fecha(n, completo.LeerFecha(n));
        else
          parcial->Parametros.Codigo(n, completo.LeerCodigo(n));
      }
    EXPECT_FALSE(rama.Preparar(Reportes(), *parcial));
    EXPECT_FALSE(parcial->Motivo.isEmpty());
    EXPECT_TRUE(parcial->SQL.isEmpty());
  }
  EsperarRechazados(rama, 27,
                    {{"the month as text", [](ParametrosReporte& p) { p.Codigo("Mes", "3"); }},
                     {"the year as a condition", [](ParametrosReporte& p) { p.Codigo("Anno", "2026 OR 1=1"); }},
                     {"a calculation id of the old kind", [](ParametrosReporte& p) { p.Entero("idCalculo", 1); }},
                     {"a quote in a code", [](ParametrosReporte& p) { p.Codigo("idPersonal", "C2' OR '1'='1"); }}});
}

VELMORA_EN_CADA_MOTOR(ListadoComisiones);

}  // namespace
}  // namespace cuentas_prueba
