// The monthly fiscal stock card (103) through builder II: the generation
// window computes the run's ledger rows (a fake here, writing the test's
// rows under the id it was given); the branch lists that run's rows of
// visible, stocked items of type 0 of the company, per item and unit in
// date order, each quantity positive in the column of the way it moved
// stock; the page question and the company's fiscal data go to the design.
// Without the ledger's computation the report is not available.
#include <vector>

#include "PruebaHistoricos.h"
#include "computed/ConstructoresReporteTemporal.h"
#include "computed/IVentanaReporteTemporal.h"
#include "computed/clsReporteTemporal.h"

namespace historicos_prueba {
namespace {

// One ledger row: movement, entry kind, supplier, customer, day, document
// type and number, signed quantity, unit cost, internal, remark, balance.
struct FilaKardex {
  // Ties the row to a MovimientoInventario_A record from DatosPrevios. Company, item and unit come
  // from there, so a number without such a record has no item to be listed under.
  int movimiento;
  // Does not settle the column alone: a negative cantidad turns the way round. Movement 3 is an
  // entry of -2 and is expected as 2 under Salida.
  int esEntrada;
  const char* proveedor;
  const char* cliente;
  const char* fecha;
  // The expected rows show 0 as FAC, 3 as DEV and -1 as NULL.
  int tipoDocumento;
  const char* numero;
  const char* cantidad;
  const char* costo;
  int interno;
  // Expected in cpoClienteProv when the row has neither supplier nor customer, as with AJUSTE X in
  // movement 3.
  const char* observaciones;
  // Written as given, not computed from the other rows. The expected total cost is this balance
  // times costo: 7 x 2.5 = 17.5 for movement 2.
  int saldo;
};

// A null pointer becomes a null string value, so the column receives SQL NULL and not an empty
// text; the expected rows tell the two apart by printing NULL.
QVariant Texto(const char* t) { return t ? QVariant(QString::fromUtf8(t)) : QVariant(QMetaType::fromType<QString>()); }

// Writes one ledger row under the given run. The values are bound by position, so their order must
// follow the thirteen columns. The result must be checked by the caller, as a failed insert is
// reported only through it.
bool EscribirKardex(clsDB& db, const QString& instancia, const FilaKardex& f) {
  return db.EjecutarSQLParam(
      QStringLiteral("INSERT INTO MovimientoInventario_A_KardeX (idMovimientoInventario, Instancia, EsEntrada, "
                     "idProveedor, idCliente, Fecha, TipoDocumento, NumeroDocumento, Cantidad, CostoUnitario, "
                     "Interno, Observaciones, SaldoCantidad) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      nullptr,
      {f.movimiento, instancia, f.esEntrada, Texto(f.proveedor), Texto(f.cliente), QString::fromLatin1(f.fecha),
       f.tipoDocumento, Texto(f.numero), QString::fromLatin1(f.cantidad), QString::fromLatin1(f.costo), f.interno,
       Texto(f.observaciones), f.saldo},
      {.avisarError = false});
}

// What the window does, and what it was asked.
struct GuionVentana {
  std::vector<FilaKardex> filas;
  // When false the window is still shown and counted, but writes no rows and gives back an empty
  // result id.
  bool producir = true;
  // Must come out unchanged as the report's DescripcionFiltro.
  QString descriptor = QStringLiteral("Marzo 2026");
  int mostradas = 0;
  // Kept here and not in the window, because the window belongs to whoever asked the factory for
  // it and may be gone when the test looks.
  QString accion, id;
};

// Holds no state of its own: what it is told and what it answers live in the GuionVentana, which
// the fixture owns and must keep alive as long as the window.
class VentanaFalsa : public IVentanaReporteTemporal {
 public:
  VentanaFalsa(GuionVentana& g, clsDB& db) : g_(g), db_(db) {}
  void TipoAccion(const QString& a) override { g_.accion = a; }
  QString TipoAccion() const override { return g_.accion; }
  void IdInstancia(const QString& id) override { g_.id = id; }
  QString IdInstancia() const override { return g_.id; }
  void TablaTemporal(const QString&) override {}
  QString TablaTemporal() const override { return {}; }
  // Needs IdInstancia to have been set before, since the rows are written under that id. The count
  // goes up before producir is looked at, so a window that yields nothing still counts as shown.
  void MostrarModal() override {
    ++g_.mostradas;
    if (!g_.producir) return;
    // As the ledger's computation: each movement's row written again under
    // the new run.
    for (const FilaKardex& f : g_.filas) {
      // Deletes by movement whatever the run, so the rows of an earlier case do not pile up beside
      // the new ones. A row whose movement is not in filas, such as number 10 of the first test,
      // stays.
      EXPECT_TRUE(db_.EjecutarSQLParam(
          QStringLiteral("DELETE FROM MovimientoInventario_A_KardeX WHERE idMovimientoInventario = ?"), nullptr,
          {f.movimiento}, {.avisarError = false}));
      EXPECT_TRUE(EscribirKardex(db_, g_.id, f)) << f.movimiento;
    }
  }
  // The empty id is how the window says that it has no result, which the report must take as
  // nothing to bind.
  QString IdResultado() const override { return g_.producir ? g_.id : QString(); }
  QString Descriptor() const override { return g_.descriptor; }

 private:
  GuionVentana& g_;
  clsDB& db_;
};

class KardexFiscal : public PruebaHistoricos {
 protected:
  void SetUp() override {
    PruebaHistoricos::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // asked for here before the rest is prepared.
    if (IsSkipped() || HasFatalFailure()) return;
    ConstructoresReporteTemporal::RegistrarTodos();
    // The factory captures this fixture, so it must not stay installed after the fixture is gone;
    // RetirarPropios replaces it with an empty one.
    IVentanaReporteTemporal::Instalar(
        [this](IAplicacion&, clsDB& db) { return std::make_unique<VentanaFalsa>(ventana, db); });
    app.Compania_().RIF = QStringLiteral("J-000");
    app.Compania_().Direccion = QStringLiteral("CALLE 1");
    // Movements 1 to 5 are the rows to be listed, 6 to 8 fall to the item filters and 9 depends on
    // the company scope. Movement 5 stands out of date order because it is in another unit.
    ventana.filas = {
        {1, 1, "P1", nullptr, "2026-03-01 00:00:00", 0, "F-1", "10", "2.5", 0, nullptr, 10},
        {2, 0, nullptr, "C1", "2026-03-05 00:00:00", 0, "FAC-9", "3", "2.5", 0, nullptr, 7},
        // An entry kind against its way: stock out.
        {3, 1, nullptr, nullptr, "2026-03-06 00:00:00", -1, nullptr, "-2", "2.5", 1, "AJUSTE X", 5},
        // A sale returned: stock in.
        {4, 0, nullptr, "C1", "2026-03-07 00:00:00", 3, "D-1", "-1", "2.5", 0, nullptr, 6},
        {5, 1, "P1", nullptr, "2026-03-02 00:00:00", 0, "F-2", "1", "12", 0, nullptr, 1},
        // Hidden, service and not stocked items.
        {6, 1, "P1", nullptr, "2026-03-01 00:00:00", 0, "F-1", "1", "1", 0, nullptr, 1},
        {7, 1, "P1", nullptr, "2026-03-01 00:00:00", 0, "F-1", "1", "1", 0, nullptr, 1},
        {8, 1, "P1", nullptr, "2026-03-01 00:00:00", 0, "F-1", "1", "1", 0, nullptr, 1},
        // Another company's movement.
        {9, 1, "P1", nullptr, "2026-03-08 00:00:00", 0, "F-3", "1", "2.5", 0, nullptr, 7},
    };
  }
  void RetirarPropios() override { IVentanaReporteTemporal::Instalar({}); }

  void DatosPrevios() override {
    OtraCompania();
    sql(QStringLiteral("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) VALUES ('CAJ', "
                       "'CAJA', 'CAJA', 'Cj.')"));
    // Item, hidden, type, stocked.
    const struct {
      const char* id;
      int oculto, tipo, inventariar;
    } items[] = {{"A", 0, 0, 1}, {"H", 1, 0, 1}, {"S", 0, 1, 1}, {"N", 0, 0, 0}};
    // H, S and N each differ from the listed item A in a single column, so a filter that is lost
    // shows up as one extra row.
    for (const auto& i : items)
      sqlCon(QStringLiteral("INSERT INTO Items (idItem, Descripcion, Oculto, TipoItem, Inventariar) VALUES (?, ?, ?, ?, "
                            "?)"),
             {QLatin1String(i.id), QStringLiteral("ARTICULO ") + QLatin1String(i.id), i.oculto, i.tipo,
              i.inventariar});
    sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P1', 'PROVEEDOR UNO')"));
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, "
                       "LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, "
                       "idZona, idGrupoCliente, FacturarPuertoLibre) VALUES ('C1', 1, 'CLIENTE UNO', 0, 0, 0, 1, 0, "
                       "'DEF', 'DEF', 'DEF', 'DEF', 0)"));
    // Movements: id, company, item, unit.
    const struct {
      // Movement 10 shares company, item and unit with the listed ones, so only the run id of its
      // ledger row can keep it out.
      int id;
      const char* compania;
      const char* item;
      const char* unidad;
    } movimientos[] = {{1, "DEF", "A", "DEF"}, {2, "DEF", "A", "DEF"}, {3, "DEF", "A", "DEF"},
                       {4, "DEF", "A", "DEF"}, {5, "DEF", "A", "CAJ"}, {6, "DEF", "H", "DEF"},
                       {7, "DEF", "S", "DEF"}, {8, "DEF", "N", "DEF"}, {9, "OTRA", "A", "DEF"},
                       {10, "DEF", "A", "DEF"}};
    // All of these records carry the same Fecha, so the differing dates expected in the report can
    // come only from the ledger rows.
    for (const auto& m : movimientos)
      sqlCon(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, idCompania, idSedeCompania, "
                            "Inv, Tipo, Fecha, idItem, idUnidad, Valido) VALUES (?, ?, ?, 'DEF', 0, '2026-03-01', ?, "
                            "?, 1)"),
             {m.id, QLatin1String(m.compania), QLatin1String(m.compania), QLatin1String(m.item),
              QLatin1String(m.unidad)});
  }

