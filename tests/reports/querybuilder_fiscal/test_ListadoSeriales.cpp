// The serial listing (56): the rows the serial browser stored under one
// instance, optionally of one item and a period, in the order chosen, each
// with its item and the line category of its third detail value. Every
// value typed and bound. On each engine.
#include <functional>

#include "PruebaFiscal.h"
#include "querybuilder/RamaListadoSeriales.h"

namespace fiscal_prueba {
namespace {

// Three rows under I1 and one under I2, chosen so that each order gives a different list: Ordenar
// gives S2, S1, S3, the deposit S1, S3, S2, and the serial S1, S2, S3. S9, under I2, stands in no
// expected list, so a query that lost the instance would show it.
class ListadoSeriales : public PruebaFiscal {
 protected:
  void SetUp() override {
    PruebaFiscal::SetUp();
    // A skip or a failed assertion in the base SetUp leaves only that function; without this check
    // the inserts would still run.
    if (IsSkipped() || HasFatalFailure()) return;
    Item(QStringLiteral("A"));
    Item(QStringLiteral("B"));
    sql("INSERT INTO CategoriasRenglones (idCategoria, Descripcion) VALUES ('CAT1', 'CATEGORIA UNO')");
    fila("I1", "S2", "A", "D2", "2026-03-05 10:00:00", 1, "CAT1");
    fila("I1", "S1", "A", "D1", "2026-03-10 10:00:00", 2, "NULL");
    fila("I1", "S3", "B", "D1", "2026-04-02 10:00:00", 3, "NULL");
    fila("I2", "S9", "A", "D1", "2026-03-10 10:00:00", 1, "NULL");
  }
  // Stores one browser row. The word NULL as categoria becomes an SQL null instead of a quoted
  // text. The five texts go in through one arg call, which does not look for placeholders inside
  // the values it puts in; Ordenar then takes the %6 left over.
  void fila(const char* instancia, const char* serial, const char* item, const char* deposito, const char* fecha,
            int ordenar, const char* categoria) {
    const QString v03 =
        QByteArray(categoria) == "NULL" ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(QLatin1String(categoria));
    sql(QStringLiteral("INSERT INTO RptTemporal_SerialesMostrar (idInstancia, Serial, idItem, Deposito, Fecha, "
                       "Ordenar, V03) VALUES ('%1', '%2', '%3', '%4', '%5', %6, ")
            .arg(QLatin1String(instancia), QLatin1String(serial), QLatin1String(item), QLatin1String(deposito),
                 QLatin1String(fecha))
            .arg(ordenar) +
        v03 + u')');
  }
  RamaListadoSeriales rama;
  const QStringList columnas{"cpoidItem", "Serial", "Deposito", "Descripcion", "DescripcionCategoria"};
};

// A row whose V03 is null must stay in the list: S1 and S3 end in NULL, while S2, holding CAT1,
// ends in CATEGORIA UNO. The description has the title, the period if one was given, and the
// order; an item filter adds nothing to it.
TEST_P(ListadoSeriales, LasFilasDeLaInstanciaEnElOrdenElegido) {
  const QString s1 = QStringLiteral("A|S1|D1|ARTICULO A|NULL");
  const QString s2 = QStringLiteral("A|S2|D2|ARTICULO A|CATEGORIA UNO");
  const QString s3 = QStringLiteral("B|S3|D1|ARTICULO B|NULL");
  const struct {
    const char* nombre;
    int orden;  // 0: not given
    const char* item;
    bool marzo;
    QStringList filas;
    const char* descripcion;
  } casos[] = {
      // Newest first, as the browser numbered them.
      {"por fecha", 1, "", false, {s2, s1, s3}, "Seriales\r\nOrdenar por Fecha\r\n"},
      {"sin orden", 0, "", false, {s2, s1, s3}, "Seriales\r\nOrdenar por Fecha\r\n"},
      {"por depósito", 2, "", false, {s1, s3, s2}, "Seriales\r\nOrdenar por Deposito\r\n"},
      {"por serial", 3, "", false, {s1, s2, s3}, "Seriales\r\nOrdenar por Serial\r\n"},
      {"un artículo", 1, "B", false, {s3}, "Seriales\r\nOrdenar por Fecha\r\n"},
      {"en marzo", 3, "", true, {s1, s2}, "Seriales\r\nMarzo 2026\r\nOrdenar por Serial\r\n"},
  };
  // The stored rows were chosen when they were stored: the company scope
  // changes nothing.
  for (const auto& c : casos) {
    for (bool sinAlcance : {false, true}) {
      SCOPED_TRACE(std::string(c.nombre) + (sinAlcance ? " sin alcance" : ""));
      auto ctx = Contexto(56, 1, sinAlcance);
      ctx->Parametros.Codigo(QStringLiteral("idInstancia"), QStringLiteral("I1"));
      ctx->Parametros.TextoMostrado(QStringLiteral("Descripcion"), QStringLiteral("Seriales"));
      // Set only when the case names them, so that absence is tested too: without Orden, the list
      // and its description are those of order 1.
      if (c.orden) ctx->Parametros.Entero(QStringLiteral("Orden"), c.orden);
      if (*c.item) ctx->Parametros.Codigo(QStringLiteral("idItem"), QString::fromLatin1(c.item));
      if (c.marzo) {
        ctx->Parametros.Fecha(QStringLiteral("Desde"), QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
        ctx->Parametros.Fecha(QStringLiteral("Hasta"), QDateTime(QDate(2026, 3, 31), QTime(0, 0)));
      }
      ASSERT_TRUE(Admite(rama, *ctx));
      ASSERT_TRUE(rama.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
      EXPECT_EQ(Filas(*ctx, columnas), c.filas);
      EXPECT_EQ(ctx->DescripcionFiltro, QString::fromUtf8(c.descripcion));
    }
  }
}

// There are two ways to be turned down. Admite refuses a value by its type or its text, and the
// test stops there; the other cases pass Admite, and Preparar must then return false with a reason
// and no SQL.
TEST_P(ListadoSeriales, ValoresQueNoHacenUnListado) {
  using T = ParametrosReporte;
  const struct {
    const char* nombre;
    std::function<void(T&)> poner;
    bool admitido;
  } casos[] = {
      {"sin instancia", [](T&) {}, true},
      {"orden fuera de los ofrecidos", [](T& p) { p.Entero(QStringLiteral("Orden"), 4); }, true},
      {"período sin fin", [](T& p) { p.Fecha(QStringLiteral("Desde"), QDateTime(QDate(2026, 3, 1), QTime(0, 0))); },
       true},
      {"orden escrito como texto", [](T& p) { p.Codigo(QStringLiteral("Orden"), QStringLiteral("1")); }, false},
      {"instancia con comillas", [](T& p) { p.Codigo(QStringLiteral("idInstancia"), QStringLiteral("I1' OR '1'='1")); },
       false},
      {"texto de consulta", [](T& p) { p.Codigo(QStringLiteral("id1"), QStringLiteral("SELECT 1")); }, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto ctx = Contexto(56, 1);
    // The other cases get a good instance so that its absence cannot be what refuses them. The
    // exceptions are found by name: renaming "sin instancia" in the table alone would give it I1
    // and undo the case.
    if (QByteArray(c.nombre) != "sin instancia" && QByteArray(c.nombre) != "instancia con comillas")
      ctx->Parametros.Codigo(QStringLiteral("idInstancia"), QStringLiteral("I1"));
    c.poner(ctx->Parametros);
    EXPECT_EQ(Admite(rama, *ctx), c.admitido);
    if (!c.admitido) continue;
    EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
    EXPECT_FALSE(ctx->Motivo.isEmpty());
    EXPECT_TRUE(ctx->SQL.isEmpty());
  }
}

// TEST_P bodies run only for a fixture that is instantiated, so a new fixture needs its own line
// here.
VELMORA_EN_CADA_MOTOR(ListadoSeriales);

}  // namespace
}  // namespace fiscal_prueba
