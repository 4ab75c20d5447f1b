// The items sold listings (44, 47): the sale lines of the period summed by
// the sales items table under an instance of the report service, joined
// with the items, grouped by department, brand, size pattern or
// salesperson; the total cost NULL without right 336; a customer's sales
// only when one is given. On each engine.
#include "PruebaFiscal.h"
#include "querybuilder/RamaArticulosVendidos.h"

namespace fiscal_prueba {
namespace {

class ArticulosVendidos : public PruebaFiscal {
 protected:
  void SetUp() override {
    PruebaFiscal::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    OtraCompania();
    OpcionesFiscal::porOmision = 3;  // every valid sale
    dialogos.desde = QDate(2026, 5, 10);
    dialogos.hasta = QDate(2026, 5, 10);
    dialogos.descriptor = QStringLiteral("Hoy");
    sql("INSERT INTO ClasesDepartamentos (idClaseDepartamento, Descripcion) VALUES ('CL1', 'CL1'), ('CL2', 'CL2')");
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion, ClaseDepartamento) VALUES ('D1', 'D1', 'CL1'), "
        "('D2', 'D2', 'CL2')");
    sql("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('M2', 'M2')");
    Item(QStringLiteral("A"), QStringLiteral("idDepartamento, idMarca"), QStringLiteral("'D1', 'DEF'"));
    Item(QStringLiteral("B"), QStringLiteral("idDepartamento, idMarca"), QStringLiteral("'D2', 'M2'"));
    Vendedor(QStringLiteral("V01"));
    Vendedor(QStringLiteral("V02"));
    Cliente(QStringLiteral("C1"), 0);
    Venta({.id = 1, .cliente = "C1", .usuario = "V01", .fecha = "2026-05-10 08:00:00"});
    Venta({.id = 2, .usuario = "V02", .fecha = "2026-05-10 23:59:59"});
    Venta({.id = 3, .compania = "OTRA", .usuario = "V01", .fecha = "2026-05-10 10:00:00"});
    Venta({.id = 4, .usuario = "V01", .fecha = "2026-05-11 00:00:00"});
    // id, sale, item, quantity, net price, net discount, tax, net cost.
    linea(1, 1, "A", "2", "20", "1", "3.04", "12");
    linea(2, 1, "A", "-1", "-10", "0", "-1.6", "-6");  // returned
    linea(3, 2, "B", "3", "16.5", "0", "2.64", "9");
    linea(4, 2, "A", "1", "10", "0", "1.6", "6");
    linea(5, 3, "A", "4", "40", "0", "6.4", "24");
    linea(6, 4, "B", "9", "90", "0", "9", "9");
  }
  void linea(int id, int venta, const char* item, const char* cant, const char* precio, const char* descuento,
             const char* impuesto, const char* costo) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Tipo, idVenta, idItem, idUnidad, "
                       "Inv, idDeposito, idLista, Cant, PrecioUnitario, PrecioTotalNeto, DescuentoTotalNeto, Impuesto, "
                       "CostoTotalNeto, Valido, Anulado, Quitado) VALUES (%1, 2, %2, '%3', 'DEF', 'DEF', 'DEF', "
                       "'DEF', %4, 10, %5, %6, %7, %8, 1, 0, 0)")
            .arg(id)
            .arg(venta)
            .arg(QLatin1String(item), QLatin1String(cant), QLatin1String(precio), QLatin1String(descuento),
                 QLatin1String(impuesto), QLatin1String(costo)));
  }
  int FilasTemporales() {
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM RptTemporal_CantidadItems")) || !q.next()) return -1;
    return q.value(0).toInt();
  }
  RamaArticulosVendidos rama;
  const QStringList columnas{
      "cpoAGRUPAR",     "cpoNOMBREAGRUPAR", "cpoCODIGOITEM",   "cpoItemsClaseDepartamento",    "cpoCANT",
      "cpoTOTALCOSTOS", "cpoTOTALNETO",     "cpoTOTALGENERAL", "cpoDETALLE_NOMBREITEMCONMARCA"};
};