  // Has the two places the test reads back: the NewPage property of GroupFooter1 and the text of
  // fldDomicilioFiscalCompania.
  static std::unique_ptr<ReporteGrafico> Diseno() {
    return DisenoPrueba({{"Detail", TipoSeccion::Detail, nullptr, {"cpoFECHA"}},
                         {"GroupFooter1", TipoSeccion::GroupFooter, nullptr, {}},
                         {"ReportFooter", TipoSeccion::ReportFooter, nullptr, {"fldDomicilioFiscalCompania"}}});
  }

  GuionVentana ventana;
};

// Sets the order of the eighteen values between bars in the expected rows; a change here means
// changing those too.
const QStringList kColumnas{"cpoITEMCODIGO",           "cpoUNIDADCODIGO",        "cpoUNIDADABREVIATURA",
                            "cpoEsInterno",            "cpoNUMERODOCUMENTO",     "cpoABREVIATURADOCUMENTO",
                            "cpoFECHA",                "cpoSALDOCANTIDAD",       "cpoSALDOCOSTOTOTAL",
                            "cpoEncabezadoItem",       "cpoEncabezadoUnidad",    "cpoClienteProv",
                            "cpoEntrada_Cantidad",     "cpoEntrada_MontoUnitario", "cpoEntrada_MontoTotal",
                            "cpoSalida_Cantidad",      "cpoSalida_MontoUnitario", "cpoSalida_MontoTotal"};