TEST_P(ArticulosVendidos, UnaFilaPorArticuloEnElGrupoElegido) {
  // Sales 1 and 2 of the day in the report's company: A sold 3 (one of
  // them returned), B sold 3.
  const QString devueltoA = QStringLiteral("A|CL1|-1|NULL|-10|-11.6|ARTICULO A");
  const QString vendidoA = QStringLiteral("A|CL1|3|NULL|29|33.64|ARTICULO A");
  const QString vendidoB = QStringLiteral("B|CL2|3|NULL|16.5|19.14|M2: ARTICULO B");
  const auto d = [](const char* g, const QString& f) { return QString::fromUtf8(g) + f; };
  const struct {
    const char* nombre;
    qint32 agrupar;
    qint32 ordenar;
    bool costos;
    bool sinAlcance;
    const char* cliente;
    const char* vendedor;
    QStringList filas;
    const char* descripcion;
  } casos[] = {
      {"departamento",
       1,
       3,
       false,
       false,
       "",
       "",
       {d("D1|Departamento: D1|", devueltoA), d("D1|Departamento: D1|", vendidoA), d("D2|Departamento: D2|", vendidoB)},
       "Hoy"},
      {"marca",
       2,
       3,
       false,
       false,
       "",
       "",
       {d("DEF|Marca: DEF|", devueltoA), d("DEF|Marca: DEF|", vendidoA), d("M2|Marca: M2|", vendidoB)},
       "Hoy"},
      // Items without a size pattern are one group.
      {"patrón",
       3,
       3,
       false,
       false,
       "",
       "",
       {d("NULL|NULL|", devueltoA), d("NULL|NULL|", vendidoA), d("NULL|NULL|", vendidoB)},
       "Hoy"},
      {"vendedor",
       4,
       3,
       false,
       false,
       "",
       "",
       {d("V01|Vendedor: V01|", devueltoA), QStringLiteral("V01|Vendedor: V01|A|CL1|2|NULL|19|22.04|ARTICULO A"),
        QStringLiteral("V02|Vendedor: V02|A|CL1|1|NULL|10|11.6|ARTICULO A"), d("V02|Vendedor: V02|", vendidoB)},
       "Hoy"},
      // The cost for a user with right 336.
      {"con costos",
       1,
       3,
       true,
       false,
       "",
       "",
       {QStringLiteral("D1|Departamento: D1|A|CL1|-1|-6|-10|-11.6|ARTICULO A"),
        QStringLiteral("D1|Departamento: D1|A|CL1|3|18|29|33.64|ARTICULO A"),
        QStringLiteral("D2|Departamento: D2|B|CL2|3|9|16.5|19.14|M2: ARTICULO B")},
       "Hoy"},
      // Every company: sale 3 too.
      {"sin alcance",
       1,
       3,
       false,
       true,
       "",
       "",
       {d("D1|Departamento: D1|", devueltoA), QStringLiteral("D1|Departamento: D1|A|CL1|7|NULL|69|80.04|ARTICULO A"),
        d("D2|Departamento: D2|", vendidoB)},
       "Hoy"},
      // The largest quantity first inside each group.
      {"mayor venta primero",
       1,
       1,
       false,
       false,
       "",
       "",
       {d("D1|Departamento: D1|", vendidoA), d("D1|Departamento: D1|", devueltoA), d("D2|Departamento: D2|", vendidoB)},
       "Hoy"},
      {"un cliente",
       1,
       3,
       false,
       false,
       "C1",
       "",
       {d("D1|Departamento: D1|", devueltoA), QStringLiteral("D1|Departamento: D1|A|CL1|2|NULL|19|22.04|ARTICULO A")},
       "Hoy"},
      // A user with an assigned salesperson: that salesperson's sales,
      // grouped by salesperson whatever was chosen.
      {"vendedor asignado",
       1,
       3,
       false,
       false,
       "",
       "V01",
       {d("V01|Vendedor: V01|", devueltoA), QStringLiteral("V01|Vendedor: V01|A|CL1|2|NULL|19|22.04|ARTICULO A")},
       "Hoy\r\nVendedor: V01"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    dialogos.agrupar = c.agrupar;
    dialogos.ordenar = c.ordenar;
    dialogos.posiciones.clear();
    app.vendedor = QString::fromLatin1(c.vendedor);
    app.Conceder(336, c.costos);
    for (int n : {44, 47}) {
      SCOPED_TRACE(n);
      auto ctx = Contexto(n, 1, c.sinAlcance);
      if (*c.cliente) ctx->Parametros.Codigo(QStringLiteral("idCliente"), QString::fromLatin1(c.cliente));
      ASSERT_TRUE(Admite(rama, *ctx));
      ASSERT_TRUE(rama.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
      EXPECT_EQ(Filas(*ctx, columnas), c.filas);
      EXPECT_TRUE(ctx->DescripcionFiltro.startsWith(QString::fromUtf8(c.descripcion) + QStringLiteral("\r\n")))
          << ctx->DescripcionFiltro.toStdString();
      // "Hace 3 meses" offered first for a customer's sales.
      EXPECT_EQ(dialogos.posiciones.last(), *c.cliente ? 6 : 0);
      // The rows stay while the service lives and go with it.
      EXPECT_GT(FilasTemporales(), 0);
      CerrarServicio();
      EXPECT_EQ(FilasTemporales(), 0);
    }
  }
}

// The options shown or hidden on the design, and a declined question.
TEST_P(ArticulosVendidos, LasOpcionesMuestranSusSeccionesYUnaPreguntaDeclinadaNoDejaNada) {
  const struct {
    bool resumen;
    bool categoria;
  } casos[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.resumen) + std::to_string(c.categoria));
    dialogos.resumen = c.resumen;
    dialogos.categoria = c.categoria;
    auto diseno = DisenoPrueba({{"GroupHeader2", TipoSeccion::GroupHeader, "cpoAGRUPAR2", {}, !c.categoria},
                                {"Detail", TipoSeccion::Detail, nullptr, {"cpoCODIGOITEM"}, c.resumen},
                                {"LineaGrupoDetalle", TipoSeccion::GroupFooter, nullptr, {}, c.resumen},
                                {"GroupFooter2", TipoSeccion::GroupFooter, nullptr, {}, !c.categoria}});
    auto ctx = Contexto(44, 1);
    ctx->Diseno = diseno.get();
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    for (const char* s : {"Detail", "LineaGrupoDetalle"})
      EXPECT_EQ(diseno->Propiedad(QString::fromLatin1(s), QStringLiteral("Visible")).toBool(), !c.resumen) << s;
    for (const char* s : {"GroupHeader2", "GroupFooter2"})
      EXPECT_EQ(diseno->Propiedad(QString::fromLatin1(s), QStringLiteral("Visible")).toBool(), c.categoria) << s;
    CerrarServicio();
  }
  dialogos.resumen = dialogos.categoria = false;
  const struct {
    const char* que;
    bool periodo;
    bool opciones;
  } declinados[] = {{"period", false, true}, {"options", true, false}};
  for (const auto& k : declinados) {
    SCOPED_TRACE(k.que);
    dialogos.aceptarPeriodo = k.periodo;
    dialogos.aceptarListado = k.opciones;
    auto ctx = Contexto(47, 1);
    EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
    EXPECT_TRUE(ctx->SQL.isEmpty());
    EXPECT_EQ(FilasTemporales(), 0);
    CerrarServicio();
  }
}