TEST_P(KardexFiscal, LasFilasDeLaCorridaPorItemYUnidadConCadaCantidadEnSuColumna) {
  // Rows another run left: never listed.
  ASSERT_TRUE(EscribirKardex(db_, QStringLiteral("{OTRA}"),
                             {10, 1, "P1", nullptr, "2026-03-01 00:00:00", 0, "F-9", "99", "1", 0, nullptr, 99}));
  const QString cabeza = QStringLiteral("ARTICULO: ARTICULO A (A)|UNIDAD/PRESENTACION: UNIDAD (Und.)|");
  // The CAJ row comes first although F-1 is a day older, because unit goes before date. Movement
  // 4, a sale of -1, is listed as an entry of 1 at 2.5, with its balance 6 x 2.5 = 15.
  const QStringList filas{
      QStringLiteral("A|CAJ|Cj.|NULL|F-2|FAC|2026-03-02 00:00|1|12|ARTICULO: ARTICULO A (A)|UNIDAD/PRESENTACION: "
                     "CAJA (Cj.)|PROVEEDOR UNO|1|12|12|NULL|NULL|NULL"),
      QStringLiteral("A|DEF|Und.|NULL|F-1|FAC|2026-03-01 00:00|10|25|") + cabeza +
          QStringLiteral("PROVEEDOR UNO|10|2.5|25|NULL|NULL|NULL"),
      QStringLiteral("A|DEF|Und.|NULL|FAC-9|FAC|2026-03-05 00:00|7|17.5|") + cabeza +
          QStringLiteral("CLIENTE UNO|NULL|NULL|NULL|3|2.5|7.5"),
      QStringLiteral("A|DEF|Und.|Si|NULL|NULL|2026-03-06 00:00|5|12.5|") + cabeza +
          QStringLiteral("AJUSTE X|NULL|NULL|NULL|2|2.5|5"),
      QStringLiteral("A|DEF|Und.|NULL|D-1|DEV|2026-03-07 00:00|6|15|") + cabeza +
          QStringLiteral("CLIENTE UNO|1|2.5|2.5|NULL|NULL|NULL"),
  };
  // Expected only without the company scope. It goes last because its day, March 8, follows the
  // others of the same item and unit.
  const QString otra = QStringLiteral("A|DEF|Und.|NULL|F-3|FAC|2026-03-08 00:00|7|17.5|") + cabeza +
                       QStringLiteral("PROVEEDOR UNO|1|2.5|2.5|NULL|NULL|NULL");
  const struct {
    const char* nombre;
    qint32 modo;
    bool sinAlcance;
    int paginas;  // the answer to the page question (0: not asked)
    // The NewPage value expected on the group footer: 2 after Yes, 0 after No. The text case has
    // no design to read it from.
    int nuevaPagina;
  } casos[] = {
      {"gráfico, una página por item", 1, false, vb::Yes, 2},
      {"gráfico, sin separar", 1, false, vb::No, 0},
      {"texto", 0, false, 0, 0},
      {"sin compañía", 1, true, vb::No, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana.mostradas = 0;
    mensajes.limpiar();
    // Answers are queued in the order of the questions: the window's warning first, then the page
    // question.
    mensajes.responder(vb::OK);
    if (c.paginas) mensajes.responder(c.paginas);
    const Corrida r = Correr(103, c.modo, c.sinAlcance, {}, c.modo == 1 ? Diseno() : nullptr);
    ASSERT_TRUE(r.resultado) << r.ctx->Motivo.toStdString();
    EXPECT_EQ(ventana.accion, QStringLiteral("resumenkardexarticulo"));
    EXPECT_EQ(ventana.mostradas, 1);
    QStringList esperadas = filas;
    if (c.sinAlcance) esperadas << otra;
    EXPECT_EQ(Filas(*r.ctx, kColumnas), esperadas);
    EXPECT_EQ(r.ctx->DescripcionFiltro, QStringLiteral("Marzo 2026"));
    EXPECT_EQ(r.ctx->DatosEnlazados, c.modo == 1);
    // The warning of the window, then the page question in graphic mode.
    ASSERT_EQ(mensajes.preguntas().size(), c.paginas ? 2u : 1u);
    if (c.paginas) {
      EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("¿Desea mostrar cada Item en una página separada?"));
      EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Confirmar separación de páginas"));
      // The second button is the default, so accepting without choosing means No.
      EXPECT_EQ(mensajes.ultima().estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
    }
    if (r.diseno) {
      ASSERT_NE(r.diseno->Datos(), nullptr);
      EXPECT_EQ(r.diseno->Datos()->RecordCount(), esperadas.size());
      EXPECT_EQ(r.diseno->Propiedad(QStringLiteral("GroupFooter1"), QStringLiteral("NewPage")).toInt(),
                c.nuevaPagina);
      EXPECT_EQ(r.diseno->Texto(QStringLiteral("fldDomicilioFiscalCompania")),
                QStringLiteral("RIF: J-000\r\nDOMICILIO FISCAL: CALLE 1\r\n"));
    }
  }
}

TEST_P(KardexFiscal, UnaGeneracionRehusadaOCanceladaNoEnlazaNada) {
  const struct {
    const char* nombre;
    int aviso;  // the answer to the window's warning
    bool producir;
  } casos[] = {
      {"aviso cancelado", vb::Cancel, true},
      {"ventana sin resultado", vb::OK, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana.mostradas = 0;
    ventana.producir = c.producir;
    mensajes.limpiar();
    mensajes.responder(c.aviso);
    const Corrida r = Correr(103, 1, false, {}, Diseno());
    EsperarNadaEnlazado(r);
    // A cancel is the user's choice and leaves no reason, unlike the open transaction and the
    // missing computation below.
    EXPECT_TRUE(r.ctx->Motivo.isEmpty());
    // No page question after a cancel.
    EXPECT_EQ(mensajes.preguntas().size(), 1u);
  }
}

TEST_P(KardexFiscal, NadaSePreguntaConUnaTransaccionAbierta) {
  ASSERT_TRUE(db_.vBeginTrans());
  const Corrida r = Correr(103, 1, false, {}, Diseno());
  // Rolled back before the checks, so that a failing one does not leave the transaction open.
  db_.vRollBackTrans();
  EsperarNadaEnlazado(r);
  EXPECT_FALSE(r.ctx->Motivo.isEmpty());
  EXPECT_EQ(ventana.mostradas, 0);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(KardexFiscal, SinElCalculoDelKardexElReporteNoEstaDisponible) {
  // An empty function under the report's action name stands for an installation without the
  // computation.
  ConstructoresReporteTemporal::Registrar(QStringLiteral("resumenkardexarticulo"), {});
  const Corrida r = Correr(103, 1, false, {}, Diseno());
  // Registered again before the last part, so that the refusal there is due to the parameter and
  // not to the missing computation.
  ConstructoresReporteTemporal::RegistrarTodos();
  EsperarNadaEnlazado(r);
  EXPECT_EQ(r.ctx->Motivo, QStringLiteral("El reporte REPORTES_103 (Fiscal - Kardex Inventario Mensual por "
                                          "Artículo) no está disponible en esta instalación."));
  EXPECT_EQ(ventana.mostradas, 0);
  EXPECT_TRUE(mensajes.preguntas().empty());
  // A value the report does not take.
  auto ctx = Contexto(103, 1);
  // The month is chosen in the window; a caller that passes it is refused before any SQL is
  // composed.
  ctx->Parametros.Entero(QStringLiteral("Mes"), 3);
  EXPECT_FALSE(marco.Preparar(Reportes(), *ctx));
  EXPECT_TRUE(ctx->SQL.isEmpty());
}

VELMORA_EN_CADA_MOTOR(KardexFiscal);

}  // namespace
}  // namespace historicos_prueba