// The unattended e-mail runs 47 for its day: no window, the options'
// defaults, every valid sale.
TEST_P(ArticulosVendidos, ElModoExpresoTomaElDiaSinPreguntar) {
  OpcionesFiscal::porOmision = 0;  // a prompt asked would cancel
  auto ctx = Contexto(47, 1);
  ctx->Expreso = true;
  ctx->Parametros.Fecha(QStringLiteral("Desde"), QDateTime(QDate(2026, 5, 10), QTime(0, 0)));
  ctx->Parametros.Fecha(QStringLiteral("Hasta"), QDateTime(QDate(2026, 5, 11), QTime(0, 0)));
  ASSERT_TRUE(Admite(rama, *ctx));
  ASSERT_TRUE(rama.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
  EXPECT_TRUE(dialogos.campos.isEmpty());
  EXPECT_TRUE(OpcionesFiscal::preguntas.isEmpty());
  EXPECT_EQ(Filas(*ctx, {"cpoCODIGOITEM", "cpoCANT"}), (QStringList{"A|-1", "A|3", "B|3"}));
  EXPECT_TRUE(ctx->DescripcionFiltro.startsWith(QStringLiteral("Período desde el 10-may-26 hasta el 10-may-26")))
      << ctx->DescripcionFiltro.toStdString();
  // A customer code is a code, never a number; one with a quote is
  // refused before anything is asked.
  auto numero = Contexto(44, 1);
  numero->Parametros.Entero(QStringLiteral("idCliente"), 1);
  EXPECT_FALSE(Admite(rama, *numero));
  auto comillas = Contexto(44, 1);
  comillas->Parametros.Codigo(QStringLiteral("idCliente"), QStringLiteral("C1' OR '1'='1"));
  EXPECT_FALSE(Admite(rama, *comillas));
}

VELMORA_EN_CADA_MOTOR(ArticulosVendidos);

}  // namespace
}  // namespace fiscal_prueba
